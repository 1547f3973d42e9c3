/*
 * Picks a stored run of a league race for the player to compete with, and lists the stored runs as
 * rows of results. LoadLocal draws a place near the wanted strength, decodes that run, and hands
 * it out once its start, and its course if a road is given, fit the track. The chosen run also
 * carries a summary of its rivals, in the form that RunUpload takes as its hint for a slot.
 * LoadLocal needs a player profile to compare names and accounts with.
 */
#include <algorithm>
#include <set>

#include "framework/localization/Localization.h"
#include "framework/settings/LeagueProgress.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/log/Console.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "race/record/CarRecord.h"
#include "race/record/CarRecordSave.h"
#include "race/record/RecentResultData.h"
#include "race/track/Track.h"

namespace vt {
namespace {

/// Places in a list of runs, fastest first. `end` is not included, and either may lie outside the list.
struct Window {
    int32_t begin = 0;
    int32_t end = 0;
};

// For 20 runs, a target of 0.5 and a width of 0.2 this gives begin 8 and end 13, thus places 8 to
// 12. A target of 0 gives -2 to 2, which the caller clamps, so that the fastest run stands for
// three of the five draws. The added 1 leaves one place even at no width.
Window WindowAround(float targetOpponent, int32_t runCount) {
    const float halfWidth = Game::leagueProgress->TargetOpponentWidth.Evaluate(targetOpponent) * 0.5f;
    const auto count = static_cast<float>(runCount);
    const int32_t begin = RoundToInt((targetOpponent - halfWidth) * count);
    return {begin, std::max(begin, RoundToInt((targetOpponent + halfWidth) * count) + 1)};
}

bool IsOwnAccount(const CarRecordSave& run) {
    // Without the first test, a run with no account would pass for the player's own whenever the
    // player has none either.
    return !run.userID.empty() && run.userID == Game::gamePlayer->CloudKitID;
}

CarRecordSave::CarRecordUploadInfo UploadInfoOf(const CarRecordSave::List& runs, int32_t storedCount) {
    // The list must not be empty. It is sorted, so its front holds the best time and the first
    // match is the player's fastest run.
    const auto own = std::ranges::find_if(runs, [](const auto& run) { return IsOwnAccount(*run); });
    return {.bestTime = runs.front()->time,
            .fullSlots = storedCount,
            .bestTimeVersion = runs.front()->version,
            .preferredUploadSlot = own == runs.end() ? -1 : (*own)->slot};
}

/// Nobody should see their own name on both sides of the versus screen, unless it is the one that everybody starts
/// with.
void RenameIfIdentical(CarRecordSave& run) {
    const std::string& ownName = Game::gamePlayer->Name;
    const bool isNamesake =
        run.playerName == ownName && ownName != Game::localization->Get(Localization::EKey::DEFAULTPLAYERNAME);
    // The player's own run is renamed even under the default name, or under a name the player no
    // longer uses.
    if (isNamesake || IsOwnAccount(run)) {
        run.playerName = Game::localization->Get(Localization::EKey::IDENTICALPLAYERNAME);
    }
}

/// Decodes the whole run now, because a failure in the race would come after its energy is spent.
bool TryToPrepare(CarRecordSave& run) {
    try {
        run.PostLoad();
        run.InitData();
        // Thrown into the handler below, so that an unplayable run is logged and dropped just like
        // an undecodable one.
        if (!CarRecord(run.data).IsPlayable()) {
            throw MalformedDataError("It cannot be played back");
        }
        return true;
    } catch (const MalformedDataError& error) {
        Console::Error("Dropped the run in slot {}: {}", run.slot, error.what());
        return false;
    }
}

/// A run that starts elsewhere was driven on another track.
bool StartsNear(const CarRecordSave& run, Vec3 expected) {
    const Vec3 start = CarRecord::ReadFistPositionFrom(run.data);
    if (glm::distance(start, expected) <= Game::ReplayVerifyDistance) {
        return true;
    }

    Console::Error("Replay starting point verification failed! ({}, {}, {}) ({}, {}, {})", start.x, start.y, start.z,
                   expected.x, expected.y, expected.z);
    return false;
}

/// Roads of different zones may start at much the same place, but they soon part. TryToPrepare has found the run
/// whole, so it decodes here without fail.
bool KeepsTo(const CarRecordSave& run, Track& road) {
    constexpr size_t kCheckedPlaces = 32;
    const std::vector<Vec3> places = CarRecord(run.data).pos;
    // Estimates share this state with the race, so it is put back at the end; the loop therefore
    // stops through its flag and does not return early.
    const ZPathPoint raced = road.lastEstimation;

    bool keeps = true;
    for (size_t place = 0; place < kCheckedPlaces && keeps; ++place) {
        // Spreads the checks evenly, first and last sample included: 311 samples give the indices
        // 0, 10, 20 up to 310. A run with fewer than 32 samples has some of them checked twice.
        const Vec3 position = places[place * (places.size() - 1) / (kCheckedPlaces - 1)];
        const Vec3 nearest = road.GetPathPoint(road.EstimatePoint(position));
        if (glm::distance(position, nearest) > Game::ReplayVerifyDistance) {
            Console::Error("The run in slot {} leaves the road at ({}, {}, {})", run.slot, position.x, position.y,
                           position.z);
            keeps = false;
        }
    }
    road.lastEstimation = raced;
    return keeps;
}

}  // namespace

std::shared_ptr<CarRecordSave> CarRecordSave::LoadLocal(MetaGame::League league, int32_t race, float targetOpponent,
                                                        Vec3 verifyStartPosition, bool underpowered, Track* road) {
    List runs = LoadAllLocal(league, race);
    const auto storedCount = static_cast<int32_t>(runs.size());
    const Window window = WindowAround(targetOpponent, storedCount);

    for (int32_t attempt = 0; attempt < storedCount && !runs.empty(); ++attempt) {
        const auto last = static_cast<int32_t>(runs.size()) - 1;
        const int32_t place = underpowered ? attempt : std::clamp(Random::Int(window.begin, window.end), 0, last);
        if (place > last) {
            continue;
        }

        const std::shared_ptr<CarRecordSave> candidate = runs[place];
        // A damaged run leaves the list, so it is neither drawn again nor counted in the best
        // time. The checks of its position need the data decoded here.
        if (!TryToPrepare(*candidate)) {
            runs.erase(runs.begin() + place);
        } else if (StartsNear(*candidate, verifyStartPosition) && (road == nullptr || KeepsTo(*candidate, *road))) {
            candidate->uploadInfo = UploadInfoOf(runs, storedCount);
            RenameIfIdentical(*candidate);
            return candidate;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<RecentResultData>> CarRecordSave::GetRecentResults(MetaGame::League league, int32_t race) {
    std::vector<std::shared_ptr<RecentResultData>> rows;
    // The tutorial is won before there is a profile.
    if (!Game::gamePlayer) {
        return rows;
    }

    std::set<std::string> listedNames{Game::gamePlayer->Name};

    // The runs come fastest first, so the first one to claim a name is that driver's best, and
    // later ones are passed over.
    for (const std::shared_ptr<CarRecordSave>& run : LoadAllLocal(league, race)) {
        if (!listedNames.insert(run->playerName).second || IsOwnAccount(*run)) {
            continue;
        }

        // The row shares the livery and the run, but the samples stay undecoded: InitData has to
        // run before the record can be played.
        run->PostLoad();
        rows.push_back(std::make_shared<RecentResultData>(RecentResultData{
            .Id = static_cast<int32_t>(rows.size()) + 1,
            .Name = run->playerName,
            .Plate = run->plate,
            .car = run->car,
            .uad = run->uad,
            .carLevel = run->carLevel,
            .carRank = run->carRank,
            .upgrade = run->upgrade,
            .Time = run->time,
            .refRecord = run,
        }));
    }
    return rows;
}

}  // namespace vt
