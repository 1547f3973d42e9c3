/*
 * Turns layer names into numbers and masks, taking the names from the `layers` content.
 */
#include "platform/scene/Layers.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/reflect/Describe.h"
#include "platform/scene/content/Content.h"

namespace vt {

VT_RECORD(LayerMask, bits);

int Layers::Named(std::string_view name) {
    const Yaml* layer = Content::ReadYaml("layers").Find(name);
    if (layer == nullptr) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a layer", name));
    }
    return std::stoi(layer->Scalar());
}

LayerMask LayerMask::FromText(std::string_view text) {
    // Splits at the last bar and recurses on what precedes it, so terms apply from left to right:
    // with UI as layer 5, "All|-UI" starts from 0xFFFFFFFF and clears bit 5, giving 0xFFFFFFDF.
    const size_t bar = text.rfind('|');
    const LayerMask earlier = bar != std::string_view::npos ? FromText(text.substr(0, bar)) : LayerMask{0};
    // Without a bar, npos + 1 wraps to 0 and the whole text is the name.
    const std::string_view name = text.substr(bar + 1);

    if (name == "All" || name == "None") {
        return name == "All" ? LayerMask() : earlier;
    }
    if (name.starts_with('-')) {
        return {earlier.bits & ~Of(Layers::Named(name.substr(1))).bits};
    }
    return earlier | Of(Layers::Named(name));
}

}  // namespace vt
