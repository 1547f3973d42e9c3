/*
 * Lists the countable things a player holds and lets each row read and change its own count. Rows
 * turns a table of profile fields, followed by the blueprints, into InventoryData entries whose
 * functions do the reading and changing. Assign binds those entries to the item tiles and sets
 * what happens when the popup shows and hides. Open is the way in: it hides other popups and then
 * shows this one for the current profile.
 */
#include "garage/inventory/PopupInventory.h"

#include "framework/component/MPBehaviour.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/inbox/InventoryItem.h"
#include "game/profile/GamePlayer.h"
#include "garage/BlueprintData.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Method.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/ScrollArea.h"

namespace vt {

VT_CLASS(PopupInventory, MPBehaviour, singleton, popup, Scroll);
VT_METHODS(PopupInventory, OnClose);

namespace {

// Ties an id to the profile field that holds its count. A member pointer is used so that one table
// serves any GamePlayer. Entries marked debugOnly appear in debug builds alone.
struct Counter {
    const char* id;
    int64_t GamePlayer::* field;
    bool debugOnly = false;
};

// In the order in which they are listed.
const std::array kCounters{
    Counter{UniIDs::LvlUpMatStreet, &GamePlayer::LvlUpMatStreet},
    Counter{UniIDs::LvlUpMatMuscle, &GamePlayer::LvlUpMatMuscle},
    Counter{UniIDs::LvlUpMatOffroad, &GamePlayer::LvlUpMatOffroad},
    Counter{UniIDs::LvlUpMatSuper, &GamePlayer::LvlUpMatSuper},
    Counter{UniIDs::TalentStreet, &GamePlayer::TalentStreet},
    Counter{UniIDs::TalentMuscle, &GamePlayer::TalentMuscle},
    Counter{UniIDs::TalentOffroad, &GamePlayer::TalentOffroad},
    Counter{UniIDs::TalentSuper, &GamePlayer::TalentSuper},
    Counter{UniIDs::CouponSCar, &GamePlayer::CouponSCar},
    Counter{UniIDs::CouponCar, &GamePlayer::CouponCar},
    Counter{UniIDs::CouponPart, &GamePlayer::CouponPart},
    Counter{UniIDs::SpeedHunterTicket, &GamePlayer::SpeedHunterTicket},
    Counter{UniIDs::Snippet, &GamePlayer::Snippet},
    Counter{UniIDs::RefundToken, &GamePlayer::RefundToken},
    Counter{UniIDs::Event1, &GamePlayer::Event1, true},
    Counter{UniIDs::Event2, &GamePlayer::Event2, true},
    Counter{UniIDs::Event3, &GamePlayer::Event3, true},
    Counter{UniIDs::Event4, &GamePlayer::Event4, true},
    Counter{UniIDs::Energy, &GamePlayer::Energy, true},
};

}  // namespace

void PopupInventory::Open() {
    PopupSystem::HideAll();
    ShowPopup<PopupInventory>(Game::gamePlayer);
}

// Builds fresh rows on each call; the profile is only read here, and counts change later through
// the functions stored in the rows.
std::vector<std::shared_ptr<InventoryData>> PopupInventory::Rows(const GamePlayer& player, bool isDebugBuild) {
    std::vector<std::shared_ptr<InventoryData>> rows;
    for (const Counter& counter : kCounters) {
        int64_t GamePlayer::* const field = counter.field;
        // A debug build lists each counter, even at zero, so that it can be raised from there.
        // Otherwise a normal counter needs a count above zero: with 0 coupons the row is missing,
        // with 1 it appears.
        const bool isShown = counter.debugOnly ? isDebugBuild : isDebugBuild || player.*field > 0;
        if (isShown) {
            // The functions capture the member pointer by value and work on whichever player they
            // are given, so they do not depend on the table or on the profile passed to Rows.
            rows.push_back(std::make_shared<InventoryData>(InventoryData{
                .name = counter.id,
                .get = [field](GamePlayer& owner) { return owner.*field; },
                .plus = [field](GamePlayer& owner) { ++(owner.*field); },
                .minus = [field](GamePlayer& owner) { --(owner.*field); },
            }));
        }
    }

    for (const std::shared_ptr<BlueprintData>& entry : player.Blueprints) {
        // Blueprints that have run out are left out in debug builds too, unlike the counters
        // above.
        if (entry->Count < 1) {
            continue;
        }
        // These functions ignore the player they are given and work on the captured entry. Sharing
        // ownership of it keeps it valid for as long as the row exists.
        rows.push_back(std::make_shared<InventoryData>(InventoryData{
            .name = EnumName(entry->Car),
            .model = UniAmount::Make(UniAmount::Type::BLUEPRINT, EnumName(entry->Car), entry->Count, 0),
            .get = [entry](GamePlayer&) { return int64_t{entry->Count}; },
            .plus = [entry](GamePlayer&) { ++entry->Count; },
            .minus = [entry](GamePlayer&) { --entry->Count; },
        }));
    }
    return rows;
}

// The player must not be null, since it is dereferenced to build the rows.
void PopupInventory::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    AssignSubArray(Rows(*player, Game::isDebugBuild()), items, 0);

    // Both delegates are set again with each assignment. Showing starts the list at its top, and
    // hiding lets go of the bound profile.
    popup.ShowDelegate = [this] { ScrollToTop(); };
    popup.HideDelegate = [this] { CleanAssignment(); };
}

void PopupInventory::OnClose() {
    popup.popupSystem->HideAllPopups();
}

void PopupInventory::ScrollToTop() {
    ScrollToTopSettled(*Scroll);
}

}  // namespace vt
