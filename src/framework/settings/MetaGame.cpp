/*
 * Describes the shared enumerations to reflection by name and loads the `MetaGame` object from the
 * game's content. The name lists here repeat the header's declarations, so a member added there
 * has to be added here as well.
 */
#include "framework/settings/MetaGame.h"

#include "platform/core/json/Json.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/content/Content.h"

namespace vt {

VT_RECORD(MetaGame);
// `LeagueMAX` is 35, one past the last league. It is no league itself, and
// `LeagueProgress::GetLeagueByOrder` returns it for "none".
VT_ENUM(MetaGame::League, League1, League2, League3, League4, League5, League6, League7, League8, League9, League10,
        League11, League12, League13, League14, League15, League16, League17, League18, League19, League20, League21,
        League22, League23, League24, League25, League26, League27, League28, League29, League30, League31, League32,
        League33, League34, League35, LeagueMAX);
// `ZoneDeadline` has the number 1000, not its position 9 in this list, so a zone's number must not
// index a ten-element table unchecked.
VT_ENUM(MetaGame::Zone, Zone1, Zone2, Zone3, Zone4, Zone5, Zone6, Zone7, Zone8, Zone9, ZoneDeadline);
VT_ENUM(MetaGame::Type, Super, Muscle, Street, Offroad);
VT_ENUM(MetaGame::Rank, Tier1, Tier2, Tier3, Tier4, Tier5, Tier6);
VT_ENUM(MetaGame::PartSlots, Slot0, Slot1, Slot2, Slot3);
VT_ENUM(MetaGame::ECard, TRUE86, KRYSTALSHIP, REDGHOST, HORNET, FUSTANG, MINNI, FICKUP, POLLUTER, SEVEN, HEARMEME,
        SAFARI, HAMMER, MONSTERCAR, TIMEMACHINE, TAXI, WINGMAN, NEON, KOI, FLOWER, FORTRESS, OBSERVER, FIREARROW,
        ATOMIC, AGENT, SHARK, MILLENNIUM, M3, PREDATOR, FIREBIRD, KAIJU, FANG, CONQUEROR, MERLIN, CHARGER, HOPPER,
        HORIZON, LEAP, THOR, BISON, FURY, SHENGUANG, MAVERICK, RONIN, ELECTRON, CYBER, MAMBA, CENTAUR, RODEO, TIMBER,
        APEX, MANTIS, PROJECT, MEMPHIS, ACE, GLAMOUR, EXPENDITION, JACKPOT, STARTUP, DUSTER, PROTOS, SPECTRE, QUANTUM,
        SAMURAI, SCORPION, ELIXEER, EXCALIBUR, COMINGSOON);

// Reads and parses the content on each call and keeps no copy here. `LoadServerOrDefaultValues`
// ends up here too.
std::shared_ptr<MetaGame> MetaGame::LoadDefaultValues() {
    return Json::Read<std::shared_ptr<MetaGame>>(Content::ReadBytes("settings/MetaGame"));
}

}  // namespace vt
