/*
 * Shows one car on a turntable in a small studio and draws it into a texture for menu screens.
 * Assign starts Spawn, which waits briefly, loads the model and hands it to SetUpCar to be
 * measured, placed, mirrored and painted. The number in spawnIdCounter decides which load still
 * counts, so a newer request or Clean makes older ones give up. OnLateFrame compares the picture
 * with the last one drawn and turns the camera on only when there is something to draw. The
 * studio's lighting is swapped in as its camera begins and out when another camera begins.
 */
#include "garage/preview/CarView3D.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "car/Car.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/component/MappedResource.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiveryRenderer.h"
#include "lobby/MainUI.h"
#include "online/CloudKit.h"
#include "platform/core/codec/Bytes.h"
#include "platform/core/log/Console.h"
#include "platform/core/math/Bounds.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/math/Vector.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Graphics.h"
#include "platform/render/Picture.h"
#include "platform/render/Screen.h"
#include "platform/render/material/Material.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Light.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Method.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/scene/content/Assets.h"
#include "platform/storage/Files.h"
#include "rendering/CarToRoadEffects.h"
#include "rendering/SpotLightHelper.h"
#include "shop/SkinData.h"

namespace vt {
namespace {

constexpr std::string_view kLayer = "Car3DView";
constexpr std::string_view kKeptParticleTag = "CarViewParticle";
constexpr std::string_view kLiveryTexture = "_LiveryTex";
constexpr std::string_view kCaptureFile = "capture.png";

constexpr float kCaptureDistance = 1.8f;
constexpr float kLeastCameraDirection = 0.00001f;

constexpr int kMirrorQueueDrop = 500;
constexpr float kMirrorFadeMetres = 0.9f;  ///< the depth below the floor where the reflection is gone
constexpr float kSettleSeconds = 1;        ///< a new car or livery is drawn every frame for this long

void SetLayerBelow(Node& root, int layer) {
    root.Walk(Search::All, [layer](Node& node) { node.SetLayer(layer); });
}

std::shared_ptr<SkinData> SkinOrMadeUp(const std::string& skinName) {
    if (auto skin = Game::settings().GetSkin(skinName)) {
        return skin;
    }
    auto madeUp = std::make_shared<SkinData>();
    madeUp->SkinName = skinName;
    madeUp->ForCar = ParseEnum<MetaGame::ECard>(skinName).value_or(MetaGame::ECard{});
    return madeUp;
}

/// Listens once for each engine.
struct StudioLightingHook : System {
    StudioLightingHook() { Graphics::WhenCameraBegins(&CarView3D::BeginRender); }
};

}  // namespace

VT_CLASS(CarView3D, MPBehaviour, singleton, cam, Sun, camParent, carSizeToCamDist, carSizeToCamHeight, ShadowDistance,
         AlphaWriter, Dust, RarityGroundFrontMaterials, LiveryGroundFrontMaterial, GroundFront, RotationParent, Probes,
         LiveryProbe, LoadingUI);
VT_METHODS(CarView3D, Hold, Hide, ResetView, CaptureMode);

// Multiplies before dividing, because 452 / 730 is 0 in integers: a screen 1460 wide gives 904
// rows, a capture 4096 wide gives 2536. Both sides are held at 1 or more, so even a width of 0
// makes a valid size.
std::array<int, 2> CarView3D::TextureSize(int screenWidth, bool capture) {
    const int width = capture ? kCaptureWidth : std::max(screenWidth, 1);
    return {width, std::max(width * kPictureHeight / kPictureWidth, 1)};
}

std::filesystem::path CarView3D::GetCapturePath() {
    return Files::Cache().PathOf(kCaptureFile);
}

// Other cameras have to come through here too, because that is how the swap is undone: the next
// one to begin puts the scene's sun, sky and fog back. Emptying the saved values makes that happen
// once per swap.
void CarView3D::BeginRender(Camera& camera) {
    CarView3D* view = Singleton<CarView3D>::Instance().Get();
    if (view == nullptr) {
        return;
    }

    Lighting& lighting = Graphics::GetLighting();
    if (&camera != view->cam.Get()) {
        if (const auto scene = std::exchange(view->sceneLighting, std::nullopt)) {
            lighting.sun = scene->sun;
            lighting.sky = scene->sky;
            lighting.fog.enabled = scene->fog;
        }
        return;
    }

    // When the camera draws twice in a row, what it finds the second time is its own.
    if (!view->sceneLighting) {
        view->sceneLighting = SceneLighting{lighting.sun, lighting.sky, lighting.fog.enabled};
    }
    lighting.sun = view->Sun;
    lighting.sky = nullptr;
    lighting.fog.enabled = false;
}

void CarView3D::OnWake() {
    Engine::Use<StudioLightingHook>();
    originalShadowDistance = Graphics::GetQuality().shadowDistance;
    MPBehaviour::OnWake();
    cam->SetEnabled(false);

    const Vec3 cameraPlace = cam->GetNode().LocalPosition();
    baseCameraDir = glm::length(cameraPlace) > kLeastCameraDirection ? glm::normalize(cameraPlace) : Vec3();

    // The heading moves from the camera's pivot to the turntable. The pivot is set straight and
    // the turntable's resting yaw is the opposite one: 30 degrees on the pivot become -30 on the
    // turntable, which shows the same side of the car.
    const Vec3 pivotAngles = camParent->LocalEuler();
    defaultRotation = FromEuler({pivotAngles.x, -pivotAngles.y, pivotAngles.z});
    camParent->SetLocalRotation(Quat());
    originalCameraParentPos = camParent->LocalPosition();

    CreateTexture();
}

void CarView3D::OnDestroy() {
    MPBehaviour::OnDestroy();
    if (Singleton<MainUI>::Instance()) {
        Graphics::GetQuality().shadowDistance = originalShadowDistance;
    }
    Destroy(std::exchange(rt, nullptr));
}

int CarView3D::TextureSamples(int qualitySamples, bool capture) {
    if (qualitySamples < 2 || capture || Game::IsLowEnd() || Game::IsIpad()) {
        return 1;
    }
    return qualitySamples;
}

// The picture is drawn only when something in it changes, so multisampling costs a software renderer little.
void CarView3D::CreateTexture() {
    const auto [width, height] = TextureSize(Screen::Width(), captureMode);
    // The new texture is made before the old one is destroyed. While a caller's texture is in use
    // the camera is not aimed at it; DropReplacementTexture does that later.
    Destroy(std::exchange(rt, Assets::Create<RenderTexture>(width, height)));
    rt->antiAliasing = TextureSamples(Graphics::GetQuality().antiAliasing, captureMode);
    if (!ReplacementTexture) {
        cam->target = rt;
    }
}

Ref<RenderTexture> CarView3D::Target() const {
    return ReplacementTexture ? ReplacementTexture : rt;
}

// A caller's texture has to be in ReplacementTexture before this call, since the studio and the
// camera's target are chosen here. Flipped is cleared, so a caller that turns the picture sets it
// afterwards; Spawn does not read it until its wait of 0.3 seconds is over.
void CarView3D::Assign(std::string skinName) {
    MPBehaviourOf::Assign(skinName);
    spawning = StartRoutine(Spawn(skinName));
    DressStudio();
    if (ReplacementTexture) {
        cam->target = ReplacementTexture;
    }

    if (Singleton<MainUI>::Instance()) {
        Graphics::GetQuality().shadowDistance = ShadowDistance;
    }
    Flipped = false;
}

// A caller's texture has a floor and a light of its own; the preview's own picture shows the studio of the card's rank.
void CarView3D::DressStudio() {
    if (ReplacementTexture) {
        GroundFront->materials = {LiveryGroundFrontMaterial};
        for (const Ref<Node>& probe : Probes) {
            probe->SetActive(false);
        }
        SetActiveIfNeeded(LiveryProbe, true);
        return;
    }

    const std::shared_ptr<SkinData> skin = SkinOrMadeUp(AssignedTo());
    const std::shared_ptr<Card> card = Game::gamePlayer ? Game::gamePlayer->GetOwnedOrNewCard(skin->ForCar) : nullptr;
    const int rank = card ? static_cast<int>(card->rank) : 0;
    // A rank beyond the list takes the last material: with four of them, rank 6 uses number 3. An
    // empty list leaves the floor alone, since its last index would be -1.
    if (!RarityGroundFrontMaterials.empty()) {
        const int last = static_cast<int>(RarityGroundFrontMaterials.size()) - 1;
        GroundFront->materials = {RarityGroundFrontMaterials[Clamp(rank, 0, last)]};
    }
    ShowRankOfStudio(rank);
    SetActiveIfNeeded(LiveryProbe, false);
}

void CarView3D::DropReplacementTexture() {
    // Cleared first, because DressStudio takes the caller's branch as long as it is set.
    ReplacementTexture = nullptr;
    cam->target = rt;
    if (IsAssigned()) {
        DressStudio();
    }
}

// Probe i lights rank i; the last one stands in for a rank that has none.
void CarView3D::ShowRankOfStudio(int rank) {
    // With five probes, rank 3 lights probe 3 alone, and rank 7 or -1 lights probe 4.
    const bool matched = rank >= 0 && rank < static_cast<int>(Probes.size());
    for (size_t i = 0; i < Probes.size(); ++i) {
        const bool isLast = i + 1 == Probes.size();
        Probes[i]->SetActive(matched ? static_cast<int>(i) == rank : isLast);
    }
}

// The handle is not kept in `spawning`, so IsSpawning does not count this load and only the
// request number can cancel it. The floor and light stay those of the assigned name.
void CarView3D::RespawnCar(std::string skinName) {
    StartRoutine(Spawn(std::move(skinName)));
}

// The renderer destroys the texture of the livery that it drew before, so the car shown puts on the new one at once.
void CarView3D::SetLivery(const std::shared_ptr<LiverySetup>& livery, bool highQuality) {
    Singleton<LiveryRenderer>::DoIfNotNull(
        [&](LiveryRenderer& renderer) { LiveryTexture = renderer.GetEditorLivery(livery, highQuality); });
    ApplyLivery();
    drawUntil = Time::Now() + kSettleSeconds;
    ResetView();
}

// Works over several frames: hide the old car, wait, show it again if the same model is wanted,
// otherwise destroy it and load the new one. Taking the next number at the start is what makes
// earlier requests stale.
Routine CarView3D::Spawn(std::string skinName) {
    const int id = ++spawnIdCounter;
    SetActiveIfNeeded(LoadingUI, true);
    if (car) {
        car->GetNode().SetActive(false);
    }
    lastAmount = 0;
    SetRendering(true);

    // A request that follows at once leaves nothing of this one behind, not even a flicker of its car.
    const float start = Time::Now();
    // With requests at 0 s and 0.1 s, the first finds a higher number on its next pass and ends
    // before it has destroyed or loaded anything.
    while (Time::Now() - start < kSpawnFlickerSeconds) {
        if (IsStale(id)) {
            SetActiveIfNeeded(LoadingUI, false);
            co_return;
        }
        co_await NextFrame();
    }

    // The old car was only hidden, so it can return without a load. The livery may have changed
    // meanwhile and Hide may have stopped the rendering during the wait, so both are set again.
    if (car && spawnedCar == skinName) {
        car->GetNode().SetActive(true);
        car->PreviewGroundLight(false);
        SetActiveIfNeeded(LoadingUI, false);
        SetRendering(true);
        ApplyLivery();
        drawUntil = Time::Now() + kSettleSeconds;
        co_return;
    }

    if (car) {
        Destroy(car->GetNode());
    }
    car = nullptr;
    spawnedCar.clear();
    // Gives the caller's texture one frame without the car, then stops. The end of the load does
    // not turn rendering on again in this case; that takes another call of SetRendering(true).
    if (ReplacementTexture && !Flipped) {
        co_await NextFrame();
        SetRendering(false);
    }

    Routine load = SpawnResource<Car>(skinName, [id] { return id != spawnIdCounter; });
    // The load is stepped by hand, once a frame, until it yields a car or ends. The indicator is
    // turned on at each pass because a stale request that ends meanwhile turns it off.
    while (load.Step()) {
        const auto loaded = load.Last<Ref<Car>>();
        if (!loaded || !*loaded) {
            SetActiveIfNeeded(LoadingUI, true);
            co_await NextFrame();
            continue;
        }
        if (IsStale(id)) {
            Destroy((*loaded)->GetNode());
        } else {
            SetUpCar(*loaded);
        }
        break;
    }

    if (ReplacementTexture && !Flipped) {
        zoom = kReplacementZoom;
    } else {
        SetRendering(true);
    }
    co_await NextFrame();

    spawnedCar = skinName;
    SetActiveIfNeeded(LoadingUI, false);
}

// The order matters: the car is measured at the origin before it joins the turntable, the camera
// is placed once size, capsule and modifiers are known, and the livery follows the reflection,
// which is a child of the car and so gets it too.
void CarView3D::SetUpCar(Ref<Car> spawned) {
    car = spawned;
    Node& node = spawned->GetNode();
    for (const Ref<ParticleEmitter>& effect : node.GetAllInChildren<ParticleEmitter>(Search::All)) {
        if (effect->GetNode().Tag() != kKeptParticleTag) {
            effect->SetEnabled(false);
        }
    }

    MeasureCar(*spawned);
    if (spawned->HeadLights) {
        spawned->HeadLights->ForCarView3D = true;
        spawned->HeadLights->GetNode().SetActive(false);
    }
    node.SetPosition({});
    node.SetParent(RotationParent, Keep::LocalPose);
    // Brings the middle of the car's length onto the turntable's axis: a centre at z = 0.2 puts
    // the node at -0.2. The capsule's centre therefore has z = 0.
    node.SetLocalPosition({0, 0, -carCenter.z});
    node.SetLocalRotation(Quat());

    CloseLimit = {
        .center = {carCenter.x, carCenter.y, 0}, .height = carSize.z, .radius = std::max(carSize.x, carSize.y) / 2};
    FocusShadows();
    CarView3DHeightModifier = spawned->CarView3DHeightModifier;
    CarView3DCameraDistModifier = spawned->CarView3DCameraDistModifier;
    PlaceCamera(kCameraCorrections);

    // The car never drives here; it is a model on a stand.
    for (const Ref<Collider>& collider : node.GetAllInChildren<Collider>(Search::All)) {
        DestroyNow(collider);
    }
    DestroyNow(spawned->body);
    if (spawned->SSR) {
        spawned->SSR->DisabledAddition = true;
        spawned->SSR->Apply();
    }
    spawned->PreviewGroundLight(false);
    SetLayerBelow(node, Layers::Named(kLayer));

    if (captureMode) {
        if (spawned->SSR) {
            Destroy(spawned->SSR->GetNode());
        }
        for (const Ref<MeshRenderer>& renderer : node.GetAllInChildren<MeshRenderer>(Search::All)) {
            std::string name = renderer->GetNode().Name();
            // Lower case finds "Ground" and "ground" alike. The parameter is unsigned because
            // std::tolower is undefined for negative characters other than EOF.
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            if (name.find("ground") != std::string::npos) {
                renderer->SetEnabled(false);
            }
        }
    } else {
        MirrorOnFloor(*spawned);
    }

    SpotLightHelper::ResetAll();
    ApplyLivery();
    ResetView();
    drawUntil = Time::Now() + kSettleSeconds;
}

// The body, grown round the wheels, which stick out of it on some cars. Measured where the car stands at the origin.
void CarView3D::MeasureCar(Car& spawned) {
    // World bounds lie along the world's axes, so a turned car would measure too large: a box 2 by
    // 4 turned by 45 degrees comes out about 4.24 each way. A body without a renderer starts as an
    // empty box that the wheels enlarge.
    spawned.GetNode().SetPosition({});
    spawned.GetNode().SetRotation(Quat());
    const Ref<MeshRenderer> body = spawned.CarBody->Get<MeshRenderer>();
    Bounds bounds = body ? body->WorldBounds() : Bounds{spawned.CarBody->Position(), {}};
    for (const auto* wheels : {&spawned.CarBackWheels, &spawned.CarFrontWheels}) {
        for (const Ref<Node>& wheel : *wheels) {
            for (const Ref<MeshRenderer>& part : wheel->GetAllInChildren<MeshRenderer>(Search::All)) {
                bounds.Enclose(part->WorldBounds());
            }
        }
    }
    carCenter = bounds.center;
    carSize = bounds.Size();
}

// The shadow map covers the car and the floor where its shadow can fall, which lies no farther from it than the car is
// tall while the sun stands above 45 degrees; its texels are then finer than the picture's pixels.
void CarView3D::FocusShadows() {
    // Centred on the turntable's axis, so the area stays put while the car spins. For a car of 2
    // by 1.4 by 4.5 the radius is about 2.56 + 1.4 = 3.96.
    const Vec3 middle = RotationParent->Position() + Vec3(0, carCenter.y, 0);
    cam->shadowArea = ShadowArea{.center = middle, .radius = glm::length(carSize) / 2 + carSize.y};
}

// A copy of the car's looks, upside down below the floor, which lets it show through. It fades with its depth, as
// on a glossy floor, so that the roof and a wing leave no hard edge where the floor's reflection would have ended.
void CarView3D::MirrorOnFloor(Car& spawned) const {
    const Vec4 floor(GroundFront->GetNode().Position().y, kMirrorFadeMetres, 0, 0);
    const Ref<Node> mirror = Instantiate(spawned.Visuals, spawned.GetNode());
    mirror->SetName("Reflection");
    mirror->SetLocalPosition(spawned.Visuals->LocalPosition() * Vec3(1, -1, 1));
    mirror->SetLocalRotation(spawned.Visuals->LocalRotation());
    mirror->SetLocalScale(spawned.Visuals->LocalScale() * Vec3(1, -1, 1));
    for (const Ref<MeshRenderer>& renderer : mirror->GetAllInChildren<MeshRenderer>(Search::All)) {
        if (renderer->GetNode().Name().find("Ground") != std::string::npos) {
            Destroy(renderer->GetNode());
            continue;
        }
        for (size_t slot = 0; slot < renderer->materials.size(); ++slot) {
            // Without materials of its own the copy would pass its flipped normals and fading on
            // to the car. A queue of 2000 becomes 1500, ahead of whatever stays at 2000.
            const Ref<Material> own = renderer->OwnMaterial(slot);
            own->vectors["_NormalModifier"] = Vec4(1, -1, 1, 1);
            own->queue -= kMirrorQueueDrop;
            own->SetKeyword("MIRRORED", true);
            own->vectors["_Floor"] = floor;
        }
        renderer->castShadows = CastShadows::Off;
    }
    for (const Ref<ParticleEmitter>& effect : mirror->GetAllInChildren<ParticleEmitter>(Search::All)) {
        Destroy(effect->GetNode());
    }
}

// The texture stays until Clean, so that every car shown after it wears it too.
void CarView3D::ApplyLivery() const {
    if (!LiveryTexture || !car) {
        return;
    }
    for (const Ref<MeshRenderer>& renderer : car->GetNode().GetAllInChildren<MeshRenderer>(Search::All)) {
        for (size_t slot = 0; slot < renderer->materials.size(); ++slot) {
            const Ref<Material> material = renderer->MaterialAt(slot);
            if (material && material->textures.contains(std::string(kLiveryTexture))) {
                renderer->OwnMaterial(slot)->textures[std::string(kLiveryTexture)] = LiveryTexture;
            }
        }
    }
}

// Stopping `spawning` does not reach a load from RespawnCar; raising the number cancels that one
// as well. The livery's texture goes too, so later cars wear their own paint until SetLivery is
// called again.
void CarView3D::Clean() {
    Destroy(std::exchange(LiveryTexture, nullptr));

    spawning.Stop();
    ++spawnIdCounter;
    spawnedCar.clear();
    if (car) {
        Destroy(car->GetNode());
    }
    car = nullptr;
    StartRoutine(DrawOnceEmpty());

    SetActiveIfNeeded(LoadingUI, false);
    DropReplacementTexture();
    zoom = 0;
    yOffset = 0;
    offset = {};
}

// Rendering stays on for one frame so that OnLateFrame can find the car gone and draw. Turning it
// off at once would leave the car in the texture.
Routine CarView3D::DrawOnceEmpty() {
    SetRendering(true);
    co_await NextFrame();
    SetRendering(false);
    spawnedCar.clear();
}

void CarView3D::Hide() {
    SetRendering(false);
    DropReplacementTexture();
    zoom = 0;
    offset = {};
}

// Turning it on only permits drawing; OnLateFrame enables the camera when there is a reason.
// Turning it off works at once.
void CarView3D::SetRendering(bool on) {
    rendering = on;
    if (!on) {
        cam->SetEnabled(false);
    }
}

void CarView3D::ShadowFix() {
    cam->RenderNow();
}

void CarView3D::PuffSmoke(std::string smokeName) {
    if (car) {
        car->PuffSmoke(std::move(smokeName));
        // PictureChanged does not look at particles, so the smoke gets 3 seconds in which each
        // frame is drawn.
        drawUntil = Time::Now() + kSettleSeconds * 3;
    }
}

void CarView3D::CaptureMode() {
    if (captureMode) {
        return Capture();
    }

    // Set before CreateTexture and Spawn, because the texture's size and samples and the car's
    // setup depend on it. None of the view's methods sets it back.
    captureMode = true;
    camDistModifier = kCaptureDistance;
    GroundFront->GetNode().SetActive(false);
    SetActiveIfNeeded(AlphaWriter, false);
    SetActiveIfNeeded(Dust, false);
    // Taking the name out keeps Spawn from reusing the car on the turntable, which has a
    // reflection and ground parts that a capture leaves out.
    const std::string shown = std::exchange(spawnedCar, {});
    CreateTexture();
    cam->background = kTransparent;
    if (!shown.empty()) {
        spawning = StartRoutine(Spawn(shown));
    }
}

void CarView3D::Capture() const {
    cam->RenderNow();
    const Bytes png = rt->Pixels().ToPng();
    Files::Cache().Write(kCaptureFile, png);
    CloudKit::ShareImage(GetCapturePath().string());
}

// Stores the new state as it compares, so a second call in the same frame would answer false. It
// belongs in one place, OnLateFrame.
bool CarView3D::PictureChanged() {
    DrawnPicture now{RotationParent->Rotation(),       cam->GetNode().Position(),
                     cam->GetNode().Rotation(),        car,
                     car && car->GetNode().IsActive(), Target()};
    TakePaint(now.paint);
    if (now == drawn) {
        return false;
    }
    drawn = std::move(now);
    return true;
}

// Each texture is listed with its version, because one that is drawn into again is still the same
// texture and only the version tells the difference.
void CarView3D::TakePaint(std::vector<WornTexture>& paint) const {
    if (!car) {
        return;
    }
    for (const Ref<MeshRenderer>& renderer : car->GetNode().GetAllInChildren<MeshRenderer>(Search::All)) {
        for (size_t slot = 0; slot < renderer->materials.size(); ++slot) {
            const Ref<Material> material = renderer->MaterialAt(slot);
            if (!material) {
                continue;
            }
            for (const Ref<Texture>& texture : std::views::values(material->textures)) {
                if (texture) {
                    paint.push_back({texture, texture->Version()});
                }
            }
        }
    }
}

void CarView3D::OnLateFrame() {
    // Both values are taken before they are combined: within the condition, short-circuiting could
    // skip the comparison or leave the redraw request standing.
    const bool changed = PictureChanged();
    const bool toldToRedraw = std::exchange(redrawing, false);
    const bool drawing = rendering && (changed || toldToRedraw || Time::Now() < drawUntil);
    // A screen with nobody watching draws a camera only when it starts, so the resting picture is drawn here.
    if (!drawing && rendering && cam->IsEnabled()) {
        // A change in frame 1 switches the camera on. If frame 2 brings none, the picture is drawn
        // once more here and the camera goes off; from frame 3 on this branch is not entered.
        cam->RenderNow();
    }
    cam->SetEnabled(drawing);
}

const bool CarView3D::forgotten = Engine::RestoreAtEnd(spawnIdCounter);

}  // namespace vt
