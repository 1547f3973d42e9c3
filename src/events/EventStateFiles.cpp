#include "events/EventStateFiles.h"

#include <cctype>
#include <utility>

#include "framework/compression/Compression.h"
#include "game/controller/Game.h"
#include "platform/core/log/Console.h"
#include "platform/core/text/Strings.h"
#include "platform/scene/Time.h"
#include "platform/storage/Files.h"
#include "platform/storage/StorageError.h"

namespace vt {
namespace {

constexpr float kSecondsBetweenCleanups = 60;

std::string Escaped(std::string_view id) {
    std::string name;
    for (const char letter : id) {
        const auto byte = static_cast<unsigned char>(letter);
        const bool isUnsafe = letter == '/' || letter == '\\' || letter == '%' || std::iscntrl(byte) != 0;
        name += isUnsafe ? fmt::format("%{:02X}", byte) : std::string(1, letter);
    }
    return name;
}

}  // namespace

std::string EventStateFiles::NameOf(std::string_view id) const {
    return fmt::format("{}{}.data", prefix, Escaped(id));
}

void EventStateFiles::Write(std::string_view id, std::string_view json) const {
    try {
        Files::Data().Write(NameOf(id), Compression::Compress(json));
    } catch (const StorageError& error) {
        // The player can mend only a full disk, so only that is put to them; every failure is logged.
        Console::Error("Cannot save {}: {}", NameOf(id), error.what());
        Singleton<Game>::DoIfNotNull([&](Game& game) { game.HandleDiskFullException(error); });
    }
}

void EventStateFiles::CleanUp(std::string_view exceptID) {
    // Each run of the game keeps its own clock, and a later one in the process looks afresh.
    const bool isSameRun = std::exchange(run, MainThread::CurrentRun()) == MainThread::CurrentRun();
    if (isSameRun && Time::RealNow() < nextCleanup) {
        return;
    }
    nextCleanup = Time::RealNow() + kSecondsBetweenCleanups;

    // Only the folder's own names are looked at, so that the folder's path cannot match.
    const std::string kept = NameOf(exceptID);
    for (const std::string& name : Files::Data().List()) {
        if (name.starts_with(prefix) && name.ends_with(".data") && name != kept) {
            Files::Data().Delete(name);
        }
    }
}

}  // namespace vt
