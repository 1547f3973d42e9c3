#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class Text;

/// The diagnostics popup, which release builds have too. Its switches clear parts of the race's display away, for
/// filming; only a restart brings the first two back.
class PopupDebugs : public MPBehaviourOf<std::monostate> {
public:
    static inline bool DrivingUIShown = true;  ///< without it, races also get their sharpest shadows
    static inline bool ControlsUIShown = true;
    static inline bool EmojiShown = true;

    Ref<Text> TextTemplate;
    Ref<Text> EmojiText;
    std::vector<Ref<Text>> Texts;

    Singleton<PopupDebugs> singleton;
    PopupCapability<PopupDebugs> popup;

    /// Also opens it, in place of every other popup.
    void Assign(std::monostate nothing) override;
    void AddText(std::string_view text);

    void SaveReport();
    void HideDrivingUI() { DrivingUIShown = false; }
    void HideControlsUI() { ControlsUIShown = false; }
    void HideEmojis();
    void ShowAchievements();
    void ClearInbox();
    void ReviewTest();

private:
    void ListValues();
    void ShowEmojiSwitch() const;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
