#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace vt {

class ButtonEffect;
class Game;
class Text;

/// The China edition's first screen. It finds out who is playing, or offers the logins; has the compliance service
/// accept the player; and on Start fetches the profile from the cloud if this device has none.
class CNLoginScreen final : public Component {
public:
    static inline Ref<CNLoginScreen> Instance;
    static inline bool IsProcessing = false;  ///< it waits for a service, and shows no buttons

    /// Decides afresh what to show.
    void Start();

    void OnStartButton();
    void OnLoginTapTap();
    void OnLoginWechat();
    void OnLoginApple();
    void OnGuest();
    void OnLogout();
    void OnGotoTerms();
    void OnTOS();
    void OnAgeRating();
    void OnPopupClose() { ClosePopup(false); }
    void OnPopupAgree() { ClosePopup(true); }
    void OnPopupRetry() { ClosePopup(false); }

    void LoginErrorDoneHandler(bool success);
    void ComplianceErrorDoneHandler(bool success);
    void ConnectionErrorDoneHandler(bool success);
    void ShowConnectionErrorWithHandler(std::function<void()> doneHandler);
    void DoneHandler() { Start(); }

private:
    VT_DESCRIBED;

    using DoneAction = std::function<void(bool)>;

    struct PopupButtons {
        bool close = false;
        bool agree = false;
        bool retry = false;
        bool terms = false;
    };

    void OnWake() override;
    void OnStart() override { Start(); }
    void OnFrame() override;

    // One pass of Start. The two that look for the account hand out whether there is one.
    Routine Decide();
    Routine FindAccount();
    Routine ConfirmSignIn();
    void HideButtons();
    void ShowLogins();
    void ShowStart();
    void StartCompliance();
    Routine RandomizerdCompliancePopupCo();
    void ProcessingStart();

    // After the Start button.
    Routine OnStartCo();
    /// Hands out true once the gateway has answered.
    Routine FetchProfile();
    Routine OfferRetry();
    static void HandOver();

    void AskForConsent(std::function<void(DoneAction)> logIn);
    /// After a failure, only once the player has closed its popup.
    void StartOver(bool success, const std::string& errorTitle, const std::string& error);
    void Popup(const std::string& title, const std::string& text, PopupButtons buttons, DoneAction doneAction = {});
    void ClosePopup(bool agreed);
    /// A completion for a service, which may answer when the screen has gone.
    DoneAction Completion(void (CNLoginScreen::*handler)(bool));

    /// Sets a bit of the number beside the version, which tells support how far a stuck player came.
    void Dbg(int num);
    void Trace(int bit, std::string_view step);

    Ref<Game> GameTemplate;
    Ref<Node> ButtonStart;
    Ref<Node> LoginGroup;
    Ref<Node> ICPGroup;
    Ref<Text> ICPText;
    Ref<Node> LoginButtonTapTap;
    Ref<Node> LoginButtonWechat;
    Ref<Node> LoginButtonApple;
    Ref<Node> LoginButtonGuest;
    Ref<Node> LogoutButton;
    Ref<Node> ProcessingObject;

    Ref<Node> PopupGo;
    Ref<Text> PopupTitle;
    Ref<Text> PopupText;
    Ref<Node> PopupButtonClose;
    Ref<Node> PopupButtonAgree;
    Ref<Node> PopupButtonRetry;
    Ref<Node> PopupButtonTerms;

    OptionalRef<Text> DebugText;
    Ref<ButtonEffect> RatingInfoEffect;

    std::string TermsOfServiceTitle;
    std::string TermsOfService;
    std::string AgeRatingTitle;
    std::string AgeRating;
    std::string ConnectionErrorTitle;
    std::string ConnectionError;
    std::string LoginErrorTitle;
    std::string LoginError;
    std::string ComplianceErrorTitle;
    std::string ComplianceError;

    uint32_t currentDbg = 0;
    std::string versionCache;
    DoneAction popupAction;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
