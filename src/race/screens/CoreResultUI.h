#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"

namespace vt {

class Animator;
class Car;
class Image;
class RecentResultItem;
class Rect;
class SimpleColor;
class Slider;
class SpriteSet;
class Text;
class UniAmountUIGroup;
struct RecentResultData;

/// The result screen. The first car that it is shown has won. It books a league race into the profile exactly once,
/// and then steps, a tap at a time, through the rewards, the piggy bank and the recent results, and out of the scene.
class CoreResultUI final : public MPBehaviour {
public:
    Ref<Node> RaceFinishedGroup;
    Ref<Node> TapToContinueText;
    Ref<Node> ResultsObject;
    Ref<Node> RecentResultGroup;
    Ref<Node> ResultBG;
    /// Shown while a recorded race is watched: back plays a stake's race again, or returns to the list of races.
    OptionalRef<Node> BackObject;
    Ref<SimpleColor> StillRunningTimeColor;
    Ref<SimpleColor> NormalTimeColor;

    Ref<Animator> PiggyBank;  ///< bools WasFull and WillBeFull
    Ref<Text> PBGemsStartingText;
    Ref<Text> PBGemsFullText;
    Ref<Text> PBGemsCurrentText;
    Ref<Slider> PBGemSlider;
    Ref<Node> PBFullBadge;
    Ref<Image> PBImage;
    Ref<SpriteSet> PBSprites;  ///< by the bank's event

    Ref<Rect> RaceRewards;
    std::vector<Ref<Node>> BasicRewardsGos;
    std::vector<Ref<Node>> WinnerBonusGos;
    std::vector<Ref<Node>> PickupsGos;
    Ref<UniAmountUIGroup> BasicRewardsGroup;
    Ref<UniAmountUIGroup> WinnerBonusGroup;
    Ref<UniAmountUIGroup> PickupsGroup;

    bool ShowingWidget = false;  ///< while it is set, Show does nothing

    // Run-time state.
    int winnerIdx = -1;                 ///< a car's slot; -1 until the first is shown
    bool FinishedResultScreen = false;  ///< the player has asked to go on

    /// For every car that finishes, in their order.
    void Show(Ref<Car> car);
    static void BindCollectibles();

    void OnContinue() { Continue(); }
    /// Goes one stage further.
    void Continue();
    void OnBack() const;
    void OnRetryByAds() const;
    /// The bank's animation calls this to pour the race's gems in.
    void OnPiggyBankAnimation() const;

private:
    VT_DESCRIBED;

    void OnWake() override;

    void ShowPlayerLoss(const Car& player);
    void ShowPlayerWin(const Car& player);
    Routine WatchOpponent() const;
    Routine ContinueAfter(float seconds);

    Routine ContinueCo();
    void BindRaceRewards();
    bool ShouldHavePiggyBank() const;
    void BindPiggyBank(bool show) const;
    bool ShouldHaveRecentResults() const;
    void BindRecentResults();
    void LeaveScene() const;

    Singleton<CoreResultUI> singleton{{.DisableAtWake = true}};

    Ref<Car> WinningCar;
    std::optional<std::vector<std::shared_ptr<RecentResultData>>> recentResultData;  ///< fetched on a win
    std::vector<Ref<RecentResultItem>> recentResults;
    bool resultApplied = false;
    bool ShownRaceRewards = false;
    bool ShownPiggyBank = false;
    bool ShownRecentResults = false;
};

}  // namespace vt
