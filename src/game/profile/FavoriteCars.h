#pragma once

#include "framework/settings/MetaGame.h"

namespace vt {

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
};

}  // namespace vt
