/*
 * Packs texts in both formats, reads them back through the one unpacker, and ties the salted
 * digest to the plain one.
 */
#include <gtest/gtest.h>

#include "framework/compression/Compression.h"

namespace vt {

TEST(Compression, ReadsBothPackingsAndNothingElse) {
    for (const std::string& text :
         {std::string(), std::string(R"({"Name":"车手","Trophies":120,"Races":[1,1,1,1,1,1]})"),
          std::string(3 << 20, 'z')}) {
        EXPECT_EQ(Compression::DeCompressString(Compression::Compress(text)), text);
        EXPECT_EQ(Compression::DeCompressString(Compression::CompressZip(text)), text);
    }
    // Bytes in neither format give an empty text; an exception would fail the test.
    EXPECT_EQ(Compression::DeCompressString(Bytes(9, 0xff)), "");
}

TEST(Compression, SaltsOnlyTheSafeDigest) {
    EXPECT_EQ(Compression::Md5SumUnSafe(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Compression::Md5Sum(""), Compression::Md5SumUnSafe("tyre-Sm0ke#4471"));
}

}  // namespace vt
