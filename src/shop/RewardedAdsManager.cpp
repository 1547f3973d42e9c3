/*
 * Loads rewarded videos, shows them and passes the reward to whatever asked for it. After the
 * start-up waits one video is held in CurrentAd; closing it drops it and loads the next. ShowAd
 * notes the purpose and the source node, the listeners decide on closing whether a reward is due,
 * and HandleShowResult delivers it by purpose. Players with the advert skip take a shortcut:
 * nothing is loaded for them, and ShowAd goes directly to the result. Callbacks from the network
 * hold a Ref and test it, as they can arrive after this component has gone.
 */
#include "shop/RewardedAdsManager.h"

#include "events/TrophyHuntItem.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "platform/audio/Audio.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/device/Device.h"
#include "platform/device/Phone.h"
#include "platform/scene/Engine.h"
#include "shop/DealCardData.h"
#include "shop/offers/DealItem.h"
#include "shop/offers/PopupIdle.h"
#include "shop/offers/PopupRecharge.h"
#include "shop/offers/PopupRechargeCard.h"

namespace vt {
namespace {

constexpr float kStartDelaySeconds = 1;
constexpr float kPassCheckSeconds = 10;
constexpr float kRetrySeconds = 8;
// The network's two codes for "nothing to show just now". Any other error will not go away by asking again.
constexpr int kNoFillError = 20005;
constexpr int kAllSourcesFailedError = 10086;

}  // namespace

VT_ENUM(RewardedAdsManager::RewardType, Gem, RetrySoloChallenge, TrophyHunt, RechargeCurrency, IdleQuickRewards,
        DailyDeals, Max);
VT_RECORD(RewardedAdsManager::Account, AppId, SlotId);
VT_CLASS(RewardedAdsManager, MPBehaviour, Android, IOS, singleton);

void RewardedAdsManager::OnStart() {
    StartRoutine(StartNetwork());
}

const RewardedAdsManager::Account& RewardedAdsManager::OwnAccount() const {
    return Device::IsAndroid() ? Android : IOS;
}

Routine RewardedAdsManager::StartNetwork() {
    co_await RealSeconds(kStartDelaySeconds);
    co_await Until([] { return Game::lowImportantData != nullptr; });
    // InitAds may be set at any later time, so it is checked again every 10 seconds.
    while (!Game::lowImportantData->InitAds) {
        co_await Seconds(kPassCheckSeconds);
    }
    // In other editions the network is not started, and IsAvailable gives true there just for the
    // advert skip.
    if (!Game::settings().CNVersion) {
        co_return;
    }

    co_await Until([] { return Game::gamePlayer != nullptr; });
    // The options name the account by platform, which is why the two accounts are separate
    // settings.
    const Adverts::Options options{OwnAccount().AppId, "Velotrax", true, Game::CNAdsDebugMode};
    Device::GetPhone().adverts.Start(options, [self = Ref(this)](bool started, const std::string& message) {
        Console::Info("Advert network started: {} {}", started, message);
        if (self && started) {
            self->StartRoutine(self->InitializeRewardedAdsAfterTimeCo(0));
        }
    });
}

Routine RewardedAdsManager::InitializeRewardedAdsAfterTimeCo(float seconds) {
    co_await Seconds(seconds);
    // The profile can disappear during the delay, and InitializeRewardedAds reads its id without a
    // test.
    co_await Until([] { return Game::gamePlayer != nullptr; });
    InitializeRewardedAds();
}

void RewardedAdsManager::InitializeRewardedAds() {
    if (!DealCardData::HasAdSkip()) {
        // The slot is kept as a member because the reload after a closed video uses it again.
        TestSlot = {OwnAccount().SlotId, Game::gamePlayer->CloudKitID};
        LoadRewardedAd();
    }
}

void RewardedAdsManager::LoadRewardedAd() {
    const Ref<RewardedAdsManager> self = this;
    const auto onError = [self](int code, const std::string& message) {
        if (self) {
            self->OnLoadError(code, message);
        }
    };
    const auto onCached = [self](std::shared_ptr<RewardedVideo> video) {
        if (self) {
            // A video becomes available here, once it is cached. The earlier onLoaded signal is
            // ignored, so IsAvailable does not promise a video that still has to download.
            self->CurrentAd = std::move(video);
        }
    };
    Device::GetPhone().adverts.Load(TestSlot,
                                    {.onError = onError, .onLoaded = [](const auto&) {}, .onCached = onCached});
}

void RewardedAdsManager::OnLoadError(int code, const std::string& message) {
    Console::Warning("Advert not loaded: {} {}", code, message);
    if (code == kNoFillError || code == kAllSourcesFailedError) {
        // The retry goes through InitializeRewardedAds, so a player who has gained the advert skip
        // meanwhile loads nothing more.
        StartRoutine(InitializeRewardedAdsAfterTimeCo(kRetrySeconds));
    }
}

bool RewardedAdsManager::IsAvailable(RewardType) {
    // The skip makes every purpose available, even where adverts are not allowed. Neither of these
    // early answers enters the statistics.
    if (DealCardData::HasAdSkip() || !Game::AdsAllowed) {
        return DealCardData::HasAdSkip();
    }

    const Ref<RewardedAdsManager> manager = Singleton<RewardedAdsManager>::Instance();
    const bool isReady = Game::settings().CNVersion && manager && manager->CurrentAd;

    LowImportantData& statistics = *Game::lowImportantData;
    // Asking has a side effect: from here on each call counts as a request and saves the data, so
    // calling this on every frame would inflate the numbers.
    ++statistics.AdRequests;
    statistics.AdRequestsSuccessful += isReady ? 1 : 0;
    statistics.Save();
    return isReady;
}

void RewardedAdsManager::ShowAd(Ref<Node> source, RewardType purpose) {
    if (!DealCardData::HasAdSkip() && !CurrentAd) {
        return;
    }

    // These fields must be set before the result is handled, which with the skip happens
    // immediately below.
    type = purpose;
    flySource = source;
    startedWatching = true;
    if (DealCardData::HasAdSkip()) {
        HandleShowResult();
        return;
    }

    // The first listener serves the video itself, the second a bonus video that may follow it.
    CurrentAd->Show(ListenerFor(false), ListenerFor(true));
    ShowingVideo = true;
    Audio::SetPaused(true);
}

RewardedVideo::Listener RewardedAdsManager::ListenerFor(bool isBonusVideo) {
    // The two callbacks share this flag, which lives as long as either of them does. Each call of
    // ListenerFor makes its own, so the main and the bonus video are judged apart.
    const auto shouldReward = std::make_shared<bool>(false);
    const auto onClosed = [self = Ref(this), shouldReward, isBonusVideo] {
        Audio::SetPaused(false);
        // Emptying CurrentAd and testing its old value in one step means that a repeated close
        // does not start a second load. A bonus video leaves the next video untouched.
        if (self && !isBonusVideo && std::exchange(self->CurrentAd, nullptr)) {
            self->LoadRewardedAd();
        }
        // The reward is paid on closing, when the game is visible again, and clearing the flag
        // prevents a second payment for the same video.
        if (self && std::exchange(*shouldReward, false)) {
            self->HandleShowResult();
        }
    };
    // One valid report is enough, and a later invalid one does not take it back.
    return {.onReward = [shouldReward](bool isValid) { *shouldReward |= isValid; }, .onClosed = onClosed};
}

void RewardedAdsManager::HandleShowResult() {
    Console::Info("Advert watched for {}", EnumName(type));
    Audio::SetPaused(false);

    // A bonus video finds the flag cleared, and so only counts.
    if (std::exchange(startedWatching, false)) {
        // The source node may have been destroyed while the video was playing, so it is tested
        // before use.
        if (type == RewardType::TrophyHunt && flySource) {
            if (const Ref<TrophyHuntItem> step = flySource->GetInParents<TrophyHuntItem>()) {
                step->EarnByAd();
            }
        }
        if (type == RewardType::RechargeCurrency) {
            // The plain refill popup starts its adverts from itself; every other refill is the card's.
            if (const Ref<PopupRecharge> recharge = flySource ? flySource->Get<PopupRecharge>() : nullptr) {
                recharge->AdComplete();
            } else {
                Singleton<PopupRechargeCard>::DoIfNotNull([](PopupRechargeCard& card) { card.AdComplete(); });
            }
        }
        if (type == RewardType::IdleQuickRewards) {
            // The reward goes through the open popup. If it no longer exists, nothing is
            // delivered.
            Singleton<PopupIdle>::DoIfNotNull([](PopupIdle& idle) { idle.BoughtByAd(); });
        }
        if (type == RewardType::DailyDeals && flySource) {
            if (const Ref<DealItem> row = flySource->Get<DealItem>()) {
                row->BoughtByAd();
            }
        }
    }

    if (Game::gamePlayer) {
        ++Game::gamePlayer->WA;
    }
    Console::Info("Video completed - Offer a reward to the player");
}

// This constant exists for its initialiser, which hands ShowingVideo to the engine during static
// initialisation.
const bool RewardedAdsManager::forgotten = Engine::RestoreAtEnd(ShowingVideo);

}  // namespace vt
