#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class CountdownUI;
class Image;
class ScrollArea;
class SpriteSet;
class Text;
struct VeloRankDay;
struct VeloRankState;

/// A day of the week in its popup: the race, the player's points, and when it opens.
class VeloRankStageItem : public MPBehaviourOf<std::shared_ptr<VeloRankDay>> {
public:
    Ref<Text> Title;
    Ref<Image> TypeIcon;
    Ref<Image> BG;
    Ref<Text> Score;
    Ref<CountdownUI> Countdown;
    Ref<Node> Badge;
    Ref<Node> Lock;
    Ref<SpriteSet> CarTypes;  ///< by type name

    int32_t ScoreAmount = 0;  ///< the player's points of the day

    void Assign(std::shared_ptr<VeloRankDay> day) override;
    void OnClick();
};

/// The ranking week: its days, and the player's points in all.
class PopupVeloRank : public MPBehaviourOf<std::shared_ptr<VeloRankState>> {
public:
    Singleton<PopupVeloRank> singleton;
    PopupCapability<PopupVeloRank> popup;
    Ref<ScrollArea> Scroll;
    Ref<Text> TotalScore;
    std::vector<Ref<VeloRankStageItem>> Items;
    bool Updating = false;

    static inline int32_t CurrentDay = 0;  ///< the day that is being raced

    void Assign(std::shared_ptr<VeloRankState> state) override;
    /// Fetches the week afresh.
    Routine GetServerState();
    void OnClose();

private:
    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

/// The rules of the weekly ranking.
class PopupVeloRankRules : public MPBehaviourOf<std::shared_ptr<VeloRankState>> {
public:
    Singleton<PopupVeloRankRules> singleton;
    PopupCapability<PopupVeloRankRules> popup;

    void OnClose();
};

}  // namespace vt
