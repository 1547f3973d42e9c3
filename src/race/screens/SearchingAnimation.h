#pragma once

#include <vector>

#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"

namespace vt {

class Image;
class SpriteSet;

/// The icon that flickers while an opponent is looked for. It takes another colour for each round of its frames.
class SearchingAnimation final : public Component {
public:
    Ref<Image> Icon;
    Ref<SpriteSet> Anim;
    float Fps = 0;
    std::vector<Color> colors;

private:
    static constexpr int kBeyondAnyFrame = 1000;

    void OnFrame() override;

    void ChangeColor();

    float animFrame = 0;
    int prevFrame = kBeyondAnyFrame;
    int prevColor = -1;
};

}  // namespace vt
