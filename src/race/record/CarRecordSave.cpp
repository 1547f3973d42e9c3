/*
 * Keeps runs as one compressed file for each league, race and slot, and hands them to the cloud.
 * WriteFile and ReadFile move one run; ForEachFile walks a race's slots for LoadAllLocal and
 * GetLocalAge and catches what fails in one, so the rest still get their turn. The run's bytes
 * live in data, which isn't among the described fields: InitData fills it from dataString. The
 * livery has a field of its own beside the one in uad, and WriteFile and PostLoad carry it between
 * them.
 */
#include "race/record/CarRecordSave.h"

#include <algorithm>
#include <cmath>

#include "framework/compression/Compression.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiverySetup.h"
#include "online/CloudKit.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Base64.h"
#include "platform/core/text/Strings.h"
#include "platform/storage/Files.h"

namespace vt {

VT_RECORD(CarRecordSave, version, league, race, slot, side, time, recordTime, car, playerName, plate, carLevel, carRank,
          upgrade, dataString, userID, uad, livery);

namespace {

/// Calls `visit` with the path of each stored run of a race. A failure is logged, and the next one has its turn.
void ForEachFile(MetaGame::League league, int32_t race, const std::function<void(const std::string&)>& visit) {
    for (int32_t slot = 0; slot < GamePlayer::ReplaySlots; ++slot) {
        const std::string path = CarRecordSave::GetFilePath(league, race, slot);
        try {
            if (Files::Data().Exists(path)) {
                visit(path);
            }
        } catch (const std::exception& error) {
            Console::Error("Cannot read {}: {}", path, error.what());
        }
    }
}

/// Whether a player can drop back into `league` from the one above.
bool CanBeRacedAgain(MetaGame::League league) {
    const auto next = static_cast<MetaGame::League>(static_cast<int32_t>(league) + 1);
    // The last league has none above it to drop back from.
    if (next >= MetaGame::League::LeagueMAX) {
        return false;
    }
    const std::shared_ptr<LeagueProgressSet> set = Game::leagueProgress->GetSet(next);
    // A negative TrophyLoss in the league above is what lets a player fall back; a league without
    // a set counts as one that takes no trophies.
    return set && set->TrophyLoss < 0;
}

}  // namespace

CarRecordSave::CarRecordSave(MetaGame::League league, int32_t race, int32_t side, int32_t slot, MetaGame::ECard car,
                             std::string playerName, std::string plate, float time, float recordTime,
                             MetaGame::Rank carRank, int32_t upgrade, int32_t carLevel, std::string userID,
                             std::shared_ptr<UserAdditionalData> uad, Bytes data)
    : version(GamePlayer::Version),
      league(league),
      race(race),
      slot(slot),
      side(side),
      time(time),
      recordTime(recordTime),
      car(car),
      playerName(std::move(playerName)),
      plate(std::move(plate)),
      carLevel(carLevel),
      carRank(carRank),
      upgrade(upgrade),
      userID(std::move(userID)),
      uad(std::move(uad)),
      data(std::move(data)) {}

std::shared_ptr<UserAdditionalData> CarRecordSave::ParseUAD(std::string_view json) {
    try {
        // Empty and malformed text both give null, and only the latter is logged.
        return json.empty() ? nullptr : Json::Read<std::shared_ptr<UserAdditionalData>>(json);
    } catch (const MalformedDataError& error) {
        Console::Error("Cannot read a car's setup: {}", error.what());
        return nullptr;
    }
}

void CarRecordSave::Save() {
    WriteFile(GetFilePath(league, race, slot));
}

void CarRecordSave::PushToCloud() const {
    if (!CloudKit::Instance) {
        return;
    }

    // The limit is on data as it stands in memory, and a run of just that size still goes.
    if (std::ssize(data) > GamePlayer::MaxReplaySize) {
        Console::Info("Replay too large for cloud");
        return;
    }
    CloudKit::RegisterCarReplay(*this);
}

void CarRecordSave::InitData() {
    data = FromBase64(dataString);
}

void CarRecordSave::PostLoad() {
    // The run and its setup then share one livery object, so the skin name set here shows through
    // both. If either is null, nothing changes.
    if (uad && livery) {
        uad->livery = livery;
        livery->skin = uad->skin;
    }
}

Bytes CarRecordSave::GetLiveryData() const {
    return uad && uad->livery ? uad->livery->Serialize() : Bytes();
}

std::string CarRecordSave::GetFilePath(MetaGame::League league, int32_t race, int32_t slot) {
    // League 2, race 5, slot 0 gives replay_2_5_0.vavuvadi. GetReplayCount finds files by the
    // replay_ part, so the two must change together.
    return fmt::format("replay_{}_{}_{}.vavuvadi", static_cast<int32_t>(league), race, slot);
}

CarRecordSave::List CarRecordSave::LoadAllLocal(MetaGame::League league, int32_t race) {
    List runs;
    ForEachFile(league, race, [&](const std::string& path) {
        std::shared_ptr<CarRecordSave> run = ReadFile(path);
        // A run from another version, with a car out of range or with a time that isn't finite is
        // passed over, but its file stays. A NaN time would also break the ordering that the sort
        // below relies on.
        if (run->version == GamePlayer::Version && run->HasRealCar() && std::isfinite(run->time)) {
            Console::Info("Has replay {}", path);
            runs.push_back(std::move(run));
        }
    });

    // Equal times keep their slot order.
    std::ranges::stable_sort(runs, {}, &CarRecordSave::time);
    return runs;
}

void CarRecordSave::CleanUp(MetaGame::League league, int32_t race) {
    if (CanBeRacedAgain(league)) {
        return;
    }

    // The first slot holds the best time.
    for (int32_t slot = 1; slot < GamePlayer::ReplaySlots; ++slot) {
        Files::Data().Delete(GetFilePath(league, race, slot));
    }
}

int32_t CarRecordSave::GetReplayCount() {
    return static_cast<int32_t>(std::ranges::count_if(Files::Data().List(), [](const std::string& path) {
        return Contains(path, "replay_") && !Contains(path, kChallengePrefix);
    }));
}

int32_t CarRecordSave::GetLocalAge(MetaGame::League league, int32_t race) {
    int32_t files = 0;
    int32_t oldest = 0;
    ForEachFile(league, race, [&](const std::string& path) {
        const TimeSpan age = WallClock::UtcNow() - Files::Data().LastWriteTimeUtc(path);
        oldest = std::max(oldest, TruncateToInt(age.TotalSeconds()));
        ++files;
    });
    // Files that LoadAllLocal would pass over count too, as only their dates are looked at. With a
    // minimum of 3, three files still give the largest int, and four give the age of the oldest in
    // seconds.
    return files > Game::CloudRacePreloadMinCount ? oldest : std::numeric_limits<int32_t>::max();
}

std::shared_ptr<CarRecordSave> CarRecordSave::ReadFile(const std::string& path) {
    const auto run = Json::Read<std::shared_ptr<CarRecordSave>>(LHelp::GetCompressedOrNormalString(path));
    // The file of an unpainted car holds a blank livery, which would wipe the skin's own paint off.
    if (run->livery && run->livery->layers.empty()) {
        run->livery = nullptr;
    }
    return run;
}

void CarRecordSave::WriteFile(const std::string& path) {
    // Puts the livery in the field from which PostLoad takes it.
    if (uad && uad->livery) {
        livery = uad->livery;
    }

    try {
        Files::Data().Write(path, Compression::Compress(ToStringChallenge()));
    } catch (const std::exception& error) {
        // The caller learns of a failed write only through this log.
        Console::Error("Cannot write {}: {}", path, error.what());
    }
}

bool CarRecordSave::HasRealCar() const {
    // ECard() is the value 0, so negative numbers are turned away as well as COMINGSOON and up.
    return car >= MetaGame::ECard() && car < MetaGame::ECard::COMINGSOON;
}

}  // namespace vt
