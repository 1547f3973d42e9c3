/*
 * Loads each zone's scene and walks every path of every road in it in steps of about 3 metres,
 * testing by ray and sphere casts that a car has ground under it, a clear way ahead and walls to
 * the sides. The roads are generated at full length and the props placed on them first.
 */
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Vector.h"
#include "platform/core/random/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/content/SceneLoad.h"
#include "race/track/ZoneTrackProps.h"
#include "tests/race/track/TrackFixture.h"

namespace vt {
namespace {

class Zones : public TrackFixture, public testing::WithParamInterface<const char*> {
protected:
    /// Ground below, a wall within reach in every direction but along the road, and none across it.
    static testing::AssertionResult IsDrivable(Vec3 point, Vec3 ahead) {
        const LayerMask walls = LayerMask::Of(Layers::Named("Side"));
        // From 1 metre up, the 2-metre ray also finds ground that lies too low, and the height
        // check then rejects it.
        const Vec3 eye = point + kUp;
        const auto ground = Physics::CastRay(eye, -kUp, 2, LayerMask::Of(Layers::Named("Ground")));
        if (!ground || std::abs(ground->point.y - point.y) > 0.1f) {
            return testing::AssertionFailure() << "no ground";
        }
        // Both ends of the capsule coincide, so this sweeps a sphere of 6 metres radius over the 3
        // metres to the next point.
        if (Physics::CastCapsule(eye, eye, 6, ahead, 3, walls)) {
            return testing::AssertionFailure() << "a wall in the way";
        }
        for (const float degrees : {-110.0f, -90.0f, -70.0f, 70.0f, 90.0f, 110.0f}) {
            // Dropping the y of the direction keeps the rays level on a slope.
            if (!Physics::CastRay(eye, RotationAbout(kUp, degrees) * (ahead * Vec3(1, 0, 1)), 70, walls)) {
                return testing::AssertionFailure() << "a hole in the wall at " << degrees << " degrees";
            }
        }
        return testing::AssertionSuccess();
    }
};

}  // namespace

TEST_P(Zones, EveryRoadIsClosedInAndClearFromEndToEnd) {
    SceneLoad::Now(GetParam());
    const Ref<ZoneTrackProps> props = Scene::FindFirst<ZoneTrackProps>(Search::All);
    const std::vector<Ref<Track>> roads = Scene::Find("Roads")->GetAllInChildren<Track>(Search::All);
    ASSERT_FALSE(roads.empty());

    for (const Ref<Track>& road : roads) {
        road->Generate({}, 0.0f, 1.0f);
        const RandomGenerator seeded = Random::Save();
        road->PlaceProps(*props);
        // Placing props must draw nothing at random, or whatever is drawn after it would change.
        EXPECT_EQ(Random::Save(), seeded);

        for (int path = 0; path < std::ssize(road->allPathLengths); ++path) {
            // Three metres as a share of this path: on one of 600 metres, t advances by 0.005. The
            // loop stops while the next point is still on the path.
            const float step = 3 / road->allPathLengths[path];
            for (float t = 0; t + step < 1; t += step) {
                const Vec3 point = road->GetPathPoint({t, path});
                ASSERT_TRUE(IsDrivable(point, road->GetPathPoint({t, path}, step) - point))
                    << road->GetNode().Name() << ", path " << path << " at " << t;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, Zones,
                         testing::Values("Scenes/Zone1", "Scenes/Zone2", "Scenes/Zone3", "Scenes/Zone4", "Scenes/Zone5",
                                         "Scenes/Zone6", "Scenes/Zone7", "Scenes/Zone8", "Scenes/Zone9",
                                         "Deadline/ZoneDeadline"));

}  // namespace vt
