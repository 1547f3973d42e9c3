/*
 * Describes the hand-made races to reflection and looks one up by mode and position.
 */
#include "race/ZoneRacePool.h"

#include "platform/core/reflect/Describe.h"
#include "race/track/Track.h"
#include "rendering/SkyboxSetter.h"

namespace vt {

VT_RECORD(RaceDefinition, mode, alternative, segments, start, end, lapCount, lighting);
VT_CLASS(ZoneRacePool, Component, definitions);

std::shared_ptr<RaceDefinition> ZoneRacePool::GetDefinition(GameMode mode, int32_t id) const {
    for (const auto& definition : definitions) {
        // Only entries of the mode count id down: for modes A, B, A and mode A, id 1 gives the
        // third entry.
        if (definition->mode == mode && id-- == 0) {
            return definition;
        }
    }
    return nullptr;
}

}  // namespace vt
