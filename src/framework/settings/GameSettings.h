#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/Lang.h"
#include "framework/settings/MetaGame.h"
#include "framework/settings/SpecialDealIAP.h"
#include "online/ServiceSettings.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Curve.h"
#include "platform/core/math/Gradient.h"
#include "platform/core/math/Types.h"
#include "platform/scene/content/Assets.h"
#include "platform/ui/text/TextStyle.h"

namespace vt {

class ActivityRewardsSettings;
class BigEventConfig;
class CarConfig;
class DailyDealsConfig;
class DailyRewardsConfig;
class DailyStarsConfig;
class DealCardConfig;
class EnergyConfig;
class GachaConfig;
class GrowthFundSettings;
class IdleConfig;
class InboxConfig;
class LeagueProgress;
class LiveryConfig;
class MilestoneConfig;
class PartsConfig;
class PiggyBankSettings;
class ScheduleConfig;
class ShopConfig;
class ShopDealConfig;
class SnippetShopConfig;
class SoloChallengeConfig;
class SpeedHunterConfig;
class SpeedStakeEventConfig;
class StarterDealConfig;
class TaskSettings;
class TrophyHuntSettings;
class UpgradeConfig;
class VeloRankConfig;
struct EmojiData;
struct SkinData;
struct SmokeData;
struct Card;

struct LanguageMapping {
    std::string SystemLanguage;  ///< as Device::language spells it
    Lang GameLanguage = Lang::English;
};

/// How the interface adapts to one language.
struct PerLanguageSettings {
    Lang Language = Lang::English;
    float ToastStayModifier = 1;          ///< a factor on the time that a toast stays
    bool HasSpaceBetweenTimeLeft = true;  ///< "2h 5m" against "2h5m"
    bool BestFitFix = false;
    bool DisableSpecialFont = false;
    std::vector<std::string> FalbackFonts;
};

/// The league at which a zone opens.
struct ZoneUnlock {
    MetaGame::League League = MetaGame::League::League1;
    MetaGame::Zone Zone = MetaGame::Zone::Zone1;
};

/// The cars that belong in one league, the computer's own included.
struct CarCaps {
    MetaGame::League League = MetaGame::League::League1;
    MetaGame::Rank MinRank = MetaGame::Rank::Tier1;
    MetaGame::Rank MaxRank = MetaGame::Rank::Tier1;
    int32_t MinScore = 0;
    int32_t MaxScore = 0;

    /// The current settings' entry for a league, or null.
    static const CarCaps* Get(MetaGame::League league);
};

/// Every tuning value of the game, and the way to each feature's own configuration. Reach it through Game::settings().
/// Nearly everything includes this header, so it only names the configurations: include the one that you read.
class GameSettings : public Asset {
public:
    // Edition, store and servers.
    bool CNVersion = false;  ///< the China edition
    bool IAPEnabled = true;
    int32_t AppStoreId = 0;             ///< unused
    int32_t AppStoreIdIAPDisabled = 0;  ///< unused
    bool WechatPayment = false;
    std::string AdjustToken;             ///< unused
    std::string AdjustTokenIAPDisabled;  ///< unused
    std::string ServerAddress;
    std::string HTTPServerAddress;
    std::string ServerAddressIAPDisabled;      ///< of the China edition
    std::string HTTPServerAddressIAPDisabled;  ///< of the China edition
    int32_t DiscoveryPort = 9339;
    // The client's own ports: 0 for any, and -1 for the number that the server's has.
    int32_t LocalDiscoveryPort = -1;
    int32_t LocalWorkPort = -1;
    std::string LiveryShareSalt = "q7Vd2mXw9KcR4tLe";  ///< goes into the ids of shared liveries
    ServiceSettings Services;

    // Languages and fonts.
    Lang DefaultLanguange = Lang::English;
    std::vector<LanguageMapping> LanguageMap;  ///< the first match wins
    std::vector<PerLanguageSettings>
        LanguageSettings;  ///< at least one; the first serves every language without its own
    Font EmptyFont = Font::None;
    Font MainFont = Font::None;
    std::vector<Lang> AsianFontUnfriendlyLanguages;
    std::vector<Font> AsianUnfriendlyFonts;
    std::vector<std::string> DefaultPlates;  ///< everybody owns these, and starts with the first

    // Interface animations.
    Curve TimIconClickCurve;
    Curve TimIconScaleCurve;
    Curve PopupVerticalAppear;
    Curve PopupOverlayFadeIn;
    Curve PopupOverlayFadeOut;
    Curve UpgradeIconJumping;
    Curve SinkEffectScale;
    Curve SinkEffectAlpha;

    // The race camera.
    Curve DistanceToEndCurve;  ///< the blend to the finish camera, by the distance left
    float maxCameraOffset = 8;
    float maxCameraOffsetScale = 0.5f;
    float maxCameraLookahead = 50;
    float smoothTime = 0.5f;        ///< seconds
    float cameraFlipTreshold = 30;  ///< unused
    float camerDynamicOffsetScale = 0.5f;
    float maxEndCameraAngle = 35;  ///< degrees
    Vec3 cameraDynamicOffset = Vec3(0);
    Vec3 cameraFlippedOffset = Vec3(0);
    Vec3 endCameraOffset = Vec3(0);
    Vec3 endCameraAngleOffset = Vec3(0);

    // The look of a race.
    float VSScreenLateTime = 2;          ///< seconds after which an opponent counts as found late
    float fxChangeEnvironmentShake = 6;  ///< the camera's shake when the surface changes
    float StuckTime = 5;                 ///< seconds at a crawl before a car is put back on the road
    Color FlickerColor;                  ///< unused
    Color CurrencyHLColor;               ///< unused
    Gradient OverdriveTrailGradient;     ///< by the overdrive's strength

    // Tracks.
    float ChallengeMinTrackLength = 0;               ///< metres
    float ChallengeMaxTrackLength = 0;               ///< metres
    int32_t ChallengeProblemRefundSoftCurrency = 0;  ///< unused
    Curve NormalizedRaceLengthDistribution;  ///< from a draw to a place between the league's shortest and longest race

    // Style scoring.
    float StylePointsPerSecond = 0;
    float StylePoseTreshold = 0;
    float StyleComboTime = 0;  ///< seconds
    Curve StylePoseEffect;
    Curve StyleSpeedEffect;
    Curve StyleTimeEffect;

    // Cars.
    int32_t CarMaxLevel = 30;
    float CarAccMidPointContant = 35;
    float CarAccMidPointMaxSpeedRatio = 1.0f / 3;
    float AccelerationEndSmoothing = 0.95f;

    int32_t EnergyCurrenciesLimit = 999;

    // Boosts and walls. Times are in seconds; a normalized speed is a fraction of the top speed.
    float DriftBoostNormalizedSpeedThreshold = 0.3f;
    float DriftBoostSideDriftThreshold = 0.25f;
    float DriftBoostRechargeMod = 2;
    float DriftBoostEaseInTime = 0.1f;
    float StartBoostTimeSinceStart = 1.5f;
    float StartBoostRechargeMod = 2;
    float StartBoostEaseInTime = 0.1f;
    float DragBoostNormalizedSpeedThreshold = 0.9f;
    float DragBoostPhysicalSpeedThreshold = 10;  ///< metres a second
    float DragBoostNormalizedSpeedRatio = 0.5f;
    float DragBoostMaxAngleLimit = 15;  ///< degrees
    float DragBoostRechargeMod = 2;
    float DragBoostEaseInTime = 0.1f;
    float TerrainBoostNormalizedSpeedThreshold = 0.1f;
    float TerrainBoostRechargeMod = 2;
    float TerrainBoostEaseInTime = 0.1f;
    float CloseToWallDistance = 2;     ///< metres
    float CloseToWallDuration = 0.5f;  ///< unused

    // Zones, leagues and what they unlock.
    std::vector<ZoneUnlock> ZoneUnlocks;
    float GemPickupChance = 0;
    int32_t GemPickupTimeout = 600;  ///< seconds without gems after a race that had some
    MetaGame::League GemShopUnlock = MetaGame::League::League1;
    MetaGame::ECard StartingCar = MetaGame::ECard::TRUE86;
    MetaGame::League LeaderboardUnlock = MetaGame::League::League1;  ///< unused
    MetaGame::League AuctionUnlock = MetaGame::League::League1;      ///< unused
    MetaGame::League MaxTutorialLeague = MetaGame::League::League1;  ///< the last in which the hand guides the player
    MetaGame::League RequestReviewLeague = MetaGame::League::League1;
    MetaGame::League FavoritesUnlock = MetaGame::League::League3;
    MetaGame::League DailyRewardsUnlock = MetaGame::League::League4;
    MetaGame::League UnlockInventory = MetaGame::League::League2;
    MetaGame::League CardDealsUnlock = MetaGame::League::League3;
    MetaGame::League PartCouponUnlock = MetaGame::League::League8;
    MetaGame::League OfflineJoePenaltyStartingLeague =
        MetaGame::League::League32;  ///< from here a win offline pays less
    std::vector<vt::CarCaps> CarCaps;

    // Scales, shop and cosmetics.
    int64_t MaxSpeedScale = 405;       ///< unused
    int64_t MaxHorsePowerScale = 405;  ///< unused
    int32_t CheatingSaveTime = 3540;   ///< seconds that the device's clock may be off before it is corrected
    std::vector<SpecialDealIAP> specialDealIAPs;
    int32_t commingSoonSkins = 2;                    ///< unused
    std::vector<std::shared_ptr<SkinData>> skins;    ///< of every edition: read Skins()
    float previewSmokeTime = 1.5f;                   ///< seconds
    std::vector<std::shared_ptr<SmokeData>> smokes;  ///< of every edition: read Smokes()
    std::vector<std::shared_ptr<EmojiData>> emojis;  ///< the first is every car's default
    float SpeedConversion = 2;
    float AccelerationConversion = 15;
    float TapRaceButtonDelay = 5;  ///< seconds before the hand points at the race button
    int32_t MaxFriendCount = 30;
    int32_t MaxPartSetSlots = 8;
    int32_t PlateConversionGems = 0;  ///< for a duplicate name plate

    // The features.
    Ref<vt::PartsConfig> PartsConfig;
    Ref<vt::LiveryConfig> LiveryConfig;
    Ref<TrophyHuntSettings> TrophyHunt;
    Ref<MilestoneConfig> Milestones;
    Ref<vt::DailyDealsConfig> DailyDealsConfig;
    Ref<GrowthFundSettings> GrowthFundConfig;
    std::vector<Ref<ActivityRewardsSettings>> ActivityRewardsConfig;  ///< in order of priority
    std::vector<std::string> ActivityIntegerCurrenciesISO;            ///< currencies that are shown without decimals
    Ref<vt::TaskSettings> TaskSettings;
    Ref<vt::PiggyBankSettings> PiggyBankSettings;
    std::vector<Ref<GachaConfig>> Gachas;
    Ref<vt::UpgradeConfig> UpgradeConfig;
    Ref<vt::EnergyConfig> EnergyConfig;
    Ref<vt::IdleConfig> IdleConfig;
    Ref<vt::ShopConfig> ShopConfig;
    std::vector<Ref<CarConfig>> _Cars;  ///< in any order: read Cars()
    Ref<vt::InboxConfig> InboxConfig;
    Ref<vt::LeagueProgress> LeagueProgress;
    Ref<vt::SpeedHunterConfig> SpeedHunterConfig;
    Ref<vt::SoloChallengeConfig> SoloChallengeConfig;
    Ref<vt::SnippetShopConfig> SnippetShopConfig;
    Ref<vt::DailyStarsConfig> DailyStarsConfig;
    Ref<vt::ScheduleConfig> ScheduleConfig;
    Ref<vt::StarterDealConfig> StarterDealConfig;
    std::vector<Ref<ShopDealConfig>> ShopDealConfigs;
    std::vector<Ref<DailyRewardsConfig>> DailyRewards;  ///< the seven-day sets
    std::vector<Ref<DailyRewardsConfig>> TenDayRewards;
    Ref<vt::VeloRankConfig> VeloRankConfig;
    std::vector<Ref<DealCardConfig>> DealCardConfigs;
    Ref<BigEventConfig> BigEvent;
    Ref<SpeedStakeEventConfig> SpeedStakeEvent;

    /// The catalogues without what this edition bans.
    const std::vector<std::shared_ptr<SkinData>>& Skins() const;
    std::vector<std::shared_ptr<SmokeData>> Smokes() const;
    /// Each car at the index of its MetaGame::ECard. Throws unless the cars fill those places exactly.
    const std::vector<Ref<CarConfig>>& Cars();

    // These give none for an unknown name. A car's own name always names a skin, its stock paint.
    std::shared_ptr<SkinData> GetSkin(std::string_view skinName) const;
    std::shared_ptr<SmokeData> GetSmoke(std::string_view smokeName) const;
    std::shared_ptr<EmojiData> GetEmoji(std::string_view emojiName) const;

    /// The display factors, for kilometres in place of miles.
    float GetSpeedConversion() const;
    float GetAccelerationConversion() const;
    int32_t GetMaxFriendCount() const;

    /// For the language that the texts are in now.
    const PerLanguageSettings& GetPerLanguageSettings() const;
    float GetToastStayModifier() const { return GetPerLanguageSettings().ToastStayModifier; }

    /// Whether the player had the weaker car. After a defeat, an equal one counts as weaker.
    static bool CarPowerBalanceValue(bool win, const Card& myCard, const Card& otherCard);

    /// The zone that opens at exactly this league, or null.
    const ZoneUnlock* GetUnlockedZone(MetaGame::League league) const;
    MetaGame::Zone GetHighestUnlockedZone(MetaGame::League league) const;

private:
    // Run-time state, filled on first use.
    mutable std::optional<std::vector<std::shared_ptr<SkinData>>> CNskinsCached;
    mutable std::map<MetaGame::ECard, std::shared_ptr<SkinData>> basicSkinDatas;
    bool carsInited = false;
};

}  // namespace vt
