#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "platform/core/codec/Bytes.h"

// What GameMessage's readers give for the replies that no feature has a record of its own for.

namespace vt {

struct UserAdditionalData;

struct WorkServer {
    int32_t slot = 0;
    std::string address;
    int32_t port = 0;
};

struct DiscoveryReply {
    std::vector<WorkServer> servers;
    int64_t timestamp = 0;  ///< the server's time as a stored local date; 0 when it sent none
};

/// One datagram's worth of a long message.
struct SplitPart {
    uint8_t weakId = 0;
    uint16_t index = 0;
    uint16_t count = 0;
    int32_t identifier = 0;  ///< shared by the parts of one message
    Bytes chunk;
};

/// One item of a long answer.
struct WrappedPart {
    int32_t id = 0;
    int32_t count = 0;
    Bytes content;  ///< a whole message, or nothing
};

struct ChatReply {
    int32_t responseId = 0;  ///< the line's id; 0 when the reply only tells the range
    int32_t idsFrom = 0;
    int32_t idsTo = 0;
    std::string recordID;  ///< the author's account id
    std::string message;
};

struct FriendReply {
    int32_t partId = 0;
    int32_t partCount = 0;
    std::string myID;
    std::string otherID;
    std::string name;
    std::string plate;
    int32_t leagueScore = 0;
    int64_t activeTime = 0;  ///< Unix seconds; 0 when unknown
};

struct LeaderboardReply {
    int32_t position = 0;  ///< from 0
    std::string name;
    std::string plate;
    MetaGame::ECard car{};
    int32_t level = 0;
    int32_t score = 0;
    int32_t count = 0;  ///< rows on the board
    std::shared_ptr<UserAdditionalData> uad;
};

struct SeasonReply {
    uint32_t ID = 0;
    int64_t EndTime = 0;  ///< Unix seconds
};

}  // namespace vt
