/*
 * Keeps challenge runs as files in the data folder, named by challenge id, side and slot, and
 * finds, loads and deletes them by parts of those names. Both loaders go through
 * ReadChallengeFile, so the runs they return have their livery attached and their data decoded.
 * The clean-ups and the deadline loader scan the listing of the folder, because the names serve as
 * the index.
 */
#include <cmath>

#include "platform/core/date/WallClock.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/text/Base64.h"
#include "platform/core/text/Strings.h"
#include "platform/storage/Files.h"
#include "race/record/CarRecordSave.h"

namespace vt {
namespace {

constexpr int kChallengeKeptDays = 30;
constexpr int kDeadlineKeptDays = 2;

std::vector<std::string> FilesNamed(std::string_view part) {
    // The listing is a copy, so callers may delete files while they loop over it.
    std::vector<std::string> paths = Files::Data().List();
    std::erase_if(paths, [part](const std::string& path) { return !Contains(path, part); });
    return paths;
}

/// A file from the future was written under a wrong clock, and goes too.
void DeleteOlderThan(int days, std::string_view part) {
    for (const std::string& path : FilesNamed(part)) {
        const TimeSpan age = WallClock::UtcNow() - Files::Data().LastWriteTimeUtc(path);
        // Whole days count: at a limit of 30, a file of 30.9 days truncates to 30 and stays, and
        // one of 31 days goes.
        if (std::trunc(std::abs(age.TotalDays())) > days) {
            Files::Data().Delete(path);
        }
    }
}

}  // namespace

std::string CarRecordSave::GetFilePathChallenge(std::string_view id, int32_t side, int32_t slot) {
    return fmt::format("{}{}_{}_{}.vavuvadi", kChallengePrefix, id, side, slot);
}

std::string CarRecordSave::ToStringChallenge() {
    // The raw data is not stored, so its text form has to be fresh before the run is written.
    dataString = ToBase64(data);
    return Json::Write(*this);
}

void CarRecordSave::SaveLocalChallenge(std::string_view id) {
    WriteFile(GetFilePathChallenge(id, side, slot));
}

std::shared_ptr<CarRecordSave> CarRecordSave::LoadLocalChallenge(std::string_view id, int32_t side, int32_t slot) {
    const std::string path = GetFilePathChallenge(id, side, slot);
    try {
        return Files::Data().Exists(path) ? ReadChallengeFile(path) : nullptr;
    } catch (const std::exception& error) {
        Console::Error("Cannot read {}: {}", path, error.what());
        return nullptr;
    }
}

CarRecordSave::List CarRecordSave::LoadLocalDeadlineChallenge(std::string_view id) {
    List runs;
    for (const std::string& path : FilesNamed(fmt::format("{}{}", kChallengePrefix, id))) {
        if (std::shared_ptr<CarRecordSave> run = ReadChallengeFile(path)) {
            runs.push_back(std::move(run));
        }
    }
    return runs;
}

void CarRecordSave::CleanUpOld() {
    DeleteOlderThan(kChallengeKeptDays, kChallengePrefix);
}

void CarRecordSave::CleanUpDeadline() {
    DeleteOlderThan(kDeadlineKeptDays, fmt::format("{}Deadline", kChallengePrefix));
}

void CarRecordSave::CleanUpMapChallenge(std::string_view id) {
    for (const std::string& path : FilesNamed(kChallengePrefix)) {
        if (Contains(path, id)) {
            Files::Data().Delete(path);
        }
    }
}

std::shared_ptr<CarRecordSave> CarRecordSave::ReadChallengeFile(const std::string& path) {
    const std::shared_ptr<CarRecordSave> run = ReadFile(path);
    // Checked first, so that a run whose car is unknown costs no decoding.
    if (!run->HasRealCar()) {
        return nullptr;
    }

    run->PostLoad();
    run->InitData();
    return run;
}

}  // namespace vt
