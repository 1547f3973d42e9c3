/*
 * Looks up, tests and sets favourites through one table that ties each car type to its flag and
 * its car field by member pointers. A car field counts only while its flag is set. Get asks the
 * player for the card each time, so a favourite that is no longer owned gives none.
 */
#include "game/profile/FavoriteCars.h"

#include <algorithm>
#include <array>

#include "car/stats/CarConfig.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

struct Slot {
    MetaGame::Type type;
    bool FavoriteCars::* isSet;
    MetaGame::ECard FavoriteCars::* car;
};

// A type without a row here can have no favourite: Get gives none and Set does nothing.
constexpr std::array kSlots{
    Slot{MetaGame::Type::Super, &FavoriteCars::HasSuper, &FavoriteCars::_Super},
    Slot{MetaGame::Type::Muscle, &FavoriteCars::HasMuscle, &FavoriteCars::_Muscle},
    Slot{MetaGame::Type::Street, &FavoriteCars::HasStreet, &FavoriteCars::_Street},
    Slot{MetaGame::Type::Offroad, &FavoriteCars::HasOffroad, &FavoriteCars::_Offroad},
};

}  // namespace

VT_RECORD(FavoriteCars, HasSuper, _Super, HasMuscle, _Muscle, HasStreet, _Street, HasOffroad, _Offroad);

std::shared_ptr<Card> FavoriteCars::Get(MetaGame::Type type, const GamePlayer& player) const {
    const auto slot = std::ranges::find(kSlots, type, &Slot::type);
    return slot != kSlots.end() && this->*slot->isSet ? player.GetOwnedCard(this->*slot->car) : nullptr;
}

bool FavoriteCars::IsFavorited(MetaGame::ECard car) const {
    return std::ranges::any_of(kSlots, [&](const Slot& slot) { return this->*slot.isSet && this->*slot.car == car; });
}

void FavoriteCars::Set(MetaGame::ECard car, std::optional<MetaGame::Type> type) {
    // A given type wins and is not compared with the car's own.
    const auto slot = std::ranges::find(kSlots, type ? *type : CarConfig::GetCardSafe(car)->Type, &Slot::type);
    if (slot != kSlots.end()) {
        this->*slot->car = car;
        this->*slot->isSet = true;
    }
}

}  // namespace vt
