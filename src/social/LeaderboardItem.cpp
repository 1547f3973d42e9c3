/*
 * Draws one player's row of a leaderboard, and holds the new values back while a change animation
 * plays. Assign either draws at once or starts PlayChange, and ChangeComplete then draws whatever
 * row is assigned by that time. The task in `delaying` marks a change in progress, so it must be
 * cleared before Assign can draw again. Drawing sets the rank's look first, then the plate and the
 * score, which an empty row leaves out.
 */
#include "social/LeaderboardItem.h"

#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/loading/SceneReadyMarker.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "platform/animation/Animator.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

constexpr const char* kChangeState = "Change";

}  // namespace

VT_CLASS(LeaderboardItem, MPBehaviour, Trns, IdTextOdd, IdTextEven, IdTextSpecial, IdBGOdd, IdBGEven, IdBGSpecial,
         PlayerNameParent, TimeText, BG, Frame, TrophyBG, TrophyBGSpecial, ColorOthers, ColorMe, Top, Inner,
         EmptyObjects, PlateLoading, PlaterShadow, NormalHeight, SpecialHeight, ChangeAnimator);
VT_METHODS(LeaderboardItem, ChangeComplete);

void LeaderboardItem::Assign(LeaderboardRow row) {
    // Taken before the base class replaces it, since the old score is needed below.
    const LeaderboardRow previous = AssignedTo();
    MPBehaviourOf::Assign(row);

    if (ChangeAnimator) {
        // The row is drawn when the animation ends.
        if (delaying.IsActive()) {
            return;
        }
        // A first row has no previous score and is drawn at once. So is the same object assigned
        // again, because both pointers then read one score.
        if (previous && previous->score != row->score) {
            delaying = WatchedTask(PlayChange(), *this);
            return;
        }
    }
    Draw(*row);
}

void LeaderboardItem::Draw(const LeaderboardDataOf<int32_t>& row) {
    DrawRank(RankOf(row), row.isMe);

    for (const Ref<Node>& shown : EmptyObjects) {
        // Despite the name, these are the nodes that an empty row hides.
        shown->SetActive(!row.isEmpty);
    }
    if (row.isEmpty) {
        return;
    }

    // The own row shows the plate that the player wears now, which the board may not know yet.
    std::string plate = row.plate;
    if (row.isMe && Game::gamePlayer) {
        plate = Game::gamePlayer->Plate;
        // The plate is written back into the assigned row, so other holders of that row see it
        // too.
        AssignedTo()->plate = plate;
    }
    NamePlate::SpawnInto(*this, *this, PlayerNameParent,
                         {.plateName = plate, .userID = row.userID, .text = row.name, .onlyWhenVisible = true});
    SetText(TimeText, std::to_string(row.score));
}

void LeaderboardItem::DrawRank(int32_t rank, bool isMe) {
    // `Top` sets how many ranks are special: with three colours, rank 3 is special and rank 4 gets
    // the even background. A rank below 1 never indexes the lists.
    const bool isTop = rank >= 1 && rank <= std::ssize(Top);
    const std::string rankText = std::to_string(rank);

    IdBGSpecial->GetNode().SetActive(isTop);
    Frame->GetNode().SetActive(isTop);
    IdBGOdd->GetNode().SetActive(!isTop && rank % 2 != 0);
    IdBGEven->GetNode().SetActive(!isTop && rank % 2 == 0);
    TrophyBG->SetEnabled(!isTop);
    TrophyBGSpecial->SetActive(isTop);

    if (isTop) {
        const Color medal = Top[rank - 1];
        SetText(IdTextSpecial, rankText);
        IdBGSpecial->SetColor(medal);
        Frame->SetColor(medal);
        // `Inner` may be shorter than `Top`; the ranks beyond it use the common colour. ColorMe
        // applies only outside the top ranks.
        BG->SetColor(rank <= std::ssize(Inner) ? Inner[rank - 1] : ColorOthers);
        Trns->SetHeight(SpecialHeight);
    } else {
        SetText(IdTextOdd, rankText);
        SetText(IdTextEven, rankText);
        BG->SetColor(isMe ? ColorMe : ColorOthers);
        Trns->SetHeight(NormalHeight);
    }
}

Routine LeaderboardItem::PlayChange() {
    // The animation waits for the scene to be ready, so that it is not played before then.
    while (!SceneReadyMarker::IsSceneReady()) {
        co_await NextFrame();
    }
    ChangeAnimator->Trigger(kChangeState);
    // A trigger takes effect only when the animator next updates. Without these two frames the
    // loop below could find the state not yet entered and end at once.
    co_await NextFrame();
    co_await NextFrame();
    // The animator is tested again on each pass, as it may disappear while the routine is
    // suspended.
    while (ChangeAnimator && ChangeAnimator->IsIn(kChangeState)) {
        co_await NextFrame();
    }
}

void LeaderboardItem::ChangeComplete() {
    delaying = WatchedTask();
    if (const LeaderboardRow row = AssignedTo()) {
        Draw(*row);
    }
}

void LeaderboardItem::OnDisable() {
    // A change left pending here would make a later Assign return without drawing.
    delaying = WatchedTask();
    MPBehaviourOf::OnDisable();
}

void LeaderboardItem::SetPlate(Ref<NamePlate> held, Ref<Node> /*target*/) {
    PlayerNamePlate = held;
    // Until a plate is held, the loading sign stands in its place and the shadow is hidden.
    PlateLoading->SetActive(!held);
    PlaterShadow->SetActive(static_cast<bool>(held));
}

Ref<NamePlate> LeaderboardItem::GetPlate(Ref<Node> /*target*/) const {
    return PlayerNamePlate;
}

}  // namespace vt
