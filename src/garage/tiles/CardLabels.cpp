/*
 * Turns cars, types, ranks, skins and levels into the labels and sprites that car tiles share,
 * mostly by building a lookup key from the enumerator's name. The text functions read
 * Game::localization directly, so it has to be set before they are called. The two sprite
 * functions do nothing while their set is missing, so an image keeps what it showed before.
 */
#include "garage/tiles/CardLabels.h"

#include "car/stats/CarConfig.h"
#include "framework/localization/Localization.h"
#include "framework/settings/MetaGame.h"
#include "framework/utilities/SafeSetterExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/ui/graphics/Image.h"

namespace vt {

std::string CardLabels::NameText(MetaGame::ECard car) {
    return Game::localization->Get("Car_" + EnumName(car));
}

std::string CardLabels::TypeText(MetaGame::Type type) {
    return Game::localization->Get("Type_" + EnumName(type));
}

std::string CardLabels::RankLine(MetaGame::Rank rank) {
    const Localization& texts = *Game::localization;
    return texts.Get(Localization::EKey::TYPE_RARITY) + " " + texts.Get("Rarity_" + EnumName(rank));
}

std::string CardLabels::TypeLine(MetaGame::Type type) {
    return Game::localization->Get(Localization::EKey::TYPE_TYPE) + " " + TypeText(type);
}

// The name goes into the key unchanged: RED looks up SKINNAME_RED.
std::string CardLabels::SkinText(std::string_view skinName) {
    return Game::localization->Get(fmt::format("SKINNAME_{}", skinName));
}

std::string CardLabels::LevelText(int level) {
    return Format(Game::localization->Get(Localization::EKey::OWNERCARDLEVEL), level);
}

// The type comes from the car's config, so callers need only the car.
void CardLabels::ShowType(Ref<Image> icon, MetaGame::ECard car) {
    if (Game::cardTypeArt) {
        SafeSetSprite(icon, Game::cardTypeArt->Get(EnumName(CarConfig::GetCardSafe(car)->Type)));
    }
}

void CardLabels::ShowRank(Ref<Image> image, Ref<SpriteSet> set, MetaGame::Rank rank) {
    if (set) {
        SafeSetSprite(image, set->Get(EnumName(rank)));
    }
}

}  // namespace vt
