#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/utilities/WatchedTask.h"
#include "game/amounts/UniAmount.h"

namespace vt {

class Button;
class CountdownUI;
class Image;
class Slider;
class Text;
class UniAmountUI;
class DailyStarsItemUI;
struct DailyStarsData;
struct DailyStarsRecord;
template <class T>
class MultiResponseMessage;

/// The open daily stars challenge on the challenges page: its status and countdown, the group's stars with their
/// milestones, and a row for each participant. It also joins the challenge and keeps its standings fresh.
class DailyStarsHeaderItem : public MPBehaviourOf<std::shared_ptr<DailyStarsData>> {
public:
    Ref<Text> StatusText;
    Ref<Button> RaceButton;
    Ref<Button> OkButton;
    Ref<Text> TotalStarsColumn;
    Ref<Text> TotalStarsCount;

    // By milestone.
    std::vector<Ref<UniAmountUI>> Rewards;
    std::vector<Ref<Slider>> RewardSliders;
    std::vector<Ref<Text>> RewardMilestones;
    std::vector<Ref<Node>> RewardLocks;
    std::vector<Ref<Node>> RewardClaimed;
    std::vector<Ref<Node>> RewardBadges;

    Ref<Node> DiscordButton;  ///< opens the invitation to the community's chat, outside the China edition
    Ref<Node> TapTapButton;   ///< opens the China edition's community page
    Ref<Image> BGImg;
    Ref<CountdownUI> Timer;
    std::vector<Ref<DailyStarsItemUI>> Items;

    /// Real time of the last join or refresh that any header sent.
    static inline float LastSending = -1000;
    bool Joining = false;
    std::shared_ptr<MultiResponseMessage<DailyStarsRecord>> mrm;

    void Assign(std::shared_ptr<DailyStarsData> challenge) override;

    /// Joins the challenge, or fetches its standings, at most once in `updateTime` seconds. The requests and the
    /// refreshes are in DailyStarsHeaderItemRequests.cpp.
    void GetDailyChallenge(const std::shared_ptr<DailyStarsData>& challenge, float updateTime, bool autoRefresh);
    /// Puts milestone `idx` into `rewards`, once. False when that adds nothing.
    bool Collect(int32_t idx, bool isShowToast, std::vector<UniAmount>& rewards);
    void SetSliders();

    void OnRace();
    /// What the stage popup's race button calls.
    void StartRace();
    void OnCollect(int32_t idx);
    void OnOk();
    void OnBack();
    void OnInvite();
    void OnDiscord();

    /// The page that the community buttons open: in the China edition a setting, elsewhere the address in the first
    /// news text that invites to the community's chat. None without such a text.
    static std::optional<std::string> CommunityAddress();

    /// Redraws the header, or else the page, after `seconds`.
    static Routine RefreshIn(float seconds);

private:
    static constexpr float kUpdateSeconds = 5;

    void Join(const std::shared_ptr<DailyStarsData>& challenge);
    void FetchStandings(const std::shared_ptr<DailyStarsData>& challenge);
    void ShowStatus(const std::shared_ptr<DailyStarsData>& challenge);
    void ShowRows(DailyStarsData& challenge);
    Routine Refresh();

    WatchedTask refreshing;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
