#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class CountdownUI;
class DailyRewardItem;
class Rect;
class Slider;
class Text;
class UniAmountUI;
struct DailyRewards;

/// The two login calendars: seven days claimed one by one, and a bar of five steps over each ten days of play.
class PopupDailyRewards : public MPBehaviourOf<std::shared_ptr<DailyRewards>> {
public:
    Singleton<PopupDailyRewards> singleton;
    PopupCapability<PopupDailyRewards> popup;
    Ref<Text> TotalCount;
    Ref<CountdownUI> CountDown;

    // By step of the ten-day bar.
    std::vector<Ref<UniAmountUI>> Rewards;
    std::vector<Ref<Slider>> RewardSliders;
    std::vector<Ref<Text>> RewardMilestones;
    std::vector<Ref<Node>> RewardLocks;
    std::vector<Ref<Node>> RewardClaimed;
    std::vector<Ref<Node>> RewardBadges;

    Ref<Rect> TransToFix;
    Ref<DailyRewardItem> SeventhDay;
    std::vector<Ref<Node>> Debugs;            ///< only in a debug build
    std::vector<Ref<DailyRewardItem>> Items;  ///< days 1 to 6

    static void OpenPopup();

    void Assign(std::shared_ptr<DailyRewards> calendar) override;

    void SetSliders();
    void OnCollect(int32_t idx);
    void OnClose();
    void OnPlusDay();
    void OnMinusDay();
};

}  // namespace vt
