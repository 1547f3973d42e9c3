#include "garage/BlueprintData.h"

#include <algorithm>

#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Strings.h"

namespace vt {
namespace {

BlueprintData* Find(MetaGame::ECard car) {
    const auto& entries = Game::gamePlayer->Blueprints;
    const auto entry = std::ranges::find(entries, car, &BlueprintData::Car);
    return entry != entries.end() ? entry->get() : nullptr;
}

std::optional<MetaGame::ECard> ParseCar(std::string_view name) {
    return ParseEnum<MetaGame::ECard>(ToUpper(name));
}

}  // namespace

VT_RECORD(BlueprintData, Car, Count);

int32_t BlueprintData::GetAmount(MetaGame::ECard car) {
    const BlueprintData* entry = Game::gamePlayer ? Find(car) : nullptr;
    return entry != nullptr ? entry->Count : 0;
}

int32_t BlueprintData::GetAmount(std::string_view car) {
    const auto parsed = ParseCar(car);
    return parsed ? GetAmount(*parsed) : 0;
}

void BlueprintData::AddAmount(MetaGame::ECard car, int32_t amount) {
    if (BlueprintData* entry = Find(car)) {
        entry->Count += amount;
    } else {
        Game::gamePlayer->Blueprints.push_back(std::make_shared<BlueprintData>(car, amount));
    }
}

void BlueprintData::AddAmount(std::string_view car, int32_t amount) {
    if (const auto parsed = ParseCar(car)) {
        AddAmount(*parsed, amount);
    }
}

}  // namespace vt
