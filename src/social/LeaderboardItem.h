#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/utilities/WatchedTask.h"
#include "lobby/IPlateHolder.h"
#include "platform/core/math/Color.h"
#include "social/LeaderboardData.h"

namespace vt {

class Animator;
class Image;
class Rect;
class Text;

using LeaderboardRow = std::shared_ptr<LeaderboardDataOf<int32_t>>;

/// A player's row on a board: the rank within its group, the plate and the score. The first ranks of a group wear
/// medal colours, and a score that changes under a shown row plays the row's change animation first.
class LeaderboardItem : public MPBehaviourOf<LeaderboardRow>, public IPlateHolder {
public:
    Ref<Rect> Trns;
    Ref<Text> IdTextOdd;
    Ref<Text> IdTextEven;
    Ref<Text> IdTextSpecial;
    Ref<Image> IdBGOdd;
    Ref<Image> IdBGEven;
    Ref<Image> IdBGSpecial;
    Ref<Node> PlayerNameParent;
    Ref<Text> TimeText;
    Ref<Image> BG;
    Ref<Image> Frame;
    Ref<Image> TrophyBG;
    Ref<Node> TrophyBGSpecial;
    Color ColorOthers;
    Color ColorMe;
    std::vector<Color> Top;    ///< frame and medal, by rank from 1
    std::vector<Color> Inner;  ///< background, by rank from 1
    std::vector<Ref<Node>> EmptyObjects;
    Ref<Node> PlateLoading;
    Ref<Node> PlaterShadow;
    float NormalHeight = 104;
    float SpecialHeight = 128;
    OptionalRef<Animator> ChangeAnimator;

    /// The rank within the row's group, from 1.
    static int32_t RankOf(const LeaderboardData& row) { return row.Id - row.BaseId; }

    void Assign(LeaderboardRow row) override;
    /// The change animation calls this when it ends.
    void ChangeComplete();

    void SetPlate(Ref<NamePlate> held, Ref<Node> target) override;
    Ref<NamePlate> GetPlate(Ref<Node> target) const override;

private:
    void OnDisable() override;

    void Draw(const LeaderboardDataOf<int32_t>& row);
    void DrawRank(int32_t rank, bool isMe);
    Routine PlayChange();

    Ref<NamePlate> PlayerNamePlate;
    WatchedTask delaying;
};

}  // namespace vt
