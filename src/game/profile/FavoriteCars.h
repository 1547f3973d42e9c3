#pragma once

#include <memory>
#include <optional>

#include "framework/settings/MetaGame.h"

namespace vt {

class GamePlayer;
struct Card;

/// At most one favourite car for each car type.
struct FavoriteCars {
    bool HasSuper = false;
    MetaGame::ECard _Super{};
    bool HasMuscle = false;
    MetaGame::ECard _Muscle{};
    bool HasStreet = false;
    MetaGame::ECard _Street{};
    bool HasOffroad = false;
    MetaGame::ECard _Offroad{};

    /// None when the type has no favourite, or the player no longer owns it.
    std::shared_ptr<Card> Get(MetaGame::Type type, const GamePlayer& player) const;
    bool IsFavorited(MetaGame::ECard car) const;
    /// Without a type, for the car's own.
    void Set(MetaGame::ECard car, std::optional<MetaGame::Type> type = {});
};

}  // namespace vt
