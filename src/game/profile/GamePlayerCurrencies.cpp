/*
 * Maps currency ids to fields of the player profile and estimates what the profile is worth.
 * Lookups by id go through one constant table, whose rows carry a pointer to the field and its
 * worth in gems, so reading, changing and valuing share the same list. Soft and hard currency also
 * have setters that report a drop in balance as progress on a spending task. Real money is tracked
 * apart, as an estimate from past purchases and as running totals.
 */
#include <algorithm>
#include <array>
#include <limits>
#include <variant>

#include "framework/activitylog/CJLHHelper.h"
#include "game/amounts/UniIDs.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/log/Console.h"
#include "platform/core/math/Scalar.h"
#include "progress/TaskSettings.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {
namespace {

struct Counter {
    std::string_view id;
    // The fields differ in width, so the row holds either kind of member pointer and std::visit
    // picks the right one.
    std::variant<int64_t GamePlayer::*, int32_t GamePlayer::*> field;
    float gemsEach = 0;  ///< what one unit adds to the profile's gem value
};

// Worth of one unit in gems. Fractions are allowed because GetGemValue rounds only after
// multiplying: 3 materials give 37.5, counted as 38.
constexpr float kGemsPerMaterial = 12.5f;
constexpr float kGemsPerTalent = 80;
constexpr float kGemsPerCoupon = 300;
constexpr float kGemsPerPlate = 50;
constexpr int32_t kDollarsPerSpecialDeal = 18;

// Amounts also arrive from the server, so their ids reach these fields and no others.
constexpr std::array kCounters{
    Counter{UniIDs::SoftCurrency, &GamePlayer::SoftCurrency, 0.06f},
    Counter{UniIDs::HardCurrency, &GamePlayer::HardCurrency, 1},
    Counter{UniIDs::LvlUpMatStreet, &GamePlayer::LvlUpMatStreet, kGemsPerMaterial},
    Counter{UniIDs::LvlUpMatMuscle, &GamePlayer::LvlUpMatMuscle, kGemsPerMaterial},
    Counter{UniIDs::LvlUpMatOffroad, &GamePlayer::LvlUpMatOffroad, kGemsPerMaterial},
    Counter{UniIDs::LvlUpMatSuper, &GamePlayer::LvlUpMatSuper, kGemsPerMaterial},
    Counter{UniIDs::TalentStreet, &GamePlayer::TalentStreet, kGemsPerTalent},
    Counter{UniIDs::TalentMuscle, &GamePlayer::TalentMuscle, kGemsPerTalent},
    Counter{UniIDs::TalentOffroad, &GamePlayer::TalentOffroad, kGemsPerTalent},
    Counter{UniIDs::TalentSuper, &GamePlayer::TalentSuper, kGemsPerTalent},
    Counter{UniIDs::CouponCar, &GamePlayer::CouponCar, kGemsPerCoupon},
    Counter{UniIDs::CouponSCar, &GamePlayer::CouponSCar, kGemsPerCoupon},
    Counter{UniIDs::CouponPart, &GamePlayer::CouponPart, kGemsPerCoupon},
    Counter{UniIDs::Energy, &GamePlayer::Energy},
    Counter{UniIDs::TrophyHuntTokens, &GamePlayer::TrophyHuntTokens},
    Counter{UniIDs::Trophies, &GamePlayer::Trophies},
    Counter{UniIDs::FWTokens, &GamePlayer::FWTokens},
    Counter{UniIDs::SpeedHunterTicket, &GamePlayer::SpeedHunterTicket},
    Counter{UniIDs::Snippet, &GamePlayer::Snippet, 15},
    Counter{UniIDs::Event1, &GamePlayer::Event1},
    Counter{UniIDs::Event2, &GamePlayer::Event2},
    Counter{UniIDs::Event3, &GamePlayer::Event3},
    Counter{UniIDs::Event4, &GamePlayer::Event4},
    Counter{UniIDs::RefundToken, &GamePlayer::RefundToken, 1200},
};

// An unknown id is logged and gives null, so even a plain CheckCurrency leaves an error in the
// log. The pointer leads into the constant table and stays valid.
const Counter* FindCounter(std::string_view currency) {
    const auto counter = std::ranges::find(kCounters, currency, &Counter::id);
    if (counter == kCounters.end()) {
        Console::Error("There is no currency \"{}\"", currency);
        return nullptr;
    }
    return &*counter;
}

// Widens 32-bit fields, so that callers handle a single type.
int64_t Read(const GamePlayer& player, const Counter& counter) {
    return std::visit([&](auto field) -> int64_t { return player.*field; }, counter.field);
}

template <class Count>
void AddUpToLimits(Count& count, int32_t amount) {
    // The builtin stores the wrapped sum even when it overflows, so the limit must be written
    // afterwards. The sign of the amount tells which limit was passed: an int32_t count of
    // 2147483600 plus 100 ends at 2147483647.
    if (__builtin_add_overflow(count, amount, &count)) {
        count = amount > 0 ? std::numeric_limits<Count>::max() : std::numeric_limits<Count>::min();
    }
}

// Only a drop counts as spending: going from 500 to 380 reports 120 steps, while a rise reports
// none. The report goes out before the new balance is stored, so the old one is still in the
// profile during that call. The player must be owned by a shared_ptr, as shared_from_this
// requires.
void SetAndReportSpending(GamePlayer& player, int64_t& balance, int64_t value, TASK spending) {
    if (value < balance) {
        TaskSettings::IncreaseStep(player.shared_from_this(), spending, static_cast<int32_t>(balance - value));
    }
    balance = value;
}

}  // namespace

void GamePlayer::SetHardCurrency(int64_t value) {
    SetAndReportSpending(*this, HardCurrency, value, TASK::SPENDGEMS);
}

void GamePlayer::SetSoftCurrency(int64_t value) {
    SetAndReportSpending(*this, SoftCurrency, value, TASK::SPENDCOINS);
}

bool GamePlayer::CheckCurrency(std::string_view currency) {
    return FindCounter(currency) != nullptr;
}

int64_t GamePlayer::GetCurrency(std::string_view currency) const {
    const Counter* counter = FindCounter(currency);
    return counter != nullptr ? Read(*this, *counter) : 0;
}

// Writes the field directly, so a negative amount does not advance the spending tasks as the two
// setters do. An unknown id changes nothing.
void GamePlayer::ChangeCurrency(std::string_view currency, int32_t amount) {
    if (const Counter* counter = FindCounter(currency)) {
        std::visit([&](auto field) { AddUpToLimits(this->*field, amount); }, counter->field);
    }
}

int32_t GamePlayer::GetGemValue() const {
    int32_t gems = CeilToInt(static_cast<float>(UnlockedPlates.size()) * kGemsPerPlate);
    for (const Counter& counter : kCounters) {
        // Rounding up happens per currency and not on the total: 10 soft currency are worth 0.6
        // and count as 1 gem. Rows without a gem worth add 0.
        AddUpToLimits(gems, CeilToInt(static_cast<float>(Read(*this, counter)) * counter.gemsEach));
    }
    return gems;
}

int32_t GamePlayer::GetAproxIAPValue() const {
    // Special deals are counted at one flat price, so two processed deals add 36 dollars.
    const auto deals = std::ranges::count_if(BoughtSpecialDeals, &SpecialDealState::processed);
    int32_t dollars = static_cast<int32_t>(deals) * kDollarsPerSpecialDeal;
    for (const HCTier tier : IAPs) {
        if (const auto price = IAPImplementation::dollars.find(tier); price != IAPImplementation::dollars.end()) {
            dollars += price->second;
        } else {
            // A tier without a price is left out of the sum, and the rest is still counted.
            Console::Error("The gem pack {} has no price", static_cast<int32_t>(tier));
        }
    }
    return dollars;
}

// Both totals grow by the exact amount, but SpendingRMBEffect fades again in HandleLeaguePreRace.
// Only the log receives a rounded figure.
void GamePlayer::RecordSpending(float rmb) {
    SpendingRMB += rmb;
    SpendingRMBEffect += rmb;
    CJLHHelper::Log_SpendIAP(*this, RoundToInt(rmb));
}

}  // namespace vt
