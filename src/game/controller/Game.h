#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "game/controller/RemoteSwitches.h"
#include "platform/core/date/DateTime.h"

namespace vt {

class Camera;
class ColorSet;
class GamePlayer;
class GameSettings;
class IAPImplementation;
class LeagueProgress;
class Localization;
class LowImportantData;
class MainCameraChangable;
class SpriteSet;
struct MetaGame;

/// The one controller that lives as long as the process. Its statics are the data that every screen shares; as a view
/// of the profile it saves every change; and routines that must outlive a scene run on it.
class Game : public MPBehaviourOf<std::shared_ptr<GamePlayer>>, public RemoteSwitches {
public:
    // What every screen shares.

    /// The game's own copy of the settings asset, loaded on first use.
    static GameSettings& settings();
    /// Has the next read start from the asset again.
    static void ResetSettings();

    /// The current profile; none until somebody has logged in. SetGamePlayer changes it.
    static inline std::shared_ptr<GamePlayer> gamePlayer;
    /// Also backs the profile up, and loads its liveries.
    static void SetGamePlayer(std::shared_ptr<GamePlayer> player);
    /// Moves the liveries that an old profile carries into the livery store. True when there were any.
    static bool UpdateLivery(const std::shared_ptr<GamePlayer>& player);

    static inline bool Ready = false;  ///< the lobby has come up once
    static inline std::shared_ptr<Localization> localization;
    static inline std::shared_ptr<MetaGame> metaGame;
    static inline std::shared_ptr<LowImportantData> lowImportantData;
    static inline Ref<LeagueProgress> leagueProgress;
    static inline Ref<IAPImplementation> iap;
    static inline std::string APNToken;
    static inline float TempABGroup = 0;  ///< this launch's draw, from 0 to 1
    static constexpr std::string_view ShareFriendUrlCn = "https://share-cn.velotrax.invalid/?";

    static inline Ref<SpriteSet> cardArt, packArt, currencyArt, leagueArt, cardTypeArt, rarityBGs, rarityPopupBGs,
        zoneArt, rarityDecorations, seasonArt, seasonGlow, leagueGradients, partBGs, partMods, racePassBadges,
        rarityCards, randomRewardBGs, uniRewards, rarityIcons, enhancingTiers, enhancingTierBGs, upgradeArrows,
        tireSmokes;
    static inline Ref<ColorSet> rarityColors, chestWideGlows;
    static inline std::vector<Ref<SpriteSet>> emojis;  ///< one for each emoji of the settings

    /// Applies the profile's language to everything on screen.
    static void RefreshLanguage();
    /// Fetches the hidden users and the community's liveries, unless they are fresh.
    void RefreshCommunity();
    static std::string ProfanityFilter(std::string text);

    // Draws that neither disturb the shared generator nor depend on it.
    static float RandomRange(float from, float to);
    static int RandomRange(int from, int to);

    // The device.

    static bool isDebugBuild();
    static bool IsLowEnd();
    static bool IsIpad();
    static bool IsIPhoneX();
    static bool IsEUCountry() { return false; }
    static bool HasNotifications();

    // The clock. Rules ask GamePlayer::Now, which starts from CorrectedNow and never runs backwards.

    static inline int64_t ServerTimeCorrection = 0;  ///< seconds by which the device is ahead of the server
    static inline DateTime LastServerTime;
    static DateTime SystemNow();
    static DateTime CorrectedNow();
    /// Takes the server's time as a local date. A skew within the settings' tolerance is not corrected.
    static void SetServerTimeCorrection(DateTime serverTime);

    // The main camera.

    static constexpr std::string_view kMainCameraTag = "MainCamera";
    /// Stands in while no main camera is running, as during a load.
    static inline Ref<Camera> LoadingMainCamera;
    static Ref<Camera> MainCamera();
    static void SetMainCamera(Ref<Camera> camera);
    static void RegisterForMainCameraChange(MainCameraChangable& listener);
    static void UnregisterForMainCameraChange(MainCameraChangable& listener);

    // Remote settings and updates.

    void HandleRemoteSettings();
    static std::string GetForcedUpdateVersion();
    static std::string GetSuggestedUpdateVersion();
    static bool HasToForceUpdate();
    static bool HasSuggestedUpdate();
    /// Prompts for an update if one is due. `profileVersion` is that of a newer app which wrote the profile, or empty.
    Routine HandleAppUpdate(std::string profileVersion);

    // Messages of the phone's native side, which addresses them to the node named "Game".

    void APNDeviceToken(const std::string& message);
    void InitCallback() {}
    void OnHideGame(bool isGameShown);
    void CloudKitError(const std::string& error);
    void FAQ();
    void ReportName();
    void OnReceivedMemoryWarning();
    void RemoteSettingsUpdated() { HandleRemoteSettings(); }

    std::string cloudkitErrors;  ///< one a line, for the debug popup

    // Other events.

    enum class RaceStage { None, Running, Finished };
    static RaceStage CurrentRaceStage();

    /// Acts on the link that opened the game, or else on one in the clipboard.
    void ProcessSchema();
    /// Acts on a friend invitation and on no other form of link, so it is safe for a text that another player wrote.
    static void ProcessFriendLink(std::string_view link);
    /// Reads the settings, the meta-game data and the profile from their stored forms again.
    void ReloadSensitiveData();
    /// Tells the player, once, when a failed write means that the device is full.
    void HandleDiskFullException(const std::exception& exception);
    /// Redraws whatever shows prices, as soon as there is a lobby.
    void ShopReady();

    /// Starts a routine that must outlive the scene. Without a Game, as in a scene that is tried alone, none starts.
    static RoutineHandle RunAcrossScenes(Routine routine);

    Routine ShowRaceInterruptedPopup();
    static Routine IAPNotice();
    static Routine ScheduleUnloadAssets();

    /// Saves the profile and follows its sound switches. Once the lobby has bound it, every notification comes here.
    void Assign(std::shared_ptr<GamePlayer> player) override;

private:
    VT_DESCRIBED;

    static constexpr size_t kWatchedUpdates = 10;

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

    void StartUp();
    void LoadSharedData();
    void LoadArt() const;
    void WatchUpdateRate();

    static void CancelNotifications();
    void EnterBackground();
    void LeaveBackground();

    Singleton<Game> singleton{{.KeepAcrossLoads = true}};

    std::vector<Ref<Node>> SpawnAtWake;

    // Each of these takes the place of the asset that is otherwise loaded by name.
    OptionalRef<SpriteSet> CardArt, PackArt, CurrencyArt, LeagueArt, CardTypeArt, RarityBGs, RarityPopupBGs, ZoneArt,
        RarityDecorations, SeasonArt, SeasonGlow, LeagueGradients, PartBGs, PartMods, RacePassBadges, RarityCards,
        RandomRewardBGs, UniRewards, RarityIcons, EnhancingTiers, EnhancingTierBGs, UpgradeArrows, TireSmokes;
    OptionalRef<ColorSet> RarityColors, ChestWideGlows;
    std::vector<Ref<SpriteSet>> Emojis;

    std::array<int, kWatchedUpdates> updateFrames{};  ///< of the last assignments, oldest first
    DateTime pauseTime;                               ///< by the device's clock, since no frames run in the background
    float mouseDownStart = 0;
    Vec2 mouseDownStartPos;
    bool mouseDownProcessed = false;
    bool handlingAppUpdate = false;
    bool shownDiskStorageError = false;
};

}  // namespace vt
