#pragma once

#include <map>
#include <optional>
#include <vector>

#include "localserver/game/Wire.h"
#include "platform/core/date/DateTime.h"

namespace vt {

/// The message itself if it fits into one datagram, and otherwise its parts.
std::vector<Bytes> ToDatagrams(const Bytes& message);

/// Puts the clients' long messages together again.
class PartJoiner {
public:
    /// Gives the whole message once `part` completes it.
    std::optional<Bytes> Add(Request& part);

private:
    struct Unfinished {
        std::map<int64_t, Bytes> chunks;  ///< by index
        DateTime lastHeard;
    };

    /// By identifier and number of parts, and not by sender: a client's port changes when it reconnects.
    std::map<std::pair<int64_t, int64_t>, Unfinished> messages;
};

}  // namespace vt
