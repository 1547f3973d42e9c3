#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/utilities/WatchedTask.h"
#include "online/messages/GameMessage.h"

namespace vt {

class Button;
class CountdownUI;
class SpeedHunterItem;
class Text;
class UniAmountUI;
struct SpeedHunterData;
struct SpeedHunterRecord;

/// The open time-trial room on the challenges page: what it waits for, its countdown, the race, collect and confirm
/// buttons, and a seat for every member. While it shows, it keeps the room fresh from the server.
class SpeedHunterHeaderItem : public MPBehaviourOf<std::shared_ptr<SpeedHunterData>> {
public:
    Ref<Node> ResultGroup;
    Ref<Node> ErrorGroup;
    Ref<Node> WinGroup;
    std::vector<Ref<UniAmountUI>> Rewards;  ///< the player's place reward
    Ref<Button> CollectButton;
    Ref<Button> RaceButton;
    Ref<Button> OkButton;
    Ref<Text> DescText;
    Ref<CountdownUI> Timer;
    std::vector<std::shared_ptr<SpeedHunterRecord>> DummyRecords;  ///< the empty seats, made once
    std::vector<Ref<SpeedHunterItem>> items;
    WatchedTask RefreshCo;

    /// The room message under way, which is none when idle. One is under way at most, whoever sent it.
    static inline GameMessage::Ptr Sending;
    /// Real time of the last room message that was sent.
    static inline double LastSending = -1000;

    void Assign(std::shared_ptr<SpeedHunterData> room) override;
    void PrepareDummyRecords();

    /// Sends the room to the server unless that was done less than `updateTime` seconds ago; then the page is drawn
    /// again when it may be sent. `autoRefresh` also draws the page again once the next one is due.
    static void JoinOrUpdate(std::shared_ptr<SpeedHunterData> room, float updateTime, bool autoRefresh);
    /// Draws the header again after `seconds`, or else the page when no room is bound.
    static Routine RefreshIn(float seconds);
    /// Takes in the server's answer to a room message.
    static void TakeReply(const std::shared_ptr<SpeedHunterData>& reply);

    void Race();
    void Back();
    void OnOk();
    void OnCollectReward();

private:
    static constexpr float kUpdateSeconds = 5;

    void ShowState(const std::shared_ptr<SpeedHunterData>& room);
    void ShowStandings(SpeedHunterData& room);
    Routine Refresh();

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
