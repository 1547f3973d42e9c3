#pragma once

#include <concepts>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/codec/ByteReader.h"
#include "platform/core/codec/ByteWriter.h"

// The field encodings of the game servers' messages. A short field has a 16-bit count and a long one a 32-bit count.
// A plain string is UTF-8 but counts 16-bit units; a Unicode one is UTF-16 and counts bytes.

namespace vt {

class MessageWriter : public ByteWriter {
public:
    // A text that is too long is cut, with an error logged.
    void WriteShortString(std::string_view text);
    void WriteShortStringUnicode(std::string_view text);
    void WriteLongString(std::string_view text);

    // A block that is too long spoils the message, with an error logged.
    void WriteShortBytes(ByteView block);
    void WriteLongBytes(ByteView block);
    void WriteShortShorts(std::span<const uint16_t> values);
    /// A one-byte count, then short strings.
    void WriteShortStrings(std::span<const std::string> texts);

    /// An integer or an enumeration, cut to the width of its field.
    template <class Field, class Value>
    void WriteAs(Value value) {
        Write<Field>(static_cast<Field>(value));
    }

    bool IsSpoilt() const { return spoilt; }

private:
    template <class Count>
    bool WriteCount(size_t count, size_t limit = std::numeric_limits<Count>::max());
    template <class Count>
    void WriteString(std::string_view text);

    bool spoilt = false;
};

class MessageReader : public ByteReader {
public:
    /// What a message has in front of its fields, in bytes.
    enum Header : size_t { kNoHeader = 0, kPlainHeader = 2, kPlatformHeader = 3 };

    MessageReader(ByteView message, Header header) : ByteReader(message) { Skip(header); }

    std::string ReadShortString() { return ReadUnits(Read<uint16_t>()); }
    std::string ReadShortStringUnicode();
    std::string ReadLongString() { return ReadUnits(Read<uint32_t>()); }
    Bytes ReadShortBytes() { return ReadBytes(Read<uint16_t>()); }
    Bytes ReadLongBytes() { return ReadBytes(Read<uint32_t>()); }
    /// A short string that must be a decimal number.
    int64_t ReadDecimal();
    void SkipShortString() { ReadShortString(); }

    /// A one-byte count, then that many records.
    template <class Record>
    std::vector<std::shared_ptr<Record>> ReadList(void (&readRecord)(MessageReader&, Record&)) {
        std::vector<std::shared_ptr<Record>> records(Read<uint8_t>());
        for (std::shared_ptr<Record>& record : records) {
            record = std::make_shared<Record>();
            readRecord(*this, *record);
        }
        return records;
    }

    template <class Field, class Enum>
    void ReadInto(Enum& value) {
        value = static_cast<Enum>(Read<Field>());
    }

private:
    std::string ReadUnits(size_t count);
};

/// Tells MessageSize that a text goes as UTF-16.
struct ucstring {
    std::string_view str;
};

/// The room to set aside for a message with these fields. A number stands for that many bytes.
template <class... Fields>
size_t MessageSize(const Fields&... fields) {
    const auto sizeOf = []<class Field>(const Field& field) -> size_t {
        if constexpr (std::integral<Field>) {
            return field;
        } else if constexpr (std::same_as<Field, ucstring>) {
            return sizeof(uint16_t) + sizeof(char16_t) * field.str.size();
        } else {
            return sizeof(uint16_t) + sizeof(typename Field::value_type) * field.size();
        }
    };
    return (sizeOf(fields) + ...);
}

}  // namespace vt
