/*
 * Pins the JSON and binary forms in which described types are stored. The macros describe the enum
 * and structs once, and the tests then drive Json and BinaryForm over them, comparing exact text
 * and bytes as well as round trips. A change to a field's order, name or hook therefore shows up
 * here as a change of the stored form.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/codec/BinaryForm.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonNode.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"

namespace vt {
namespace {

// The gap between the values shows whether a tyre is stored by its value or by its position.
enum class Tyre { Soft = 1, Hard = 5 };

struct Wheel {
    Tyre tyre = Tyre::Soft;
    int16_t wear = 0;

    // Each hook clamps one end only, so a test can tell which of them ran: 999 is written as 300,
    // and -3 is read as 0.
    void OnBeforeSerialize() { wear = std::min<int16_t>(wear, 300); }
    void OnAfterDeserialize() { wear = std::max<int16_t>(wear, 0); }
};

struct Vehicle {
    std::string name;
};

struct Racer : Vehicle {
    int64_t since = 0;
    uint64_t claimed = 0;
    float grip = 0;
    std::vector<bool> laps;
    std::shared_ptr<Wheel> spare;
    // Marked kUnstored below, so it is neither written nor read.
    int preview = 7;
    bool isDefault = false;
};

struct Convoy {
    // A type that holds itself puts no limit of its own on how deep the data may nest.
    std::vector<Convoy> followers;
};

}  // namespace

VT_ENUM(Tyre, Soft, Hard);
VT_RECORD(Wheel, tyre, wear);
VT_RECORD(Vehicle, name);
// The base's fields come first in both forms. The text after isDefault is its key, here a word
// that C++ would not allow as a member name.
VT_CLASS(Racer, Vehicle, since, claimed, grip, laps, spare, (preview, kUnstored), (isDefault, "default"));
VT_RECORD(Convoy, followers);

TEST(Json, WritesFieldsInOrderAndReadsThemBackExactly) {
    // The null spare is written as a default Wheel, and the 9 in preview is left out.
    const Racer racer{{"A \"b\"\\\n\x01 车"}, INT64_MIN, UINT64_MAX, 0.1f, {true, false}, nullptr, 9, true};
    const std::string json = Json::Write(racer);
    EXPECT_EQ(json, R"({"name":"A \"b\"\\\n\u0001 车","since":-9223372036854775808,"claimed":18446744073709551615,)"
                    R"("grip":0.1,"laps":[true,false],"spare":{"tyre":1,"wear":0},"default":true})");

    const auto read = Json::Read<std::shared_ptr<Racer>>(json);
    EXPECT_EQ(Json::Write(read), json);
    EXPECT_EQ(read->preview, 7);

    using Limits = std::numeric_limits<float>;
    // The smallest float, one that rounds to 16777216, the largest and both infinities have to
    // survive the text unchanged.
    for (const float value : {1e-45f, 16777217.0f, Limits::max(), Limits::infinity(), -Limits::infinity()}) {
        EXPECT_EQ(Json::Read<std::vector<float>>(Json::Write(std::vector{value})), std::vector{value});
    }
    // NaN equals nothing, itself included, so it cannot join the loop above.
    EXPECT_TRUE(std::isnan(Json::Read<Racer>(Json::Write(Racer{.grip = Limits::quiet_NaN()})).grip));
}

TEST(Json, FindsAMemberOfTheOutermostObjectOnly) {
    const Racer racer{{"since"}, 42, 0, 0, {}, std::make_shared<Wheel>()};
    Json::Span where{.offset = 1, .length = 1};
    const std::string json = Json::Write(racer, "since", where);
    EXPECT_EQ(json, Json::Write(racer));
    EXPECT_EQ(json.substr(where.offset, where.length), "42");

    // The span still points at the 42 found before, so a length of 0 shows that a miss resets it.
    Json::Write(racer, "wear", where);
    EXPECT_EQ(where.length, 0U) << "the spare wheel's member is not the racer's";
}

TEST(Json, ReadsOverAnObjectAndRunsItsHooks) {
    Racer racer{{"kept"}, 4};
    // An unknown member is skipped, a null leaves the name as it was, an enum may be given by
    // name, and the missing spare is created.
    Json::ReadOver(R"({"novelty":[{}],"since":5,"preview":1,"spare":{"tyre":"Hard","wear":-3},"name":null})", racer);
    EXPECT_EQ(racer.name, "kept");
    EXPECT_EQ(racer.since, 5);
    EXPECT_EQ(racer.preview, 7);
    EXPECT_EQ(EnumName(racer.spare->tyre), "Hard");
    EXPECT_EQ(racer.spare->wear, 0);

    // No Tyre has the value 9, yet the number is kept in both directions.
    EXPECT_EQ(Json::Write(Wheel{Tyre{9}, 999}), R"({"tyre":9,"wear":300})");
    EXPECT_EQ(EnumName(Json::Read<Wheel>(R"({"tyre":9})").tyre), "9");
}

TEST(Json, RefusesWhatIsBrokenOrDoesNotFit) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside the text, which would otherwise end at a valid {}.
    // 40000 does not fit an int16_t, and the last text nests a million arrays inside an unknown
    // member.
    for (const std::string& json : {""s, "null"s, "[]"s, "{"s, "{}x"s, "{}\0{"s, R"({"since":"soon"})"s,
                                    R"({"claimed":-1})"s, R"({"spare":{"wear":40000}})"s, R"({"laps":3})"s,
                                    R"({"name":{}})"s, "{\"x\":" + std::string(1'000'000, '[')}) {
        EXPECT_THROW(Json::Read<Racer>(json), MalformedDataError) << json.substr(0, 40);
    }
}

TEST(JsonNode, ConvertsLeniently) {
    // Of two members with one name the later wins, so e is true and reads as 1.
    const JsonNode node = JsonNode::Parse(R"({"a":"True","b":"2.9","c":1e30,"d":"soon","e":0,"e":true})");
    EXPECT_TRUE(node.Find("a")->AsBool());
    EXPECT_EQ(node.Find("b")->AsInt(), 2);
    EXPECT_EQ(node.Find("c")->AsInt(), INT32_MAX);
    EXPECT_FALSE(node.Find("d")->AsBool());
    EXPECT_EQ(node.Find("e")->AsFloat(), 1);
    EXPECT_EQ(node.Find("f"), nullptr);
}

TEST(BinaryForm, HasAFixedLayoutAndRefusesEveryShorterOne) {
    const Racer racer{{"Al"}, -2, 1, 1.0f, {true}, std::make_shared<Wheel>(Tyre::Hard, 258)};
    // In order: the length and letters of the name, since and claimed in eight bytes each, grip in
    // four, the count and value of laps, a 1 for a spare that exists, its tyre in four bytes, its
    // wear 258 as 2, 1, and isDefault.
    const Bytes expected{2, 'A', 'l', 0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0,
                         0, 0,   0,   0,    0x80, 0x3f, 1,    1,    1,    5,    0,    0, 0, 2, 1, 0};
    EXPECT_EQ(BinaryForm::Write(racer), expected);
    EXPECT_EQ(Json::Write(BinaryForm::Read<Racer>(expected)), Json::Write(racer));

    for (size_t size = 0; size < expected.size(); ++size) {
        EXPECT_THROW(BinaryForm::Read<Racer>(ByteView(expected).first(size)), MalformedDataError) << size;
    }
}

TEST(BinaryForm, RefusesHugeCountsAndEndlessNesting) {
    // These five bytes are a varint count of 2^35 - 1 with no data behind it.
    EXPECT_THROW(BinaryForm::Read<Convoy>(Bytes{0xff, 0xff, 0xff, 0xff, 0x7f}), MalformedDataError);
    // Each byte says one follower, so the data nests a million levels deep.
    EXPECT_THROW(BinaryForm::Read<Convoy>(Bytes(1'000'000, 1)), MalformedDataError);
}

}  // namespace vt
