#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/codec/ByteReader.h"
#include "platform/core/codec/ByteWriter.h"

// The server's side of the wire format. It shares no code with the client's on purpose: a mistake made on both sides
// would never show.

namespace vt {

enum class MessageKind : uint8_t {
    Ok = 0,
    Discovery = 1,
    DiscoveryResponse = 2,
    SendChat = 3,
    RecentChat = 4,
    ChatLine = 5,
    BoardRow = 13,
    LeagueRun = 14,
    GetLeagueRuns = 15,
    SplitMessage = 16,
    Friend = 19,
    GetFriends = 20,
    Status = 21,
    Wrapper = 25,
    Season = 26,
    GetSpecialBoard = 27,
    Region = 33,
    Ticket = 37,
    TimeTrial = 40,
    GetDailyStars = 41,
    DailyStarsRecord = 42,
    GetBoard = 43,
    GetSeason = 44,
    WeeklyRanking = 45,
    Livery = 46,
    GetLivery = 47,
    OwnData = 48,
    StatusWithStrings = 49,
    CreateTicket = 50,
    Stakes = 52,
    Bet = 53,
    RacePair = 54,
    GetRacePairs = 55,
    Gift = 56,
    StakeBoard = 57,
};

using Replies = std::vector<Bytes>;

/// A message being written. Numbers are cut to the width of their field.
class Reply {
public:
    Reply& Byte(int64_t value);
    Reply& Short(int64_t value);
    Reply& Int(int64_t value);
    Reply& Float(float value);
    /// UTF-8, counted in 16-bit units.
    Reply& Text(std::string_view text);
    /// UTF-16, counted in bytes.
    Reply& WideText(std::string_view text);
    Reply& Block(ByteView bytes);
    Reply& Raw(ByteView bytes);

    Bytes Done() { return writer.Take(); }

private:
    ByteWriter writer;
};

/// A client's message, read field by field from its third byte on. One that ends too soon throws MalformedDataError.
class Request {
public:
    explicit Request(ByteView message);

    MessageKind Kind() const { return static_cast<MessageKind>(message[0]); }
    uint8_t WeakId() const { return message[1]; }
    ByteView Whole() const { return message; }

    int64_t Byte() { return reader.Read<uint8_t>(); }
    int64_t Short() { return reader.Read<uint16_t>(); }
    int64_t Int() { return reader.Read<int32_t>(); }
    float Float() { return reader.Read<float>(); }
    std::string Text();
    std::string WideText();
    Bytes Block() { return reader.ReadBytes(Short()); }
    Bytes LongBlock() { return reader.ReadBytes(reader.Read<uint32_t>()); }
    std::vector<int64_t> Ids();

    void SkipPlatform() { reader.Skip(1); }
    void Skip(size_t bytes) { reader.Skip(bytes); }

    /// Whether the last four bytes are the sum that `token` gives for the rest.
    bool IsSignedWith(std::string_view token) const;

    /// Starts a reply with its kind and this message's weak id.
    Reply Answer(MessageKind kind) const;
    /// The same with a platform byte.
    Reply PlatformAnswer(MessageKind kind) const;
    /// A message that a client once sent, as a reply to this one.
    Bytes Relay(Bytes stored) const;

private:
    ByteView message;
    ByteReader reader;
};

/// Of the replies that make up a long answer, those at `wantedIds`; all of them when none is named.
Replies OnlyWanted(Replies parts, const std::vector<int64_t>& wantedIds);

}  // namespace vt
