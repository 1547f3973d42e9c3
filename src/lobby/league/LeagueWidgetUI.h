#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/settings/MetaGame.h"
#include "framework/utilities/WatchedTask.h"
#include "platform/core/date/DateTime.h"

namespace vt {

class GamePlayer;
class Image;
class LeagueWidgetAnimationHelper;
class Text;
class UIHighlightable;
class UniAmountUIGroup;

/// The heart of the lobby. It offers the next league race, or the rewards of the last one, or says that the season is
/// over.
class LeagueWidgetUI : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Singleton<LeagueWidgetUI> singleton;
    Ref<Image> ZoneIcon;
    Ref<Text> ZoneName;
    Ref<UIHighlightable> RaceButtonHighlight;
    Ref<Node> CollectActionGroup;  ///< the collect button
    Ref<Node> RaceButton;
    Ref<Node> CollectGroup;  ///< the rewards' display
    Ref<UniAmountUIGroup> Rewards;
    Ref<LeagueWidgetAnimationHelper> MainGroup;
    Ref<Node> SeasonGroup;
    Ref<Text> SeasonCountDownText;
    Ref<Node> SeasonWaiting;
    Ref<Text> SeasonFinishedText;

    void Assign(std::shared_ptr<GamePlayer> player) override;
    /// Pictures the zone of the race that is due.
    void ShowZone(GamePlayer& player) const;

    /// From the tap on the collect button until its animation and its popups are over. Nothing is redrawn meanwhile.
    bool IsCollecting() const { return collecting.IsActive(); }
    bool IsAnimating() const { return IsCollecting(); }

    void OnRace() { Race(); }
    void Race();
    /// Only tests for energy: the choice of the car spends it.
    void StartRace();
    /// Loads the league race that is due, in whatever mode is set.
    static void LoadDueRace(GamePlayer& player);

    void OnCollectRewards();

    /// Starts the next season, if this one is over.
    void SeasonInfo() const;
    /// False once the time is up.
    bool BindSeasonCountDown(DateTime endTime);

private:
    static MetaGame::Zone DueZone(GamePlayer& player);

    void ShowRewards(const GamePlayer& player) const;
    void ShowCollect(bool on) const;
    void ShowSeason(GamePlayer& player);
    Routine TickSeason();

    void GrantRewards(const std::shared_ptr<GamePlayer>& player) const;
    Routine Collect();
    static void AskForReview(GamePlayer& player);

    bool tickingSeason = false;
    bool RacingBlocked = false;
    WatchedTask collecting;
};

}  // namespace vt
