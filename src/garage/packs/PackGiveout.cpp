#include "garage/packs/PackGiveout.h"

#include <memory>
#include <vector>

#include "car/stats/CarConfig.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/NotificationBatch.h"
#include "game/amounts/UniAmount.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/UpgradeConfig.h"
#include "garage/packs/GachaConfig.h"
#include "garage/packs/GachaCounters.h"
#include "garage/parts/PartInstance.h"
#include "garage/reveal/PopupRevealCard.h"

namespace vt {
namespace {

/// A duplicate is shown as a card of its own that carries what it became; the profile keeps its first card.
std::shared_ptr<Card> GiveCar(GamePlayer& player, MetaGame::ECard car) {
    auto card = std::make_shared<Card>(car);
    if (player.AddCard(card)) {
        return card;
    }

    card->ConvertedItems = UpgradeConfig::ConvertCard(*CarConfig::GetCard(car));
    for (const UniAmount& reward : card->ConvertedItems) {
        reward.Collect();
    }
    return card;
}

}  // namespace

void PackGiveout::Giveout(const GachaConfig& pack, int32_t count) {
    GamePlayer& player = *Game::gamePlayer;
    std::vector<std::shared_ptr<Card>> cards;
    std::vector<std::shared_ptr<PartInstance>> parts;

    // Each duplicate's rewards change the profile; its views and its save take the whole purchase at once.
    NotificationBatch::Run(Game::gamePlayer, [&] {
        GachaCounters& counters = GachaCounters::Get(pack);
        if (pack.Type == GachaConfig::GachaType::CAR) {
            GachaOtherCounters& otherCounters = GachaCounters::GetOther(pack);
            for (int32_t i = 0; i < count; ++i) {
                cards.push_back(GiveCar(player, pack.Get(counters, otherCounters).Car));
            }
        } else {
            for (int32_t i = 0; i < count; ++i) {
                const std::shared_ptr<PartInstance> part = pack.GetPart(counters);
                parts.push_back(part);
                player.AddPart(part);
            }
        }
        MPBehaviour::NotifyChange(Game::gamePlayer);
    });

    PopupRevealCard::Open(pack.ChestName, std::move(cards), std::move(parts));
}

}  // namespace vt
