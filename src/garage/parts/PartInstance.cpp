/*
 * Answers questions about one car part by joining its stored names with the settings and the
 * current profile. The definition is looked up by DefID on demand and cached; rarity, icon and
 * display name come through it, while the type comes from the id alone. The fusing and enhancing
 * tests search the player's inventory for partners, and the usage tests search the cards and part
 * sets by ID.
 */
#include "garage/parts/PartInstance.h"

#include <algorithm>

#include "car/stats/MetaModifier.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartSet.h"
#include "garage/parts/PartsConfig.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Collation.h"
#include "platform/render/texture/Sprite.h"

namespace vt {
namespace {

const PartsConfig& Config() {
    return *Game::settings().PartsConfig;
}

/// An unknown part is of no rarity, and so like no part that is known.
std::optional<MetaGame::Rank> RarityOf(const PartInstance& part) {
    const Ref<PartDefinition> definition = part.GetDefinition();
    // Two unknown parts compare equal, and an empty optional ranks below every rarity, so unknown
    // parts come last in a rarest-first order.
    return definition ? std::optional(definition->Rarity) : std::nullopt;
}

bool Lists(const std::vector<uint32_t>& ids, uint32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

const Card* FindHolder(uint32_t id) {
    for (const auto& card : Game::gamePlayer->Cards) {
        if (Lists(card->GetCurrentParts(), id)) {
            return card.get();
        }
    }
    return nullptr;
}

}  // namespace

VT_RECORD(PartInstance, ID, DefID, EMods);
VT_RECORD(PartInstanceNonOwned, DefID, EMods);

Ref<PartDefinition> PartInstance::GetDefinition() const {
    // A failed lookup leaves the cache empty and is tried again on the next call. After a
    // successful one, a change of DefID would go unnoticed.
    if (!CachedDefinition) {
        CachedDefinition = PartDefinition::Get(DefID);
    }
    return CachedDefinition;
}

std::string_view PartInstance::GetDefinitionType() const {
    return PartDefinition::DefinitionConvert(DefID);
}

std::string PartInstance::GetLocalization() const {
    return Game::localization->Get("PART_" + GetDefinition()->Icon->Name());
}

// The result can be shorter than EMods, so its indexes need not match those of the names.
std::vector<Ref<MetaModifier>> PartInstance::GetEMods() const {
    std::vector<Ref<MetaModifier>> modifiers;
    for (const std::string& name : EMods) {
        if (const Ref<MetaModifier> modifier = Config().GetEmod(name)) {
            modifiers.push_back(modifier);
        }
    }
    return modifiers;
}

std::string PartInstance::EncodeEMods() const {
    std::string code(PartsConfig::kMaxEnhancements, '0');
    // Names of tiers 2 and 1 turn "00" into "21". A name without a tier writes '0', just like a
    // missing enhancement, and names past kMaxEnhancements are left out.
    for (size_t i = 0; i < std::min(EMods.size(), code.size()); ++i) {
        code[i] = static_cast<char>('0' + PartsConfig::TierOfEmod(EMods[i]));
    }
    return code;
}

PartInstanceNonOwned PartInstance::ToNonOwned() const {
    return {DefID, EMods};
}

std::shared_ptr<PartInstance> PartInstanceNonOwned::ToPartInstance() const {
    // ID stays 0, so IsInstalled() is false for the copy.
    return std::make_shared<PartInstance>(PartInstance{.DefID = DefID, .EMods = EMods});
}

bool PartInstance::IsFusable() const {
    const auto isPartner = [this](const auto& other) { return other.get() != this && CanFuse(*other); };
    // The part itself is the 1, so three matching others reach kPartsPerFuse.
    return 1 + std::ranges::count_if(Game::gamePlayer->NParts, isPartner) >= PartsConfig::kPartsPerFuse;
}

bool PartInstance::CanFuse(const PartInstance& other) const {
    return !IsSRank() && GetDefinitionType() == other.GetDefinitionType() && RarityOf(*this) == RarityOf(other);
}

bool PartInstance::CanFuseStrict(const PartInstance& other) const {
    // IsSRank() has already used this part's definition, so equal rarities mean that the other
    // part has one too; only then is its icon read.
    return !IsSRank() && RarityOf(*this) == RarityOf(other) && GetDefinition()->Icon == other.GetDefinition()->Icon;
}

bool PartInstance::IsSRank() const {
    return GetDefinition()->Rarity >= Config().MaxPartRank;
}

bool PartInstance::IsMaxedOut() const {
    return GetDefinition()->Rarity < Config().EnhanceMinRank;
}

bool PartInstance::IsEnhancable() const {
    // Another part of the same rarity will do, whatever its type.
    const auto isPartner = [this](const auto& other) {
        return other.get() != this && RarityOf(*other) == RarityOf(*this);
    };
    return !IsMaxedOut() && !IsMaxEnahanced() && std::ranges::any_of(Game::gamePlayer->NParts, isPartner);
}

bool PartInstance::IsMaxEnahanced() const {
    const auto isTopTier = [](const std::string& name) { return name.ends_with(PartsConfig::tierLevels.back()); };
    // The size is tested as well because all_of is true for an empty list: one enhancement of tier
    // 4 is not enough, two are.
    return EMods.size() >= PartsConfig::kMaxEnhancements && std::ranges::all_of(EMods, isTopTier);
}

bool PartInstance::IsInstalled() const {
    return ID != 0 && FindHolder(ID) != nullptr;
}

bool PartInstance::IsInstalledOn(const Card& card) const {
    return ID != 0 && Lists(card.GetCurrentParts(), ID);
}

MetaGame::ECard PartInstance::GetInstalledCard() const {
    const Card* holder = FindHolder(ID);
    return holder != nullptr ? holder->type : MetaGame::ECard::COMINGSOON;
}

int32_t PartInstance::GetSlotIdx() const {
    const Card* holder = FindHolder(ID);
    if (holder == nullptr) {
        return -1;
    }

    const std::vector<uint32_t>& ids = holder->GetCurrentParts();
    // FindHolder() has matched this same list, so the search finds the ID: in {7, 9, 12}, ID 12
    // gives 2.
    return static_cast<int32_t>(std::ranges::find(ids, ID) - ids.begin());
}

bool PartInstance::IsInSet() const {
    return Game::gamePlayer &&
           std::ranges::any_of(Game::gamePlayer->PartSets, [this](const auto& set) { return Lists(set->PartIDs, ID); });
}

bool PartInstance::IsHeldID(uint32_t id) {
    const GamePlayer& player = *Game::gamePlayer;
    return player.GetPart(id) ||
           std::ranges::any_of(player.EnhancedParts, [id](const auto& part) { return part && part->ID == id; });
}

bool PartInstance::SorterFuse(const std::shared_ptr<PartInstance>& a, const std::shared_ptr<PartInstance>& b) {
    return RarityOf(*a) != RarityOf(*b) ? RarityOf(*a) > RarityOf(*b) : SorterCardDetails(a, b);
}

bool PartInstance::SorterCardDetails(const std::shared_ptr<PartInstance>& a, const std::shared_ptr<PartInstance>& b) {
    // Type first, then falling rarity, then DefID. Equal keys give false both ways, as the
    // standard sorts require.
    if (const int byType = Collate(a->GetDefinitionType(), b->GetDefinitionType()); byType != 0) {
        return byType < 0;
    }
    return RarityOf(*a) != RarityOf(*b) ? RarityOf(*a) > RarityOf(*b) : Collate(a->DefID, b->DefID) < 0;
}

}  // namespace vt
