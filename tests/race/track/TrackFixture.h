#pragma once

#include <span>

#include "car/Car.h"
#include "platform/physics/Body.h"
#include "platform/scene/Scene.h"
#include "platform/scene/content/Templates.h"
#include "race/ZoneRace.h"
#include "race/track/Track.h"
#include "race/track/TrackWaypoint.h"
#include "tests/support/GameTest.h"
#include "tests/support/Near.h"

namespace vt {

/// The game, with the makings of a road and of cars that stand wherever they are put.
class TrackFixture : public GameTest {
protected:
    static Ref<TrackWaypoint> AddWaypoint(Node& parent, Vec3 position) {
        const Ref<Node> node = Node::Create("Waypoint", parent);
        node->SetPosition(position);
        return node->Add<TrackWaypoint>();
    }

    static Ref<Track> MakeTrack(const std::vector<Vec3>& points) {
        const Ref<Track> track = Node::Create("Track")->Add<Track>();
        for (const Vec3& point : points) {
            AddWaypoint(track->GetNode(), point);
        }
        track->LoadWaypoints();
        return track;
    }

    /// From the origin along z, in ten even sections.
    static Ref<Track> MakeStraight(float metres) {
        std::vector<Vec3> points;
        for (int i = 0; i <= 10; ++i) {
            points.push_back(kForward * metres * static_cast<float>(i) / 10.0f);
        }
        return MakeTrack(points);
    }

    /// Slot 0 becomes the player's car of a race that never sets itself up.
    static Ref<Car> MakeCar(int slot, Vec3 position) {
        const Ref<Car> car = Instantiate(Templates::Load("Car/TRUE86"))->Get<Car>();
        car->SetEnabled(false);
        car->idx = slot;
        car->settings.MaxSpeed = 50;
        car->body->SetPosition(position);

        if (slot == 0) {
            const Ref<ZoneRace> race = Node::Create("Race")->Add<ZoneRace>();
            race->SetEnabled(false);
            race->playerCar = car;
        }
        return car;
    }

    /// Puts the car there for long enough to touch things.
    void Visit(Ref<Car> car, Vec3 position) {
        car->body->SetPosition(position);
        RunFrames(3);
    }
};

}  // namespace vt
