#include "shop/DealCardData.h"

#include <algorithm>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "shop/DealCardConfig.h"

namespace vt {

VT_RECORD(DealCardData, ID, Last, Count);

std::shared_ptr<DealCardData> DealCardData::Get(GamePlayer* player, std::string_view id) {
    if (player == nullptr) {
        return nullptr;
    }
    if (auto held = FindBy(player->DealCards, &DealCardData::ID, id)) {
        return held;
    }

    auto added = std::make_shared<DealCardData>(DealCardData{.ID = std::string(id)});
    added->Count = added->IsFree() ? Permantent : 0;
    player->DealCards.push_back(added);
    return added;
}

int32_t DealCardData::SumOfPerk(const GamePlayer& player, int32_t DealCardConfig::* perk) {
    int32_t sum = 0;
    // By index, because asking whether a pass is active may add the records of those that it depends on.
    for (size_t i = 0; i < player.DealCards.size(); ++i) {
        if (const auto pass = player.DealCards[i]; pass->IsActive()) {
            sum += std::max(0, *pass->GetConfig().*perk);
        }
    }
    return sum;
}

bool DealCardData::HasAdSkip(const GamePlayer& player) {
    return std::ranges::any_of(std::vector(player.DealCards),
                               [](const auto& pass) { return pass->IsActive() && pass->GetConfig()->SkipsAds; });
}

Ref<DealCardConfig> DealCardData::GetConfig() const {
    if (!Config) {
        const auto& configs = Game::settings().DealCardConfigs;
        const auto named = std::ranges::find(configs, ID, [](const auto& config) { return config->Name(); });
        Config = named != configs.end() ? *named : nullptr;
    }
    return Config;
}

bool DealCardData::HasConditions() const {
    return GetConfig() && std::ranges::all_of(Config->ConditionedOnOther, [](const auto& required) {
               const auto pass = Get(Game::gamePlayer.get(), required->Name());
               return pass && pass->IsActive();
           });
}

bool DealCardData::IsActive() const {
    return GetConfig() && (Config->ConditionedOnOther.empty() ? Count != 0 : HasConditions());
}

bool DealCardData::IsFree() const {
    return GetConfig() && Config->IAP.IOS.empty() && HasConditions();
}

}  // namespace vt
