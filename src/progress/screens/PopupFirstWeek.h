#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "progress/screens/BlockablePopup.h"

namespace vt {

class CountdownUI;
class GamePlayer;
class ScrollArea;
class SinkEffect;
class Slider;
class TaskItemUI;
class TaskTabItem;
class Text;
class UniAmountUI;

/// The running week quest: a tab per day, that day's tasks, and the token ladder. Days still to come are locked.
class PopupFirstWeek : public MPBehaviourOf<std::shared_ptr<GamePlayer>>, public BlockablePopup {
public:
    /// Only this exact class registers, so that the event week's popup is found apart.
    Singleton<PopupFirstWeek> singleton{{.PreventInherited = true}};
    PopupCapability<PopupFirstWeek> popup;
    Ref<CountdownUI> Countdown;
    Ref<ScrollArea> Scroll;
    Ref<SinkEffect> TokenTarget;
    Ref<Text> TokenText;

    // By tier of the ladder.
    std::vector<Ref<Slider>> Sliders;
    std::vector<Ref<Text>> RewardMilestones;
    std::vector<Ref<UniAmountUI>> Rewards;
    std::vector<Ref<Node>> RewardLocks;
    std::vector<Ref<Node>> RewardClaimed;
    std::vector<Ref<Node>> RewardBadges;

    std::vector<Ref<Node>> DebugObjects;  ///< only in a debug build
    OptionalRef<Text> DebugText;

    std::vector<Ref<TaskTabItem>> tabs;
    std::vector<Ref<TaskItemUI>> items;
    bool BlockedUI = false;
    int32_t SelectedDay = -1;  ///< none until the popup has been drawn since it opened

    /// The event week's popup while an event week runs, and this one otherwise.
    static void OpenForPlayer();

    void Assign(std::shared_ptr<GamePlayer> player) override;

    void SelectTab(int32_t day);
    void CollectReward(int32_t tier);
    /// Flies granted tokens from the source into the counter, and counts the ladder up.
    void FlyTokens(Ref<Node> source, int32_t amount);
    /// Tokens fly thicker than other currencies: 2 for one token, 15 at most.
    static int32_t TokenIconCount(int32_t amount);
    void SetSliders();
    void SetSlidersProgress(float tokens) const;
    void BlockUI(bool blocked) override;
    void OnClose();

    void DebugDayUP() {}
    void DebugDayDOWN() {}

private:
    void OnHidden();
    int32_t FirstDayToShow(const std::shared_ptr<GamePlayer>& player, int32_t currentDay) const;
    void ShowDays(const std::shared_ptr<GamePlayer>& player, int32_t currentDay);
};

/// The same popup, for a week of an event.
class PopupFirstWeek_Event : public PopupFirstWeek {
public:
    Singleton<PopupFirstWeek_Event> eventSingleton;
};

}  // namespace vt
