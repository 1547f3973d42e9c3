/*
 * Spawns small pieces of scenery from inline text, lets the game run for a set time and reads the
 * outcome from nodes, meshes, played sounds or the graphics quality. Movement, smoke and render
 * scale are checked after frames have run. The sign, mesh and antialiasing checks follow Spawn
 * directly, so the global settings and device values they depend on have to be in place before it.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/loading/SceneReadyMarker.h"
#include "game/localdata/LowImportantData.h"
#include "platform/audio/Audio.h"
#include "platform/core/log/Console.h"
#include "platform/device/Device.h"
#include "platform/render/Graphics.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/render/scene/MeshRenderer.h"
#include "race/track/TireSmoke.h"
#include "race/track/landscape/KitPiece.h"
#include "race/track/scenery/LoopMovement.h"
#include "tests/race/track/TrackFixture.h"

namespace vt {

using SceneryTest = TrackFixture;

TEST_F(SceneryTest, JumpsToThePlacementNearestTheMiddleOfTheView) {
    const Ref<Node> camera = Spawn("{tag: MainCamera, Camera: {}}");
    const Ref<Node> piece = Spawn(R"(
        children:
          - {name: Piece, position: [0, 0, 50], CameraNearest: {positions: [Far]}}
          - {name: Far, position: [100, 0, 50], scale: [2, 2, 2]})")
                                ->Find("Piece");

    // At camera x 60 the placement at 100 is 40 metres off and the piece's own at 0 is 60 off, so
    // Far wins and lends its scale of 2. At 40 the distances swap, which shows that the starting
    // placement stays a candidate after the piece has left it.
    for (const auto& [cameraX, x, scale] : {std::array{60.0f, 100.0f, 2.0f}, {40.0f, 0.0f, 1.0f}}) {
        camera->SetPosition({cameraX, 0, 0});
        RunFrames();
        EXPECT_EQ(piece->Position().x, x);
        EXPECT_EQ(piece->LocalScale().x, scale);
    }
}

TEST_F(SceneryTest, LeapsAlongTheRoadOnceForEachTimeItLeavesTheView) {
    const Ref<Node> camera = Spawn("{tag: MainCamera, position: [0, 0, -1000], Camera: {farPlane: 200}}");
    const Ref<Car> car = MakeCar(0, {100, 0, 100});
    car->track = MakeTrack({{0, 0, 0}, {500, 0, 500}, {1000, 0, 1000}});
    car->track->GenerateSimple();
    const Ref<Node> piece = Spawn("{position: [-20, 3, 20], CameraRepeated: {bounds: {halfSize: [5, 5, 25]}}}");

    // It joins the car, leaps 100 metres, and then waits to be seen.
    RunFrames(5);
    EXPECT_TRUE(Near(piece->Position(), {200, 3, 220}, 0.2f));

    // The piece now lies 70 metres straight ahead, within the far plane of 200, so it gets seen.
    // Once the camera is gone again, five frames bring a single leap: 100 more in x and in z, as
    // the road runs at 45 degrees.
    camera->SetPosition({200, 0, 150});
    RunFrames();
    camera->SetPosition({0, 0, -1000});
    RunFrames(5);
    EXPECT_TRUE(Near(piece->Position(), {300, 3, 320}, 0.2f));
}

TEST_F(SceneryTest, TravelsItsTrackOverAndOverOrElseStraightOn) {
    const Ref<Node> drifting = Spawn("{rotation: [0, 90, 0], LoopMovement: {speed: [0, 0, 2]}}");
    const Ref<Node> guided = Spawn("{position: [5, 0, 0], LoopMovement: {time: 0.5}}");
    guided->Get<LoopMovement>()->movementTrack = MakeStraight(100);

    RunSeconds(2.5f);
    // Speed is in the node's own axes: turned 90 degrees about y, 2 metres a second along z makes
    // 5 metres of world x in 2.5 seconds.
    EXPECT_TRUE(Near(drifting->Position(), {5, 0, 0}, 0.1f));
    // The track runs along x = 0, so the 5 in x is the offset the piece was spawned with, kept as
    // it travels.
    EXPECT_TRUE(Near(guided->Position(), {5, 0, 25}, 1));
}

TEST_F(SceneryTest, RepeatsAnAmbientSoundAndSwapsASignInChina) {
    Spawn("{SoundSource: {sound: Pin}, PlaySoundRandomly: {MinPause: 1, MaxPause: 1.1}}");
    RunSeconds(2.5f);
    EXPECT_THAT(Audio::RecentlyPlayed(), testing::ElementsAre("Pin", "Pin"));

    for (const bool isChina : {false, true}) {
        Game::settings().CNVersion = isChina;
        // No frame runs before the check, so the swap has to happen during Spawn, from the setting
        // as it stands then.
        const Ref<Node> sign = Spawn("{MeshRenderer: {mesh: box}, LocalizeMesh: {CNMesh: quad}}");
        EXPECT_EQ(sign->Get<MeshRenderer>()->mesh->Name(), isChina ? "quad" : "box");
    }
}

// A coin's face lies within its rim's outline, so the coins on the road throw their shadows from the rim alone, and
// that from a six-sided stand-in that is never drawn.
TEST_F(SceneryTest, APieceShownByItselfThrowsItsShadowFromTheShapesThatCastOne) {
    const auto indicesOf = [](const Mesh& mesh) {
        size_t indices = 0;
        for (const std::vector<uint32_t>& part : mesh.Data().parts) {
            indices += part.size();
        }
        return indices;
    };
    const Ref<MeshRenderer> coin = Spawn("KitModel: {piece: coin}")->Get<MeshRenderer>();
    ASSERT_TRUE(coin->shadowMesh);
    EXPECT_EQ(coin->shadowMesh->Data().parts.size(), coin->mesh->Data().parts.size());
    // Six sides for twelve halve the faces, and one drum for two halves them again, hence a
    // quarter. Multiplying the smaller count avoids a division that could round a mismatch away.
    EXPECT_EQ(indicesOf(*coin->shadowMesh) * 4, indicesOf(*coin->mesh)) << "half the faces of one of two drums";
    const Vec3 rim = coin->mesh->Data().Measure().Size();
    const Vec3 standIn = coin->shadowMesh->Data().Measure().Size();
    // Six sides stand within a shadow map's texel of twelve.
    for (const int axis : {0, 1, 2}) {
        EXPECT_NEAR(standIn[axis], rim[axis], 0.2f) << "along axis " << axis;
    }

    EXPECT_FALSE(Spawn("KitModel: {piece: cone}")->Get<MeshRenderer>()->shadowMesh) << "all of it casts";
}

// A lamp's light on the road is one flat face, full in the middle and gone at the rim, so that no edge shows.
TEST_F(SceneryTest, LightOnTheGroundFadesOutFromItsMiddleToNothingAtItsRim) {
    const MeshData& pool = Spawn("KitModel: {piece: lamp_light}")->Get<MeshRenderer>()->mesh->Data();
    const std::vector<uint32_t>& light = pool.parts.at(KitPiece::kLightPart);
    ASSERT_FALSE(light.empty());

    const Bounds bounds = pool.Measure();
    const Vec3 middle = bounds.center;
    const float rim = bounds.halfSize.x;
    std::vector<std::pair<float, float>> alphaByDistance;
    for (const uint32_t corner : light) {
        const Vec3 position = pool.positions.at(corner);
        EXPECT_FLOAT_EQ(position.y, middle.y) << "a wall at the rim";
        alphaByDistance.emplace_back(glm::distance(position, middle) / rim, pool.colors.at(corner).a);
    }
    // Pairs sort by distance and then by rising alpha, so two corners equally far out but
    // unequally bright fail the comparison below.
    std::ranges::sort(alphaByDistance);
    EXPECT_NEAR(alphaByDistance.front().first, 0, 0.01f);
    EXPECT_EQ(alphaByDistance.front().second, 1);
    // Without a corner this far out, the check for zero alpha in the loop would pass by never
    // running.
    EXPECT_GT(alphaByDistance.back().first, 0.95f);
    for (size_t i = 1; i < alphaByDistance.size(); ++i) {
        EXPECT_LE(alphaByDistance[i].second, alphaByDistance[i - 1].second) << "at " << alphaByDistance[i].first;
        if (alphaByDistance[i].first > 0.95f) {
            EXPECT_EQ(alphaByDistance[i].second, 0) << "at " << alphaByDistance[i].first;
        }
    }
}

TEST_F(SceneryTest, TireSmokeNeverExceedsItsOwnRate) {
    const Ref<TireSmoke> smoke =
        Spawn("{ParticleEmitter: {rate: 20, lifetime: 5}, TireSmoke: {particles: [.]}}")->Get<TireSmoke>();
    for (const float emission : {1.5f, -1.0f}) {
        smoke->SetEmission(emission);
        RunSeconds(1);
        // The count runs on through both rounds, as a lifetime of 5 seconds outlasts them. An
        // emission of 1.5 gives 20 particles in its second, not 30, and -1 adds none in the next,
        // so the total is still 20.
        EXPECT_NEAR(static_cast<float>(smoke->particles[0]->Particles().size()), 20, 1);
    }
}

TEST_F(SceneryTest, ReducedQualityTradesPixelsForFramesAndBack) {
    Device::Current().platform = Device::Platform::IOS;
    Game::lowImportantData->ReducedQuality = true;
    Spawn("RenderScaleOptimizer: {}");

    // Ten frames of 0.05 seconds are half a second at 20 frames a second, slow enough to bring the
    // scale down to a half.
    for (int i = 0; i < 10; ++i) {
        engine.RunFrame(0.05f);
    }
    EXPECT_EQ(Graphics::GetQuality().renderScale, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(Graphics::GetQuality().renderScale, 0.75f);
}

TEST_F(SceneryTest, AntialiasingStaysAsTheDrawingHasItUnlessTheSceneTurnsItOffForWeakDevices) {
    std::vector<std::string> told;
    Console::SetThreshold(Console::Level::Info);
    const Console::Sink before = Console::Redirect([&](Console::Level, std::string_view line) {
        if (line.find("ntialiasing") != std::string_view::npos) {
            told.emplace_back(line);
        }
    });

    struct Case {
        bool turnsOff;
        const char* model;
        int graphicsVersion;
        bool reducedQuality;
        const char* expected;
        int samples;
    };
    const Device device = Device::Current();
    const int drawingSamples = Graphics::GetQuality().antiAliasing;
    // One sample means no antialiasing. The last case tells the two results apart: reduced quality
    // brings the samples down to 1 although the line still announces 4.
    for (const auto& [turnsOff, model, graphicsVersion, reduced, expected, samples] :
         {Case{true, "Pixel", 2, false, "Disabling antialiasing", 1},
          Case{true, "iPad8,1", 3, false, "Disabling antialiasing", 1},
          Case{true, "Pixel", 3, false, "Setting antialiasing 4", 4},
          Case{false, "Pixel", 2, false, "Setting antialiasing 4", 4},
          Case{false, "Pixel", 3, true, "Setting antialiasing 4", 1}}) {
        Device::Current().model = model;
        Device::Current().graphicsVersion = graphicsVersion;
        Game::lowImportantData->ReducedQuality = reduced;
        // Emptied before Spawn, which does the logging, so that ElementsAre sees this case's line
        // and no earlier one.
        told.clear();
        const Ref<Node> scene = Spawn(fmt::format("SceneReadyMarker: {{DisableAntiAliasingOnOpenGL2: {}}}", turnsOff));
        EXPECT_THAT(told, testing::ElementsAre(expected)) << model << " " << graphicsVersion;
        EXPECT_EQ(Graphics::GetQuality().antiAliasing, samples) << model << " " << graphicsVersion;
        Destroy(scene);
        RunFrames();
    }
    EXPECT_EQ(drawingSamples, 4);
    Device::Current() = device;
    // The sink holds a reference to told, so it has to be replaced before this function returns.
    Console::Redirect(before);
}

}  // namespace vt
