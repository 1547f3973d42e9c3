/*
 * Turns an amount into what a view prints: a count, an owned-and-needed pair, and the name of a
 * background sprite. The three methods are const and branch on the amount's type, and for
 * currencies the id decides the rest. GetCostCount falls back on GetCount for types that have no
 * owned balance to compare.
 */
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/BlueprintData.h"
#include "platform/core/text/Format.h"

namespace vt {
namespace {

constexpr char kGrey[] = "UNIBG-grey";
constexpr char kPurple[] = "UNIBG-purple";
constexpr char kYellow[] = "UNIBG-yellow";
constexpr char kSmoke[] = "UNIBG-smoke";

// What the ids of the currencies that are not grey begin with.
constexpr std::string_view kPurpleCurrencies[] = {UniIDs::TalentPrefix, UniIDs::HardCurrency, UniIDs::CouponCar,
                                                  UniIDs::CouponSCar,   UniIDs::CouponPart,   UniIDs::Event1,
                                                  UniIDs::RefundToken};
constexpr std::string_view kYellowCurrencies[] = {
    UniIDs::Energy,           UniIDs::Trophies,          UniIDs::Snippet, UniIDs::FWTokens,
    UniIDs::TrophyHuntTokens, UniIDs::SpeedHunterTicket, UniIDs::Event2,  UniIDs::Event3};

}  // namespace

std::string UniAmount::GetCount(bool hideCountForSingle) const {
    switch (type) {
        case Type::CURRENCY:
        case Type::EXPANDTO:
        case Type::BLUEPRINT:
        case Type::CAR:
            // Zero is hidden whatever the flag says. A 1 shows as "x1" unless the flag is set, 50
            // gives "x50", and -5 gives "-5" without the x.
            if (amount == 0 || (amount == 1 && hideCountForSingle)) {
                return "";
            }
            return Format(amount < 0 ? "{0}" : "x{0}", amount);
        case Type::MAGNETSECONDS:
        case Type::DOUBLESECONDS:
            return LHelp::FormatTimeLeftStaticDays(amount);
        default:
            return "";
    }
}

std::string UniAmount::GetCostCount() const {
    if (type != Type::BLUEPRINT && type != Type::CURRENCY) {
        return GetCount(false);
    }

    // A currency is read from the profile, so a player must be set before this runs.
    const int64_t owned = type == Type::BLUEPRINT ? BlueprintData::GetAmount(id) : Game::gamePlayer->GetCurrency(id);
    // The owned part turns red only when it falls short: 120 of 300 is red, while 300 of 300 is
    // plain.
    return Format(owned < amount ? "<color=#ff0000ff>{0}</color>/{1}" : "{0}/{1}", LHelp::FormatCurrency(owned),
                  LHelp::FormatCurrency(amount));
}

std::string UniAmount::GetBGName() const {
    const auto beginsId = [this](std::string_view prefix) { return type == Type::CURRENCY && id.starts_with(prefix); };

    // The ids are matched by prefix, so "Talent" covers "TalentStreet" and its three siblings. A
    // currency in neither list, such as SoftCurrency, ends up grey.
    if (std::ranges::any_of(kYellowCurrencies, beginsId)) {
        return kYellow;
    }
    if (std::ranges::any_of(kPurpleCurrencies, beginsId) || type == Type::BLUEPRINT ||
        (type == Type::EXPANDTO && id == UniIDs::Talents)) {
        return kPurple;
    }
    return type == Type::SMOKE ? kSmoke : kGrey;
}

}  // namespace vt
