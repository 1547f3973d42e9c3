#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"
#include "platform/scene/Ref.h"

namespace vt {

class MetaModifier;
struct CarCaps;
struct PartInstance;
struct UserAdditionalData;

/// One car that the player owns or an opponent drives, and how far it has been developed.
struct Card {
    static constexpr int64_t kNeverUsed = std::numeric_limits<int64_t>::max();

    MetaGame::ECard type = MetaGame::ECard::TRUE86;
    MetaGame::Rank rank = MetaGame::Rank::Tier1;  ///< never below the car's base rank
    int32_t level = 1;
    int64_t lastUse = kNeverUsed;  ///< stored date of its last race
    bool seen = false;
    int32_t upgrade = 0;          ///< upgrades bought
    std::vector<uint32_t> parts;  ///< ids of the installed ones among the profile's NParts

    // Not stored.
    /// The ids of a part set that replace `parts` for the coming race. It is the set's own list, so that a part which
    /// the set drops once chosen is left out of the race too.
    std::shared_ptr<std::vector<uint32_t>> overrideParts;
    std::vector<UniAmount> ConvertedItems;  ///< what a duplicate was turned into, for display

    /// For a card that is about to be read from its stored form.
    Card() = default;
    /// At level 1 and the car's base rank.
    explicit Card(MetaGame::ECard car);

    MetaGame::Rank GetBaseRarity() const;
    MetaGame::Type GetCardType() const;
    void CorrectRank();
    void OnBeforeSerialize();
    void OnAfterDeserialize() { OnBeforeSerialize(); }

    bool IsSame(const Card& other) const { return type == other.type; }
    /// Takes the higher level, and nothing else.
    void MergeIn(const Card& other);
    /// Of the stored fields only.
    std::shared_ptr<Card> Copy() const;
    std::string ToString() const;

    // What the current profile can afford for this card.

    static int32_t GetMaxLevel();
    bool IsMaxLevel() const { return level >= GetMaxLevel(); }
    /// Whether the next level can be paid.
    bool IsUpgradable() const;
    bool CanBuyUpgrade() const;
    bool CanRankup() const;
    /// False once the blueprints held would take the card to the top rank.
    bool NeedBlueprint() const;

    // Parts and power.

    const std::vector<uint32_t>& GetCurrentParts() const { return overrideParts ? *overrideParts : parts; }
    void HandleUnAssign() { overrideParts.reset(); }
    /// In inventory order.
    std::vector<std::shared_ptr<PartInstance>> GetInstalledParts() const;
    std::vector<Ref<MetaModifier>> GetInstalledPartModifiers() const;
    /// Drops the parts that are no longer owned, and all but the first of each slot. A part that waits for the choice
    /// of its enhancement counts as owned.
    void CleanupParts();
    /// What the current profile has this car wear and carry.
    std::shared_ptr<UserAdditionalData> GetAdditionalData() const;
    /// The same without the parts: the skin, smoke, emoji and livery, all that a picture of the car needs.
    std::shared_ptr<UserAdditionalData> GetLook() const;
    /// Leaves the stat caches of the car's configuration filled for this card.
    int32_t GetScore() const;
    bool IsInCarCaps(const CarCaps& caps) const;
    /// An opponent of about this strength.
    std::shared_ptr<Card> CreateAICard() const;

    // The names of the templates to spawn. `uad` may be null, and whatever it names that is unknown gives the default.

    static std::string GetResourceName(MetaGame::ECard car, const UserAdditionalData* uad);
    static std::string GetResourceName(const Card& card, const UserAdditionalData* uad);
    static std::string GetSmokeResourceName(const UserAdditionalData* uad);
    static std::string GetEmojiResourceName(const UserAdditionalData* uad);
};

}  // namespace vt
