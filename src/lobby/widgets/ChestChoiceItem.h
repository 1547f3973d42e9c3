#pragma once

#include "platform/scene/Component.h"

namespace vt {

class Image;

/// One of the things that a chest may hold. The chest's screen fills it in.
class ChestChoiceItem : public Component {
public:
    Ref<Image> Icon;
    Ref<Image> Glow;
    Ref<Image> ChoiceGlow;
};

}  // namespace vt
