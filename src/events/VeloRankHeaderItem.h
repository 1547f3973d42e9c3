#pragma once

#include <memory>
#include <vector>

#include "events/VeloRankStandings.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/utilities/WatchedTask.h"
#include "platform/core/math/Color.h"

namespace vt {

class CountdownUI;
class GamePlayer;
class Image;
class SpriteSet;
class Text;
class UniAmountUIGroup;
class VeloRankRecordSection;
struct VeloRankState;

/// One day of the week on the header: open or locked, and whether the player has scored on it.
class VeloRankProgressDot : public MPBehaviour {
public:
    Ref<Image> Dot;
    Ref<Image> Line;
    Ref<Node> Badge;
    Ref<Node> ScoreBadge;
    Ref<Node> Lock;
    Ref<Text> Desc;
    Color NormalColor;
    Color HLColor;

    void Bind(int32_t idx, bool hl, bool badge, bool scorebadge, bool locked);
};

/// The weekly ranking at the top of the social page: the tier, the days, the group's standings and, once the week is
/// over, its result. It also keeps the week in step with the server, through a routine that runs on the page.
class VeloRankHeaderItem : public MPBehaviourOf<std::shared_ptr<VeloRankState>> {
public:
    Ref<Text> TitleDesc;
    Ref<CountdownUI> CountDown;
    Ref<Image> RankIcon;
    Ref<Image> NextRankIcon;
    Ref<Node> ResultGroup;
    Ref<Node> ErrorGroup;
    Ref<Node> WinGroup;
    Ref<UniAmountUIGroup> Rewards;
    Ref<Node> CollectButton;
    Ref<Node> StartButton;
    Ref<Node> OkButton;
    Ref<Text> NameText;
    Ref<Text> NextNameText;
    Ref<Text> ResultText;
    std::vector<Ref<VeloRankProgressDot>> ProgressDots;
    Ref<VeloRankRecordSection> RankUpSection;
    Ref<VeloRankRecordSection> RankSameSection;
    Ref<VeloRankRecordSection> RankDownSection;
    Ref<SpriteSet> RankIcons;  ///< by tier

    /// Stands in while there is no week.
    static const std::shared_ptr<VeloRankState>& Dummy();
    static inline int32_t LastVeloRankPosition = -1;

    std::vector<std::shared_ptr<VeloRankRecord>> DummyRecords;
    VeloRankStandings Standings;
    bool WaitingToBeVisible = false;
    bool Updating = false;          ///< a refresh is on its way
    float YSizeBeforeRefresh = -1;  ///< the page's content height before a redraw; -1 while not taken

    void StartUp() { Assign(Dummy()); }
    void Assign(std::shared_ptr<VeloRankState> state) override;

    /// Whether its page is in view.
    bool IsVisible() const;
    /// Draws the profile's week, if it has one.
    std::shared_ptr<VeloRankState> AssignFromGP();
    /// Seconds between refreshes.
    float RefreshTime() const;

    /// The start button; the lifecycle already has an OnStart.
    void OnStartClick();
    void OnRules();
    void OnCollect();
    void OnOk();

    int32_t GetResolvedRank() const;
    void ResolveRank() const;

private:
    void OnFrame() override;

    void DrawWeek(VeloRankState& state);
    void DrawPlaceholder();
    void DrawResult(VeloRankState& state);
    void CloseWeek();
    void StartPolling();
    Routine Poll();
    /// Takes the page back to its top when a redraw has changed its height.
    Routine FixLayout();

    std::shared_ptr<GamePlayer> BoundTo;
    WatchedTask process;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
