/*
 * Cuts a message too long for one datagram into numbered parts, and joins such parts again as they
 * arrive. A part cut here carries its index, the number of parts and an identifier hashed from the
 * contents. The joiner keeps what it has received between calls to Add, until no part is missing.
 */
#include "localserver/game/Splitting.h"

#include <algorithm>

#include "platform/core/date/WallClock.h"

namespace vt {
namespace {

constexpr size_t kMaxDatagramBytes = 512;
// A part adds 12 bytes of its own: kind and weak id 2, index 2, count 2, identifier 4, block
// length 2. With 500 bytes of the message that makes 512.
constexpr size_t kChunkBytes = 500;
constexpr double kPatienceSeconds = 120;

}  // namespace

std::vector<Bytes> ToDatagrams(const Bytes& message) {
    if (message.size() <= kMaxDatagramBytes) {
        return {message};
    }

    // Clients do not acknowledge parts. An answer that is sent again keeps its identifier, and so fills the gaps.
    const auto identifier = static_cast<uint32_t>(std::hash<std::string_view>()(AsText(message)));
    // Rounds up: 1100 bytes give 1599 / 500 = 3 parts, of 500, 500 and 100 bytes.
    const auto count = static_cast<int64_t>((message.size() + kChunkBytes - 1) / kChunkBytes);

    std::vector<Bytes> parts;
    for (int64_t index = 0; index < count; ++index) {
        const ByteView rest = ByteView(message).subspan(index * kChunkBytes);
        Reply part = Request(message).Answer(MessageKind::SplitMessage);
        part.Short(index).Short(count).Int(identifier).Block(rest.first(std::min(rest.size(), kChunkBytes)));
        parts.push_back(part.Done());
    }
    return parts;
}

std::optional<Bytes> PartJoiner::Add(Request& part) {
    const int64_t index = part.Short();
    const int64_t count = part.Short();
    const std::pair key(part.Int(), count);
    Bytes chunk = part.Block();
    if (index >= count) {
        throw MalformedDataError("A part lies beyond its message");
    }

    const DateTime now = WallClock::UtcNow();
    // Runs before the lookup, so a part that comes too late starts its message afresh.
    std::erase_if(messages, [now](const auto& entry) {
        return (now - entry.second.lastHeard).TotalSeconds() > kPatienceSeconds;
    });

    Unfinished& message = messages[key];
    message.chunks[index] = std::move(chunk);
    message.lastHeard = now;
    // A part that comes twice overwrites its own entry and is not counted again.
    if (std::ssize(message.chunks) < count) {
        return std::nullopt;
    }

    Reply whole;
    for (const auto& [place, bytes] : message.chunks) {
        whole.Raw(bytes);
    }
    messages.erase(key);
    return whole.Done();
}

}  // namespace vt
