/*
 * Answers questions about the game from the fields of the settings asset. Skins and Smokes take
 * out what the China edition bans, and GetSkin and GetSmoke search those filtered lists. Cars
 * sorts and checks the car list on first use, while the China skin list and the stock skins are
 * built when first asked for and then kept. The lookups by exact league share one helper, which
 * gives null for a league without an entry.
 */
#include "framework/settings/GameSettings.h"

#include <algorithm>
#include <stdexcept>

#include "car/stats/CarConfig.h"
#include "events/ActivityRewardsSettings.h"
#include "events/BigEventConfig.h"
#include "events/MilestoneConfig.h"
#include "events/SoloChallengeConfig.h"
#include "events/SpeedHunterConfig.h"
#include "events/SpeedStakeEventConfig.h"
#include "events/TrophyHuntSettings.h"
#include "events/VeloRankConfig.h"
#include "framework/localization/Localization.h"
#include "framework/settings/LeagueProgress.h"
#include "game/controller/Game.h"
#include "game/inbox/InboxConfig.h"
#include "game/profile/Card.h"
#include "garage/EmojiData.h"
#include "garage/UpgradeConfig.h"
#include "garage/packs/GachaConfig.h"
#include "garage/parts/PartsConfig.h"
#include "livery/LiveryConfig.h"
#include "lobby/BBConfig.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/device/Device.h"
#include "progress/DailyRewardsConfig.h"
#include "progress/DailyStarsConfig.h"
#include "progress/ScheduleConfig.h"
#include "progress/TaskSettings.h"
#include "shop/DailyDealsConfig.h"
#include "shop/DealCardConfig.h"
#include "shop/EnergyConfig.h"
#include "shop/GrowthFundSettings.h"
#include "shop/IdleConfig.h"
#include "shop/PiggyBankSettings.h"
#include "shop/ShopConfig.h"
#include "shop/ShopDealConfig.h"
#include "shop/SkinData.h"
#include "shop/SmokeData.h"
#include "shop/SnippetShopConfig.h"
#include "shop/StarterDealConfig.h"

namespace vt {
namespace {

constexpr float kKilometresPerMile = 1.609344f;
constexpr int32_t kDebugMaxFriendCount = 5;

template <class Item>
using Catalogue = std::vector<std::shared_ptr<Item>>;

// Takes the list by value, so the erasing happens in a copy and the settings keep their full
// catalogue. The items themselves are shared, not copied.
template <class Item>
Catalogue<Item> Without(Catalogue<Item> items, std::string Item::* name, const std::vector<std::string>& banned) {
    std::erase_if(items, [&](const auto& item) { return std::ranges::count(banned, (*item).*name) > 0; });
    return items;
}

// The first match wins. The result shares ownership, so it stays valid even if the list searched
// was a temporary.
template <class Item>
std::shared_ptr<Item> FindNamed(const Catalogue<Item>& items, std::string Item::* name, std::string_view wanted) {
    const auto item = std::ranges::find(items, wanted, name);
    return item != items.end() ? *item : nullptr;
}

// Matches the league exactly and does not fall back to a lower one. The pointer leads into the
// vector, so it is good only until that vector changes.
template <class Entry>
const Entry* FindForLeague(const std::vector<Entry>& entries, MetaGame::League league) {
    const auto entry = std::ranges::find(entries, league, &Entry::League);
    return entry != entries.end() ? &*entry : nullptr;
}

}  // namespace

VT_RECORD(LanguageMapping, SystemLanguage, GameLanguage);
VT_RECORD(PerLanguageSettings, Language, ToastStayModifier, HasSpaceBetweenTimeLeft, BestFitFix, DisableSpecialFont,
          FalbackFonts);
VT_RECORD(ZoneUnlock, League, Zone);
VT_RECORD(CarCaps, League, MinRank, MaxRank, MinScore, MaxScore);
// The private run-time state is not listed, since Skins, GetSkin and Cars fill it. A field added
// to the class needs its name here to be described too.
VT_CLASS(GameSettings, Asset, CNVersion, IAPEnabled, AppStoreId, AppStoreIdIAPDisabled, WechatPayment, AdjustToken,
         AdjustTokenIAPDisabled, ServerAddress, HTTPServerAddress, ServerAddressIAPDisabled,
         HTTPServerAddressIAPDisabled, DiscoveryPort, LocalDiscoveryPort, LocalWorkPort, LiveryShareSalt, Services,
         DefaultLanguange, LanguageMap, LanguageSettings, EmptyFont, MainFont, AsianFontUnfriendlyLanguages,
         AsianUnfriendlyFonts, DefaultPlates, TimIconClickCurve, TimIconScaleCurve, PopupVerticalAppear,
         PopupOverlayFadeIn, PopupOverlayFadeOut, UpgradeIconJumping, SinkEffectScale, SinkEffectAlpha,
         DistanceToEndCurve, maxCameraOffset, maxCameraOffsetScale, maxCameraLookahead, smoothTime, cameraFlipTreshold,
         camerDynamicOffsetScale, maxEndCameraAngle, cameraDynamicOffset, cameraFlippedOffset, endCameraOffset,
         endCameraAngleOffset, VSScreenLateTime, fxChangeEnvironmentShake, StuckTime, FlickerColor, CurrencyHLColor,
         OverdriveTrailGradient, ChallengeMinTrackLength, ChallengeMaxTrackLength, ChallengeProblemRefundSoftCurrency,
         NormalizedRaceLengthDistribution, StylePointsPerSecond, StylePoseTreshold, StyleComboTime, StylePoseEffect,
         StyleSpeedEffect, StyleTimeEffect, CarMaxLevel, CarAccMidPointContant, CarAccMidPointMaxSpeedRatio,
         AccelerationEndSmoothing, EnergyCurrenciesLimit, DriftBoostNormalizedSpeedThreshold,
         DriftBoostSideDriftThreshold, DriftBoostRechargeMod, DriftBoostEaseInTime, StartBoostTimeSinceStart,
         StartBoostRechargeMod, StartBoostEaseInTime, DragBoostNormalizedSpeedThreshold,
         DragBoostPhysicalSpeedThreshold, DragBoostNormalizedSpeedRatio, DragBoostMaxAngleLimit, DragBoostRechargeMod,
         DragBoostEaseInTime, TerrainBoostNormalizedSpeedThreshold, TerrainBoostRechargeMod, TerrainBoostEaseInTime,
         CloseToWallDistance, CloseToWallDuration, ZoneUnlocks, GemPickupChance, GemPickupTimeout, GemShopUnlock,
         StartingCar, LeaderboardUnlock, AuctionUnlock, MaxTutorialLeague, RequestReviewLeague, FavoritesUnlock,
         DailyRewardsUnlock, UnlockInventory, CardDealsUnlock, PartCouponUnlock, OfflineJoePenaltyStartingLeague,
         CarCaps, MaxSpeedScale, MaxHorsePowerScale, CheatingSaveTime, specialDealIAPs, commingSoonSkins, skins,
         previewSmokeTime, smokes, emojis, SpeedConversion, AccelerationConversion, TapRaceButtonDelay, MaxFriendCount,
         MaxPartSetSlots, PlateConversionGems, PartsConfig, LiveryConfig, TrophyHunt, Milestones, DailyDealsConfig,
         GrowthFundConfig, ActivityRewardsConfig, ActivityIntegerCurrenciesISO, TaskSettings, PiggyBankSettings, Gachas,
         UpgradeConfig, EnergyConfig, IdleConfig, ShopConfig, _Cars, InboxConfig, LeagueProgress, SpeedHunterConfig,
         SoloChallengeConfig, SnippetShopConfig, DailyStarsConfig, ScheduleConfig, StarterDealConfig, ShopDealConfigs,
         DailyRewards, TenDayRewards, VeloRankConfig, DealCardConfigs, BigEvent, SpeedStakeEvent);

const CarCaps* CarCaps::Get(MetaGame::League league) {
    return FindForLeague(Game::settings().CarCaps, league);
}

const std::vector<std::shared_ptr<SkinData>>& GameSettings::Skins() const {
    if (!CNVersion) {
        return skins;
    }

    // Filtered once and kept, because the method returns a reference and needs a list that
    // outlives the call. Later changes to skins or to the ban list do not show in it.
    if (!CNskinsCached) {
        CNskinsCached = Without(skins, &SkinData::SkinName, BBConfig::Instance().BannedSkins);
    }
    return *CNskinsCached;
}

// Unlike Skins, this returns a fresh copy on each call, so a caller should hold on to the result
// rather than iterate over two separate calls.
std::vector<std::shared_ptr<SmokeData>> GameSettings::Smokes() const {
    return CNVersion ? Without(smokes, &SmokeData::SmokeName, BBConfig::Instance().BannedSmokes) : smokes;
}

const std::vector<Ref<CarConfig>>& GameSettings::Cars() {
    if (carsInited) {
        return _Cars;
    }

    // Sorts into a second list, so a throw leaves _Cars as it was and carsInited false, and the
    // next call checks again.
    std::vector<Ref<CarConfig>> byType(_Cars.size());
    for (const Ref<CarConfig>& car : _Cars) {
        const auto index = static_cast<size_t>(car->EType);
        // With as many places as cars, no index out of range and no place taken twice, every place
        // must be filled. Types 2, 0, 1 pass; 0, 0, 1 fail at the second 0, and 0, 1, 3 fail at 3.
        if (index >= byType.size() || byType[index]) {
            throw std::runtime_error("The settings repeat a car or leave one out, at " + EnumName(car->EType));
        }
        byType[index] = car;
    }

    // Replaces the contents of _Cars, so iterators and element references taken before the first
    // call do not survive it.
    _Cars = std::move(byType);
    carsInited = true;
    return _Cars;
}

std::shared_ptr<SkinData> GameSettings::GetSkin(std::string_view skinName) const {
    if (skinName.empty()) {
        return nullptr;
    }
    // The catalogue comes first, so a listed skin that bears a car's name wins over the generated
    // stock paint.
    if (auto listed = FindNamed(Skins(), &SkinData::SkinName, skinName)) {
        return listed;
    }

    // COMINGSOON is a value of the enum but gets no stock paint, so it is turned away like an
    // unknown name.
    const auto car = ParseEnum<MetaGame::ECard>(skinName);
    if (!car || car == MetaGame::ECard::COMINGSOON) {
        return nullptr;
    }

    // Made once for each car and kept, so repeated calls return the same object and its pointer
    // can be compared.
    std::shared_ptr<SkinData>& stock = basicSkinDatas[*car];
    if (!stock) {
        stock = std::make_shared<SkinData>(SkinData{.SkinName = std::string(skinName), .ForCar = *car});
    }
    return stock;
}

std::shared_ptr<SmokeData> GameSettings::GetSmoke(std::string_view smokeName) const {
    return FindNamed(Smokes(), &SmokeData::SmokeName, smokeName);
}

std::shared_ptr<EmojiData> GameSettings::GetEmoji(std::string_view emojiName) const {
    return FindNamed(emojis, &EmojiData::EmojiName, emojiName);
}

// The stored factor is for miles: the default of 2 gives 2 * 1.609344 = 3.218688 for kilometres.
float GameSettings::GetSpeedConversion() const {
    return SpeedConversion * kKilometresPerMile;
}

float GameSettings::GetAccelerationConversion() const {
    return AccelerationConversion * kKilometresPerMile;
}

// A debug build has a limit of 5, whatever MaxFriendCount says.
int32_t GameSettings::GetMaxFriendCount() const {
    return Device::Current().isDebugBuild ? kDebugMaxFriendCount : MaxFriendCount;
}

const PerLanguageSettings& GameSettings::GetPerLanguageSettings() const {
    if (Game::localization) {
        const Lang language = Game::localization->currentLanguage;
        const auto own = std::ranges::find(LanguageSettings, language, &PerLanguageSettings::Language);
        if (own != LanguageSettings.end()) {
            return *own;
        }
    }
    // Reached when there is no localization yet or the language has no entry. An empty list makes
    // at() throw.
    return LanguageSettings.at(0);
}

bool GameSettings::CarPowerBalanceValue(bool win, const Card& myCard, const Card& otherCard) {
    // Scores of 480 against 500 give -20, which is true after a win or a defeat; 500 against 500
    // gives 0, which is true only after a defeat.
    const int32_t lead = myCard.GetScore() - otherCard.GetScore();
    return win ? lead < 0 : lead <= 0;
}

const ZoneUnlock* GameSettings::GetUnlockedZone(MetaGame::League league) const {
    return FindForLeague(ZoneUnlocks, league);
}

// The last entry that qualifies wins, not the greatest zone, so ZoneUnlocks must run from the
// lowest zone to the highest. With entries at League1, League3 and League8, a player in League4
// gets the zone of the League3 entry. If none qualifies the answer is Zone1.
MetaGame::Zone GameSettings::GetHighestUnlockedZone(MetaGame::League league) const {
    MetaGame::Zone highest = MetaGame::Zone::Zone1;
    for (const ZoneUnlock& unlock : ZoneUnlocks) {
        if (unlock.League <= league) {
            highest = unlock.Zone;
        }
    }
    return highest;
}

}  // namespace vt
