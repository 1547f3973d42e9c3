#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "platform/device/Adverts.h"

namespace vt {

/// Keeps one rewarded video ready, in the China edition, and grants what it was shown for once the network has
/// confirmed it and the video is closed. A player with an ad-skip pass is granted it at once.
class RewardedAdsManager : public MPBehaviour {
public:
    enum class RewardType : int32_t {
        Gem,
        RetrySoloChallenge,
        TrophyHunt,
        RechargeCurrency,
        IdleQuickRewards,
        DailyDeals,
        Max = 256
    };

    /// The game's ids at the advert network.
    struct Account {
        std::string AppId;
        std::string SlotId;
    };

    Account Android;
    Account IOS;
    Singleton<RewardedAdsManager> singleton{{.KeepAcrossLoads = true}};

    /// The next return to the foreground is that from a video, and not worth the usual work.
    static inline bool ShowingVideo = false;

    /// Every call counts in the local statistics.
    static bool IsAvailable(RewardType purpose);
    /// `source` is the row that asked, which gets the grant. With no video and no pass, nothing happens.
    void ShowAd(Ref<Node> source, RewardType purpose);

private:
    void OnStart() override;

    const Account& OwnAccount() const;
    Routine StartNetwork();
    Routine InitializeRewardedAdsAfterTimeCo(float seconds);
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void OnLoadError(int code, const std::string& message);

    RewardedVideo::Listener ListenerFor(bool isBonusVideo);
    void HandleShowResult();

    RewardType type = RewardType::Gem;
    Ref<Node> flySource;
    Adverts::Slot TestSlot;
    std::shared_ptr<RewardedVideo> CurrentAd;
    bool startedWatching = false;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
