#include "garage/parts/PartDefinition.h"

#include "car/stats/MetaModifier.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/texture/Sprite.h"

namespace vt {

VT_CLASS(PartDefinition, Asset, Rarity, Icon, Modifiers);

}  // namespace vt
