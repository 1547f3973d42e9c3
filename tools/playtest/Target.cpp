/*
 * Finds the nodes that a word of the script means: by label text if the word is quoted, else by
 * the end of the node's path. Matches walks the scene anew at each call, so the answers follow the
 * scene as it changes. The other methods narrow its result to nodes that are visible, scrolled out
 * of view or within reach, or turn it into a reason for a failure.
 */
#include "tools/playtest/Target.h"

#include <fmt/format.h>

#include "platform/scene/Scene.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"
#include "tools/playtest/Wording.h"

namespace vt {

std::vector<Ref<Node>> Target::VisibleNodes() const {
    std::vector<Ref<Node>> nodes = Matches();
    std::erase_if(nodes, [](const Ref<Node>& node) { return !IsVisible(*node); });
    return nodes;
}

std::pair<Ref<Node>, Ref<ScrollArea>> Target::ScrolledAway() const {
    for (const Ref<Node>& node : Matches()) {
        const Ref<ScrollArea> area = node->GetInParents<ScrollArea>();
        // An active node whose clipped part is empty can perhaps be scrolled into view; the pair
        // is empty if there is none.
        if (node->IsActiveInTree() && area && area->IsEnabled() && VisiblePart(*node).IsEmpty()) {
            return {node, area};
        }
    }
    return {};
}

// The first visible match that can be aimed at wins. If all are blocked, the obstacle of the first
// is reported.
Aim Target::Reach(Aim (*aimAt)(const Node&)) const {
    std::string obstacle;
    for (const Ref<Node>& node : VisibleNodes()) {
        const Aim aim = aimAt(*node);
        if (aim) {
            return aim;
        }
        if (obstacle.empty()) {
            obstacle = fmt::format("{} {}", node->Path(), aim.obstacle);
        }
    }
    return {.obstacle = obstacle.empty() ? ExplainAbsence() : obstacle};
}

std::string Target::ExplainAbsence() const {
    const std::vector<Ref<Node>> nodes = Matches();
    return nodes.empty() ? fmt::format("there is no {}", Name())
                         : fmt::format("{} {}", nodes.front()->Path(), WhyHidden(*nodes.front()));
}

std::string Target::Name() const {
    return word.quoted ? fmt::format("text \"{}\"", word.text) : word.text;
}

std::vector<Ref<Node>> Target::Matches() const {
    // The wordings are looked up once, before the walk, and not for each node.
    const std::vector<std::string> texts = word.quoted ? InTheCurrentLanguage(word.text) : std::vector<std::string>{};
    std::vector<Ref<Node>> nodes;
    for (Node* root : Scene::Roots()) {
        root->Walk(Search::All, [&](Node& node) {
            if (IsMatch(node, texts)) {
                nodes.emplace_back(node);
            }
        });
    }
    return nodes;
}

bool Target::IsMatch(const Node& node, std::span<const std::string> texts) const {
    if (word.quoted) {
        const Text* label = node.Peek<Text>();
        return label != nullptr && std::ranges::count(texts, PlainText(*label)) > 0;
    }
    // The added slashes make whole names match: "Shade" finds Popup/Shade but not
    // Popup/NightShade. The test of the name comes first and spares most nodes the building of a
    // path.
    return word.text.ends_with(node.Name()) && ("/" + node.Path()).ends_with("/" + word.text);
}

}  // namespace vt
