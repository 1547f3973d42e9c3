#pragma once

#include <vector>

#include "framework/settings/MetaGame.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class MetaModifier;
class Sprite;

/// One kind of part at one rarity, or one upgrade of a car. The asset's name is the definition's id.
class PartDefinition : public Asset {
public:
    MetaGame::Rank Rarity = MetaGame::Rank::Tier1;
    Ref<Sprite> Icon;  ///< "PART_" and the sprite's name are the key of the part's name
    std::vector<Ref<MetaModifier>> Modifiers;
};

}  // namespace vt
