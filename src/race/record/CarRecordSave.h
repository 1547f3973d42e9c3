#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "platform/core/codec/Bytes.h"
#include "platform/core/math/Types.h"

namespace vt {

struct LiverySetup;
class Track;
struct RecentResultData;
struct UserAdditionalData;

/// A recorded run, with all that it takes to show its driver and rebuild the car; and the store of such runs, which
/// keeps up to twenty of other players' for each league race. Paths are names within the data folder.
struct CarRecordSave {
    using List = std::vector<std::shared_ptr<CarRecordSave>>;

    /// What the stored runs of a race say about where the player's own should go.
    struct CarRecordUploadInfo {
        float bestTime = std::numeric_limits<float>::max();
        int32_t fullSlots = 0;
        std::string bestTimeVersion;
        int32_t preferredUploadSlot = -1;  ///< that of a run of the player's own; -1 for none
    };

    std::string version;
    MetaGame::League league{};
    int32_t race = 0;
    int32_t slot = 0;
    int32_t side = 0;      ///< of the start, 0 or 1
    float time = 0;        ///< seconds from start to finish
    float recordTime = 0;  ///< seconds that the samples cover
    MetaGame::ECard car{};
    std::string playerName;
    std::string plate;
    int32_t carLevel = 0;
    MetaGame::Rank carRank{};
    int32_t upgrade = 0;
    std::string dataString;  ///< `data` as the file holds it
    std::string userID;
    std::shared_ptr<UserAdditionalData> uad;
    std::shared_ptr<LiverySetup> livery;  ///< that of `uad`, as the file holds it

    // Not stored.
    Bytes data;          ///< an encoded CarRecord
    Bytes controlsData;  ///< of a race pair
    CarRecordUploadInfo uploadInfo;

    CarRecordSave() = default;
    CarRecordSave(MetaGame::League league, int32_t race, int32_t side, int32_t slot, MetaGame::ECard car,
                  std::string playerName, std::string plate, float time, float recordTime, MetaGame::Rank carRank,
                  int32_t upgrade, int32_t carLevel, std::string userID, std::shared_ptr<UserAdditionalData> uad,
                  Bytes data);
    /// For a setup that came as JSON. None for an empty text, and, with an error logged, for a damaged one.
    static std::shared_ptr<UserAdditionalData> ParseUAD(std::string_view json);

    /// Replaces the file of its league, race and slot. A failure is only logged.
    void Save();
    void PushToCloud() const;
    /// Fills `data` from `dataString`.
    void InitData();
    /// Hangs the livery on `uad` again.
    void PostLoad();
    Bytes GetLiveryData() const;

    // League races.

    static std::string GetFilePath(MetaGame::League league, int32_t race, int32_t slot);
    /// Fastest first, without their `data`.
    static List LoadAllLocal(MetaGame::League league, int32_t race);
    /// A playable run that starts near `verifyStartPosition` and, when a road is given, keeps to it; or none. A
    /// `targetOpponent` of 0 asks for the fastest and 1 for the slowest; an `underpowered` player gets the fastest,
    /// whatever the target.
    static std::shared_ptr<CarRecordSave> LoadLocal(MetaGame::League league, int32_t race, float targetOpponent,
                                                    Vec3 verifyStartPosition, bool underpowered, Track* road = nullptr);
    /// The best run of every other player, fastest first.
    static std::vector<std::shared_ptr<RecentResultData>> GetRecentResults(MetaGame::League league, int32_t race);
    /// Deletes all but the best run of a race that the player has left behind.
    static void CleanUp(MetaGame::League league, int32_t race);
    static int32_t GetReplayCount();
    /// Seconds since the oldest file was written; the largest number while there are too few.
    static int32_t GetLocalAge(MetaGame::League league, int32_t race);

    // Challenges (CarRecordSaveChallenges.cpp).

    static std::string GetFilePathChallenge(std::string_view id, int32_t side, int32_t slot);
    std::string ToStringChallenge();
    void SaveLocalChallenge(std::string_view id);
    static std::shared_ptr<CarRecordSave> LoadLocalChallenge(std::string_view id, int32_t side, int32_t slot);
    static List LoadLocalDeadlineChallenge(std::string_view id);
    static void CleanUpOld();
    static void CleanUpDeadline();
    static void CleanUpMapChallenge(std::string_view id);

private:
    static constexpr std::string_view kChallengePrefix = "challengereplay_";

    static std::shared_ptr<CarRecordSave> ReadFile(const std::string& path);
    /// Ready to play; none when its car is unknown.
    static std::shared_ptr<CarRecordSave> ReadChallengeFile(const std::string& path);
    void WriteFile(const std::string& path);
    bool HasRealCar() const;
};

}  // namespace vt
