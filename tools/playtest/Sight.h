#pragma once

#include <string>
#include <vector>

#include "platform/core/math/Box2.h"
#include "platform/scene/Node.h"

// The interface as a player sees it and can touch it.
namespace vt {

class Text;

/// Whether anything at or below the node is drawn, even if behind something else. A node that is no part of the
/// interface counts while it is active.
bool IsVisible(Node& node);

/// Why a node cannot be seen, as in "is inactive".
std::string WhyHidden(const Node& node);

/// The pixels of the node's rectangle that the screen and its masks leave.
Box2 VisiblePart(const Node& node);

/// What a label reads, without its tags.
std::string PlainText(const Text& label);
/// The same for every visible label at and below the node.
std::vector<std::string> VisibleTexts(const Node& node);

/// Where a finger must land to work a node, or why it cannot.
struct Aim {
    Vec2 point;
    std::string obstacle;  ///< as in "is covered by Popup/Shade"; empty when there is none

    explicit operator bool() const { return obstacle.empty(); }

    /// A point that reaches the node's own control, or the control that it is a part of.
    static Aim ToTap(const Node& node);
    /// A point where nothing covers the node.
    static Aim ToDrag(const Node& node);
};

/// The nodes that a tap would work now.
std::vector<Ref<Node>> TappableNodes();

/// A line for each visible label and control: path, text, rectangle, and whatever is wrong with it.
std::string DescribeScreen();
/// The same for the visible labels that overflow their boxes or lack a glyph.
std::string DescribeBrokenLabels();

}  // namespace vt
