#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"

namespace vt {

class Camera;
class Material;

/// One material in place of another, on the renderers at and below a node.
struct MaterialSwitcher {
    OptionalRef<Node> Parent;
    Ref<Material> Source;
    Ref<Material> Replacement;
};

/// One whole lighting of a race scene, which holds from the moment its node is activated: sky, fog, wind, the sun
/// below the node, and a camera of its own. TrackLighting chooses among a scene's.
class SkyboxSetter final : public Component {
public:
    /// The shader keyword that is on at night.
    static constexpr std::string_view kSpotLightsKeyword = "CARSPOTLIGHTS";
    static constexpr char kHeightFog[] = "_HeightFogParams";

    static inline bool IsEnvironmentNight = false;

    Ref<Camera> MainCamera;
    OptionalRef<Material> skybox;
    bool IsNight = false;
    std::vector<MaterialSwitcher> MaterialSwitchers;

    bool fog = false;
    Color fogColor;
    float fogStartDistance = 0;
    float fogEndDistance = 0;

    float heightFogStrenght = 0;
    float heightFogOffset = 0;        ///< the height at which the mist begins
    float heightFogSlope = 1;         ///< metres further down at which it has its full strength
    float heightFogMaskModifier = 0;  ///< how far cloud shadows thin it

    Vec3 WindDirection;
    Vec3 WindSettings;  ///< metres of sway, whole sways in 2π seconds, and radians of lag for each metre downwind

    /// Notes where the scene has put the camera, once, before a car takes it away.
    void PrepareCamera();
    void ResetCamera() const;
    Vec3 BaseCameraPosition() const { return cameraPosition; }
    /// Degrees from 0 to 360.
    Vec3 BaseCameraRotation() const;

    void Apply();
    /// Undoes the material switches. All else stays until another lighting is applied.
    void UnApply() const;
    void SetWind() const;
    /// Takes the sky and the fog from what is being drawn now.
    void Sample();

private:
    void OnWake() override { PrepareCamera(); }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { UnApply(); }
    void OnDestroy() override;

    Routine SwitchScenery() const;
    void DrownInBackdrop();
    void ApplySun() const;

    Ref<Node> cameraParent;
    Vec3 cameraPosition;
    Quat cameraRotation;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
