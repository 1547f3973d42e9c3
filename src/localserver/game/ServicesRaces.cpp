#include "localserver/game/Services.h"

namespace vt {
namespace {

constexpr int64_t kSlots = 20;
constexpr int64_t kPairsServed = 10;
constexpr std::string_view kPairVersionPrefix = "fix1_";
/// A client takes a run of this version as an answer, and never races it.
constexpr std::string_view kNoRunVersion = "0.98";

struct RaceKey {
    int64_t league = 0;
    int64_t race = 0;
};

RaceKey ReadRaceKey(Request& request) {
    request.SkipPlatform();
    return {.league = request.Byte(), .race = request.Short()};
}

/// Runs are passed on as they came, so one that breaks off would trouble every player who gets it.
void CheckRun(Request& request) {
    request.Text();      // the driver's id
    request.Skip(5);     // the car, its rank, upgrade and level
    request.Text();      // the plate
    request.WideText();  // the name
    request.Skip(8);     // two times
    request.Text();      // the setup
    request.Block();     // the samples
    request.Block();     // the livery
}

Replies RelayAll(const Request& request, const std::vector<Bytes>& stored) {
    Replies replies;
    for (const Bytes& message : stored) {
        replies.push_back(request.Relay(message));
    }
    return replies;
}

}  // namespace

Replies Services::StoreLeagueRun(Request& request, Database& database) {
    const RaceKey key = ReadRaceKey(request);
    request.Skip(1);  // the side
    const int64_t slot = request.Byte() % kSlots;
    request.Skip(1);  // the replay version slot
    const std::string version = request.Text();
    CheckRun(request);

    database.Run("REPLACE INTO runs VALUES(?, ?, ?, ?, ?)", key.league, key.race, version, slot,
                 ToBytes(request.Whole()));
    return {request.Answer(MessageKind::Ok).Done()};
}

Replies Services::ListLeagueRuns(Request& request, Database& database) {
    const RaceKey key = ReadRaceKey(request);
    const int64_t versionSlot = request.Byte();
    const auto runs =
        database.Column<Bytes>("SELECT message FROM runs WHERE league = ? AND race = ? AND version = ? ORDER BY slot",
                               key.league, key.race, request.Text());
    if (!runs.empty()) {
        return RelayAll(request, runs);
    }

    // Silence would make the client look for another server. The last slot spares any best run that it has.
    Reply none = request.PlatformAnswer(MessageKind::LeagueRun);
    none.Byte(key.league).Short(key.race).Byte(0).Byte(kSlots - 1).Byte(versionSlot).Text(kNoRunVersion);
    return {none.Done()};
}

Replies Services::StoreRacePair(Request& request, Database& database) {
    const RaceKey key = ReadRaceKey(request);
    const std::string version = request.Text();
    request.Skip(1);  // the side
    request.Block();  // the two runs
    request.Block();
    request.Block();  // the steering

    database.Run("INSERT INTO pairs VALUES(?, ?, ?, ?)", key.league, key.race, version, ToBytes(request.Whole()));
    return {request.Answer(MessageKind::Ok).Done()};
}

Replies Services::ListRacePairs(Request& request, Database& database) {
    const RaceKey key = ReadRaceKey(request);
    const std::string version = std::string(kPairVersionPrefix) + request.Text();
    // The protocol has no way to say "none": the client asks again until there is a pair.
    return RelayAll(
        request,
        database.Column<Bytes>(
            "SELECT message FROM pairs WHERE league = ? AND race = ? AND version = ? ORDER BY rowid DESC LIMIT ?",
            key.league, key.race, version, kPairsServed));
}

}  // namespace vt
