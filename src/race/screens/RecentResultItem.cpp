/*
 * Fills one row of the recent results from a RecentResultData: its number, the driver's plate, the
 * car and the time. Assign writes every widget anew, choosing between both looks each time, so a
 * row can be given another result without keeping traces of the last.
 */
#include "race/screens/RecentResultItem.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "garage/tiles/CardLabels.h"
#include "livery/LiveryConfig.h"
#include "lobby/NamePlate.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "race/record/CarRecordSave.h"
#include "race/record/RecentResultData.h"

namespace vt {
namespace {

constexpr int kPicturePixels = 128;

}  // namespace

VT_CLASS(RecentResultItem, MPBehaviour, IdTextOdd, IdTextEven, IdBGOdd, IdBGEven, PlayerNameParent, CarFrame, CarIcon,
         CarTypeIcon, Rank, LevelText, TimeText, BG, BGOthers, BGMe, ColorOthers, ColorMe);

// The result must not be null, since it is read without a check.
void RecentResultItem::Assign(std::shared_ptr<RecentResultData> result) {
    MPBehaviourOf::Assign(result);

    const bool isOdd = result->Id % 2 != 0;
    // Both number texts are written, and the parity then decides which background is active:
    // result 7 shows the odd one, result 8 the even one.
    SetText(IdTextOdd, std::to_string(result->Id));
    SetText(IdTextEven, std::to_string(result->Id));
    SetActiveIfNeeded(IdBGOdd, isOdd);
    SetActiveIfNeeded(IdBGEven, !isOdd);

    // A result without a record still gets a plate, with its name but an empty user ID.
    const std::string userID = result->refRecord ? result->refRecord->userID : "";
    NamePlate::SpawnInto(this, *this, PlayerNameParent,
                         {.plateName = result->Plate, .userID = userID, .text = result->Name});

    LiveryConfig::ApplyLivery(CarIcon, kPicturePixels, result->car, result->uad.get(), true);
    CardLabels::ShowRank(Rank, Game::rarityIcons, result->carRank);
    CardLabels::ShowRank(CarFrame, Game::rarityBGs, result->carRank);
    CardLabels::ShowType(CarTypeIcon, result->car);
    SetText(LevelText, CardLabels::LevelText(result->carLevel));
    SetText(TimeText, LHelp::FormatRaceTime(result->Time));

    BG->SetSprite(result->isMe ? BGMe : BGOthers);
    BG->SetColor(result->isMe ? ColorMe : ColorOthers);
}

}  // namespace vt
