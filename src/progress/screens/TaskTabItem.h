#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "platform/core/math/Color.h"

namespace vt {

class Image;
class Text;

/// One tab of a popup of tasks or deals: a list of the task popup, a day of a quest, or a group of deals. Its label is
/// a text key after "_", or else the text itself.
class TaskTabItem : public MPBehaviourOf<std::string> {
public:
    Ref<Text> TitleText;
    std::vector<Ref<Node>> Selected;
    std::vector<Ref<Node>> NonSelected;
    Ref<Node> Badge;
    Ref<Image> BG;
    Color NormalColor;
    Color DisabledColor;
    /// The popup that owns the tab; the nearest task, quest or deals popup when none is named.
    OptionalRef<MPBehaviour> ParentPopup;

    int32_t Idx = 0;  ///< its place among the tabs, set by the owner
    bool Enabled = true;

    void Assign(std::string label) override;

    void Select(bool selected) const;
    void SetEnabled(bool enabled);
    void OnClick();

private:
    void FindParentPopup();
};

}  // namespace vt
