#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace vt {

class Button;
class Image;
class Sprite;

/// A button of the livery editor that shows whether it can be pressed, and whether what it switches is on.
class LiveryEditorButton final : public Component {
public:
    Ref<vt::Button> Button;
    Ref<Image> BG;
    OptionalRef<Image> Icon;
    std::vector<Ref<Sprite>> IconStates;  ///< by state, or [enabled, disabled]
    std::vector<Color> BGStates;          ///< [enabled, disabled]: the face's colour
    std::vector<Ref<Sprite>> BGSprites;   ///< [activated, not activated]: the face's sprite

    void SetIcon(bool enabled) { SetIcon(enabled ? 0 : 1); }
    void SetIcon(int32_t idx);
    /// Also says whether it takes taps.
    void SetBG(bool enabled);
    void SetActivated(bool activated);
};

}  // namespace vt
