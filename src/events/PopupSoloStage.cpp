/*
 * Fills a popup for one solo stage and lets the player either race it or collect its rewards.
 * Assign draws the texts, one row per level and one of the two buttons; the button handlers then
 * work on the stage that was bound there. A stage with a ReferenceStage takes its levels from it,
 * while one without gets levels built here from goal times. Both handlers branch on that same
 * pointer, so the two kinds must stay told apart by it alone.
 */
#include "events/PopupSoloStage.h"

#include "events/SoloChallengeConfig.h"
#include "events/SoloStageData.h"
#include "events/SoloStageUI.h"
#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmount.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "progress/DailyStarsConfig.h"
#include "progress/screens/DailyStarsHeaderItem.h"
#include "social/ChallengePageUI.h"

namespace vt {

VT_CLASS(PopupSoloStage, MPBehaviour, singleton, popup, Title, StageType, StageDesc, RaceButton, CollectButton);
VT_METHODS(PopupSoloStage, OnRace, OnCollect, OnClose);

namespace {

// Sets nothing but the time limit, so the level keeps its default rewards.
std::shared_ptr<SoloLevel> TimeLevel(float limit) {
    auto level = std::make_shared<SoloLevel>();
    level->TimeLimit = limit;
    return level;
}

}  // namespace

// For a stage without a ReferenceStage this returns whatever the last Assign put in dailyLevels,
// so that list must be filled before the call.
std::vector<std::shared_ptr<SoloLevel>> PopupSoloStage::LevelsOf(const std::shared_ptr<SoloStageData>& stage) const {
    if (stage->ReferenceStage) {
        return stage->ReferenceStage->Levels;
    }
    return dailyLevels;
}

void PopupSoloStage::Assign(std::shared_ptr<SoloStageData> stage) {
    MPBehaviourOf::Assign(stage);
    SetText(Title, stage->GetTitle());
    if (stage->ReferenceStage) {
        SetText(StageType, stage->ReferenceStage->GetName());
        for (const auto& level : stage->ReferenceStage->Levels) {
            level->ReferenceStage = stage;
        }
    } else {
        SetText(StageType, Game::localization->Get(Localization::EKey::CHALLENGET_TIME));
        // A zone without goal times asks only that the race be finished.
        dailyLevels = {TimeLevel(0)};
        // The order matters, because a row's index is compared with the star count: finishing is
        // row 0, the two star limits are rows 1 and 2.
        if (const auto& goal = stage->ReferenceDS) {
            dailyLevels.push_back(TimeLevel(goal->Stars2Limit));
            dailyLevels.push_back(TimeLevel(goal->Stars3Limit));
        }
    }
    SetText(StageDesc, stage->GetDescription());

    AssignSubArray(LevelsOf(stage), items);
    // With 2 stars and 1 collected, row 0 is reached and collected, row 1 is reached only, and row
    // 2 is neither.
    for (int32_t i = 0; i < std::ssize(items); ++i) {
        items[i]->BindState(i < stage->Stars, i < stage->Collected);
    }
    // The two conditions are opposites, so one button shows at a time. A stage with 0 stars offers
    // the race.
    SetActiveIfNeeded(RaceButton, stage->Collected >= stage->Stars);
    SetActiveIfNeeded(CollectButton, stage->Collected < stage->Stars);
}

void PopupSoloStage::OnRace() {
    const std::shared_ptr<SoloStageData> stage = AssignedTo();
    if (!stage) {
        return;
    }
    if (!stage->ReferenceStage) {
        Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) { page.DailyStarsHeaderItem->StartRace(); });
        return;
    }

    static constexpr GameMode kModes[] = {GameMode::SOLOTIME, GameMode::SOLOSTYLE, GameMode::SOLOBOWLING};
    // The type's number is the index into kModes, so the table must keep the enum's order. A value
    // past its end, or a negative one turned huge by the cast, falls back to SOLOTIME.
    const auto type = static_cast<size_t>(stage->ReferenceStage->Type);
    LoadingUI::Mode = type < std::size(kModes) ? kModes[type] : GameMode::SOLOTIME;
    LoadingUI::Context = stage;
    const MetaGame::Zone zone = stage->ReferenceStage->Zone;
    LoadingUI::LoadLevel(LoadingUI::SceneOf(zone), zone);
}

void PopupSoloStage::OnCollect() {
    const std::shared_ptr<SoloStageData> stage = AssignedTo();
    if (!stage || !stage->ReferenceStage) {
        return;
    }
    std::vector<UniAmount> rewards;
    const auto& levels = stage->ReferenceStage->Levels;
    // With 1 collected and 3 stars, the rewards of levels 1 and 2 are gathered. The second bound
    // guards against more stars than levels.
    for (int32_t i = stage->Collected; i < stage->Stars && i < std::ssize(levels); ++i) {
        const std::vector<UniAmount>& granted = levels[i]->Rewards.Items;
        rewards.insert(rewards.end(), granted.begin(), granted.end());
    }
    // Raised before the payout, so a second call finds an empty range and gathers nothing.
    stage->Collected = stage->Stars;
    NotifyChange(Game::gamePlayer);
    popup.popupSystem->HideAllPopups();
    UniAmount::ExpandAndCollect(rewards);
}

void PopupSoloStage::OnClose() {
    popup.popupSystem->HideAllPopups();
}

}  // namespace vt
