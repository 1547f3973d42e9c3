/*
 * Packs a car into a record that can travel online, and unpacks it again as a card or as cosmetic
 * data. A record is filled from one of the player's cards, or from JSON by FillFromUAD; GetUAD and
 * ToCard then read it. `cachedSetup` links the two directions: it keeps the parsed object, which
 * GetUAD completes and hands out.
 */
#include "events/CarDataRecord.h"

#include "framework/settings/UserAdditionalData.h"
#include "game/controller/Game.h"
#include "game/profile/CarSkinAsignment.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartDefinition.h"
#include "livery/LiverySetup.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(CarDataRecord, type, rank, level, upgrade, parts, skin, smoke, emoji, liveryData);

CarDataRecord::CarDataRecord(const Card& card)
    : type(card.type), rank(card.rank), level(card.level), upgrade(card.upgrade) {
    const GamePlayer& player = *Game::gamePlayer;
    for (const std::shared_ptr<PartInstance>& part : player.NParts) {
        // A part is added as often as the card lists its id: twice for two uses, not at all for
        // none.
        parts.insert(parts.end(), std::ranges::count(card.GetCurrentParts(), part->ID), part->ToNonOwned());
    }

    if (const auto worn = player.GetSkinAssignment(type)) {
        skin = worn->skin;
        smoke = worn->smoke;
        emoji = worn->emoji;
    }
    // Must follow the block above, since it looks up the worn skin. For a livery, that id gives
    // way to the skin underneath, and the painting goes into the bytes.
    if (const auto livery = LiverySetup::Get(skin, true)) {
        skin = livery->skin;
        liveryData = livery->Serialize();
    }
}

void CarDataRecord::FillFromUAD(std::string_view uad) {
    if (uad.empty()) {
        return;
    }

    try {
        // When reading throws, the assignment does not happen, so the earlier setup and fields
        // stay as they were.
        cachedSetup = Json::Read<std::shared_ptr<UserAdditionalData>>(uad);
    } catch (const MalformedDataError& error) {
        Console::Error("A car's setup cannot be read: {}", error.what());
        return;
    }

    skin = cachedSetup->skin;
    smoke = cachedSetup->smoke;
    emoji = cachedSetup->emoji;
    for (const std::string& id : cachedSetup->parts) {
        // Ids without a definition are skipped, and the rest are added to the parts already
        // present.
        if (const Ref<PartDefinition> definition = PartDefinition::Get(id)) {
            parts.push_back(definition->CreateInstanceNoID()->ToNonOwned());
        }
    }
}

std::shared_ptr<UserAdditionalData> CarDataRecord::GetUAD() const {
    if (!cachedSetup) {
        cachedSetup = std::make_shared<UserAdditionalData>();
    }
    // The livery is decoded once and then kept, so `liveryData` must be set before the first call.
    // The cosmetics below are copied on each call and follow later changes.
    if (!cachedSetup->livery) {
        cachedSetup->livery = LiverySetup::Deserialize(liveryData);
    }

    cachedSetup->skin = skin;
    cachedSetup->smoke = smoke;
    cachedSetup->emoji = emoji;
    return cachedSetup;
}

std::shared_ptr<Card> CarDataRecord::ToCard() const {
    const auto card = std::make_shared<Card>(type);
    card->rank = rank;
    card->level = level;
    card->upgrade = upgrade;
    return card;
}

}  // namespace vt
