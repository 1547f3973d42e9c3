#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/component/MPBehaviourOf.h"
#include "platform/core/date/DateTime.h"
#include "platform/core/math/Color.h"

namespace vt {

class Image;
class SpriteSet;
class Text;

/// One shortcut of the lobby's side bars.
struct SpecialListData {
    std::function<void()> OnClick;
    std::string Name;  ///< also that of its icon
    bool Left = false;
    DateTime EndTime;  ///< the zero date for no countdown
    bool Badge = false;
    bool Enabled = false;
    std::string Speech;  ///< empty for no bubble
    Color SpeechColor;

    /// A shortcut that leads nowhere stays hidden.
    bool IsShown() const { return Enabled && OnClick; }
};

/// The button that shows a shortcut.
class SpecialListItem : public MPBehaviourOf<std::shared_ptr<SpecialListData>> {
public:
    Ref<Image> Icon;
    Ref<SpriteSet> Icons;
    Ref<Node> TimeLeftObject;
    Ref<Text> TimeLeftText;
    Ref<Node> Badge;
    Ref<Node> SpeechBubbles;
    Ref<Image> SpeechBG;
    Ref<Text> SpeechText;

    void Assign(std::shared_ptr<SpecialListData> entry) override;

    void OnClick() const;
};

}  // namespace vt
