#include "shop/EnergyConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(EnergyConfig, Asset, BaseMaxEnergy, RaceEnergyCost, MinutesPerEnergy, RechargeSettings);

}  // namespace vt
