#include "garage/parts/views/PartItem.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/settings/MetaGame.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartsConfig.h"
#include "garage/tiles/CardLabels.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/graphics/Image.h"

namespace vt {
namespace {

/// From 1; another player's part carries only these.
std::vector<int32_t> EnhancementTiers(const PartInstance& part) {
    if (part.EMods.empty()) {
        return part.EModLevels.value_or(std::vector<int32_t>());
    }

    std::vector<int32_t> tiers;
    std::ranges::transform(part.EMods, std::back_inserter(tiers), PartsConfig::TierOfEmod);
    return tiers;
}

}  // namespace

VT_CLASS(PartItem, MPBehaviour, BG, Icon, Rank, Enhances, Installed);

void PartItem::Assign(std::shared_ptr<PartInstance> part) {
    MPBehaviourOf::Assign(part);

    const PartDefinition& definition = *part->GetDefinition();
    CardLabels::ShowRank(BG, Game::partBGs, definition.Rarity);
    CardLabels::ShowRank(Rank, Game::rarityIcons, definition.Rarity);
    Icon->SetSprite(definition.Icon);
    SetActiveIfNeeded(Icon, true);

    if (Installed) {
        Installed->SetActive(InCard ? part->IsInstalledOn(*InCard) : part->IsInstalled());
    }
    ShowPips(definition.Rarity >= MetaGame::Rank::Tier4 ? EnhancementTiers(*part) : std::vector<int32_t>());
}

void PartItem::ShowPips(const std::vector<int32_t>& tiers) const {
    for (size_t i = 0; i < Enhances.size(); ++i) {
        const bool isShown = i < tiers.size() && tiers[i] >= 1 && tiers[i] <= std::ssize(Game::enhancingTiers->Set);
        SetActiveIfNeeded(Enhances[i], isShown);
        if (isShown) {
            Enhances[i]->SetSprite(Game::enhancingTiers->Get(tiers[i] - 1));
        }
    }
}

}  // namespace vt
