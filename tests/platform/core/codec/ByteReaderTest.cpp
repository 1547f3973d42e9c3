/*
 * Checks that ByteWriter and ByteReader agree on their layout and that the reader throws instead
 * of running past its end. The first test compares the bytes before reading them back, so a
 * mistake shared by both sides cannot cancel out.
 */
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/codec/ByteReader.h"
#include "platform/core/codec/ByteWriter.h"

namespace vt {
namespace {

TEST(ByteReader, ReadsWhatTheWriterLaysOutLowByteFirst) {
    ByteWriter writer;
    writer.Write<uint16_t>(0x0102);
    writer.Write<int32_t>(-2);
    writer.Write<float>(1);
    writer.Write<bool>(true);
    // 300 is 2 * 128 + 44: the low seven bits go first with the continuation bit set, 0xac, and
    // then the 2.
    writer.WriteVarint(300);
    writer.WriteText("hi");
    const Bytes bytes = writer.Take();
    EXPECT_EQ(bytes, (Bytes{2, 1, 0xfe, 0xff, 0xff, 0xff, 0, 0, 0x80, 0x3f, 1, 0xac, 2, 'h', 'i'}));

    ByteReader reader(bytes);
    EXPECT_EQ(reader.Read<uint16_t>(), 0x0102);
    EXPECT_EQ(reader.Read<int32_t>(), -2);
    EXPECT_EQ(reader.Read<float>(), 1);
    EXPECT_TRUE(reader.Read<bool>());
    EXPECT_EQ(reader.ReadVarint(), 300u);
    // The text is laid out without its length, so the reader has to be told.
    EXPECT_EQ(reader.ReadText(2), "hi");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ByteReader, RefusesSizesAndCountsOnePastWhatRemains) {
    const Bytes bytes(8);
    ByteReader reader(bytes);
    // Seven bytes remain, enough for three items of two bytes but not for four.
    reader.Skip(1);

    EXPECT_THROW(reader.Read<uint64_t>(), MalformedDataError);
    EXPECT_THROW(reader.ReadBytes(std::numeric_limits<size_t>::max()), MalformedDataError);
    EXPECT_EQ(reader.CheckCount(3, 2), 3u);
    EXPECT_THROW(reader.CheckCount(4, 2), MalformedDataError);
    EXPECT_THROW(reader.CheckCount(-1), MalformedDataError);
    EXPECT_THROW(reader.CheckCount(uint64_t{1} << 62, 4), MalformedDataError) << "the product wraps to zero";
    // The refused reads above moved nothing, so all seven bytes are still there.
    EXPECT_EQ(reader.ReadBytes(7).size(), 7u);
}

TEST(ByteReader, ReadsVarintsOfUpToSixtyFourBits) {
    ByteWriter writer;
    writer.WriteVarint(std::numeric_limits<uint64_t>::max());
    Bytes bytes = writer.Take();
    EXPECT_EQ(ByteReader(bytes).ReadVarint(), std::numeric_limits<uint64_t>::max());

    // The tenth byte holds only bit 63, so a 2 there would need a 65th bit.
    bytes.back() = 2;
    for (const Bytes& broken : {bytes, Bytes(11, 0x80), Bytes{0x80}}) {
        EXPECT_THROW(ByteReader(broken).ReadVarint(), MalformedDataError);
    }
}

}  // namespace
}  // namespace vt
