#pragma once

#include <cstdint>

#include "platform/scene/content/Assets.h"
#include "shop/RechargeConfig.h"

namespace vt {

/// The energy that league races cost, and how it comes back.
class EnergyConfig : public Asset {
public:
    int32_t BaseMaxEnergy = 30;  ///< without day passes
    int32_t RaceEnergyCost = 1;  ///< a race takes one point whatever this says
    int32_t MinutesPerEnergy = 60;
    RechargeConfig RechargeSettings;
};

}  // namespace vt
