/*
 * Holds the fixed tables of plates and frames and answers the popup's questions from them. The
 * tables are function-local statics, built at the first call and shared by all callers;
 * MarkSkinPlates rewrites descriptions in place, so DescTypeOf gives its final answers only after
 * that has run. A player's unlocked list mixes plain plate names with frame entries, and
 * FrameSetup::IsFrameEntry tells the two apart. TakeInQueued moves granted entries into that list,
 * DropExpiredFrames thins it, and DisplayOrder reads it to sort owned plates from those on offer.
 */
#include <algorithm>
#include <utility>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "platform/core/Lists.h"
#include "progress/ScheduleConfig.h"
#include "shop/SkinData.h"
#include "social/FrameSetup.h"
#include "social/PopupPlateSelection.h"

// The catalogue of plates and frames: their groups and descriptions, which of them the player holds, and the order in
// which the popup lists them.

namespace vt {
namespace {

using DescType = PopupPlateSelection::DescType;
using PlateDef = PopupPlateSelection::PlateDef;

std::vector<PlateDef> Group(DescType type, std::initializer_list<const char*> names) {
    std::vector<PlateDef> group;
    for (const char* name : names) {
        group.push_back({name, type});
    }
    return group;
}
}  // namespace

const std::vector<PlateDef>& PopupPlateSelection::Frames() {
    static const std::vector<PlateDef> frames = {{"107_Stake", DescType::FRAME}};
    return frames;
}

// The place of a group in this table matters: SecretPlates takes the hidden plates from index 2,
// and GroupOf hands out the index itself. A group put in before the hidden one would shift both.
// The reference is not const because MarkSkinPlates edits the descriptions.
std::vector<std::vector<PlateDef>>& PopupPlateSelection::PlateSortingOrder() {
    static std::vector<std::vector<PlateDef>> groups = {
        Group(DescType::DEFAULT, {"00_Default", "02_Welcome", "03_DefaultBlack", "04_Taxi", "05_Ocean", "06_Sky",
                                  "07_Orange", "08_Disco", "09_Racer", "35_Creative"}),
        Group(DescType::SKINRELATED,
              {"38_Muscle",     "39_Street",  "42_Offroad",    "43_Super",     "50_TimeWarp", "51_Knight",
               "53_Hopper",     "54_Venom",   "55_Dejavu",     "60_Kingdom",   "61_Lucky",    "63_SawYou",
               "64_Bison",      "65_Fury",    "66_Gift",       "67_North",     "68_Horizon",  "69_Nightown",
               "70_CrimeScene", "71_Police",  "75_Motorsport", "76_GrandTour", "77_Voltage",  "78_Cyber",
               "79_Dash",       "80_Oxygen",  "81_Patrol",     "82_Donut",     "84_Treat",    "85_Caffeine",
               "86_Aurora",     "87_Bodykit", "88_Extreme",    "90_Rival",     "91_Hike",     "92_Scout",
               "93_StormMaker", "94_Mamba",   "95_Centaur",    "96_Kaiju",     "97_Neon",     "101_Mantis",
               "104_Startup",   "106_Protos", "108_Quantum",   "109_Samurai",  "110_Thor",    "111_Elixeer"}),
        Group(DescType::HIDDEN,
              {"01_Developer",   "10_AtlanticRoad", "11_RockyMountains", "12_Beach",     "13_Streamer",
               "15_TestDriveZh", "16_TestDrive",    "17_League1",        "18_League2",   "19_League3",
               "20_League4",     "21_League5",      "22_League6",        "23_League7",   "24_League8",
               "25_League9",     "26_League10",     "27_League11",       "28_League12",  "29_League13",
               "30_League14",    "31_League15",     "56_League16",       "57_League17",  "58_League18",
               "59_League19",    "32_NewHK",        "33_Oasis",          "34_RiverPeak", "47_Hairpin",
               "49_Tiktok",      "15_Vgvtahw",      "89_Factory",        "102_Designer", "105_StartupSpecial"}),
        Group(DescType::SPECIAL,
              {"36_Halloween1", "37_Halloween2", "40_Snowfall", "41_Xmas", "44_Blessings", "45_Auspicious",
               "46_GoodFortune", "48_Valentines", "52_Sponsor", "62_Stitches", "72_Spring", "73_Festival", "83_Trick",
               "98_Club", "99_Summer", "100_Surfing", "14_Taptap", "103_Limited"}),
    };
    return groups;
}

const std::vector<std::string>& PopupPlateSelection::SecretPlates() {
    // The names are copied once and picked by the group's position, not by its description, so a
    // hidden plate that MarkSkinPlates later describes as skin related still counts as secret.
    static const std::vector<std::string> secret = [] {
        std::vector<std::string> names;
        for (const PlateDef& plate : PlateSortingOrder()[2]) {
            names.push_back(plate.name);
        }
        // These three stand in the skin group, so they are shown there once owned but are withheld
        // from the plates on offer.
        names.insert(names.end(), {"53_Hopper", "60_Kingdom", "61_Lucky"});
        return names;
    }();
    return secret;
}

bool PopupPlateSelection::IsPlateFrame(std::string_view name) {
    return std::ranges::find(Frames(), name, &PlateDef::name) != Frames().end();
}

void PopupPlateSelection::DropExpiredFrames(GamePlayer& player) {
    std::erase_if(player.UnlockedPlates, [](const std::string& entry) {
        if (!FrameSetup::IsFrameEntry(entry)) {
            return false;
        }
        // An entry that is marked as a frame but does not parse gives no value here and stays in
        // the list; only a frame that was read and has run out is erased.
        const std::optional<FrameSetup> frame = FrameSetup::ParseOnlyFrame(entry);
        return frame && frame->IsExpired();
    });
}

std::vector<std::string> PopupPlateSelection::TakeInQueued(GamePlayer& player) {
    std::vector<std::string> badged;
    // The exchange empties the queue before the loop starts, so each entry is handled in one call
    // only, including those dropped below.
    for (const std::string& entry : std::exchange(player.ToUnlockPlates, {})) {
        if (!FrameSetup::IsFrameEntry(entry)) {
            player.UnlockedPlates.push_back(entry);
            badged.push_back(entry);
            continue;
        }

        // A frame that cannot be read would be kept and drawn as nothing, so it is dropped.
        std::optional<FrameSetup> frame = FrameSetup::ParseOnlyFrame(entry);
        if (!frame) {
            continue;
        }
        // MergeIn changes the frame it is called on, so the search tries it on a copy parsed from
        // each owned entry and uses just its answer, whether the two belong together. The stored
        // strings stay untouched.
        const auto held = std::ranges::find_if(player.UnlockedPlates, [&](const std::string& owned) {
            std::optional<FrameSetup> ownedFrame =
                FrameSetup::IsFrameEntry(owned) ? FrameSetup::ParseOnlyFrame(owned) : std::nullopt;
            bool lastsLonger = false;
            return ownedFrame && ownedFrame->MergeIn(*frame, lastsLonger);
        });
        if (held == player.UnlockedPlates.end()) {
            player.UnlockedPlates.push_back(entry);
        } else if (FrameSetup ownedFrame = *FrameSetup::ParseOnlyFrame(*held); true) {
            // The search threw its merged copy away, so the entry found is parsed and merged once
            // more, this time to learn which of the two lasts longer.
            bool lastsLonger = false;
            ownedFrame.MergeIn(*frame, lastsLonger);
            // The queued text replaces the held one whole. With a held frame that ends in 2 days
            // and a queued one that ends in 7, the list then has the queued entry; the other way
            // round it stays as it was.
            if (lastsLonger) {
                *held = entry;
            }
        }
        // A frame is badged even when the held entry outlasted it and was kept.
        badged.push_back(frame->n);
    }
    return badged;
}

// Builds one list in three passes, each skipping names already in it. For a player who owns
// 05_Ocean and 53_Hopper it starts with 107_Stake, 05_Ocean, 53_Hopper, and goes on with
// 00_Default if the schedule does not hide that.
std::vector<std::string> PopupPlateSelection::DisplayOrder(const GamePlayer& player) {
    std::vector<std::string> order;
    for (const PlateDef& frame : Frames()) {
        order.push_back(frame.name);
    }
    for (const std::vector<PlateDef>& group : PlateSortingOrder()) {
        for (const PlateDef& plate : group) {
            if (Holds(player.UnlockedPlates, plate.name) && !Holds(order, plate.name)) {
                order.push_back(plate.name);
            }
        }
    }

    const ScheduleConfig& schedule = *Game::settings().ScheduleConfig;
    for (const std::vector<PlateDef>& group : PlateSortingOrder()) {
        for (const PlateDef& plate : group) {
            // Owned plates are in the list by now, so the secret list and the schedule hold back
            // only plates that the player lacks.
            if (!Holds(order, plate.name) && !Holds(SecretPlates(), plate.name) &&
                !schedule.IsPlateHidden(player, plate.name)) {
                order.push_back(plate.name);
            }
        }
    }
    return order;
}

int PopupPlateSelection::GroupOf(std::string_view name) {
    const std::vector<std::vector<PlateDef>>& groups = PlateSortingOrder();
    for (int i = 0; i < std::ssize(groups); ++i) {
        if (std::ranges::find(groups[i], name, &PlateDef::name) != groups[i].end()) {
            return i;
        }
    }
    // The default group's index doubles as the answer for unknown names, and frames get it too, as
    // they stand in no group.
    return 0;
}

// Searches the frames and then all groups without stopping at a match, which is what lets the last
// listing win. 107_Stake gives FRAME, and a name found nowhere gives DEFAULT.
PopupPlateSelection::DescType PopupPlateSelection::DescTypeOf(std::string_view name) {
    DescType type = DescType::DEFAULT;
    for (const PlateDef& frame : Frames()) {
        if (frame.name == name) {
            type = frame.descType;
        }
    }
    for (const std::vector<PlateDef>& group : PlateSortingOrder()) {
        for (const PlateDef& plate : group) {
            if (plate.name == name) {
                type = plate.descType;
            }
        }
    }
    return type;
}

std::shared_ptr<SkinData> PopupPlateSelection::SkinBundling(std::string_view plate) {
    for (const std::shared_ptr<SkinData>& skin : Game::settings().Skins()) {
        // Where several skins name the same plate, the first in the settings' order is taken.
        if (skin->BundledPlate == plate) {
            return skin;
        }
    }
    return nullptr;
}

// Needs the skins in the settings to be loaded, because the flag is set before the loop and a
// later call does nothing. Only the description changes: if a skin bundles 52_Sponsor, DescTypeOf
// turns from SPECIAL to SKINRELATED while GroupOf still gives 3.
void PopupPlateSelection::MarkSkinPlates() {
    static bool marked = false;
    if (std::exchange(marked, true)) {
        return;
    }
    for (std::vector<PlateDef>& group : PlateSortingOrder()) {
        for (PlateDef& plate : group) {
            if (SkinBundling(plate.name)) {
                plate.descType = DescType::SKINRELATED;
            }
        }
    }
}

}  // namespace vt
