/*
 * Lays rings along a path in groups and shows only those that the main camera sees. Generate
 * clears the last lay-out, chooses or joins a path, draws the group sizes and spawns everything
 * under the node `placed`, so that Clear can remove it in one go. Rings and the entries of the
 * visibility group are filled in step, because the group reports changes by index. The random
 * draws decide the lay-out, so adding or reordering one changes what a seed gives.
 */
#include "race/track/pickups/CoreRingPlacer.h"

#include <algorithm>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/RaceCollection.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "race/pairs/RaceRecordingUI.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/track/Track.h"
#include "race/track/pickups/CoreRing.h"

namespace vt {

VT_CLASS(CoreRingPlacer, Component, CashTemplate, GemTemplate, RingPaths, Segments, AverageGroupSize,
         DeviationGroupSize, RingOffset, RingRotationOffset, CountModifier);

namespace {

constexpr float kClearStartMetres = 20;
constexpr float kSeenFromHalfWidths = 5;
constexpr float kLooseCoinMass = 0.01f;
constexpr float kLooseCoinDrag = 0.01f;

/// A circle of coins around each ring.
struct Wreath {
    int coins = 0;
    float radius = 0;
    // Loose coins get a body and fall, where the others hang in place.
    bool isLoose = false;
};

/// One of the ways in which a watched race can be strewn with coins.
struct CoinShow {
    // Multiplies the number of rings; at 0 Generate lays none at all.
    int countFactor = 1;
    std::vector<Wreath> wreaths;
};

/// None outside a replay, and for the usual lay-out.
std::optional<CoinShow> ChosenCoinShow() {
    switch (LoadingUI::Mode == GameMode::RACEREPLAY ? RaceRecordingUI::CoinMode : 0) {
        case 1:
            return CoinShow{15, {}};
        case 2:
            // Every ring gets 4 coins at 3 metres and 12 more at 6, so one ring makes 17 pieces.
            return CoinShow{3, {{4, 3}, {12, 6}}};
        case 3:
            return CoinShow{15, {{2, 2}}};
        case 4:
            return CoinShow{0, {}};
        case 5:
            return CoinShow{3, {{.coins = 4, .radius = 6, .isLoose = true}}};
        default:
            return std::nullopt;
    }
}

float GemChance() {
    const bool dropsGems =
        LoadingUI::Mode == GameMode::NORMAL && Game::gamePlayer && Game::gamePlayer->RaceCollection->HCDrops;
    // No draw from 0 to 1 falls below -1, so without gem drops every ring is cash.
    return dropsGems ? Game::settings().GemPickupChance : -1;
}

void SetLoose(Node& coin, float phase) {
    Body& body = *coin.GetOrAdd<Body>();
    body.useGravity = true;
    body.mass = kLooseCoinMass;
    body.drag = body.turnDrag = kLooseCoinDrag;
    body.turnFreedom = Vec3(1);
    coin.Walk(Search::All, [](Node& part) { part.SetLayer(Layers::Named("TrackProps")); });
    coin.SetLocalEuler({0, phase, 0});
}

}  // namespace

void CoreRingPlacer::Generate(int trackNum, const Track& driveTrack, int count, std::span<const int> segments) {
    // Comes before the early returns, so a tutorial or an empty show also loses the rings of the
    // last lay-out.
    Clear();
    if (LoadingUI::Mode == GameMode::TUTORIAL) {
        Singleton<CoreDrivingUI>::DoIfNotNull([](CoreDrivingUI& display) { display.DisableCollectible(); });
        return;
    }

    count = RoundToInt(CountModifier * static_cast<float>(count));
    if (const std::optional<CoinShow> show = ChosenCoinShow()) {
        if (show->countFactor == 0) {
            return;
        }
        // The factor applies after rounding: 30 rings with a modifier of 0.5 and a factor of 15
        // become 225. Groups of one then spread them evenly.
        count *= show->countFactor;
        AverageGroupSize = 1;
        DeviationGroupSize = 0;
    }

    // Must exist before the next two steps: the visibility group is added to it, and joined
    // segments are put under it.
    placed = Node::Create("Placed", GetNode());
    WatchMainCamera();
    // A negative number asks for a path joined from segments, of which there must then be at least
    // one.
    const Ref<Track> ringPath = trackNum >= 0 ? RingPaths.at(trackNum) : JoinSegments(segments);
    ringPath->Generate({}, driveTrack.StartT, driveTrack.EndT);
    PlaceGroups(*ringPath, driveTrack, DrawGroupSizes(count));
}

void CoreRingPlacer::Clear() {
    Game::UnregisterForMainCameraChange(*this);
    DestroyNow(placed);
    // The rings went with their parent, so the list must not outlast them. It must also start
    // empty for its indices to match the new visibility group.
    Rings.clear();
}

void CoreRingPlacer::OnDestroy() {
    // Game would otherwise go on reporting camera changes to a placer that is gone.
    Game::UnregisterForMainCameraChange(*this);
}

void CoreRingPlacer::WatchMainCamera() {
    cull = placed->Add<VisibilityGroup>();
    cull->camera = Game::MainCamera();
    cull->onChanged.Listen(this, [this](VisibilityGroup::Change change) { StateChangedMethod(change); });
    Game::RegisterForMainCameraChange(*this);
}

void CoreRingPlacer::MainCameraChanged(Ref<Camera> camera) {
    if (cull) {
        cull->camera = camera;
    }
}

void CoreRingPlacer::StateChangedMethod(VisibilityGroup::Change change) {
    if (const Ref<CoreRing> ring = Rings.at(change.index)) {
        // A collected ring must stay hidden when it comes back into view. Hiding also stops the
        // spin and the magnet's pull, as CoreRing's OnFrame goes by this object.
        ring->MainObject->SetActive(change.isVisible && !ring->Collected);
    }
}

Ref<Track> CoreRingPlacer::JoinSegments(std::span<const int> segments) {
    // The first segment is copied whole and serves as the track; the others only add copies of
    // their children to it, in the order given.
    const Ref<Track> joined = Instantiate(Segments.at(segments.front()), placed);
    for (const int segment : segments.subspan(1)) {
        for (Node* child : Segments.at(segment)->GetNode().Children()) {
            Instantiate(child, joined->GetNode());
        }
    }
    return joined;
}

// Rings that are left over are dropped: how many there are is part of what a seed means.
std::vector<int> CoreRingPlacer::DrawGroupSizes(int count) const {
    // Rounds down: 20 rings at an average of 6 make 3 groups, and with no deviation 2 rings are
    // dropped. Fewer rings than the average still make one group, and so does an average of 0,
    // which must not be divided by.
    const int groups = std::max(1, AverageGroupSize != 0 ? count / AverageGroupSize : 0);
    std::vector<int> sizes;
    for (int i = 0; i < groups; ++i) {
        const int drawn = Random::Int(AverageGroupSize - DeviationGroupSize, AverageGroupSize + DeviationGroupSize);
        // The last groups are cut to what is left. A draw of 0 or less gives no group and uses up
        // no rings.
        if (const int size = std::min(drawn, count); size > 0) {
            sizes.push_back(size);
            count -= size;
        }
    }
    return sizes;
}

void CoreRingPlacer::PlaceGroups(Track& ringPath, const Track& driveTrack, std::span<const int> groupSizes) {
    const Vec3 lapStart = driveTrack.GetPathPoint({driveTrack.StartT});
    const Vec3 pastStart = driveTrack.GetPathPoint({driveTrack.StartT}, kClearStartMetres / driveTrack.PathLength);
    // An open path simply begins past the start. A loop is used all the way round, and rings too
    // near the start are skipped one by one below.
    const float from = ringPath.Loop ? 0 : ringPath.EstimatePoint(pastStart).t;
    const float to = ringPath.Loop ? 1 : driveTrack.EndT;
    // From metres to the path's parameter: 3 metres on a path of 600 is 0.005.
    const float spacing = RingOffset / ringPath.PathLength;

    float phase = 0;
    for (size_t group = 0; group < groupSizes.size(); ++group) {
        // Keeps groups off both ends: three of them begin at 1/4, 1/2 and 3/4 of the way.
        const float first = Lerp(from, to, static_cast<float>(group + 1) / static_cast<float>(groupSizes.size() + 1));
        for (int i = 0; i < groupSizes[group]; ++i) {
            const Vec3 position = ringPath.GetPathPoint({first}, spacing * static_cast<float>(i));
            if (ringPath.Loop && glm::distance(position, lapStart) < kClearStartMetres) {
                continue;
            }

            // The draw is made even when gems are off, so that turning them on does not shift the
            // draws that follow.
            const bool isGem = Game::RandomRange(0.0f, 1.0f) < GemChance();
            const Ref<CoreRing> ring = Spawn(isGem ? GemTemplate : CashTemplate, position, phase);
            // This and the push into Rings belong together: an entry in only one of them would
            // make StateChangedMethod switch the wrong rings.
            cull->Add({position, kSeenFromHalfWidths * ring->OwnCollider->WorldBounds().halfSize.x});
            ring->MainObject->SetActive(false);
            Rings.push_back(ring);

            // Each ring is turned a little further than the last, so the spin runs along the row
            // like a wave.
            phase += RingRotationOffset;
            Decorate(position, phase);
        }
    }
}

Ref<CoreRing> CoreRingPlacer::Spawn(Ref<CoreRing> model, Vec3 position, float phase) {
    const Ref<CoreRing> ring = Instantiate(model, placed);
    ring->GetNode().SetPosition(position);
    ring->RotationOffset = phase;
    return ring;
}

void CoreRingPlacer::Decorate(Vec3 center, float phase) {
    // The show is kept in a variable for the whole loop, since the wreaths of a temporary could be
    // gone before the first pass. These coins join neither Rings nor the visibility group, so they
    // are not hidden when out of view.
    for (const CoinShow show = ChosenCoinShow().value_or(CoinShow()); const Wreath& wreath : show.wreaths) {
        for (int i = 0; i < wreath.coins; ++i) {
            // Spaces the coins evenly on a level circle: 4 of them stand at 0, 90, 180 and 270
            // degrees.
            const float degrees = kFullTurnDegrees * static_cast<float>(i) / static_cast<float>(wreath.coins);
            const Vec3 position = center + RotationAbout(-kUp, degrees) * kRight * wreath.radius;
            const Ref<CoreRing> coin = Spawn(CashTemplate, position, wreath.isLoose ? 0 : phase);
            if (wreath.isLoose) {
                SetLoose(coin->GetNode(), phase);
            }
        }
    }
}

}  // namespace vt
