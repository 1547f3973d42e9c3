#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"

namespace vt {

class Camera;
class Car;
class Light;
class Material;
class MeshRenderer;
class RenderTexture;
class Texture;
struct LiverySetup;

/// The capsule round a car on the turntable, which the camera keeps out of. In the turntable's space, along z.
struct CarCapsule {
    Vec3 center;
    float height = 0;  ///< from tip to tip
    float radius = 0;

    /// The point of the capsule's surface nearest to `point`, in the same space.
    Vec3 ClosestPoint(Vec3 point) const;
};

/// The one car that the menus show in 3D. It stands on a turntable in a small studio of its own, which its camera
/// draws into a texture that screens put into a RawImage. The view is bound to the name of the car's model (a skin
/// name); asking for another car while one loads cancels the older request.
///
/// Callers never keep it: `Singleton<CarView3D>::DoIfNotNull`, so that a scene without one skips the call. A finger
/// turns the car, with inertia; two fingers, or the mouse with Shift or Control, pan and zoom while `ZoomPanning`.
/// The picture is drawn only in frames in which something in it changed: the view, the car, or the pixels of a
/// texture that the car wears, such as a livery that an edit draws again. Whoever changes the car's look in another
/// way says so with `Redraw`.
class CarView3D final : public MPBehaviourOf<std::string> {
public:
    /// The picture's proportions.
    static constexpr int kPictureWidth = 730;
    static constexpr int kPictureHeight = 452;
    static constexpr int kCaptureWidth = 4096;
    static constexpr float kMinZoom = -3;
    static constexpr float kMaxZoom = 4;
    static constexpr float kMaxOffset = 4;
    static constexpr float kSpawnFlickerSeconds = 0.3f;

    // The studio, set in the scene.
    Ref<Camera> cam;
    Ref<Light> Sun;       ///< the studio's own, whatever the scene's lighting
    Ref<Node> camParent;  ///< its local pitch is the view's vertical angle
    float carSizeToCamDist = 1.5f;
    float carSizeToCamHeight = 1;
    float ShadowDistance = 15;  ///< while the lobby exists
    OptionalRef<Node> AlphaWriter;
    OptionalRef<Node> Dust;
    std::vector<Ref<Material>> RarityGroundFrontMaterials;  ///< by card rank
    Ref<Material> LiveryGroundFrontMaterial;
    Ref<MeshRenderer> GroundFront;
    Ref<Node> RotationParent;       ///< the turntable; its yaw is the car's heading
    std::vector<Ref<Node>> Probes;  ///< the studio lighting of each card rank
    OptionalRef<Node> LiveryProbe;  ///< the lighting while drawing into a caller's texture
    OptionalRef<Node> LoadingUI;    ///< shown while a car loads; callers may put their own here

    // What callers set and read.
    OptionalRef<RenderTexture> ReplacementTexture;  ///< drawn into instead of the preview's own texture
    bool Flipped = false;  ///< the caller shows the picture turned by a quarter; touches are turned to match
    /// The share of the picture's height, at its top and again at its bottom, that a caller lays its own things over.
    /// The camera stands back as far as it needs to keep the whole car out of it.
    float ClearMargin = 0;
    bool ZoomPanning = false;  ///< a finger is down on the preview; two-finger gestures count
    bool IsAnimating = false;
    Ref<Car> car;
    std::string spawnedCar;  ///< the model on the turntable once its load has finished
    Vec3 offset;             ///< pan of the pivot
    float zoom = 0;          ///< added to the camera's distance

    /// Shows the car of that model.
    void Assign(std::string skinName) override;
    /// Loads that model, without making it the registered request.
    void RespawnCar(std::string skinName);
    void SetLivery(const std::shared_ptr<LiverySetup>& livery, bool highQuality);
    void SetLivery(Ref<RenderTexture> texture) { LiveryTexture = texture; }
    /// Puts the livery's texture on every material of the car that takes one.
    void ApplyLivery() const;

    void ResetView();
    /// Draws into its own texture again, in the studio of the car's rank, once a caller's texture is let go.
    void DropReplacementTexture();
    /// Takes the car away. The picture is drawn once more without it.
    void Clean();
    void Hide();
    /// Whether the camera is on: whether there is a picture to draw.
    bool IsRendering() const { return rendering; }
    void SetRendering(bool on);
    /// The texture that the picture goes to, for the screen's RawImage.
    Ref<RenderTexture> Target() const;
    bool IsSpawning() const { return spawning.IsRunning(); }
    const std::string& GetSpawnedCar() const { return spawnedCar; }
    /// Draws the picture at once.
    void ShadowFix();
    /// Draws the picture again in the next frame, for a change to the car's look that goes through no texture, such
    /// as the tint of its ground lights.
    void Redraw() { redrawing = true; }
    void PuffSmoke(std::string smokeName);

    /// A drag step: `amount` degrees of yaw, and `yAmount` of pitch where a caller's texture takes it.
    void Rotate(float amount, float yAmount);
    /// Stops the coasting for this frame.
    void Hold();
    void SetZoom(float value);
    void AnimateView(float yaw, float pitch, float zoomTo, bool skipIfSimilar, float time);
    /// The first call makes the studio ready for a large picture; the next one takes it and hands it to the phone.
    void CaptureMode();
    static std::filesystem::path GetCapturePath();

    /// The size of the preview's own texture for a screen of this width.
    static std::array<int, 2> TextureSize(int screenWidth, bool capture);
    /// The samples a pixel of the preview's pictures is drawn with, at the quality's count: none on a device that
    /// cannot afford them, nor for a large picture. Screens that give the preview a texture of their own take it too.
    static int TextureSamples(int qualitySamples, bool capture);
    /// Lights the studio's camera by the studio, and gives the scene its own lighting back for the others.
    static void BeginRender(Camera& camera);

private:
    VT_DESCRIBED;

    static constexpr int kCameraCorrections = 10;  ///< steps that the camera may take back out of the car
    static constexpr float kReplacementZoom = 2;   ///< how far back a picture shown in the car's place is seen from

    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void CreateTexture();
    void DressStudio();
    void ShowRankOfStudio(int rank);
    Routine Spawn(std::string skinName);
    void SetUpCar(Ref<Car> spawned);
    void MeasureCar(Car& spawned);
    void FocusShadows();
    void MirrorOnFloor(Car& spawned) const;
    /// Puts the camera at its distance and lift, and moves it back out of the car up to `corrections` times.
    void PlaceCamera(int corrections);
    /// How much farther back than its distance the camera must stand for the car to keep out of the margins.
    float BackingForMargins() const;
    void ZoomAndPan();
    void Capture() const;
    Routine Animate(float yaw, float pitch, float zoomTo, float time);
    Routine DrawOnceEmpty();
    bool IsStale(int id) const { return id != spawnIdCounter; }
    /// Whether anything in the picture differs from the last one drawn.
    bool PictureChanged();

    /// The parts of the scene's lighting that the studio's camera sets aside.
    struct SceneLighting {
        Ref<Light> sun;
        Ref<Material> sky;
        bool fog = false;
    };

    Singleton<CarView3D> singleton;
    std::optional<SceneLighting> sceneLighting;

    static inline int spawnIdCounter = 0;  ///< the number of the latest request

    CarCapsule CloseLimit;
    RoutineHandle spawning;
    RoutineHandle animating;
    Ref<RenderTexture> rt;
    Ref<RenderTexture> LiveryTexture;  ///< owned here until Clean
    Quat defaultRotation;
    Vec3 baseCameraDir;
    Vec3 originalCameraParentPos;
    float originalShadowDistance = 0;
    float camDistModifier = 1.3f;
    Vec3 carCenter;
    Vec3 carSize;  ///< twice the half-extents
    float CarView3DHeightModifier = 0;
    float CarView3DCameraDistModifier = 1;
    float lastAmount = 0;    ///< the spin, in degrees a drag step, or a thirtieth of a second while it coasts
    float targetAmount = 0;  ///< the spin at which it settles
    bool holding = false;
    float yOffset = 0;  ///< degrees of pitch, where a caller's texture or capture mode takes it
    std::array<Vec2, 2> startingPos{};
    float startingZoom = 0;
    Vec3 startingOffset;
    bool captureMode = false;
    bool rendering = false;

    /// A texture that the car wears, as it was when the picture was drawn.
    struct WornTexture {
        Ref<Texture> texture;
        uint64_t version = 0;

        bool operator==(const WornTexture&) const = default;
    };

    /// What a picture shows: a frame in which none of it changed needs no drawing.
    struct DrawnPicture {
        Quat turntable;
        Vec3 eye;
        Quat look;
        Ref<Car> car;
        bool carShown = false;
        Ref<RenderTexture> target;
        std::vector<WornTexture> paint;

        bool operator==(const DrawnPicture&) const = default;
    };

    /// The textures of every material of the car, its reflection's included.
    void TakePaint(std::vector<WornTexture>& paint) const;

    DrawnPicture drawn;
    bool redrawing = false;  ///< somebody has changed the car's look
    float drawUntil = 0;     ///< game time until which every frame is drawn, while a livery or a car settles

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
