#include "tests/fuzz/FuzzWorld.h"
#include "tests/fuzz/ServerReplies.h"

// A datagram from a game server, through the client's dispatch, the handlers that it reaches and the readers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vt::ReadServerReply(vt::InputOf(data, size));
    return 0;
}
