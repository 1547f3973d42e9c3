#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "online/messages/GameMessage.h"
#include "platform/scene/Routine.h"
#include "progress/screens/BlockablePopup.h"

namespace vt {

class GamePlayer;
class MilestoneItem;
class DealItemGroup;
class GachaItem;
class SnippetShopItem;
class HSnapSwiping;
class PaginationHelper;
class StakeItem;
class StakeLeaderboardItem;
class TaskItemUI;
class Text;
struct StakeDataSet;

/// The betting event's page: over the chips and medals of the player, the own rank among the bettors and the time
/// left, swiped pages: the leading bettors and a card for each stake, the event's tasks, the medal milestones, the
/// event's deals, and its shop. While it is open it asks the server for the stakes every few seconds.
class PopupSpeedStake : public MPBehaviourOf<std::shared_ptr<GamePlayer>>, public BlockablePopup {
public:
    Singleton<PopupSpeedStake> singleton;
    PopupCapability<PopupSpeedStake> popup;
    Ref<Text> Chips;
    Ref<Text> Medals;
    Ref<Text> SelfRanking;
    Ref<Text> CountDown;
    Ref<PaginationHelper> PageHelper;
    Ref<HSnapSwiping> Pages;
    std::vector<Ref<StakeLeaderboardItem>> Leaders;  ///< the leading three bettors
    std::vector<Ref<StakeItem>> Cards;
    std::vector<Ref<TaskItemUI>> Tasks;
    std::vector<Ref<MilestoneItem>> Milestones;  ///< the regular ones, then one row for each loop
    std::vector<Ref<DealItemGroup>> DealGroups;  ///< the event's daily deals, then its own
    Ref<GachaItem> CarGacha;
    std::vector<Ref<SnippetShopItem>> BigOffers;  ///< fixed, one for each of the event's big offers
    std::vector<Ref<SnippetShopItem>> SmallOffers;

    std::shared_ptr<StakeDataSet> StakeDataSet;
    GameMessage::Ptr GetMessage;
    float LastSending = -1000;  ///< real seconds

    /// Binds the page to the current profile and shows it, on the page of the stakes.
    static void Open();
    /// Swipes to the stakes, at their top.
    void GoToSpeedStakePage(float scrollTime);

    void Assign(std::shared_ptr<GamePlayer> player) override;
    /// Asks for the stakes, at most once in `seconds`.
    void GetSpeedStakes(const std::shared_ptr<GamePlayer>& player, float seconds);
    /// Takes the stakes that a poll or a bet brought. Always true: a reply for a page that is gone is dropped.
    static bool SpeedStakeMessageHandler(ByteView reply);
    /// The event's window had ended when the last stakes came.
    bool IsOver() const;

    /// A task row holds the page still while its claim plays.
    void BlockUI(bool blocked) override;

    void OnLeaderBoard();
    void OnLeaderBoardReward();
    void OnRule();
    void OnCollectAllTask();
    void OnClose();

private:
    Routine RefreshIn(float seconds);
    /// Resolved stakes that the player is done with become closed slots.
    void CloseResolvedStakes();
    void UpdateStakeTop(const GamePlayer& player);
    void BindMilestones();
    void BindTasks(GamePlayer& player);
    void BindShop(GamePlayer& player);

    std::vector<std::string> mCurrentIDs;
    RoutineHandle refreshing;
    bool BlockedUI = false;
};

}  // namespace vt
