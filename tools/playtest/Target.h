#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tools/playtest/Script.h"
#include "tools/playtest/Sight.h"

namespace vt {

class ScrollArea;

/// What a script points at: the tail of a node's path, or a label's whole text in quotes, in any language.
class Target {
public:
    explicit Target(ScriptWord word) : word(std::move(word)) {}

    /// In the order of the tree.
    std::vector<Ref<Node>> VisibleNodes() const;
    /// The first match that is shown but lies outside the list that holds it, and that list.
    std::pair<Ref<Node>, Ref<ScrollArea>> ScrolledAway() const;

    /// Aims at the first match that can be reached. When none can, the obstacle names the target too.
    Aim Reach(Aim (*aimAt)(const Node&)) const;

    /// Says that the target is missing, or why it cannot be seen.
    std::string ExplainAbsence() const;
    std::string Name() const;

private:
    std::vector<Ref<Node>> Matches() const;
    bool IsMatch(const Node& node, std::span<const std::string> texts) const;

    ScriptWord word;
};

}  // namespace vt
