// Where on a track a race starts and ends.
#include <algorithm>

#include "events/StakeData.h"
#include "events/VeloRankWeekConfig.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Rotation.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/math/Vector.h"
#include "platform/core/random/Random.h"
#include "platform/physics/Physics.h"
#include "progress/DailyStarsConfig.h"
#include "race/RaceEndTrigger.h"
#include "race/ZoneRace.h"
#include "race/track/Track.h"
#include "race/track/TrackWaypoint.h"
#include "race/track/ZoneTrackProps.h"
#include "race/track/landscape/Landscape.h"
#include "race/track/scenery/WaypointSetGroupHider.h"

namespace vt {
namespace {

constexpr float kDefaultShortestRaceMetres = 800;
constexpr float kDefaultLongestRaceMetres = 2000;

constexpr float kInvalidStartSections = 0.6f;
constexpr int kSplitAreaPasses = 10;  // leaving one area may mean entering the next
constexpr float kDirectionProbeT = 0.001f;
constexpr float kStartSearchStepT = 0.0001f;
constexpr float kStartLookMetres = 5;
constexpr float kStartLookStepMetres = 0.5f;

constexpr float kGroundProbeHeightMetres = 4;
constexpr float kGroundProbeMetres = 100;
constexpr float kGateLiftMetres = 0.1f;

/// A race's length and the limits that it was drawn from, as shares of the track.
struct RaceShare {
    // The shares may exceed 1 when the track is shorter than the race that is asked for.
    float least = 0;
    float most = 0;
    float chosen = 0;
};

// A replay with a stake is measured by the stake's league, and otherwise the player's own counts.
// It reads the player without a check, so DrawRaceShare returns before this when there is none.
std::shared_ptr<LeagueProgressSet> RacedLeague() {
    const auto stake = LoadingUI::ContextAs<std::shared_ptr<StakeData>>();
    const bool isStake = LoadingUI::Mode == GameMode::RACEREPLAY && stake;
    return Game::leagueProgress->GetSet(isStake ? stake->League : Game::gamePlayer->League());
}

std::optional<float> DailyRaceMetres() {
    for (const auto& goal : Game::settings().DailyStarsConfig->DailyStarsGoalSettings) {
        // The first goal for the zone decides; without one the caller falls back to the standard
        // lengths.
        if (goal->Zone == LoadingUI::CurrentZone) {
            return goal->RaceLength;
        }
    }
    return std::nullopt;
}

RaceShare DrawRaceShare(float trackMetres) {
    const GameSettings& settings = Game::settings();
    // Drawn before the mode is looked at, so this draw is spent even where the length turns out to
    // be fixed.
    const float place = Clamp01(settings.NormalizedRaceLengthDistribution.Evaluate(Random::Fraction()));
    const auto between = [&](float shortest, float longest) {
        const float least = shortest / trackMetres;
        const float most = longest / trackMetres;
        return RaceShare{least, most, Lerp(least, most, place)};
    };
    // On a track of 2000 metres the limits are 0.4 and 1, and a place of 0.5 chooses 0.7.
    const RaceShare standard = between(kDefaultShortestRaceMetres, kDefaultLongestRaceMetres);
    if (!Game::gamePlayer) {
        return standard;
    }

    if (LoadingUI::Mode == GameMode::NORMAL || LoadingUI::Mode == GameMode::RACEREPLAY) {
        const auto league = RacedLeague();
        return league ? between(static_cast<float>(league->MinRaceLength), static_cast<float>(league->MaxRaceLength))
                      : standard;
    }
    if (LoadingUI::Mode == GameMode::DAILYCHALLENGE) {
        const std::optional<float> metres = DailyRaceMetres();
        // Equal limits give that exact length whatever the place.
        return metres ? between(*metres, *metres) : standard;
    }
    if (const float metres = LoadingUI::ContextAs<VeloRankRaceConfig>().Length;
        LoadingUI::Mode == GameMode::VELORANK && metres > 0) {
        return between(metres, metres);
    }

    RaceShare challenge = between(settings.ChallengeMinTrackLength, settings.ChallengeMaxTrackLength);
    // Takes a second draw, spread evenly between the limits, in place of the one shaped by the
    // distribution. No other case draws twice, so adding or moving a draw here shifts those that
    // follow.
    challenge.chosen = Random::Float(challenge.least, challenge.most);
    return challenge;
}

/// Sets a gate onto the ground below it, and gives the ground's normal.
std::optional<Vec3> StandOnGround(Node& gate) {
    // Starting 4 metres up also finds ground that lies a little above the gate; the ray ends 96
    // metres below it. Without a hit the gate is not moved.
    const auto ground = Physics::CastRay(gate.Position() + kUp * kGroundProbeHeightMetres, -kUp, kGroundProbeMetres,
                                         LayerMask::Of(Layers::Named("Ground")));
    if (!ground) {
        return std::nullopt;
    }
    gate.SetPosition(ground->point + ground->normal * kGateLiftMetres);
    return ground->normal;
}

}  // namespace

void Track::Generate(Ref<ZoneRace> race, std::optional<float> startT, std::optional<float> endT) {
    GetNode().SetActive(true);
    LoadWaypoints();
    BuildPaths();
    // The paths have been built from the waypoints by now.
    for (const Ref<TrackWaypoint>& waypoint : waypoints) {
        waypoint->SetEnabled(false);
    }

    // Runs even when both ends are given, which keeps the number of draws here independent of
    // endT.
    const RaceShare share = DrawRaceShare(PathLength);
    if (!startT) {
        // Either way costs one draw. The upper limit leaves room for the chosen length: a share of
        // 0.3 lets the start fall between 0 and 0.7.
        startT = Loop ? Random::Fraction() : CorrectedRandom(0, 1 - share.chosen, share.least, share.most);
    }
    if (Loop) {
        StartLoopAt(*startT);
    }
    // A loop has been turned so that its start lies at 0, and a lap covers the whole path; a given
    // end is not used.
    StartT = Loop ? 0 : *startT;
    EndT = Loop ? 1 : endT.value_or(*startT + share.chosen);

    if (race) {
        PlaceProps(*race->Props);
    }
}

float Track::CorrectedRandom(float min, float max, float minDist, float maxDist) {
    float draw = Random::Fraction();
    // With limits of 0.2 and 0.4 the edge is 0.3. A draw of 0.2 then becomes 0.1, 0.9 becomes
    // 0.95, and 0.5 stays as it is.
    const float edge = (minDist + maxDist) / 2;
    if (draw < edge) {
        draw /= 2;
    } else if (draw > 1 - edge) {
        draw = (draw + 1) / 2;
    }
    return min + (max - min) * draw;
}

void Track::PlaceProps(ZoneTrackProps& props) {
    float start = StartT;
    float end = EndT;
    const std::vector<Vec2> areas = SplitAreas();
    for (int pass = 0; pass < kSplitAreaPasses; ++pass) {
        for (const Vec2& area : areas) {
            // The start moves back and the end moves on, so leaving an area can lengthen a race
            // but not shorten it. With an area from 0.3 to 0.4, a start at 0.35 goes to 0.3 and an
            // end at 0.38 to 0.4. A gate on the border counts as outside, or it would be moved
            // again.
            start = area.x < start && start < area.y ? area.x : start;
            end = area.x < end && end < area.y ? area.y : end;
        }
    }

    if (LimitCameraAngleAtStart && LoadingUI::Mode != GameMode::DAILYCHALLENGE) {
        // The search also keeps the start from falling below 0.
        start = BackToStraightStart(start);
    } else {
        start = std::max(start, 0.0f);
        end = std::min(end, 1.0f);
    }

    // StartT and EndT keep the drawn values; the moved ones are stored apart, before the landscape
    // is handed this track.
    FinalStartEnd = {start, end};

    if (landscape) {
        landscape->BuildAround(*this);
    }
    // Has to come before PlaceEnd, which copies the start gate on a loop.
    PlaceStart(props, start);
    PlaceEnd(props, end);
    Multiton<WaypointSetGroupHider>::DoIfNotNull([this](WaypointSetGroupHider& hider) { hider.ShowFor(*this); });
}

std::vector<Vec2> Track::SplitAreas() const {
    const std::vector<Route> routes = Routes();
    const Route& main = routes.front();
    const float sections = static_cast<float>(main.size() - 1);
    // A waypoint that is not on the main path counts as index 0. A branch that ends without a join
    // thus gets an area whose end is not beyond its beginning, and no gate is ever inside it.
    const auto indexOf = [&](Ref<TrackWaypoint> waypoint) {
        const auto found = std::ranges::find(main, waypoint);
        return found == main.end() ? 0 : static_cast<float>(found - main.begin());
    };

    std::vector<Vec2> areas;
    for (const Ref<TrackWaypoint>& waypoint : main) {
        if (waypoint->InvalidStartingPoint) {
            // With 11 waypoints there are 10 sections, so an invalid waypoint at index 4 bars 0.34
            // to 0.46.
            areas.push_back((indexOf(waypoint) + Vec2(-kInvalidStartSections, kInvalidStartSections)) / sections);
        }
    }
    for (const Route& branch : std::span(routes).subspan(1)) {
        // A branch from waypoint 2 to waypoint 5 of those 11 bars 0.2 to 0.5.
        areas.push_back(Vec2(indexOf(branch.front()), indexOf(branch.back())) / sections);
    }

    // The road's path and the camera's each bring their own copy of every area, and a chain of overlapping areas is
    // followed that much further within the passes. Stored runs depend on where the gates stand.
    const size_t fromOnePath = areas.size();
    for (size_t i = 0; i < fromOnePath; ++i) {
        areas.push_back(areas[i]);
    }
    return areas;
}

// Steps back from the start until the road, seen from above, points closer to +z than the largest
// camera angle. If no such place is found, the race starts at the very beginning.
float Track::BackToStraightStart(float start) const {
    for (; start > 0; start -= kStartSearchStepT) {
        const Vec3 way = Normalized(GetPathPoint({start}, kDirectionProbeT) - GetPathPoint({start}));
        if (Angle(Vec3(way.x, 0, way.z), kForward) < Game::settings().maxEndCameraAngle) {
            return start;
        }
    }
    return 0;
}

void Track::PlaceStart(ZoneTrackProps& props, float start) const {
    for (const Ref<Node>& boost : props.StartingBoosts) {
        boost->SetActive(StartingBoost);
    }

    const Vec3 line = GetPathPoint({start});
    // Metres become a share of the path through PathLength, so the distance is approximate where
    // the curve does not run evenly.
    const auto wayAhead = [&](float metres) { return GetPathPoint({start}, metres / PathLength) - line; };
    Vec3 way = wayAhead(kStartLookMetres);
    props.NonFixedRot = RotationFacing(way);

    int looks = 1;
    // With a look distance of 7 this adds 5.5, 6 and 6.5 to the first look, so four ways are
    // averaged. With 5 or less the first look stands alone.
    for (float metres = kStartLookMetres + kStartLookStepMetres; metres < StartDirLookDistance;
         metres += kStartLookStepMetres) {
        way += wayAhead(metres);
        ++looks;
    }
    way /= static_cast<float>(looks);
    props.FixedFrontPoint = line + way;

    Node& gate = *props.TrackStart;
    gate.SetPosition(line);
    // The gate turns from the near direction towards the mean one, but by no more than the allowed
    // correction.
    gate.SetRotation(TurnTowards(props.NonFixedRot, RotationFacing(way), MaxStartDirCorrectionAngle));
    if (const auto up = HasStrongCameraRotation ? StandOnGround(gate) : std::nullopt) {
        // Standing on the ground has moved the gate, so its direction to the front point is taken
        // again from the new place.
        gate.SetRotation(RotationFacing(props.FixedFrontPoint - gate.Position(), *up));
    }
}

void Track::PlaceEnd(ZoneTrackProps& props, float end) const {
    Node& gate = *props.TrackEnd;
    const RaceEndTrigger& trigger = *props.TrackEndTrigger;
    if (Loop) {
        // A loop ends where it starts, so the start gate has to be in its final place by now.
        gate.SetPosition(props.TrackStart->Position());
        gate.SetRotation(props.TrackStart->Rotation());
        trigger.EndLine->SetActive(false);
        SetActiveIfNeeded(trigger.FinishLineAnim, false);
        for (const Ref<Node>& hidden : trigger.LoopHiddenObjects) {
            hidden->SetActive(false);
        }
    } else {
        trigger.LoopCounter->SetActive(false);
        // Looks backwards because nothing lies ahead at the end of the path, where both points
        // would be the same and give no direction.
        const Vec3 way = GetPathPoint({end}) - GetPathPoint({end}, -kDirectionProbeT);
        gate.SetPosition(GetPathPoint({end}));
        gate.SetRotation(RotationFacing(way));
        if (const auto up = HasStrongCameraRotation ? StandOnGround(gate) : std::nullopt) {
            gate.SetRotation(RotationFacing(way, *up));
        }
    }

    // A free ride ends wherever the driver stops, so its gate stands upright but still faces along the road.
    if (OpenRide) {
        // Turning the gate's up onto the world's takes out the tilt from slope or ground and
        // leaves the heading.
        gate.SetRotation(RotationBetween(gate.Up(), kUp) * gate.Rotation());
    } else {
        trigger.GetNode().SetLocalScale(EndTriggerScale);
    }
}

}  // namespace vt
