// Laying the road. Stored runs depend on every draw made here and on their order, even where a value is not used.

#include <algorithm>
#include <ranges>

#include "events/BEStageData.h"
#include "events/BigEventConfig.h"
#include "framework/settings/LeagueProgress.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/RaceCollection.h"
#include "platform/core/log/Console.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Enum.h"
#include "race/LeagueRace.h"
#include "race/RaceEndTrigger.h"
#include "race/ZoneRace.h"
#include "race/ZoneRacePool.h"
#include "race/screens/CoreCarSelectionUI.h"
#include "race/setup/SegmentChain.h"
#include "race/track/Track.h"
#include "race/track/ZoneTrackProps.h"
#include "race/track/pickups/CoreRingPlacer.h"
#include "rendering/SkyboxSetter.h"
#include "rendering/TrackLighting.h"

namespace vt {
namespace {

constexpr int32_t kLeagueSeed = 5381;
constexpr float kMetresPerKilometre = 1000;

bool MayDropGems(GamePlayer& player) {
    return player.League() >= MetaGame::League::League3 && Game::AdDoubleUpRewards &&
           GamePlayer::Now() > DateTime::FromBinary(player.NextHCDrops) &&
           LoadingUI::CurrentZone != MetaGame::Zone::Zone3;
}

void UseDefinition(const RaceDefinition& definition) {
    const std::string road = definition.alternative ? definition.alternative->GetNode().Name()
                                                    : fmt::format(" Segment count {}", definition.segments.size());
    Console::Info("Using Zone Race Pool:{} {} {}", road, definition.start, definition.end);

    if (definition.lighting) {
        Singleton<TrackLighting>::DoIfNotNull(
            [&](TrackLighting& lighting) { lighting.SetAlternative(definition.lighting); });
    }
}

}  // namespace

// Seeds the global generator in one of three ways: by the clock without a profile, by
// TrackGenerationSeed outside league races, and by a fixed seed plus the race's ID within the
// league. LayRoad and LayOutTraffic both call it, so with a profile both start from the same
// point.
void ZoneRace::InitRandom() {
    if (!Game::gamePlayer) {
        Random::Seed(static_cast<int32_t>(Game::CorrectedNow().ToBinary()));
        return;
    }

    const auto race = LeagueRace::Current();
    if (!race) {
        Random::Seed(LoadingUI::TrackGenerationSeed);
        return;
    }

    // All league races share one sequence, and each enters it at its own place.
    Random::Seed(kLeagueSeed);
    int32_t discarded = 0;
    // A race with ID 3 throws three draws away, so its road begins with the fourth. The sum serves
    // the log, and WrappingAdd keeps it from overflowing a signed integer.
    for (int32_t left = Game::leagueProgress->GetRaceID(race->league, race->race); left > 0; --left) {
        discarded = WrappingAdd(discarded, Random::Int(0, kLeagueSeed));
    }
    Console::Info("Track random init {}-{} = {}", EnumName(Game::gamePlayer->League()), Game::gamePlayer->Race(),
                  discarded);
}

// The league and race numbers come first, because FindDefinition can read them while the road is
// laid. The minimap comes last, since LayRoad sets CurrentTrack at its very end.
void ZoneRace::GenerateTrack() {
    TakeRaceNumber();
    LayRoad();
    Singleton<CoreCarSelectionUI>::DoIfNotNull([](CoreCarSelectionUI& selection) { selection.RenderMinimap(); });
}

void ZoneRace::TakeRaceNumber() {
    const auto race = LeagueRace::Current();
    leagueNumber = race ? race->league : MetaGame::League::League1;
    raceNumber = race ? race->race : -1;

    if (race && !ReplayedStake() && MayDropGems(*Game::gamePlayer)) {
        Game::gamePlayer->RaceCollection->HCDrops = true;
    }
}

// Picks, generates and equips the road. The index is drawn first, then any segments, and the laps
// after Generate, so a draw inserted among them would shift those that follow.
void ZoneRace::LayRoad() {
    const RandomScope undisturbed;
    InitRandom();

    int32_t trackIndex = Random::Int(0, static_cast<int32_t>(Tracks.size()));
    const std::shared_ptr<RaceDefinition> definition = FindDefinition();
    if (definition) {
        UseDefinition(*definition);
        // A road listed twice is raced under its last index, which the rings are laid for.
        if (const auto named = std::ranges::find(Tracks | std::views::reverse, definition->alternative);
            named != Tracks.rend()) {
            // In a list A, B, A, C the reversed search meets A three places before rend(), which
            // gives index 2. Without a match the drawn index stands.
            trackIndex = static_cast<int32_t>(Tracks.rend() - named) - 1;
        }
    }

    std::vector<int32_t> segmentIndices;
    Ref<Track> track;
    if (Tracks.empty()) {
        // No whole road applies here; the segment indices go to the ring placer beside this -1.
        trackIndex = -1;
        segmentIndices =
            definition ? SegmentChain::Follow(Segments, definition->segments) : SegmentChain::Draw(Segments);
        track = BuildFromSegments(segmentIndices);
    } else {
        track = ChooseAlternative(trackIndex);
    }

    track->LoadWaypoints();
    if (definition) {
        track->Generate(this, definition->start, definition->end);
    } else {
        track->Generate(this);
    }

    // The upper bound is exclusive: 2 to 3 laps are drawn as Int(2, 4).
    const int32_t drawnLaps = Random::Int(track->LapsMin, track->LapsMax + 1);
    const int32_t laps = definition ? definition->lapCount : drawnLaps;
    if (RingPlacer && (LoadingUI::HasOpponent() || !Game::gamePlayer)) {
        RingPlacer->Generate(trackIndex, *track, RingCount(*track, laps), segmentIndices);
    }
    if (track->Loop) {
        LapCount = laps;
        Props->TrackEndTrigger->SetLapCount(laps);
    }
    CurrentTrack = track;
}

// Finds the prepared description of the road, or null when it is to be drawn. A deadline race with
// a stage names a whole road by index, which is clamped, so 5 among three roads means the last
// one. Otherwise the pool is asked, and a missing pool or one of the two challenge modes yields
// null.
std::shared_ptr<RaceDefinition> ZoneRace::FindDefinition() const {
    const GameMode mode = LoadingUI::Mode;
    if (const auto stage = LoadingUI::ContextAs<std::shared_ptr<BEStageData>>(); stage && mode == GameMode::DEADLINE) {
        auto wholeRoad = std::make_shared<RaceDefinition>();
        wholeRoad->alternative =
            Tracks.at(Clamp(stage->ReferenceStage->WayPointSetIdx, 0, static_cast<int32_t>(Tracks.size()) - 1));
        return wholeRoad;
    }

    const Ref<ZoneRacePool> pool = GetNode().Get<ZoneRacePool>();
    if (!pool || mode == GameMode::VSCHALLENGE || mode == GameMode::DAILYCHALLENGE) {
        return nullptr;
    }

    // A replayed stake is looked up by its own league and race number, and a replay uses the
    // normal mode's definitions.
    const int32_t id = ReplayedStake() ? GamePlayer::GetCurrentModeRaceID(leagueNumber, raceNumber)
                                       : GamePlayer::GetCurrentModeRaceID();
    return pool->GetDefinition(mode == GameMode::RACEREPLAY ? GameMode::NORMAL : mode, id);
}

Ref<Track> ZoneRace::ChooseAlternative(int32_t index) const {
    const Ref<Track> chosen = Tracks.at(index);
    for (const Ref<Track>& track : Tracks) {
        if (track != chosen) {
            track->GetNode().SetActive(false);
        }
    }
    return chosen;
}

// Keeps one joined road at a time: the one from the previous call is destroyed before a new one is
// built.
Ref<Track> ZoneRace::BuildFromSegments(std::span<const int32_t> chain) {
    if (LastSegmentTrack) {
        DestroyNow(LastSegmentTrack->GetNode());
    }
    LastSegmentTrack = SegmentChain::Join(Segments, chain);
    return LastSegmentTrack;
}

int32_t ZoneRace::RingCount(const Track& track, int32_t laps) const {
    if (!Game::gamePlayer) {
        return DebugRingCount;
    }

    const auto perKilometre =
        static_cast<float>(Game::leagueProgress->GetSet(Game::gamePlayer->League())->CollectiblesPerKM);
    // 2500 metres at 4 per kilometre give 10 rings; a loop of 3 laps makes it 30. Rounding comes
    // before the laps, so the total is a whole multiple of one lap's rings, and 0 laps count as
    // one.
    return RoundToInt(track.PathLength / kMetresPerKilometre * perKilometre) * (track.Loop ? std::max(1, laps) : 1);
}

}  // namespace vt
