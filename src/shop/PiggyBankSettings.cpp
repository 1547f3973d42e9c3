/*
 * Runs the life of the piggy banks: they fill by racing, stay on offer for a while once full,
 * close, and make way for the next. The front of player.PiggyBanks is the bank on offer, and the
 * others wait behind it with their progress kept. UpdateAll moves this state along and has to be
 * called for time to have an effect; AddGems and Buy work on the front bank and do nothing when it
 * has no tier. A date in the past serves as the signal that a wait is over.
 */
#include "shop/PiggyBankSettings.h"

#include <algorithm>

#include "events/MetaEvent.h"
#include "framework/popups/PopupSystem.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "shop/PiggyBankData.h"

namespace vt {
namespace {

constexpr std::string_view kRegular;  ///< the event id of a regular bank
constexpr int32_t kSecondsSinceClosing = 10;
constexpr int32_t kActionsOfAPurchase = 10'000;

std::shared_ptr<PiggyBankData> NewBank(std::string_view event, int32_t tier) {
    return std::make_shared<PiggyBankData>(PiggyBankData{.MetaEvent = std::string(event), .Tier = tier});
}

// The list must not be empty, as the new first element is the one after begin().
void SendFirstToBack(std::vector<std::shared_ptr<PiggyBankData>>& banks) {
    std::ranges::rotate(banks, banks.begin() + 1);
}

int64_t SecondsFromNow(int32_t seconds) {
    return GamePlayer::Now().AddSeconds(seconds).ToBinary();
}

// A date of 0 stands for no date at all and so has not passed.
bool HasPassed(int64_t storedDate) {
    return storedDate != 0 && GamePlayer::Now() > DateTime::FromBinary(storedDate);
}

/// In a debug build, a minute's wait takes a second.
int32_t ForThisBuild(int32_t seconds) {
    constexpr int32_t kDebugSpeedUp = 60;
    // Whole-number division: 3600 seconds become 60, and anything below 60 becomes no wait.
    return Game::isDebugBuild() ? seconds / kDebugSpeedUp : seconds;
}

}  // namespace

VT_RECORD(PiggyBankTier, IAP, ValueStarting, ValueFull, GemsStarting, GemsFull, GemsPerRace, TimeleftAfterFull);
VT_RECORD(PiggyBankEvent, MetaEvent, Tiers);
VT_CLASS(PiggyBankSettings, Asset, UnlockLeague, Cooldown, Tiers, EventTiers);

void PiggyBankSettings::UpdateAll(GamePlayer& player) const {
    if (player.HighestLeague() < UnlockLeague) {
        return;
    }

    Banks& banks = player.PiggyBanks;
    // Into an empty list the event's bank goes first, ahead of the regular one. If there are banks
    // already, a new event has to wait for OpenNextBank.
    if (const PiggyBankEvent* event = RunningEvent(); event != nullptr && banks.empty()) {
        banks.push_back(NewBank(event->MetaEvent, 0));
    }
    // From here on the list holds at least the regular bank, which the calls to front() below
    // depend on.
    if (!FindBy(banks, &PiggyBankData::MetaEvent, kRegular)) {
        banks.push_back(NewBank(kRegular, 0));
    }

    if (PiggyBankData& spent = *banks.front(); spent.GetTierData() == nullptr) {
        // A bank without a tier is marked as closed, with its offer ended 10 seconds ago and its
        // cooldown 5 seconds ago, and then lets the next bank come to the front.
        spent.Bought = true;
        spent.Expiration = SecondsFromNow(-kSecondsSinceClosing);
        spent.Cooldown = SecondsFromNow(-kSecondsSinceClosing / 2);
        SendFirstToBack(banks);
    }

    PiggyBankData& first = *banks.front();
    // Testing Bought keeps the cooldown from starting again on each later update.
    if (!first.Bought && HasPassed(first.Expiration)) {
        first.Bought = true;
        first.Cooldown = SecondsFromNow(ForThisBuild(Cooldown));
    }
    if (HasPassed(first.Cooldown)) {
        OpenNextBank(banks);
    }
}

void PiggyBankSettings::AddGems(GamePlayer& player) const {
    const PiggyBankTier* tier = TierOnOffer(player);
    if (tier == nullptr) {
        return;
    }

    PiggyBankData& bank = *player.PiggyBanks.front();
    // The gems collected stop at the room above the starting amount. With 100 at the start and 500
    // when full, they stop at 400.
    bank.GemsCollected = Clamp(bank.GemsCollected + tier->GemsPerRace, 0, tier->GemsFull - tier->GemsStarting);
    // The offer's end is set once, so races after the bank is full do not extend it.
    if (bank.GemsCurrent() >= tier->GemsFull && bank.Expiration == 0) {
        bank.Expiration = SecondsFromNow(ForThisBuild(tier->TimeleftAfterFull));
    }
}

void PiggyBankSettings::Buy(GamePlayer& player) const {
    const PiggyBankTier* tier = TierOnOffer(player);
    if (tier == nullptr) {
        return;
    }

    // A player who pays does not wait for the next bank.
    PiggyBankData& bank = *player.PiggyBanks.front();
    bank.Bought = true;
    // With the cooldown already over, the UpdateAll below opens the next bank within this same
    // call.
    bank.Cooldown = SecondsFromNow(-kSecondsSinceClosing);

    PopupSystem::HideAll();
    player.AddActionCounter(kActionsOfAPurchase);
    UniAmount::ExpandAndCollect({UniAmount::Currency(UniIDs::HardCurrency, tier->GemsFull)});

    // This may replace the bank that `bank` refers to, so the reference must not be used
    // afterwards. The tier lives in the settings and was read before.
    UpdateAll(player);
    MPBehaviour::NotifyChange(&player);
}

const PiggyBankTier* PiggyBankSettings::TierOnOffer(GamePlayer& player) const {
    const bool hasBank = player.HighestLeague() >= UnlockLeague && !player.PiggyBanks.empty();
    return hasBank ? player.PiggyBanks.front()->GetTierData() : nullptr;
}

const PiggyBankEvent* PiggyBankSettings::RunningEvent() const {
    if (!Game::MEvent || !Game::MEvent->IsActive()) {
        return nullptr;
    }

    // An active event without an entry in EventTiers counts as no event here.
    const auto found = std::ranges::find(EventTiers, Game::MEvent->ID, &PiggyBankEvent::MetaEvent);
    return found != EventTiers.end() ? &*found : nullptr;
}

void PiggyBankSettings::OpenNextBank(Banks& banks) const {
    const PiggyBankEvent* event = RunningEvent();
    // An event that has no bank yet takes the front, and the bank that has just closed keeps its
    // place behind it.
    if (event != nullptr && !FindBy(banks, &PiggyBankData::MetaEvent, event->MetaEvent)) {
        banks.insert(banks.begin(), NewBank(event->MetaEvent, 0));
        return;
    }

    const PiggyBankData& closed = *banks.front();
    // Of an event's three tiers, closing tier 1 leads on to tier 2, while closing tier 2 sends the
    // bank to the back.
    const bool eventGoesOn =
        event != nullptr && closed.MetaEvent == event->MetaEvent && closed.Tier + 1 < std::ssize(event->Tiers);
    if (eventGoesOn || !closed.IsEvent()) {
        // The new bank is built from `closed` before the assignment lets go of the old one, after
        // which `closed` must not be read.
        banks.front() = NewBank(closed.MetaEvent, closed.Tier + 1);
    } else {
        SendFirstToBack(banks);
    }
}

}  // namespace vt
