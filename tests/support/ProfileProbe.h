#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "game/profile/GamePlayer.h"

namespace vt {

/// A view of the profile that counts how often it is drawn, which is how often the profile's views hear of a change.
struct ProfileProbe : MPBehaviourOf<std::shared_ptr<GamePlayer>> {
    void Assign(std::shared_ptr<GamePlayer> player) override {
        MPBehaviourOf::Assign(player);
        ++draws;
    }

    int draws = 0;
};

}  // namespace vt
