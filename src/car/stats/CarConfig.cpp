#include "car/stats/CarConfig.h"

#include "car/stats/CarSettings.h"
#include "car/stats/MetaModifier.h"
#include "car/stats/MetaTranslator.h"
#include "garage/parts/PartDefinition.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(CarConfig, Asset, EType, BaseRank, Type, BaseSettingsMin, BaseSettingsMax, TranslatorGroup, TypeModifiers,
         Upgrades, HiddenUpgrades, IsFakeCommingSoon);

}  // namespace vt
