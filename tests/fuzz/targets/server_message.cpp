#include <optional>

#include "localserver/game/Dispatcher.h"
#include "localserver/game/Services.h"
#include "localserver/game/Splitting.h"
#include "tests/fuzz/FuzzWorld.h"

namespace vt {
namespace {

/// The local server's side, as a datagram or an HTTP body reaches it: the two differ only in how they arrive.
void Answer(ByteView message) {
    static Dispatcher* dispatcher = new Dispatcher(FuzzWorld::Get().Folder() / "server.sqlite");
    static PartJoiner* joiner = new PartJoiner();

    Request request(message);
    std::optional<Bytes> whole = ToBytes(message);
    if (request.Kind() == MessageKind::SplitMessage) {
        whole = joiner->Add(request);
    }
    if (whole) {
        Request complete(*whole);
        dispatcher->Answer(complete);
        Services::ChatReaderOf(*whole);
    }
}

}  // namespace
}  // namespace vt

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vt::Refused([&] { vt::Answer(vt::InputOf(data, size)); });
    return 0;
}
