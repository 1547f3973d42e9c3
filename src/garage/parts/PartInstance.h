#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "platform/scene/Ref.h"

namespace vt {

class MetaModifier;
class PartDefinition;
struct Card;
struct PartInstanceNonOwned;

/// One car part, with its enhancements.
struct PartInstance {
    uint32_t ID = 0;                 ///< unique within a profile; 0 for another player's part or a preview
    std::string DefID;               ///< the name of its PartDefinition
    std::vector<std::string> EMods;  ///< names of up to two enhancement modifiers

    // Not stored.
    std::optional<std::vector<int32_t>>
        EModLevels;  ///< only for another player's part: a tier per enhancement, 0 for none
    mutable Ref<PartDefinition> CachedDefinition;

    /// None for an unknown id. Whatever depends on the part's rarity or icon needs a definition.
    Ref<PartDefinition> GetDefinition() const;
    std::string_view GetDefinitionType() const;
    /// The part's name in the player's language.
    std::string GetLocalization() const;
    /// Without those that the settings do not know.
    std::vector<Ref<MetaModifier>> GetEMods() const;
    /// A digit for the tier of each enhancement: "00", "10", "21".
    std::string EncodeEMods() const;
    PartInstanceNonOwned ToNonOwned() const;

    // Fusing and enhancing.

    /// Whether the player owns enough parts like this one to fuse it.
    bool IsFusable() const;
    bool CanFuse(const PartInstance& other) const;
    /// Only with a part of the same line.
    bool CanFuseStrict(const PartInstance& other) const;
    bool IsSRank() const;
    /// Whether the part is too common ever to be enhanced.
    bool IsMaxedOut() const;
    /// Whether it can still gain, and the player owns another part of its rarity to use up.
    bool IsEnhancable() const;
    bool IsMaxEnahanced() const;

    // Where the current profile uses the part.

    bool IsInstalled() const;
    bool IsInstalledOn(const Card& card) const;
    /// COMINGSOON when it is on no car.
    MetaGame::ECard GetInstalledCard() const;
    /// Its place in that card's list; -1 when it is on no car.
    int32_t GetSlotIdx() const;
    bool IsInSet() const;
    /// Whether the current profile holds a part of this id, in its inventory or as an enhancement's waiting result.
    /// Clean-ups of cards and part sets keep such ids: the waiting part comes back under it.
    static bool IsHeldID(uint32_t id);

    // Orders for sorting: true when `a` comes before `b`.

    /// The rarest first.
    static bool SorterFuse(const std::shared_ptr<PartInstance>& a, const std::shared_ptr<PartInstance>& b);
    /// Slot by slot, and the rarest first in each.
    static bool SorterCardDetails(const std::shared_ptr<PartInstance>& a, const std::shared_ptr<PartInstance>& b);
};

/// A part as it travels to other players in a car's snapshot.
struct PartInstanceNonOwned {
    std::string DefID;
    std::vector<std::string> EMods;

    std::shared_ptr<PartInstance> ToPartInstance() const;
};

}  // namespace vt
