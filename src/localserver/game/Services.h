#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "localserver/game/Wire.h"
#include "platform/storage/Database.h"

namespace vt {

/// A player who reads a chat room.
struct ChatReader {
    std::string room;
    std::string player;
};

/// What the game server does for each kind of request. A service throws to refuse one.
class Services {
public:
    // Accounts (ServicesAccounts.cpp).
    static Replies UpdateOwnData(Request& request, Database& database);
    static Replies TellSeason(Request& request, Database& database);
    static Replies TellRegion(Request& request, Database& database);

    // Recorded runs (ServicesRaces.cpp).
    static Replies StoreLeagueRun(Request& request, Database& database);
    static Replies ListLeagueRuns(Request& request, Database& database);
    static Replies StoreRacePair(Request& request, Database& database);
    static Replies ListRacePairs(Request& request, Database& database);

    // Boards (ServicesBoards.cpp). A player's trophies are kept for each week, for the boards of past weeks.
    static Replies ListBoard(Request& request, Database& database);
    static Replies ListSpecialBoard(Request& request, Database& database);
    static void RecordSeasonScore(const std::string& player, int64_t trophies, Database& database);
    /// A few players of the computer's, with standings in the past weeks too.
    static void SeatComputerPlayers(Database& database);

    // Friends and chat (ServicesSocial.cpp).
    static Replies ActOnFriend(Request& request, Database& database);
    static Replies ListFriends(Request& request, Database& database);
    static Replies PostChatLine(Request& request, Database& database);
    static Replies ListChatLines(Request& request, Database& database);
    /// The room and the player of a request to write or read chat lines; none for any other message.
    static std::optional<ChatReader> ChatReaderOf(ByteView message);

    // Shared liveries and support (ServicesSupport.cpp).
    static Replies StoreLivery(Request& request, Database& database);
    static Replies FindLivery(Request& request, Database& database);
    static Replies CreateTicket(Request& request, Database& database);
    static Replies CheckTicket(Request& request, Database& database);
    static Replies RedeemGift(Request& request, Database& database);

    // Live events (ServicesEvents.cpp).
    static Replies EnterDailyStars(Request& request, Database& database);
    static Replies ListDailyStars(Request& request, Database& database);
    static Replies EnterWeeklyRanking(Request& request, Database& database);
    /// Reads the computer's runs and steers this week's id ahead of the first request, which would wait for them.
    static void PrepareWeeklyRanking(Database& database);
    static Replies EnterTimeTrial(Request& request, Database& database);

    // Betting (ServicesStakes.cpp).
    static Replies ListStakes(Request& request, Database& database);
    static Replies PlaceBet(Request& request, Database& database);
    static Replies ListStakeBoard(Request& request, Database& database);

private:
    /// A week from Monday to Monday, in universal time.
    struct Season {
        int64_t id = 0;   ///< the year's last two digits, then the week's two
        int64_t end = 0;  ///< Unix seconds
    };

    /// In Unix seconds.
    static int64_t Now();
    static Season CurrentSeason();
    static Season SeasonAt(int64_t unixSeconds);
    /// The latest first.
    static std::vector<int64_t> PastSeasonIds();

    /// Throws unless the request is signed with the token that `player` has registered.
    static void RequireSignature(const Request& request, Database& database, const std::string& player);
};

}  // namespace vt
