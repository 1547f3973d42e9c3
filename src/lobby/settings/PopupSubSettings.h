#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class Image;
class Sprite;
class Text;

struct SubSettingsItem {
    std::string LocKey;
    bool Selected = false;
    std::function<void()> Action;  ///< may be empty
};

/// The choices of one setting.
struct SubSettings {
    std::string TitleKey;
    std::function<void()> CloseAction;  ///< may be empty
    std::vector<SubSettingsItem> Items;

    SubSettings& AddItem(SubSettingsItem item);
};

/// The row of one choice.
class SubSettingsUIItem : public MPBehaviourOf<SubSettingsItem> {
public:
    Ref<Text> NameText;
    Ref<Image> BG;
    Ref<Sprite> BGSelected;
    Ref<Sprite> BGNonSelected;

    void Assign(SubSettingsItem item) override;
    void OnSelect();
};

/// Lists the choices of a setting, such as the languages. It is for a choice's action to close it.
class PopupSubSettings : public MPBehaviourOf<std::shared_ptr<SubSettings>> {
public:
    Ref<Text> TitleText;
    std::vector<Ref<SubSettingsUIItem>> Items;

    Singleton<PopupSubSettings> singleton;
    PopupCapability<PopupSubSettings> popup;

    void Assign(std::shared_ptr<SubSettings> model) override;
};

}  // namespace vt
