/*
 * Finds part definitions by name, compares them by slices of that name, and makes part instances
 * from them. An instance carries only the definition's name, which Get resolves by a linear
 * search. The rest gathers modifiers and texts.
 */
#include "garage/parts/PartDefinition.h"

#include <algorithm>

#include "car/stats/MetaModifierConditioned.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartsConfig.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/texture/Sprite.h"

namespace vt {
namespace {

constexpr size_t kDefinitionTailLength = 4;
constexpr size_t kFuseTailLength = 5;

// An id shorter than the tail gives an empty view. The result points into the given id, which must
// outlive it.
std::string_view WithoutTail(std::string_view id, size_t length) {
    return id.substr(0, id.size() - std::min(length, id.size()));
}

}  // namespace

VT_CLASS(PartDefinition, Asset, Rarity, Icon, Modifiers);

Ref<PartDefinition> PartDefinition::Get(std::string_view id) {
    const auto& all = Game::settings().PartsConfig->Set;
    const auto found = std::ranges::find(all, id, &Asset::Name);
    return found != all.end() ? *found : nullptr;
}

std::string_view PartDefinition::DefinitionConvert(std::string_view id) {
    return WithoutTail(id, kDefinitionTailLength);
}

std::string_view PartDefinition::GetFuseType() const {
    return WithoutTail(Name(), kFuseTailLength);
}

bool PartDefinition::IsSameType(const PartDefinition& other) const {
    // "Turbo_T1_0A" and "Turbo_T2_1A" match, as both give "Turbo_" and end in "A"; "Turbo_T1_0B"
    // does not. Neither name may be empty, because back() needs a character.
    return Name().back() == other.Name().back() && GetFuseType() == other.GetFuseType();
}

std::shared_ptr<PartInstance> PartDefinition::CreateInstanceNoID() const {
    return std::make_shared<PartInstance>(PartInstance{.DefID = Name()});
}

std::shared_ptr<PartInstance> PartDefinition::CreateInstance() const {
    auto part = CreateInstanceNoID();
    // The counter is raised first: at 7, the part gets id 8.
    part->ID = ++Game::gamePlayer->NPartsID;
    return part;
}

std::vector<Ref<MetaModifier>> PartDefinition::PartInstancesToModifiers(
    std::span<const std::shared_ptr<PartInstance>> parts) {
    std::vector<Ref<MetaModifier>> modifiers;
    for (const auto& part : parts) {
        std::ranges::copy(part->GetEMods(), std::back_inserter(modifiers));
    }
    for (const auto& part : parts) {
        // A part whose definition is not found adds no modifiers here, though its enhancements are
        // already in the list.
        if (const Ref<PartDefinition> definition = part->GetDefinition()) {
            std::ranges::copy(definition->Modifiers, std::back_inserter(modifiers));
        }
    }
    return modifiers;
}

Ref<MetaModifierConditioned> PartDefinition::GetMetaModifierConditioned() const {
    for (const Ref<MetaModifier> modifier : Modifiers) {
        const auto conditioned = modifier.As<MetaModifierConditioned>();
        if (conditioned && !conditioned->IsRacingCondition()) {
            return conditioned;
        }
    }
    return nullptr;
}

std::string PartDefinition::GetUpgradeLocalization() const {
    // An upgrade needs at least one modifier, or at(0) throws; only the first one supplies the
    // text.
    const MetaModifier& first = *Modifiers.at(0);
    return Icon ? first.GetUpgradeLocalization(Icon->Name()) : first.GetUpgradeLocalization();
}

}  // namespace vt
