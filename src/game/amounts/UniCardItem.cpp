/*
 * Fills a card from an online record: the car's config gives the type icon, and the record gives
 * rank, livery, level and name. Everything is set in one pass of Assign, which reads the record
 * without a null check, so callers must pass one.
 */
#include "game/amounts/UniCardItem.h"

#include "car/stats/CarConfig.h"
#include "events/CarDataRecord.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "garage/parts/views/PartsGroup.h"
#include "garage/tiles/CardLabels.h"
#include "livery/LiveryConfig.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(UniCardItem, MPBehaviour, NameText, LevelText, Icon, Frame, Rank, CarTypeIcon, Decoration, PartPreview);

constexpr int kPicturePixels = 256;

void UniCardItem::Assign(std::shared_ptr<CarDataRecord> conf) {
    MPBehaviourOf::Assign(conf);
    const Ref<CarConfig> car = CarConfig::GetCardSafe(conf->type);
    // Without a config for the type, the base already holds the new record, but the pictures and
    // texts stay as they were.
    if (!car) {
        return;
    }

    // The rank's enum name is the key into three sprite sets, so renaming a rank means renaming
    // its sprites too.
    const std::string rank = EnumName(conf->rank);
    CarTypeIcon->SetSprite(Game::cardTypeArt->Get(EnumName(car->Type)));
    Rank->SetSprite(Game::rarityIcons->Get(rank));
    Frame->SetSprite(Game::rarityBGs->Get(rank));
    Decoration->SetSprite(Game::rarityDecorations->Get(rank));
    LiveryConfig::ApplyLivery(Icon, kPicturePixels, conf->type, conf->GetUAD().get(), true);
    if (PartPreview) {
        PartPreview->Bind(*conf);
    }

    SetText(LevelText, Format(Game::localization->Get(Localization::EKey::OWNERCARDLEVEL), conf->level));
    SetText(NameText, CardLabels::NameText(conf->type));
}

}  // namespace vt
