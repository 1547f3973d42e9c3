#pragma once

#include <optional>
#include <vector>

#include "platform/render/draw/Batches.h"

namespace vt {

class Canvas;
class Graphic;

/// A graphic in view, with what the canvases, groups and masks above it do to it.
struct ShownGraphic {
    Graphic* graphic = nullptr;
    int sortOrder = 0;
    float alpha = 1;
    bool blocksRays = true;
    std::optional<Box2> clip;  ///< in the root canvas's space
    /// The graphic of a SpriteMask comes twice more: before and after those that it masks.
    MaskStep maskStep = MaskStep::None;
    int maskDepth = 0;
};

/// What a root canvas shows, from back to front. What lies wholly outside the screen or a mask is left out.
std::vector<ShownGraphic> ScanCanvas(const Canvas& root);

}  // namespace vt
