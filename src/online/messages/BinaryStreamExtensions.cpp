/*
 * Encodes and decodes the counted strings, blocks and lists of messages on top of the plain byte
 * writer and reader. When a count does not fit its field, short texts are cut beforehand, while
 * blocks and lists set `spoilt`, which nothing here clears, so that the message's builder can drop
 * the result. Reading UTF-8 text goes character by character, because its count is in UTF-16 units
 * and does not tell how many bytes follow.
 */
#include "online/messages/BinaryStreamExtensions.h"

#include <limits>

#include "platform/core/log/Console.h"
#include "platform/core/text/ParseNumber.h"
#include "platform/core/text/Unicode.h"

namespace vt {
namespace {

constexpr size_t kMaxShortCount = std::numeric_limits<uint16_t>::max();
/// The server reads a long block's count as a signed number, whose largest value it takes for an error.
constexpr size_t kMaxLongBytes = std::numeric_limits<int32_t>::max() - 1;
constexpr size_t kLongestSequenceBytes = 4;

void ReportTooLong() {
    Console::Error("Too long string to write");
}

std::string CutTo(std::string_view text, size_t units) {
    if (Utf16Length(text) > units) {
        ReportTooLong();
    }
    return Utf16Substring(text, 0, units);
}

/// How many bytes the UTF-8 character has that starts with `first`.
size_t SequenceBytes(uint8_t first) {
    // The lead byte's high ones give the length: 0xC3 is 11000011, so 2 bytes. ASCII has none, and
    // a stray continuation byte such as 0x80 has one; both count as a single byte, so the reader
    // always moves on.
    const size_t leadingOnes = std::countl_one(first);
    return leadingOnes >= 2 && leadingOnes <= kLongestSequenceBytes ? leadingOnes : 1;
}

}  // namespace

template <class Count>
bool MessageWriter::WriteCount(size_t count, size_t limit) {
    // A count equal to the limit still fits. Beyond it not even the count is written, and callers
    // must skip the payload when this returns false.
    if (count > limit) {
        ReportTooLong();
        spoilt = true;
        return false;
    }

    WriteAs<Count>(count);
    return true;
}

template <class Count>
void MessageWriter::WriteString(std::string_view text) {
    // Broken sequences are mended first, or the reader would count differently and lose its place.
    const std::u16string units = ToUtf16(text);
    // The count is in UTF-16 units but the payload is UTF-8: an accented letter counts 1 and takes
    // 2 bytes, an emoji counts 2 and takes 4.
    if (WriteCount<Count>(units.size())) {
        WriteText(FromUtf16(units));
    }
}

void MessageWriter::WriteShortString(std::string_view text) {
    WriteString<uint16_t>(CutTo(text, kMaxShortCount));
}

void MessageWriter::WriteShortStringUnicode(std::string_view text) {
    // This field counts bytes, so the 65535 limit allows 32767 units, which make 65534 bytes.
    const std::u16string units = ToUtf16(CutTo(text, kMaxShortCount / sizeof(char16_t)));
    WriteAs<uint16_t>(units.size() * sizeof(char16_t));
    for (const char16_t unit : units) {
        Write<uint16_t>(unit);
    }
}

void MessageWriter::WriteLongString(std::string_view text) {
    WriteString<uint32_t>(text);
}

void MessageWriter::WriteShortBytes(ByteView block) {
    if (WriteCount<uint16_t>(block.size())) {
        WriteBytes(block);
    }
}

void MessageWriter::WriteLongBytes(ByteView block) {
    if (WriteCount<uint32_t>(block.size(), kMaxLongBytes)) {
        WriteBytes(block);
    }
}

void MessageWriter::WriteShortShorts(std::span<const uint16_t> values) {
    if (WriteCount<uint16_t>(values.size())) {
        for (const uint16_t value : values) {
            Write<uint16_t>(value);
        }
    }
}

void MessageWriter::WriteShortStrings(std::span<const std::string> texts) {
    // More than 255 texts spoil the message, whereas a single text that is too long is merely cut
    // by WriteShortString.
    if (WriteCount<uint8_t>(texts.size())) {
        for (const std::string& text : texts) {
            WriteShortString(text);
        }
    }
}

std::string MessageReader::ReadShortStringUnicode() {
    const ByteView encoded = ReadView(Read<uint16_t>());
    ByteReader units(encoded);

    // An odd byte count rounds down: 5 bytes give 2 units, and the fifth byte is ignored. The
    // outer reader is already past the whole block.
    std::u16string text(encoded.size() / sizeof(char16_t), u'\0');
    for (char16_t& unit : text) {
        unit = units.Read<uint16_t>();
    }
    return FromUtf16(text);
}

int64_t MessageReader::ReadDecimal() {
    const auto number = ParseNumber<int64_t>(ReadShortString());
    if (!number) {
        throw MalformedDataError("A number was expected");
    }
    return *number;
}

std::string MessageReader::ReadUnits(size_t count) {
    std::string text;
    // Each unit takes at least one byte on the wire, so `count` is the least number of bytes to
    // expect.
    text.reserve(CheckCount(count));

    for (size_t units = 0; units < count;) {
        const auto first = Read<uint8_t>();
        const size_t size = SequenceBytes(first);
        text += static_cast<char>(first);
        text += AsText(ReadView(size - 1));
        // A four-byte character is a surrogate pair in UTF-16. A letter followed by an emoji thus
        // has a count of 3 and is read in two rounds, from 5 bytes.
        units += size == kLongestSequenceBytes ? 2 : 1;
    }
    return FromCodePoints(ToCodePoints(text));
}

}  // namespace vt
