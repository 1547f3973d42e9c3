/*
 * Draws one stage of the big event in one of three states (locked, payout waiting or plain
 * counter) and answers a tap on it. Assign works out the state from the stage and the current
 * profile, switches the groups to match and has Paint tint the images. OnClick asks the stage
 * again whether it is locked, then shows either a toast or the stage's popup.
 */
#include "events/bigevent/BigEventStageItem.h"

#include "events/BEStageData.h"
#include "events/BigEventConfig.h"
#include "events/bigevent/PopupBigEventStage.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(BigEventStageItem, MPBehaviour, StageText, TrackImage, Greyable, GradientImages, Badge, CollectGroup,
         CounterGroup, CounterText, LockGroup, NormalColor, GreyoutColor, GradientColor, GreyGradientColor);
VT_METHODS(BigEventStageItem, OnClick);

void BigEventStageItem::Assign(std::shared_ptr<BEStageData> stage) {
    MPBehaviourOf::Assign(stage);
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!stage || !stage->ReferenceStage || !player) {
        return;
    }
    const BEStage& reference = *stage->ReferenceStage;

    SetText(StageText, Format(Game::localization->Get(Localization::EKey::CHALLENGESTAGE), stage->Idx + 1));
    // A stage without an icon leaves the sprite that is already there.
    if (reference.Icon) {
        TrackImage->SetSprite(reference.Icon);
    }

    // One of the three groups shows at a time. The lock comes first, so a locked stage never shows
    // a payout, and a payout hides the counter. An open stage with 12 of 50 collected and no
    // payout reads "12/50".
    const bool locked = stage->IsLocked(*player);
    const bool waits = !locked && stage->HasPayout();
    SetActiveIfNeeded(LockGroup, locked);
    SetActiveIfNeeded(Badge, waits);
    SetActiveIfNeeded(CollectGroup, waits);
    SetActiveIfNeeded(CounterGroup, !locked && !waits);
    if (!locked && !waits) {
        SetText(CounterText, fmt::format("{}/{}", stage->Collected, reference.MaxCount));
    }
    Paint(locked ? GreyoutColor : NormalColor, locked ? GreyGradientColor : GradientColor);
}

void BigEventStageItem::Paint(Color plain, Color gradient) const {
    for (const Ref<Image>& image : Greyable) {
        image->SetColor(plain);
    }
    for (const Ref<Image>& image : GradientImages) {
        image->SetColor(gradient);
    }
}

void BigEventStageItem::OnClick() {
    const std::shared_ptr<BEStageData> stage = AssignedTo();
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!stage || !stage->ReferenceStage || !player) {
        return;
    }
    if (stage->IsLocked(*player)) {
        // The toast names the stage's own PrevConditionCount as an amount of Event1.
        const auto needed = UniAmount::Currency(UniIDs::Event1, stage->ReferenceStage->PrevConditionCount);
        ToastSystem::Show(
            Format(Game::localization->Get(Localization::EKey::BIGEVENTNEEDSTAGEPREV), needed.ToString()));
        return;
    }
    ShowPopup<PopupBigEventStage>(stage);
}

}  // namespace vt
