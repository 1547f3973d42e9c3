/*
 * Draws the settings rows from the player's profile and handles a tap on each. Most handlers
 * change a field of Game::gamePlayer, announce the change and play a sound; the quality setting
 * lives in Game::lowImportantData instead, which is saved and redrawn separately. Assign does all
 * the drawing, so a new row needs its part there as well as a handler. Language, account, credits
 * and policies lead on to other popups, lobby handlers or the browser.
 */
#include "lobby/PopupSettings.h"

#include <fmt/format.h>

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "lobby/MainUI.h"
#include "lobby/settings/PopupCredits.h"
#include "lobby/settings/PopupSubSettings.h"
#include "online/CloudKit.h"
#include "platform/audio/Audio.h"
#include "platform/core/reflect/Enum.h"
#include "platform/device/Device.h"
#include "platform/device/Phone.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "shop/PopupSubscription.h"

namespace vt {
namespace {

constexpr std::string_view kSwitchSound = "Switch";
// Assign builds a text key from the mode, so CONTROLMODE_0 to CONTROLMODE_2 must exist; another
// mode needs another key.
constexpr int kControlModes = 3;

// For settings kept in the profile. The field must already hold its new value, since listeners may
// read it as soon as they are told.
void AnnounceChange() {
    MPBehaviour::NotifyChange(Game::gamePlayer);
    Audio::Play(kSwitchSound);
}

void Flip(bool& setting) {
    setting = !setting;
    AnnounceChange();
}

// The profile gets the new language before RefreshLanguage runs, so the refresh can work from it.
void ChooseLanguage(Lang language) {
    PopupSystem::HideAll();
    Game::gamePlayer->Language = language;
    MPBehaviour::NotifyChange(Game::gamePlayer);
    Game::RefreshLanguage();
}

}  // namespace

VT_CLASS(PopupSettings, MPBehaviour, SoundText, SoundBG, SoundIcon, MusicText, MusicBG, MusicIcon, QualityText,
         QualityBG, QualityIcon, VibrationText, VibrationBG, VibrationIcon, NotificationsText, NotificationsBG,
         NotificationsIcon, SupportTicketText, SupportTicketBG, SupportTicketIcon, ColorOn, ColorOff, SpriteOn,
         SpriteOff, ControlsText, UnitSystemText, VersionText, SupportTicketObject, SupportCodeObject, LanguageSetting,
         LogoutGroup, BlockInput, Scroll, singleton, popup);
VT_METHODS(PopupSettings, OnSound, OnMusic, OnQuality, OnControls, OnUnitSystem, OnVibration, OnNotications, OnLanguage,
           OnAccount, OnCredits, OnPolicies, OnLogout, OnSupportTicket, OnSupportCode);

void PopupSettings::OnWake() {
    MPBehaviourOf::OnWake();
    // The blocker is on only while a ticket is being typed, so a newly woken popup starts without
    // it.
    BlockInput->SetActive(false);
}

void PopupSettings::Assign(std::shared_ptr<GamePlayer> player) {
    // With no profile there is nothing to draw, so the earlier binding and rows stay as they are.
    if (!player) {
        return;
    }
    MPBehaviourOf::Assign(player);

    ShowSwitches(*player);
    ShowOptionalRows(*player);
    SetText(ControlsText, Game::localization->Get(fmt::format("CONTROLMODE_{}", player->ControlMode)));
    SetText(VersionText, fmt::format("Version: a{} c{}", CloudKit::GetVersionDescription(), GamePlayer::Version));

    // Sets the scroll position at every showing, so the list does not open where it was last left.
    popup.ShowDelegate = [this] { Scroll->SetVerticalPosition(1); };
    // Lets go of the profile that Assign bound once the popup is hidden.
    popup.HideDelegate = [this] { CleanAssignment(); };
}

void PopupSettings::ShowSwitches(const GamePlayer& player) const {
    using enum Localization::EKey;
    // One flag picks the text, the background sprite and the icon colour together, so the three
    // cannot disagree.
    const auto show = [this](bool isOn, auto on, auto off, Ref<Text> label, Image& background, Image& icon) {
        ShowRow(label, Game::localization->Get(isOn ? on : off), background, icon, isOn);
    };
    // The stored flag is the opposite of what the row shows: ReducedQuality true draws the row as
    // off.
    const bool fullQuality = !Game::lowImportantData->ReducedQuality;
    // The row is on only if both the profile and the phone allow notifications. With APN set but
    // the phone refusing, it shows off, and a tap leads to the phone's settings.
    const bool notifies = player.APN && CloudKit::NotificationsEnabled();

    show(player.SoundOn, SOUNDON, SOUNDOFF, SoundText, *SoundBG, *SoundIcon);
    show(player.MusicOn, MUSICON, MUSICOFF, MusicText, *MusicBG, *MusicIcon);
    show(fullQuality, QUALITYFULL, QUALITYREDUCED, QualityText, *QualityBG, *QualityIcon);
    show(player.VibrationOn, VIBRATEON, VIBRATEOFF, VibrationText, *VibrationBG, *VibrationIcon);
    show(notifies, SETTINGSAPNS_ON, SETTINGSAPNS_OFF, NotificationsText, *NotificationsBG, *NotificationsIcon);
    // Here "on" means that no ticket is open. An open ticket turns the row to its off look and to
    // the text for checking it.
    show(player.SupportTicket.empty(), SUPPORTTICKET, CHECKSUPPORTTICKET, SupportTicketText, *SupportTicketBG,
         *SupportTicketIcon);
}

void PopupSettings::ShowRow(Ref<Text> label, std::string_view text, Image& background, Image& icon, bool isOn) const {
    SetText(label, text);
    background.SetSprite(isOn ? SpriteOn : SpriteOff);
    icon.SetColor(isOn ? ColorOn : ColorOff);
}

void PopupSettings::ShowOptionalRows(const GamePlayer& player) const {
    const bool isChina = Game::settings().CNVersion;
    SupportCodeObject->SetActive(Device::IsAndroid());
    // Tickets are offered only to a profile that has an account id.
    SupportTicketObject->SetActive(!player.CloudKitID.empty());
    // The China edition offers languages only as a way back to its own.
    LanguageSetting->SetActive(!isChina || player.Language != GamePlayer::GetSystemLanguage());
    LogoutGroup->SetActive(isChina);
}

void PopupSettings::OnSound() {
    Flip(Game::gamePlayer->SoundOn);
}

void PopupSettings::OnMusic() {
    Flip(Game::gamePlayer->MusicOn);
}

void PopupSettings::OnUnitSystem() {
    Flip(Game::gamePlayer->MetricSystem);
}

void PopupSettings::OnVibration() {
    Flip(Game::gamePlayer->VibrationOn);
}

void PopupSettings::OnControls() {
    int32_t& mode = Game::gamePlayer->ControlMode;
    // Steps through 0, 1, 2 and back to 0: from mode 2, (2 + 1) % 3 is 0.
    mode = (mode + 1) % kControlModes;
    AnnounceChange();
}

// The profile does not change here, so AnnounceChange is not used: the local record is saved by
// hand, and ReAssign redraws the rows.
void PopupSettings::OnQuality() {
    LowImportantData& local = *Game::lowImportantData;
    local.ReducedQuality = !local.ReducedQuality;
    local.Save();

    Audio::Play(kSwitchSound);
    ReAssign();
}

void PopupSettings::OnNotications() {
    // While the phone forbids notifications, flipping APN could not turn the row on, so the
    // profile is left untouched.
    if (!CloudKit::NotificationsEnabled()) {
        CloudKit::OpenSettings();
        PopupSystem::HideAll();
        return;
    }

    Flip(Game::gamePlayer->APN);
    // Runs after the flip, so that the schedule is made with the new value of APN.
    Game::gamePlayer->ReScheduleNotifications();
}

void PopupSettings::OnLanguage() {
    const auto languages = std::make_shared<SubSettings>("LANGUAGE");
    // Lists every value of Lang, so a new language appears by itself but needs a LANG_ text named
    // after its enumerator. The action captures the language by value because it runs after this
    // loop has ended.
    for (const Lang language : EnumValues<Lang>()) {
        languages->AddItem({.LocKey = "LANG_" + EnumName(language),
                            .Selected = language == Game::gamePlayer->Language,
                            .Action = [language] { ChooseLanguage(language); }});
    }
    ShowPopup<PopupSubSettings>(languages);
}

// The cloud state decides which lobby handler takes over. Without a MainUI the popups still close
// and nothing follows.
void PopupSettings::OnAccount() {
    PopupSystem::HideAll();
    Singleton<MainUI>::DoIfNotNull([](MainUI& lobby) {
        switch (MainUI::cloudState) {
            case CloudState::Off:
                return lobby.OnCloudSaveOff();
            case CloudState::Processing:
                return lobby.OnCloudSaveProcessing();
            case CloudState::Saved:
                return lobby.OnCloudSaveSaved();
        }
    });
}

void PopupSettings::OnCredits() {
    Singleton<PopupCredits>::DoIfNotNull([](PopupCredits& credits) { credits.popup.Show(); });
}

void PopupSettings::OnPolicies() {
    if (Game::settings().CNVersion) {
        PopupSubscription::TermsOfService();
    } else {
        // The address is itself a localized text, so it can differ between languages.
        Device::GetPhone().shell.OpenInBrowser(Game::localization->Get(Localization::EKey::POLICIES_URL));
    }
}

void PopupSettings::OnLogout() {
    if (CloudKit::Instance) {
        CloudKit::Instance->SecretLogout();
    }
}

// The initializer is there for its effect: it registers the restore without anyone having to call
// it.
const bool PopupSettings::forgotten = Engine::RestoreAtEnd(supportProcess);

}  // namespace vt
