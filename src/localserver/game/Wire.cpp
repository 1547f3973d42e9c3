/*
 * Writes replies and reads requests in a binary format where two bytes, the kind and the weak id,
 * come before the fields. Reply appends fields and returns itself, so calls chain until Done takes
 * the bytes. Request holds a view and a reader that moves forward, so fields must be read in the
 * order they were sent, and the message's bytes must outlive it.
 */
#include "localserver/game/Wire.h"

#include "platform/core/text/Unicode.h"

namespace vt {
namespace {

constexpr size_t kHeaderBytes = 2;
constexpr size_t kChecksumBytes = 4;

}  // namespace

Reply& Reply::Byte(int64_t value) {
    writer.Write<uint8_t>(static_cast<uint8_t>(value));
    return *this;
}

Reply& Reply::Short(int64_t value) {
    writer.Write<uint16_t>(static_cast<uint16_t>(value));
    return *this;
}

Reply& Reply::Int(int64_t value) {
    writer.Write<uint32_t>(static_cast<uint32_t>(value));
    return *this;
}

Reply& Reply::Float(float value) {
    writer.Write<float>(value);
    return *this;
}

Reply& Reply::Text(std::string_view text) {
    // The length counts UTF-16 units while the bytes are UTF-8: "é" goes out as length 1 and two
    // bytes.
    return Short(std::ssize(ToUtf16(text))).Raw(AsBytes(text));
}

Reply& Reply::WideText(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    return Block({reinterpret_cast<const uint8_t*>(units.data()), units.size() * sizeof(char16_t)});
}

Reply& Reply::Block(ByteView bytes) {
    return Short(std::ssize(bytes)).Raw(bytes);
}

Reply& Reply::Raw(ByteView bytes) {
    writer.WriteBytes(bytes);
    return *this;
}

Request::Request(ByteView message) : message(message), reader(message) {
    reader.Skip(kHeaderBytes);
}

std::string Request::Text() {
    int64_t unitsLeft = Short();
    // The length in bytes is not known yet, so a view of the rest is decoded first and the reader
    // follows afterwards.
    const std::string_view rest = AsText(message.subspan(reader.Position()));

    std::string text;
    size_t position = 0;
    while (unitsLeft > 0) {
        if (position >= rest.size()) {
            throw MalformedDataError("A text breaks off");
        }
        const char32_t character = NextCodePoint(rest, position);
        AppendCodePoint(text, character);
        // A character beyond U+FFFF is a surrogate pair in UTF-16 and uses up two units.
        unitsLeft -= character > u'\uffff' ? 2 : 1;
    }

    reader.Skip(position);
    return text;
}

std::string Request::WideText() {
    const Bytes bytes = Block();
    std::u16string units;
    // The low byte comes first, and an odd last byte is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    }
    return FromUtf16(units);
}

std::vector<int64_t> Request::Ids() {
    std::vector<int64_t> ids;
    for (int64_t left = Short(); left > 0; --left) {
        ids.push_back(Short());
    }
    return ids;
}

bool Request::IsSignedWith(std::string_view token) const {
    // An empty token would make the remainder below divide by zero.
    if (token.empty() || message.size() < kHeaderBytes + kChecksumBytes) {
        return false;
    }

    // The sum wraps at 32 bits. The token repeats along the message: with three letters, byte 3
    // meets letter 0 again.
    uint32_t sum = 0;
    size_t position = 0;
    for (const uint8_t byte : message.first(message.size() - kChecksumBytes)) {
        sum += byte ^ static_cast<uint8_t>(token[position++ % token.size()]);
    }
    return sum == ByteReader(message.last(kChecksumBytes)).Read<uint32_t>();
}

Reply Request::Answer(MessageKind kind) const {
    return Reply().Byte(static_cast<uint8_t>(kind)).Byte(WeakId());
}

Reply Request::PlatformAnswer(MessageKind kind) const {
    return Answer(kind).Byte(0);
}

Bytes Request::Relay(Bytes stored) const {
    // The client gets its own weak id back, not the one in the stored message. Fewer than two
    // stored bytes make at() throw std::out_of_range.
    stored.at(1) = WeakId();
    return stored;
}

Replies OnlyWanted(Replies parts, const std::vector<int64_t>& wantedIds) {
    Replies wanted;
    for (const int64_t id : wantedIds) {
        // Ids past the end are skipped, and an id named twice gives its reply twice.
        if (id < std::ssize(parts)) {
            wanted.push_back(parts[id]);
        }
    }
    // A list that has shrunk meanwhile goes whole, so that the client learns its new length.
    return wanted.empty() ? parts : wanted;
}

}  // namespace vt
