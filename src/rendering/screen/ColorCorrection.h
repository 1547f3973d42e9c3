#pragma once

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"

namespace vt {

class Camera;
class Material;
class Texture;
class VolumeTexture;

/// Grades all that a camera draws through a colour table. Low-end devices go without.
class ColorCorrection final : public MPBehaviour {
public:
    /// The table in use, which the next conversion replaces.
    static inline Ref<VolumeTexture> converted3DLut;

    /// N squares of N pixels side by side. Red grows to the right in each, green downwards, and blue from each square
    /// to the next.
    OptionalRef<Texture> LookupTable;
    Ref<Camera> TargetCamera;
    Ref<Material> Grading;  ///< reads "_ClutTex", "_Scale" and "_Offset"

    /// A strip that is missing or of the wrong shape is logged, and leaves the table as it was.
    static void Convert(Ref<Texture> texture);
    static bool ValidDimensions(Ref<Texture> texture);
    /// Makes a table that changes no colour.
    static void SetIdentityLut();

private:
    VT_DESCRIBED;

    void OnEnable() override;

    Singleton<ColorCorrection> singleton;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
