#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class MetaModifier;
class MetaModifierConditioned;
class Sprite;
struct PartInstance;

/// One kind of part at one rarity; also one upgrade of a car.
///
/// A part's name is its id, which is read by position. "Turbo_T1_0A" begins with its slot, fuses with every part that
/// differs only in the last four characters, and becomes the next rarity of line "A".
class PartDefinition : public Asset {
public:
    MetaGame::Rank Rarity{};
    OptionalRef<Sprite> Icon;  ///< its name is also part of a text's key; only an upgrade may go without
    std::vector<Ref<MetaModifier>> Modifiers;

    /// None for an unknown id.
    static Ref<PartDefinition> Get(std::string_view id);

    /// The front of `id` that parts which fuse together share.
    static std::string_view DefinitionConvert(std::string_view id);
    std::string_view GetDefinitionType() const { return DefinitionConvert(Name()); }
    std::string_view GetFuseType() const;
    /// Whether the two are of one line, whatever their rarities.
    bool IsSameType(const PartDefinition& other) const;

    /// For display.
    std::shared_ptr<PartInstance> CreateInstanceNoID() const;
    /// Uses up one of the current profile's part ids, but puts nothing into its inventory.
    std::shared_ptr<PartInstance> CreateInstance() const;

    /// The enhancements of all the parts, and then their own modifiers.
    static std::vector<Ref<MetaModifier>> PartInstancesToModifiers(
        std::span<const std::shared_ptr<PartInstance>> parts);

    // As an upgrade.

    /// The first modifier whose condition does not depend on the race, if there is one.
    Ref<MetaModifierConditioned> GetMetaModifierConditioned() const;
    std::string GetUpgradeLocalization() const;
};

}  // namespace vt
