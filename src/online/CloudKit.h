#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "online/CloudState.h"
#include "online/SupportTicket.h"
#include "platform/core/codec/Bytes.h"
#include "platform/device/AndroidImpl.h"
#include "platform/device/MVImpl.h"
#include "platform/device/TapTap.h"
#include "platform/scene/Component.h"

namespace vt {

class GamePlayer;
class Sprite;
struct CarRecordSave;

/// Stands between the game and everything that the phone and the services know of the player: the account and its
/// cloud save, logins, compliance, payments and the native side's pages. One lives as long as the process.
///
/// What needs no running routine is static, and works before the component has woken.
class CloudKit final : public Component {
public:
    using Action = std::function<void()>;
    using DoneAction = std::function<void(bool success)>;

    // The account (CloudKit.cpp).

    enum class Status : int32_t { UNKNOWN, LOGGEDIN, RESTRICTED, NOACCOUNT, ERROR, CHECKING };

    static inline Ref<CloudKit> Instance;
    Status status = Status::UNKNOWN;
    /// Callbacks run no game logic themselves. They leave it here, and the next frame starts it.
    std::vector<Routine> Scheduled;

    void StartCloudKit(int retryCount);
    Routine StartCloudKitCo(int retryCount);
    void CheckAccount(bool retrying);
    static Routine SetIndicator(CloudState state);

    static bool SupportsGameCenter() { return false; }
    static Routine StartGameCenter();
    static void PushLeagueAchievements();
    static void ShowAchievments() {}

    // How a cloud service reports back.
    /// `timestamp` is in milliseconds. `local` is 1 for local time, and -1 for a failure.
    static void SavePlayerProfileCallback(int64_t timestamp, int local);
    static void CheckAccountCallback(int result);
    static void LoadPlayerProfileCallback(int result, const std::string& cloudID, ByteView data);

    // The cloud save (CloudKitSave.cpp).

    static inline bool ProcessingSave = false;      ///< an upload or a fetch is under way
    static inline bool TriedToLoadProfile = false;  ///< the first check has begun

    /// Uploads a packed profile, unless the account is in trouble.
    void SavePlayerProfile(Bytes data, std::string id, int64_t counter);
    Routine SavePlayerProfileSuccessful(int64_t timestamp, int local);
    Routine AndroidRetry();

    /// Compares the profile with the cloud's copy, unless an upload or a fetch is under way.
    Routine CheckCloudkitSave();
    Routine AWSCheckSave(bool newID, std::string newGoogleID, bool strongLoad);
    /// Switches to the copy's account, and lets the copy replace this device's profile or merge with it.
    Routine ProcessCloudKitSave(Bytes data, std::string cloudID, std::string googleID);
    /// The cloud holds nothing for the account.
    static Routine ProcessNewPlayer(std::string cloudID, std::string googleID);

    void SignInAndroid();
    Routine AndroidLogin(bool retrying);
    static void SignOutAndroid() {}
    static void AndroidError(const std::string& message);
    static std::string AndroidUserId();

    // The China edition's logins (CloudKitLogins.cpp). A `doneAction` may be empty, and is called at most once.

    static inline std::string CN_LOGINID;  ///< the account id that the login gave; empty for a guest
    static constexpr std::string_view kLoginIdKey = "CN_LOGINID";  ///< where the settings store keeps it
    static inline DoneAction WechatLoginDoneAction;

    void InitTapTap();
    /// Hands out a bool.
    Routine IsLoggedInTapTap() const;
    /// Hands out the login id of TapTap's account as a string, which is empty when there is none.
    static Routine GetTapTapUserID();
    static std::string MakeTTUserID(const TapTap::Account& account);
    static bool IsTapTapLogin();
    RoutineHandle OnLoginTapTap(DoneAction doneAction);

    static bool GetWechatInstalled();
    void OnLoginWechat(DoneAction doneAction);
    static Routine WaitCallback(std::function<void(int, const std::string&)> callback);
    void WechatLoginDelegate(int result, const std::string& code);
    static Routine WechatLoginWaiter();

    static bool CanLoginApple();
    static std::string MakeAppleID(const std::string& appleID);
    void OnLoginApple(DoneAction doneAction);
    void OnLoginAppleStrong(DoneAction doneAction);

    static void SetEventUserID();
    static void LogoutTapTapOnly();
    /// Forgets the account and its profile, and goes back to the first scene.
    static void OnLogout(const Action& doneAction = {});
    /// The same, once the player has confirmed it and the cloud has the profile.
    void SecretLogout();
    static Routine SecretLogoutCo();

    // The protection of minors (CloudKitCompliance.cpp). Amounts are in hundredths of the currency.

    static inline std::string CN_COMPLIANCEID;
    static inline bool CN_COMPLIANCEDONE = false;  ///< the service has accepted the player
    static inline bool CN_COMPLIANCEERROR = false;
    static inline DoneAction ComplianceDoneAction;

    void OnAntiAddictionAsync(DoneAction doneAction, bool randomizeID);
    static void ComplianceCallback(int code, const std::string& message);
    static void ResetComplianceAutoclick(bool enabled);
    /// Lets the answers of WeChat and Apple through.
    void PerFrameUpdater() const;

    /// Calls `successAction` when the purchase may go ahead, and otherwise nothing.
    void CheckPayment(int64_t amount, Action successAction);
    void SubmitPayment(int64_t amount, const std::string& orderID, const std::string& productName,
                       const std::string& method, const std::string& currencyISO);

    // Payments (CloudKitPayments.cpp). `price` is in yuan, `body` the product's title and `desc` the account id.

    /// The gateway's answer to a prepay request.
    struct WechatPaymentParams : MVImpl::WeixinOrder {
        std::string otn;  ///< the merchant's order number
    };

    void WeixinPay(int32_t price, std::string body, std::string desc, DoneAction resultAction);
    void AlipayPay(int32_t price, std::string body, std::string desc, DoneAction resultAction);
    static Routine WeixinPayCo(int32_t price, std::string body, std::string desc, DoneAction resultAction);
    static Routine AlipayPayCo(int32_t price, std::string body, std::string desc, std::string orderID,
                               std::string timestamp, DoneAction resultAction);
    static std::string PayStatus();
    static std::string PayOrderID();
    static MVImpl::Callback GetCallback();

    // Support tickets (CloudKitTickets.cpp). Both wait for the server as long as the caller does.

    using SupportTicketRequest = vt::SupportTicketRequest;
    using SupportTicketResult = vt::SupportTicketResult;

    /// Hands out a SupportTicketResult, or nothing while another check is running.
    static Routine CheckSupportTicket(std::string supportTicket);
    /// Hands out the new ticket's id as a string.
    static Routine CreateSupportTicket(std::string message, std::string context);

    // The runs of league races (CloudKitRaces.cpp).

    struct LeagueRace {
        MetaGame::League league = MetaGame::League::League1;
        int32_t race = 0;
        bool receivedAnswer = false;

        void MarkAsReceived() { receivedAnswer = true; }
    };

    static inline std::map<uint8_t, LeagueRace> RaceRequests;  ///< by the weak id of the message that asked

    static void RegisterCarReplay(const CarRecordSave& save);
    static void RequestNextRaces();
    static void RequestSampleRaces() {}
    static void RequestAllRaces() {}
    static bool ReceivedRacesFor(MetaGame::League league, int32_t race);

    // The phone's alerts (CloudKitPopups.cpp).

    using AlertStyle = AndroidImpl::AlertStyle;
    using Alert = AndroidImpl::Alert;
    using SystemPopupInputDelegate = std::function<void(const std::string& input, int result)>;

    static inline bool HasSystemPopup = false;  ///< others wait their turn while it is set
    static inline bool WaitingForInputPopup = false;
    static inline std::string CurrentInputString;
    static inline int CurrentInputResult = 0;

    /// Hands out the pressed button as an int: 1 for `ok`, 2 for `thirdChoice`, and 0 or less for `cancel`.
    /// An `inputCallback` gives the alert a text input.
    static Routine SystemPopup(Alert alert, SystemPopupInputDelegate inputCallback = {});
    static bool CheckHasPopup();
    static void SystemPopupInputCallback(const std::string& input, int confirmed);
    static Routine ProcessSystemPopupInput(std::string input, int confirmed);

    // These explain a permission until the player has accepted once.
    static Routine PermissionStoragePopup(DoneAction doneHandler);
    static Routine PermissionLocationPopup(DoneAction doneHandler);

    static Routine DebugShowMessage(std::string message, Action doneHandler);
    static void DebugShowMessage(std::string message);
    static void ShowInDebugBuild(std::string message);

    // Texts in the phone's fonts (CloudKitText.cpp). Each routine hands out a Ref<Sprite>, which is the caller's from
    // then on, together with its texture. They take turns, so step each to its end.

    static inline Ref<Sprite> textTexture;  ///< handed out, and not yet taken
    static inline bool GeneratingTexture = false;

    static Routine GetTextTexture(std::string text, std::string font, Color color);
    static Routine GetTextTexture2(std::string text, std::string font, Color color, Color color2, float secondSizeMod,
                                   int secondIdx);
    static Routine GetTextTextureBox(std::string text, std::string font, float fontSize, int twidth, int theight,
                                     Color color);
    static void GetTextTextureCallback(AndroidImpl::TextPicture drawn);

    // The rest of the native side (CloudKitBridge.cpp).

    /// Such as "2.3.17(17)".
    static std::string GetVersionDescription();
    static int GetAndroidAPILevel();
    static std::string GetLocaleCountry();
    /// With `saveCalls`, an answer may be ten seconds old.
    static bool IsLowPowerMode(bool saveCalls);

    // Seconds since 1970.
    static int64_t SystemSeconds();
    static int64_t ConvertToUTC(int64_t timestamp);
    static int64_t ConvertToLocalTimezone(int64_t timestamp);

    static inline std::string schemaUrl;  ///< the link that opened the game, until it has been handled
    static inline std::string clipboard;
    /// Brings both up to date, and gives the link.
    static std::string GetSchemaUrl();

    /// Whether pushed notifications can arrive: never in the China edition on Android.
    static bool AndroidNotificationsEnabled();
    /// The settings' notification switch asks this, and gets the same answer.
    static bool NotificationsEnabled();
    static std::vector<std::string> GetNotificationsAndClear();
    static void StartGettingAPNToken();
    static Routine GetAndroidNotificationToken();

    static void SetProcessingLocalization(const std::string& localization);
    static void SetLocalizations();
    /// `loaded` runs from 0 to 1, and -1 takes the page away.
    static void ShowLoadingScreen(float loaded, bool showStatusBar, const std::string& tipText);
    static void OpenSettings();
    static void AndroidBackup();
    /// Type 0 is the plain vibration, and any other a short tick.
    static void Vibrate(int type);
    static void Test();

    /// Without `isShare`, the text goes to the clipboard.
    static void ShareString(const std::string& desc, const std::string& str, bool isShare, bool isUrl);
    static void ShareImage(const std::string& file);
    void CopyAccountUID();

    static void RequestReview(bool goToStore);
    static Routine TapTapReviewCo();
    static void TapTapStartUpdate(Action done);
    /// Ends when the player has left the page.
    static Routine ShowStorePage();

    // What this platform does not offer.
    static bool IsSandbox() { return false; }
    static bool CanOpenUrl(const std::string& /*url*/) { return true; }
    static bool IsReplayAvailable() { return false; }
    static bool StartReplayRecording() { return false; }
    static void StopReplayRecording() {}
    static void ClearNotifications() {}
    static void GetPointScreenSize() {}
    static void SetSystemLanguage() {}
    static void SetAdvertiserTrackingEnabled(bool /*enabled*/) {}
    static void AppTrackingTransparencyManualPopup() {}

    using CustomURLAction = std::function<void(std::optional<Bytes>)>;
    static inline std::map<std::string, CustomURLAction> CustomURLHandler;  ///< by address
    static void CustomURL(const std::string& url, ByteView data, const CustomURLAction& callback);

    // Where the native side may leave what it knows.
    static inline std::string _LocaleCountry;
    static inline float pointScreenWidth = -1;
    static inline float pointScreenHeight = -1;
    static inline bool ShowStorePageShowing = false;

    static void PointScreenSizeCallback(float width, float height);
    static void GetSchemaUrlCallback(const std::string& url, const std::string& clp);
    static void GetVersionDescriptionCallback(const std::string& version);
    static void ShowStorePageCallback() { ShowStorePageShowing = false; }
    static void CustomURLCallback(const std::string& url, ByteView data);
    static void LocaleCountryCallback(const std::string& country) { _LocaleCountry = country; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    void Indicate(CloudState state) { Scheduled.push_back(SetIndicator(state)); }
    void EndUpload(bool succeeded);
    static void TakeCloudCopy(const std::shared_ptr<GamePlayer>& copy, const std::string& cloudID);
    /// Logs only while the save system is being debugged.
    static void Diagnose(std::string_view line);

    static Routine ExplainPermission(std::string key, std::string text, DoneAction doneHandler);
    static Routine AwaitTurnToShow();

    bool TapTapInited = false;
    bool hasAppleSignIn = false;

    static inline bool checkingSupportTicket = false;
    static inline bool showingDebugMessage = false;
    static inline std::string versionDescription;
    static inline float lowPowerLastTimeCheck = std::numeric_limits<float>::lowest();  ///< seconds since start-up
    static inline bool lowPowerLastTimeValue = false;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
