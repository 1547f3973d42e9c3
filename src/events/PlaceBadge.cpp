/*
 * Chooses a badge's look from its index: a picture while there is one, otherwise a plain colour.
 */
#include "events/PlaceBadge.h"

#include "platform/ui/graphics/Image.h"

namespace vt {

void ShowPlaceBadge(Image& badge, const std::vector<Ref<Sprite>>& pictures, const std::vector<Color>& colors,
                    int32_t index) {
    if (index >= 0 && index < std::ssize(pictures)) {
        badge.SetSprite(pictures[static_cast<size_t>(index)]);
        badge.SetColor(kWhite);
        return;
    }
    badge.SetSprite({});
    // With four colours, index 5 takes colors[1]. A negative index counts as 0, and an empty list
    // gives white.
    badge.SetColor(colors.empty() ? kWhite : colors[static_cast<size_t>(std::max(index, 0)) % colors.size()]);
}

}  // namespace vt
