/*
 * Holds the fixed table of the computer's players and derives their account ids from their places
 * in it.
 */
#include "localserver/computer/ComputerPlayers.h"

namespace vt {
namespace {

// A player's place is its identity, both for IdOf and for the runs file, so a new player belongs
// at the end. Inserting one earlier would hand the later players' runs and ids to others.
constexpr ComputerPlayer kComputerPlayers[] = {
    {"Kestrel", R"(09_Racer;{"n":"107_Stake","e":"2099-01-01T00:00:00Z"})", 3120, "US", 3, 12},
    {"闪电小王子", "08_Disco", 2960, "BJ", 5, 11},
    {"Marlowe", "05_Ocean", 2710, "GB", 1, 10},
    {"夜行者", "03_DefaultBlack", 2540, "SH", 2, 10},
    {"Juniper 🏁", "06_Sky", 2380, "US", 4, 9},
    {"Tomasz", "04_Taxi", 2205, "DE", 0, 9},
    {"飘移大师", "07_Orange", 2050, "GD", 6, 8},
    {"Ines", "35_Creative", 1890, "FR", 3, 8},
    {"北极星", "00_Default", 1720, "BJ", 1, 7},
    {"Rook", "09_Racer", 1580, "US", 2, 7},
    {"Saoirse", "02_Welcome", 1430, "IE", 0, 6},
    {"小旋风", "05_Ocean", 1290, "ZJ", 4, 6},
    {"Dmitri", "03_DefaultBlack", 1150, "DE", 5, 5},
    {"Aiko", "06_Sky", 1010, "JP", 1, 5},
    {"极速蜗牛", "04_Taxi", 880, "SH", 0, 4},
    {"Pedro", "07_Orange", 760, "BR", 2, 4},
    {"Wren", "00_Default", 640, "US", 3, 3},
    {"云端车手", "08_Disco", 520, "BJ", 1, 3},
    {"Hallie", "35_Creative", 410, "CA", 0, 2},
    {"Oskar", "02_Welcome", 300, "SE", 2, 2},
    {"青柠", "00_Default", 220, "CQ", 0, 1},
    {"Mina", "05_Ocean", 150, "KR", 1, 1},
};

}  // namespace

std::span<const ComputerPlayer> ComputerPlayer::All() {
    return kComputerPlayers;
}

std::string ComputerPlayer::IdOf(size_t index) {
    // Ids count from 1 while places count from 0: the first player is "computer-1". The index is
    // not checked against the table.
    return "computer-" + std::to_string(index + 1);
}

}  // namespace vt
