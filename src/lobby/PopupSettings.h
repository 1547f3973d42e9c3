#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "framework/utilities/WatchedTask.h"
#include "platform/core/math/Color.h"

namespace vt {

class GamePlayer;
class Image;
class ScrollArea;
class Sprite;
class Text;
struct SupportTicketResult;

/// The player's settings, and the way to the support staff. It owns no data: each setting is stored at once in the
/// profile or in the local record.
class PopupSettings : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Ref<Text> SoundText, MusicText, QualityText, VibrationText, NotificationsText, SupportTicketText;
    Ref<Image> SoundBG, MusicBG, QualityBG, VibrationBG, NotificationsBG, SupportTicketBG;
    Ref<Image> SoundIcon, MusicIcon, QualityIcon, VibrationIcon, NotificationsIcon, SupportTicketIcon;
    Color ColorOn, ColorOff;          ///< of a row's icon
    Ref<Sprite> SpriteOn, SpriteOff;  ///< behind it

    Ref<Text> ControlsText;
    Ref<Text> UnitSystemText;  ///< its words are the scene's
    Ref<Text> VersionText;
    Ref<Node> SupportTicketObject;
    Ref<Node> SupportCodeObject;
    Ref<Node> LanguageSetting;
    Ref<Node> LogoutGroup;
    Ref<Node> BlockInput;  ///< swallows touches while a ticket is typed
    Ref<ScrollArea> Scroll;

    Singleton<PopupSettings> singleton;
    PopupCapability<PopupSettings> popup;

    void Assign(std::shared_ptr<GamePlayer> player) override;

    void OnSound();
    void OnMusic();
    void OnQuality();
    void OnControls();
    void OnUnitSystem();
    void OnVibration();
    /// Opens the phone's own settings instead, while those forbid notifications.
    void OnNotications();

    void OnLanguage();
    void OnAccount();
    void OnCredits();
    void OnPolicies();
    void OnLogout();

    // Tickets and gift codes (PopupSettingsSupport.cpp).

    void OnSupportTicket();
    /// Asks for a problem and files it, or checks the ticket that is open. A `silent` check says nothing while there
    /// is no answer.
    static Routine SupportTicket(bool silent);
    /// Does to the current profile what the staff have decided, and leaves their words in the inbox.
    static void ApplyAnswer(const SupportTicketResult& answer);

    void OnSupportCode();
    static Routine SupportCodeInput();
    /// A code pays once for each profile. An unknown or spent one does nothing.
    static void SupportCodeProcess(std::string_view code);

    // Lines for the staff's chat (PopupSettingsReports.cpp). They outlive the scene, and are never sent twice.

    static void Report(std::string message, bool IAP);
    static void ReportPurchase(std::string_view message);
    static void ReportSpecial(std::string_view message);
    /// The current player as reports name them: "Name (account id)".
    static std::string Sender();

private:
    void OnWake() override;

    void ShowSwitches(const GamePlayer& player) const;
    void ShowOptionalRows(const GamePlayer& player) const;
    void ShowRow(Ref<Text> label, std::string_view text, Image& background, Image& icon, bool isOn) const;

    static inline WatchedTask supportProcess;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
