/*
 * Draws the solo challenges at three levels: the entry on the challenges page, the opened ladder,
 * and one stage of it. All of them read the progress in the player's Solos list, whose first
 * element is the current ladder. UpdateSolo from the config brings that list up to date before the
 * ladder is opened or drawn, and SoloTotals adds up stars and rewards for both the entry and the
 * header. A tap leads from the entry to the ladder by way of ChallengePageUI::Current, and from a
 * stage to its popup.
 */
#include "events/solo/SoloViews.h"

#include "events/PopupSoloStage.h"
#include "events/SoloChallengeConfig.h"
#include "events/SoloChallengeData.h"
#include "events/SoloStageData.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "social/ChallengePageUI.h"

namespace vt {

VT_CLASS(SoloOfferItem, MPBehaviour, TokensCollected, Badge);
VT_METHODS(SoloOfferItem, OnClick);
VT_CLASS(SoloHeaderItem, MPBehaviour, StatusText, TokensCollected, Items);
VT_METHODS(SoloHeaderItem, OnBack);
VT_CLASS(SoloStageItem, MPBehaviour, NumberText, TypeText, TrackImage, CollectGroup, Stars, Badge);
VT_METHODS(SoloStageItem, OnClick);

namespace {

using EKey = Localization::EKey;

std::string TokensText(const SoloTotals& totals) {
    return Format(Game::localization->Get(EKey::TOKENCOLLECTED), totals.stars, totals.total);
}

std::shared_ptr<SoloChallengeData> FirstProgress(const GamePlayer& player) {
    return player.Solos.empty() ? nullptr : player.Solos.front();
}

}  // namespace

SoloTotals SoloTotals::Of(const SoloChallengeConfig& config, const SoloChallengeData* progress) {
    SoloTotals totals;
    // Without progress the totals stay at 0 of 0, not finished and with nothing to collect.
    if (!progress) {
        return totals;
    }
    // Starts as true and is cleared by the first stage that falls short.
    totals.isFinished = true;
    const auto& stages = progress->Stages;
    // Walks only the stages that both lists have. Take two stages of 3 levels, with 3 stars all
    // collected and 1 star not collected: this gives 4 stars of 6, something to collect, and not
    // finished since 0 is less than 3.
    for (int32_t i = 0; i < std::ssize(stages) && i < std::ssize(config.Stages); ++i) {
        const int32_t levels = static_cast<int32_t>(std::ssize(config.Stages[i]->Levels));
        totals.stars += stages[i]->Stars;
        totals.total += levels;
        totals.hasUncollected |= stages[i]->Collected < stages[i]->Stars;
        totals.isFinished &= stages[i]->Collected >= levels;
    }
    // Progress that covers fewer stages than the config can't be finished, even if all of its own
    // stages are collected. Their missing levels are not part of the total.
    totals.isFinished &= std::ssize(stages) >= std::ssize(config.Stages);
    return totals;
}

void SoloOfferItem::Assign(Ref<SoloChallengeConfig> config) {
    MPBehaviourOf::Assign(config);
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player || !config) {
        return;
    }
    const auto progress = FirstProgress(*player);
    const SoloTotals totals = SoloTotals::Of(*config, progress.get());
    SetText(TokensCollected, TokensText(totals));
    SetActiveIfNeeded(Badge, totals.hasUncollected);
}

void SoloOfferItem::OnClick() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player) {
        return;
    }
    // Must run before the next line, since front() needs at least one entry in Solos.
    Game::settings().SoloChallengeConfig->UpdateSolo(*player);
    ChallengePageUI::Current = player->Solos.front();
    NotifyChange(player);
    Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) {
        page.ReAssign();
        page.ScrollToCurrentSolo();
    });
}

void SoloHeaderItem::Assign(std::shared_ptr<SoloChallengeData> data) {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player) {
        // Without a player the data is bound but not drawn.
        MPBehaviourOf::Assign(data);
        return;
    }
    const SoloChallengeConfig& config = *Game::settings().SoloChallengeConfig;
    // UpdateSolo can put a new ladder in the list while the page still passes the old one. The
    // second call gets the front entry itself, so the comparison fails there and the call goes on
    // to draw.
    if (config.UpdateSolo(*player) && player->Solos.front() != data) {
        // The ladder started afresh: draw the new progress in place of the old.
        Assign(player->Solos.front());
        return;
    }
    MPBehaviourOf::Assign(data);
    if (!data) {
        return;
    }

    const SoloTotals totals = SoloTotals::Of(config, data.get());
    SetText(StatusText,
            Game::localization->Get(totals.isFinished ? EKey::CHALLENGEFINISHED : EKey::CHALLENGESOLOSTATUS));
    AssignSubArray(data->Stages, Items);
    SetText(TokensCollected, TokensText(totals));
}

void SoloHeaderItem::OnBack() {
    ChallengePageUI::Current = nullptr;
    Singleton<ChallengePageUI>::DoIfNotNull([](ChallengePageUI& page) {
        page.ReAssign();
        page.ScrollToTop();
    });
}

bool SoloStageItem::IsOpen(const SoloChallengeData& progress, int32_t number) {
    if (number <= 0) {
        return true;
    }
    const auto& stages = progress.Stages;
    // Stage 3 looks at index 2, so it stays closed when progress holds only two stages, or when
    // that stage has no star yet. A star is enough; its reward need not be collected.
    return number - 1 < std::ssize(stages) && stages[number - 1]->Stars > 0;
}

void SoloStageItem::Assign(std::shared_ptr<SoloStageData> stage) {
    MPBehaviourOf::Assign(stage);
    if (!stage) {
        return;
    }
    // Numbers are kept from 0 and shown from 1.
    SetText(NumberText, std::to_string(stage->Number + 1));
    const std::shared_ptr<SoloStage>& configured = stage->ReferenceStage;
    // A stage without a configured counterpart gets an empty description, and its track image is
    // left as it was.
    SetText(TypeText, configured ? configured->GetDescription() : std::string());
    if (configured) {
        TrackImage->SetSprite(Game::zoneArt->Get(EnumName(configured->Zone)));
    }
    for (int32_t i = 0; i < std::ssize(Stars); ++i) {
        // With 2 stars, the nodes at index 0 and 1 are lit and the rest are off.
        SetActiveIfNeeded(Stars[i], i < stage->Stars);
    }
    // Collected counts the stars already paid out, so 1 collected of 2 earned still shows the
    // collect group and the badge.
    const bool waits = stage->Collected < stage->Stars;
    SetActiveIfNeeded(CollectGroup, waits);
    SetActiveIfNeeded(Badge, waits);
}

void SoloStageItem::OnClick() {
    const std::shared_ptr<SoloStageData> stage = AssignedTo();
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!stage || !player) {
        return;
    }
    const auto progress = FirstProgress(*player);
    // The gate applies only when there is progress to check against. A closed stage answers with a
    // toast and opens no popup.
    if (progress && !IsOpen(*progress, stage->Number)) {
        ToastSystem::Show(EKey::CHALLENGESOLOPREV);
        return;
    }
    Singleton<PopupSoloStage>::DoIfNotNull([&](PopupSoloStage& popup) {
        // The stage is bound before the popup shows, so it opens with this stage's content and not
        // that of the one before.
        popup.Assign(stage);
        popup.popup.Show();
    });
}

}  // namespace vt
