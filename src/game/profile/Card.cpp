/*
 * Works out what a car is worth and what can be done with it, from the card's own numbers, the
 * global settings and the current profile. The purchase queries set rank, level and upgrade
 * against the price lists. Looks and parts come from Game::gamePlayer, as the card holds only part
 * ids, and they come out blank while no profile is loaded. For a score, the installed parts and
 * the worn skin are written into the caches of the car's configuration, from which the power is
 * then read.
 */
#include "game/profile/Card.h"

#include <algorithm>
#include <array>
#include <set>

#include "car/stats/CarConfig.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmountList.h"
#include "game/controller/Game.h"
#include "game/profile/CarSkinAsignment.h"
#include "game/profile/GamePlayer.h"
#include "garage/BlueprintData.h"
#include "garage/EmojiData.h"
#include "garage/UpgradeConfig.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartsConfig.h"
#include "livery/LiverySetup.h"
#include "platform/core/Lists.h"
#include "platform/core/json/Json.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Strings.h"
#include "progress/ScheduleConfig.h"
#include "shop/SkinData.h"
#include "shop/SmokeData.h"

namespace vt {
namespace {

// How far an opponent's level may lie from the player's.
constexpr int32_t kOpponentLevelsBelow = 2;
// CreateAICard adds one to this, because the upper bound of Random::Int is exclusive.
constexpr int32_t kOpponentLevelsAbove = 1;

constexpr std::array kSlotPrefixes{PartsConfig::Turbo, PartsConfig::Ecu, PartsConfig::Damper, PartsConfig::Tire};

const UpgradeConfig& Upgrades() {
    return *Game::settings().UpgradeConfig;
}

bool CanPay(const Card& card, const UniAmountList& price) {
    return price.GetExapndedByType(card.GetCardType()).Spend(false);
}

/// A painted car is assigned its livery's id, and travels as that livery over its base skin.
void ResolveLivery(const GamePlayer& player, UserAdditionalData& data) {
    // The lookup must come before the skin is overwritten, as the id stands in that field. With
    // "42" assigned and livery 42 painted over skin "X", the data ends with that livery and skin
    // "X". A plain skin name matches no livery and stays as it is.
    if (const auto livery = player.GetLivery(data.skin)) {
        data.livery = livery;
        data.skin = livery->skin;
    }
}

/// The card's own car first, and then every other that suits the league.
std::vector<MetaGame::ECard> OpponentCars(const Card& card, GamePlayer& player) {
    // League() may raise the profile's highest-league record, hence the non-const player. Without
    // caps for the league, both bounds fall to the card's own base rank, so only cars of that same
    // base rank join it.
    const CarCaps* caps = CarCaps::Get(player.League());
    const MetaGame::Rank lowest = caps != nullptr ? caps->MinRank : card.GetBaseRarity();
    const MetaGame::Rank highest = caps != nullptr ? caps->MaxRank : card.GetBaseRarity();

    // Added without any test, so the list is never empty and CreateAICard can always draw from it.
    // The loop skips this car to keep it from being listed twice.
    std::vector<MetaGame::ECard> cars{card.type};
    for (const MetaGame::ECard car : EnumValues<MetaGame::ECard>()) {
        if (car == MetaGame::ECard::COMINGSOON || car == card.type) {
            continue;
        }

        const MetaGame::Rank rarity = CarConfig::GetBaseRank(car);
        if (rarity >= lowest && rarity <= highest && !Game::settings().ScheduleConfig->IsCarHidden(player, car)) {
            cars.push_back(car);
        }
    }
    return cars;
}

}  // namespace

// Copy goes through this list too, so a field left out is lost both in storage and in copies.
VT_RECORD(Card, type, rank, level, lastUse, seen, upgrade, parts);

// The rank is looked up from `type`, which works because `type` is declared first and so is
// already set.
Card::Card(MetaGame::ECard car) : type(car), rank(GetBaseRarity()) {}

MetaGame::Rank Card::GetBaseRarity() const {
    return CarConfig::GetBaseRank(type);
}

MetaGame::Type Card::GetCardType() const {
    return CarConfig::GetCardSafe(type)->Type;
}

void Card::CorrectRank() {
    rank = std::max(rank, GetBaseRarity());
}

void Card::OnBeforeSerialize() {
    // Runs after reading as well as before writing. While there is no Game::metaGame, the rank
    // stays as it was stored.
    if (Game::metaGame) {
        CorrectRank();
    }
}

void Card::MergeIn(const Card& other) {
    level = std::max(level, other.level);
}

std::shared_ptr<Card> Card::Copy() const {
    return Json::Read<std::shared_ptr<Card>>(Json::Write(*this));
}

std::string Card::ToString() const {
    return fmt::format("Card {} lvl.{}", EnumName(type), level);
}

int32_t Card::GetMaxLevel() {
    return Game::settings().CarMaxLevel;
}

bool Card::IsUpgradable() const {
    // Entry 0 is the price of going from level 1 to 2. The level test comes first, so that no
    // price is looked up for a card at the top level.
    return !IsMaxLevel() && CanPay(*this, Upgrades().LevelUpCosts.at(level - 1));
}

bool Card::CanBuyUpgrade() const {
    // `upgrade` counts those bought, so it is also the index of the next one: with 2 bought,
    // UpgradeTiers[2] is the rank needed. The size test guards that lookup.
    if (upgrade >= std::ssize(CarConfig::UpgradeTiers) || rank < CarConfig::UpgradeTiers.at(upgrade)) {
        return false;
    }

    const UniAmountList* price = UpgradeConfig::GetUpgradeCost(*this);
    return price != nullptr && CanPay(*this, *price);
}

// Asks only about the next rank, whereas NeedBlueprint measures against all that the card can
// still use. Both can hold at once: with 30 blueprints, a next step of 20 and 70 still useful, the
// card can rank up and yet needs more.
bool Card::CanRankup() const {
    return rank < Upgrades().CurrentMaxRank &&
           BlueprintData::GetAmount(type) >=
               UpgradeConfig::GetRankUpBlueprintCount(*CarConfig::GetCardSafe(type), rank);
}

bool Card::NeedBlueprint() const {
    return rank < Upgrades().CurrentMaxRank &&
           BlueprintData::GetAmount(type) < UpgradeConfig::GetUsefulBlueprints(*CarConfig::GetCardSafe(type), rank);
}

std::vector<std::shared_ptr<PartInstance>> Card::GetInstalledParts() const {
    std::vector<std::shared_ptr<PartInstance>> installed;
    if (Game::gamePlayer) {
        // Ids that match nothing in NParts are passed over. This includes a part waiting in
        // EnhancedParts, which CleanupParts keeps on the card but which adds no power meanwhile.
        std::ranges::copy_if(Game::gamePlayer->NParts, std::back_inserter(installed),
                             [&](const auto& part) { return Holds(GetCurrentParts(), part->ID); });
    }
    return installed;
}

std::vector<Ref<MetaModifier>> Card::GetInstalledPartModifiers() const {
    return PartDefinition::PartInstancesToModifiers(GetInstalledParts());
}

// Works on the stored `parts`, not on `overrideParts`. Without a current profile no id can be
// resolved and the list ends up empty, so a profile must be loaded first.
void Card::CleanupParts() {
    std::set<std::string_view> usedSlots;
    std::vector<uint32_t> kept;

    for (const uint32_t id : parts) {
        const auto part = Game::gamePlayer ? Game::gamePlayer->GetPartOrPending(id) : nullptr;
        if (!part) {
            continue;
        }

        const auto slot =
            std::ranges::find_if(kSlotPrefixes, [&](auto prefix) { return part->DefID.starts_with(prefix); });
        // A part whose DefID starts with none of the four prefixes is dropped too. The insertion
        // fails for a slot already taken: if ids 7, 9 and 12 are a turbo, a tire and another
        // turbo, 7 and 9 remain.
        if (slot != kSlotPrefixes.end() && usedSlots.insert(*slot).second) {
            kept.push_back(id);
        }
    }
    parts = std::move(kept);
}

std::shared_ptr<UserAdditionalData> Card::GetLook() const {
    auto data = std::make_shared<UserAdditionalData>();
    if (!Game::gamePlayer) {
        return data;
    }

    if (const auto worn = Game::gamePlayer->GetSkinAssignment(type)) {
        data->skin = worn->skin;
        data->smoke = worn->smoke;
        data->emoji = worn->emoji;
    }
    // An empty skin means the default, so there is no livery to look for.
    if (!data->skin.empty()) {
        ResolveLivery(*Game::gamePlayer, *data);
    }
    return data;
}

std::shared_ptr<UserAdditionalData> Card::GetAdditionalData() const {
    auto data = GetLook();
    if (!Game::gamePlayer) {
        return data;
    }

    std::vector<std::string> enhancements;
    // Both lists are filled in the same pass, so the enhancement texts joined below stand in the
    // order of `data->parts`. Change one order and the other must follow.
    for (const auto& part : GetInstalledParts()) {
        data->parts.push_back(part->DefID);
        enhancements.push_back(part->EncodeEMods());
    }
    data->partEMs = Join(enhancements, "-");
    return data;
}

int32_t Card::GetScore() const {
    const Ref<CarConfig> config = CarConfig::GetCardSafe(type);
    // For a painted car this is the skin under the livery, since GetLook has already replaced the
    // id.
    const auto skin = Game::settings().GetSkin(GetAdditionalData()->skin);
    // The configuration belongs to the car, not to this card, so its caches may still hold another
    // card's figures. They must be refilled right before GetPower reads them.
    config->UpdateCaches(rank, level, upgrade, GetInstalledPartModifiers(), nullptr, skin.get());
    return config->GetPower();
}

bool Card::IsInCarCaps(const CarCaps& caps) const {
    // Both ranges include their ends. Testing the rank first spares a card that fails it the
    // costlier score, and leaves the stat caches untouched.
    if (rank < caps.MinRank || rank > caps.MaxRank) {
        return false;
    }

    const int32_t score = GetScore();
    return score >= caps.MinScore && score <= caps.MaxScore;
}

std::shared_ptr<Card> Card::CreateAICard() const {
    const std::vector<MetaGame::ECard> cars =
        Game::gamePlayer ? OpponentCars(*this, *Game::gamePlayer) : std::vector{type};
    // The opponent starts at its car's base rank with no upgrades or parts, however far this card
    // has come.
    auto opponent = std::make_shared<Card>(cars[Random::Int(0, static_cast<int32_t>(cars.size()))]);

    const int32_t drawnLevel = level + Random::Int(-kOpponentLevelsBelow, kOpponentLevelsAbove + 1);
    // The opponent stays below the top level, and the outer max keeps it at 1 or more. With a top
    // level of 10, a card at 10 draws 8 to 11 and meets 8 or 9; a card at 1 draws -1 to 2 and
    // meets 1 or 2.
    opponent->level = std::max(1, std::min(drawnLevel, GetMaxLevel() - 1));
    return opponent;
}

std::string Card::GetResourceName(MetaGame::ECard car, const UserAdditionalData* uad) {
    // A livery id that was never resolved is no skin's name, so it falls through to the car's own
    // template.
    if (uad != nullptr && FindBy(Game::settings().Skins(), &SkinData::SkinName, uad->skin)) {
        return uad->skin;
    }
    return EnumName(LHelp::VerifyEnum(car, MetaGame::ECard::COMINGSOON));
}

std::string Card::GetResourceName(const Card& card, const UserAdditionalData* uad) {
    return GetResourceName(card.type, uad);
}

std::string Card::GetSmokeResourceName(const UserAdditionalData* uad) {
    GameSettings& settings = Game::settings();
    // The first smoke in the settings is the default, as is the first emoji below, so the order of
    // those lists matters and neither may be empty.
    return uad != nullptr && settings.GetSmoke(uad->smoke) ? uad->smoke : settings.Smokes().at(0)->SmokeName;
}

std::string Card::GetEmojiResourceName(const UserAdditionalData* uad) {
    GameSettings& settings = Game::settings();
    return uad != nullptr && settings.GetEmoji(uad->emoji) ? uad->emoji : settings.emojis.at(0)->EmojiName;
}

}  // namespace vt
