/*
 * Checks the codecs by round trips and against fixed blocks and digests. The fixed data is needed
 * because an encoder and a decoder that share a mistake still agree with each other.
 */
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "platform/core/codec/Deflate.h"
#include "platform/core/codec/Lz4.h"
#include "platform/core/codec/Md5.h"

namespace vt {
namespace {

Bytes Noise(size_t size) {
    Bytes bytes(size);
    // A default engine has a fixed seed, so the noise is the same in every run.
    std::ranges::generate(bytes, std::mt19937());
    return bytes;
}

TEST(Codecs, RoundTripEmptyRepetitiveAndIncompressibleData) {
    for (const Bytes& input : {Bytes(), Bytes(2'000'000, 'a'), Noise(100'000)}) {
        // Noise can grow when encoded, so the block starts at the worst size and is then cut to
        // what was written.
        Bytes block(Lz4::MaxEncodedSize(input.size()));
        block.resize(Lz4::Encode(input, block));
        Bytes output(input.size());
        EXPECT_EQ(Lz4::Decode(block, output), input.size());
        EXPECT_EQ(output, input);

        EXPECT_EQ(Deflate::Decode(Deflate::Encode(input), input.size()), input);
    }
}

TEST(Codecs, Lz4DecodesABareBlockOnlyIfItIsWholeAndFits) {
    // The high half of 0x30 announces three literals, and no match follows.
    const Bytes block{0x30, 'a', 'b', 'c'};
    Bytes output(3);
    EXPECT_EQ(Lz4::Decode(block, output), 3u);
    EXPECT_EQ(AsText(output), "abc");

    EXPECT_FALSE(Lz4::Decode(block, std::span(output).first(2)));
    EXPECT_FALSE(Lz4::Decode(ByteView(block).first(3), output));
    EXPECT_FALSE(Lz4::Decode({}, output));
}

TEST(Codecs, DeflateDecodesABareStreamOnlyIfItIsWholeAndFits) {
    // A final stored block: the marker 1, the length 3, its complement 0xfffc and the raw bytes.
    const Bytes storedBlock{1, 3, 0, 0xfc, 0xff, 'a', 'b', 'c'};
    EXPECT_EQ(Deflate::Decode(storedBlock, 3), ToBytes("abc"));

    EXPECT_FALSE(Deflate::Decode(storedBlock, 2));
    EXPECT_FALSE(Deflate::Decode(ByteView(storedBlock).first(7), 3));
    // The low bits of 0xff choose block type 3, which the format reserves.
    EXPECT_FALSE(Deflate::Decode(Bytes{0xff, 0xff}, 3));
    EXPECT_FALSE(Deflate::Decode({}, 3));
}

TEST(Codecs, Md5MatchesThePublishedDigests) {
    EXPECT_EQ(Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex(AsBytes("a")), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace vt
