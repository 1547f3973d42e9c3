/*
 * Adds up, sets and reads amounts in lists, where type and id together tell entries apart, and
 * turns bundles into currencies. Merging adds to the first entry that matches and appends one when
 * there is none, while reading sums every match. ExpandInto opens a bundle unit by unit: it draws
 * a car type for each, lets ExpandByType name the currency and merges the result.
 */
#include "game/amounts/UniAmount.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/amounts/UniIDs.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"

namespace vt {
namespace {

// Serves both as the set of car types that a bundle can turn into and as the table for the random
// index, so a new order changes what the same draws give.
constexpr std::array kDrawOrder{MetaGame::Type::Muscle, MetaGame::Type::Offroad, MetaGame::Type::Street,
                                MetaGame::Type::Super};

std::optional<std::string> CurrencyOfBundle(std::string_view bundle, MetaGame::Type carType) {
    if (std::ranges::find(kDrawOrder, carType) == kDrawOrder.end()) {
        return std::nullopt;
    }
    if (bundle == UniIDs::Materials) {
        return UniIDs::LvlMatPrefix + EnumName(carType);
    }
    if (bundle == UniIDs::Talents) {
        return UniIDs::TalentPrefix + EnumName(carType);
    }
    return std::nullopt;
}

auto FindFirst(std::vector<UniAmount>& list, UniAmount::Type type, std::string_view id) {
    return std::ranges::find_if(list, [&](const UniAmount& entry) { return entry.type == type && entry.id == id; });
}

/// Counts also come from the server, so a total stops at the limits rather than turning a gift into a debt.
int32_t Sum(int32_t a, int32_t b) {
    // Added as doubles, because 2,000,000,000 + 2,000,000,000 would overflow an int32_t before it
    // could be limited.
    return TruncateToInt(static_cast<double>(a) + b);
}

}  // namespace

VT_ENUM(UniAmount::Type, CURRENCY, SKIN, EMOJI, SMOKE, PLATE, MAGNETSECONDS, DOUBLESECONDS, EXPANDTO, BLUEPRINT,
        STICKER, CAR, PART);
VT_RECORD(UniAmount, type, id, amount, expiration);

UniAmount UniAmount::ExpandByType(MetaGame::Type carType) const {
    if (type != Type::EXPANDTO) {
        return *this;
    }
    // A bundle or car type that CurrencyOfBundle does not know leaves the id as it is, but the
    // type still becomes CURRENCY.
    return Make(Type::CURRENCY, CurrencyOfBundle(id, carType).value_or(id), amount, expiration);
}

void UniAmount::ExpandInto(std::vector<UniAmount>& expanded) const {
    if (type != Type::EXPANDTO) {
        MergeIntoList(*this, expanded);
        return;
    }
    // An unknown bundle adds nothing to the list.
    if (id != UniIDs::Materials && id != UniIDs::Talents) {
        return;
    }

    const UniAmount unit = Make(Type::EXPANDTO, id, 1);
    // Each unit is drawn by itself, so a bundle of 10 may end up as 3, 2, 4 and 1 of the four
    // currencies. An amount of zero or less draws nothing.
    for (int32_t drawn = 0; drawn < amount; ++drawn) {
        MergeIntoList(unit.ExpandByType(kDrawOrder[Random::Int(0, kDrawOrder.size())]), expanded);
    }
}

void UniAmount::MergeIntoList(const UniAmount& added, std::vector<UniAmount>& list) {
    if (const auto entry = FindFirst(list, added.type, added.id); entry != list.end()) {
        // Only the amount changes; the entry keeps its own expiration.
        entry->amount = Sum(entry->amount, added.amount);
    } else {
        list.push_back(added);
    }
}

void UniAmount::MergeAllIntoList(const std::vector<UniAmount>& added, std::vector<UniAmount>& list) {
    for (const UniAmount& entry : added) {
        MergeIntoList(entry, list);
    }
}

void UniAmount::AddUniAmount(std::vector<UniAmount>& list, Type type, std::string_view id, int32_t amount) {
    MergeIntoList(Make(type, id, amount), list);
}

void UniAmount::SetUniAmount(std::vector<UniAmount>& list, Type type, std::string_view id, int32_t amount) {
    const auto entry = FindFirst(list, type, id);
    if (entry == list.end()) {
        // Zero is stored as no entry at all: it is not appended here, and an entry set to zero is
        // erased below.
        if (amount != 0) {
            list.push_back(Make(type, id, amount));
        }
    } else if (amount == 0) {
        list.erase(entry);
    } else {
        entry->amount = amount;
    }
}

int32_t UniAmount::GetUniAmount(const std::vector<UniAmount>& list, Type type, std::string_view id) {
    int32_t total = 0;
    for (const UniAmount& entry : list) {
        if (entry.type == type && entry.id == id) {
            total = Sum(total, entry.amount);
        }
    }
    return total;
}

std::vector<UniAmount> UniAmount::GetHCCost(int32_t gems) {
    return {Currency(UniIDs::HardCurrency, gems)};
}

}  // namespace vt
