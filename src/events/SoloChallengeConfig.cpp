/*
 * Ties the configured ladder of solo stages to the player's stored progress and puts goals into
 * words. UpdateSolo must run before stage texts are asked for, since it sets the links from
 * progress records to stages, which are not stored.
 */
#include "events/SoloChallengeConfig.h"

#include "events/SoloChallengeData.h"
#include "events/SoloStageData.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"

namespace vt {

VT_ENUM(SoloLevelType, TIME, STYLE, BOWLING);
VT_RECORD(SoloLevel, TimeLimit, ScoreLimit, Rewards);
VT_RECORD(SoloStage, Type, Zone, Levels);
VT_CLASS(SoloChallengeConfig, Asset, Version, Stages);

std::string SoloLevel::GetDescription() const {
    const auto progress = ReferenceStage.lock();
    // An expired or unset link ends up in the daily race texts below.
    if (const auto stage = progress ? progress->ReferenceStage : nullptr) {
        const bool isTimed = stage->Type == SoloLevelType::TIME;
        return fmt::format("{} {}", stage->GetName(),
                           isTimed ? LHelp::FormatRaceTime(TimeLimit) : std::to_string(ScoreLimit));
    }

    if (TimeLimit <= 0) {
        return Game::localization->Get(Localization::EKey::CHALLENGEFINISHRACE);
    }
    return Format(Game::localization->Get(Localization::EKey::CHALLENGEFINISHRACEIN), LHelp::FormatRaceTime(TimeLimit));
}

std::string SoloStage::GetName() const {
    // The key is built from the enumerator's name, TIME giving CHALLENGET_TIME, so renaming an
    // enumerator also changes the text that is looked up.
    return Game::localization->Get(fmt::format("CHALLENGET_{}", EnumName(Type)));
}

std::string SoloStage::GetDescription() const {
    return Game::localization->Get(fmt::format("CHALLENGETDESC_{}", EnumName(Type)));
}

bool SoloChallengeConfig::UpdateSolo(GamePlayer& player) const {
    // Progress of another version is dropped whole, which makes the list empty and the ladder
    // fresh.
    if (player.SolosVersion != Version) {
        player.Solos.clear();
        player.SolosVersion = Version;
    }

    const bool isFresh = player.Solos.empty();
    if (isFresh) {
        player.Solos.push_back(std::make_shared<SoloChallengeData>());
    }

    auto& progress = player.Solos.front()->Stages;
    for (int32_t i = 0; i < std::ssize(Stages); ++i) {
        // Existing records keep their stars; with two records and three stages, only index 2 is
        // appended.
        if (i == std::ssize(progress)) {
            progress.push_back(std::make_shared<SoloStageData>());
        }
        progress[i]->Number = i;
        progress[i]->ReferenceStage = Stages[i];
    }
    return isFresh;
}

}  // namespace vt
