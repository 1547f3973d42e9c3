/*
 * Words the title and description of a progress record, taking a record without a ReferenceStage
 * as the daily race.
 */
#include "events/SoloStageData.h"

#include "events/SoloChallengeConfig.h"
#include "framework/localization/Localization.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"

namespace vt {

VT_RECORD(SoloStageData, Stars, Collected);

std::string SoloStageData::GetTitle() const {
    // Number counts from 0, so the first stage is titled with 1.
    return ReferenceStage ? Format(Game::localization->Get(Localization::EKey::CHALLENGESTAGE), Number + 1)
                          : Game::localization->Get(Localization::EKey::CHALLENGEDAILYRACE);
}

std::string SoloStageData::GetDescription() const {
    return ReferenceStage ? ReferenceStage->GetDescription()
                          : Game::localization->Get(Localization::EKey::CHALLENGEPRACTICETODAY);
}

}  // namespace vt
