#include <vector>

#include "online/network/MVNetwork.h"
#include "tests/fuzz/FuzzWorld.h"
#include "tests/fuzz/ServerReplies.h"

// The body of a game server's HTTP reply: its table of lengths, and then each message as a datagram would go.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<vt::Bytes> messages;
    vt::Refused([&] { messages = vt::MVNetwork::ReadHTTPReply(vt::InputOf(data, size)); });
    for (const vt::Bytes& message : messages) {
        vt::ReadServerReply(message);
    }
    return 0;
}
