#pragma once

#include <filesystem>
#include <map>

#include "localserver/game/Wire.h"
#include "platform/core/date/DateTime.h"
#include "platform/storage/Database.h"

namespace vt {

/// Hands each whole request to the service that answers it, however it travelled.
class Dispatcher {
public:
    explicit Dispatcher(const std::filesystem::path& file);

    /// Throws for a request that is unknown, damaged or wrongly signed, which then changes nothing.
    Replies Answer(Request& request);
    void SeatComputerPlayers();

private:
    struct Answered {
        Replies replies;
        DateTime time;
    };

    Database database;
    /// The latest requests that must not take effect twice, by their bytes.
    std::map<Bytes, Answered> recent;
};

}  // namespace vt
