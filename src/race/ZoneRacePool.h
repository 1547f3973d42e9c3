#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/loading/GameMode.h"
#include "platform/scene/Component.h"

namespace vt {

class SkyboxSetter;
class Track;

/// A race that was laid out by hand, and not drawn from its seed.
struct RaceDefinition {
    GameMode mode = GameMode::NORMAL;
    OptionalRef<Track> alternative;
    std::vector<Ref<Track>> segments;  ///< the chain, in a scene without whole roads
    float start = 0;                   ///< on the main path
    float end = 1;
    int32_t lapCount = 3;
    OptionalRef<SkyboxSetter> lighting;
};

/// The prepared races of a scene. It stands beside the ZoneRace.
class ZoneRacePool final : public Component {
public:
    std::vector<std::shared_ptr<RaceDefinition>> definitions;

    /// The mode's `id`-th race, from 0; none when there are fewer.
    std::shared_ptr<RaceDefinition> GetDefinition(GameMode mode, int32_t id) const;
};

}  // namespace vt
