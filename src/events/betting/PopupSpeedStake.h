#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/betting/StakeStandings.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "game/amounts/UniAmount.h"
#include "online/messages/GameMessage.h"
#include "platform/scene/Routine.h"
#include "progress/screens/BlockablePopup.h"

namespace vt {

class CountdownUI;
class GamePlayer;
class MilestoneItem;
class MilestoneItemGroup;
class DealItemGroup;
class GachaItem;
class SnippetShopItem;
class HSnapSwiping;
class PaginationHelper;
class StakeItem;
class TaskItemUI;
class Rect;
class Text;
struct MilestoneStep;
struct StakeDataSet;

/// The betting event's page: below the time left, swiped pages: the leading bettors, the player's own rank and a
/// card for each stake, the event's tasks, the medal milestones, the event's deals, and its shop. The top bar stays
/// above it with the event's chips and rewards. While it is open it asks the server for the stakes every few seconds.
class PopupSpeedStake : public StakeStandings, public BlockablePopup {
public:
    /// The top bar's counters while the page is shown.
    static const std::vector<UniAmount> TopBarContext;

    Singleton<PopupSpeedStake> singleton;
    PopupCapability<PopupSpeedStake> popup;
    std::vector<Ref<CountdownUI>> CountDowns;  ///< each counts down to the end of the event's window
    Ref<PaginationHelper> PageHelper;
    Ref<HSnapSwiping> Pages;
    Ref<Node> SelfGo;   ///< the player's own place
    Ref<Node> OtherGo;  ///< the leading places
    std::vector<Ref<StakeItem>> Cards;
    std::vector<Ref<TaskItemUI>> Tasks;
    std::vector<Ref<MilestoneItemGroup>> MilestoneGroups;  ///< the regular steps, then one row for each loop
    Ref<MilestoneItem> SpecialMilestone;                   ///< the next special reward, under the list
    Ref<Rect> MilestoneRect;  ///< the list, which takes the special block's room without one
    Ref<Rect> SpecialMilestoneParentRect;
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

    /// Puts the top bar above the page with the event's counters, or gives it back to the lobby.
    void UpdateTop(bool special, const std::string& page);
    void SnapChanged(const std::string& page) { UpdateTop(true, page); }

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
    /// Shows the first special step still to collect, or else the first such loop step, apart from the list.
    void UpdateMilestones(const std::vector<std::shared_ptr<MilestoneStep>>& regular,
                          const std::vector<std::shared_ptr<MilestoneStep>>& folded);
    void BindTasks(GamePlayer& player);
    void BindShop(GamePlayer& player);
    /// Past the window, or without one, the time left is none.
    void DrawCountdowns();
    /// Marks the tabs whose pages have something to collect.
    void PageBadges(const GamePlayer& player);

    std::vector<std::string> mCurrentIDs;
    RoutineHandle refreshing;
    bool BlockedUI = false;
    float MilestoneRectBottom = -1;  ///< the list's bottom offset as laid out, once read
    bool isShown = false;
};

}  // namespace vt
