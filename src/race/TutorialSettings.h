#pragma once

#include <cstdint>
#include <memory>

#include "framework/settings/MetaGame.h"
#include "platform/scene/Component.h"

namespace vt {

class SkyboxSetter;
struct UserAdditionalData;

/// Who races in the tutorial, and in what light. It stands beside the ZoneRace.
class TutorialSettings final : public Component {
public:
    OptionalRef<SkyboxSetter> Lighting;
    MetaGame::ECard PlayerCar{};
    int32_t PlayerCarLevel = 1;
    std::shared_ptr<UserAdditionalData> PlayerUAD;
    MetaGame::ECard OpponentCar{};
    int32_t OpponentCarLevel = 1;
    std::shared_ptr<UserAdditionalData> OpponentUAD;
};

}  // namespace vt
