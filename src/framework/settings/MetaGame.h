#pragma once

#include <cstdint>
#include <memory>

namespace vt {

/// The enumerations that the whole game shares. Their numbers serve as indices and are stored in profiles and sent in
/// messages, so members are never reordered.
struct MetaGame {
    enum class League : int32_t {
        League1,
        League2,
        League3,
        League4,
        League5,
        League6,
        League7,
        League8,
        League9,
        League10,
        League11,
        League12,
        League13,
        League14,
        League15,
        League16,
        League17,
        League18,
        League19,
        League20,
        League21,
        League22,
        League23,
        League24,
        League25,
        League26,
        League27,
        League28,
        League29,
        League30,
        League31,
        League32,
        League33,
        League34,
        League35,
        LeagueMAX
    };

    enum class Zone : int32_t { Zone1, Zone2, Zone3, Zone4, Zone5, Zone6, Zone7, Zone8, Zone9, ZoneDeadline = 1000 };

    /// The kind of a car, which decides the materials and talents that it takes.
    enum class Type : int32_t { Super, Muscle, Street, Offroad };

    /// The rank of a card, and the rarity of a car or a part.
    enum class Rank : int32_t { Tier1, Tier2, Tier3, Tier4, Tier5, Tier6 };

    enum class PartSlots : int32_t { Slot0, Slot1, Slot2, Slot3 };

    /// The cars. COMINGSOON stands for one that is not available yet, and for any number that names none.
    enum class ECard : int32_t {
        TRUE86,
        KRYSTALSHIP,
        REDGHOST,
        HORNET,
        FUSTANG,
        MINNI,
        FICKUP,
        POLLUTER,
        SEVEN,
        HEARMEME,
        SAFARI,
        HAMMER,
        MONSTERCAR,
        TIMEMACHINE,
        TAXI,
        WINGMAN,
        NEON,
        KOI,
        FLOWER,
        FORTRESS,
        OBSERVER,
        FIREARROW,
        ATOMIC,
        AGENT,
        SHARK,
        MILLENNIUM,
        M3,
        PREDATOR,
        FIREBIRD,
        KAIJU,
        FANG,
        CONQUEROR,
        MERLIN,
        CHARGER,
        HOPPER,
        HORIZON,
        LEAP,
        THOR,
        BISON,
        FURY,
        SHENGUANG,
        MAVERICK,
        RONIN,
        ELECTRON,
        CYBER,
        MAMBA,
        CENTAUR,
        RODEO,
        TIMBER,
        APEX,
        MANTIS,
        PROJECT,
        MEMPHIS,
        ACE,
        GLAMOUR,
        EXPENDITION,
        JACKPOT,
        STARTUP,
        DUSTER,
        PROTOS,
        SPECTRE,
        QUANTUM,
        SAMURAI,
        SCORPION,
        ELIXEER,
        EXCALIBUR,
        COMINGSOON
    };

    static std::shared_ptr<MetaGame> LoadDefaultValues();
    /// No server holds a copy.
    static std::shared_ptr<MetaGame> LoadServerOrDefaultValues() { return LoadDefaultValues(); }
};

}  // namespace vt
