/*
 * Fills a popup with the choices of one setting. Assigning a model sets the title and the popup's
 * hide delegate, then hands the items to the rows, each of which shows its own name and
 * background. A tap on a row runs that item's action and nothing more.
 */
#include "lobby/settings/PopupSubSettings.h"

#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "platform/core/text/Strings.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/text/Arabic.h"

namespace vt {
namespace {

/// The name of the Arabic language reads as Arabic, whichever language the rest is in.
void ShowKey(Ref<Text> label, std::string_view key) {
    const Localization& texts = *Game::localization;
    // When the current language is already Arabic, this key takes the same path through SetText as
    // every other key.
    if (EqualsIgnoringCase(key, "LANG_ARABIC") && texts.currentLanguage != Lang::Arabic) {
        label->SetText(ShapeArabic(texts.Get(key)));
    } else {
        SetText(label, texts.Get(key));
    }
}

}  // namespace

VT_CLASS(SubSettingsUIItem, MPBehaviour, NameText, BG, BGSelected, BGNonSelected);
VT_METHODS(SubSettingsUIItem, OnSelect);
VT_CLASS(PopupSubSettings, MPBehaviour, TitleText, singleton, popup);

SubSettings& SubSettings::AddItem(SubSettingsItem item) {
    Items.push_back(std::move(item));
    return *this;
}

void SubSettingsUIItem::Assign(SubSettingsItem item) {
    MPBehaviourOf::Assign(item);
    ShowKey(NameText, item.LocKey);
    BG->SetSprite(item.Selected ? BGSelected : BGNonSelected);
}

void SubSettingsUIItem::OnSelect() {
    // Calls a copy, so an action that reassigns this row does not destroy the function while it
    // runs.
    if (const auto action = AssignedTo().Action) {
        action();
    }
}

void PopupSubSettings::Assign(std::shared_ptr<SubSettings> model) {
    MPBehaviourOf::Assign(model);
    ShowKey(TitleText, model->TitleKey);
    popup.HideDelegate = model->CloseAction;
    AssignSubArray(model->Items, Items);
}

}  // namespace vt
