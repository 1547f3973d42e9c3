/*
 * Turns a stat modifier into an icon, a name and a text with a plus sign, for one bonus or for a
 * before-and-after pair. Both views draw the icon and name through ShowStat and differ in how they
 * word the value. An absolute influence takes precedence over a share in both.
 */
#include "garage/parts/views/PartModifierUI.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "car/stats/MetaModifier.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "garage/parts/PartsConfig.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

/// Shares are shown in whole per cent, and a half goes to the even neighbour: 12.5 reads 12.
long Percent(float share) {
    // The product is formed in double, where it is exact, so a tie is a true half. Under the
    // default rounding mode nearbyint takes 0.125 to 12 and 0.375 to 38; lround alone would give
    // 13 for the first.
    return std::lround(std::nearbyint(static_cast<double>(share) * 100));
}

void ShowStat(const Ref<Image>& icon, const OptionalRef<Text>& name, const MetaModifier& modifier) {
    // The enumerator's name is the key of both the sprite and the text, so renaming one breaks the
    // lookups.
    const std::string stat = EnumName(modifier.Type);
    icon->SetSprite(Game::partMods->Get(stat));
    if (name) {
        SetText(name, Game::localization->Get("MOD_" + stat));
    }
}

}  // namespace

VT_CLASS(PartModifierUI, MPBehaviour, Icon, BG, Name, Value);
VT_CLASS(PartModifierIncreaseUI, MPBehaviour, Icon, Name, Value, Value2);

std::string PartModifierUI::ValueText(const MetaModifier& modifier) {
    if (modifier.AbsoluteInfluence != 0) {
        return fmt::format("+{}", std::abs(modifier.AbsoluteInfluence));
    }
    return modifier.PercentInfuence != 0 ? fmt::format("+{}%", Percent(modifier.PercentInfuence)) : std::string();
}

void PartModifierUI::Assign(Ref<MetaModifier> modifier) {
    MPBehaviourOf::Assign(modifier);

    ShowStat(Icon, Name, *modifier);
    SetText(Value, ValueText(*modifier));
    // Tiers count from 1 and the sprites from 0, so tier 1 takes sprite 0.
    if (const int32_t tier = PartsConfig::TierOfEmod(modifier->Name()); BG && tier >= 1) {
        BG->SetSprite(Game::enhancingTierBGs->Get(tier - 1));
    }
}

std::string PartModifierIncreaseUI::IncreaseText(const MetaModifier& modifier) {
    if (modifier.AbsoluteInfluence != 0) {
        return fmt::format("+{}", std::abs(modifier.AbsoluteInfluence));
    }
    return fmt::format("+{}%", Percent(modifier.PercentInfuence));
}

void PartModifierIncreaseUI::Assign(MultiAssignment<Ref<MetaModifier>, Ref<MetaModifier>> pair) {
    MPBehaviourOf::Assign(pair);
    const auto& [before, after] = pair;

    // At least one of the two must be present; the new one names the stat when both are.
    ShowStat(Icon, Name, after ? *after : *before);
    Value->GetNode().SetActive(static_cast<bool>(before));
    if (before) {
        SetText(Value, IncreaseText(*before));
    }
    SetText(Value2, after ? IncreaseText(*after) : std::string());
}

}  // namespace vt
