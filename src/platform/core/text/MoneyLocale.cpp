#include "platform/core/text/MoneyLocale.h"

#include <array>
#include <span>

#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>

#include "platform/core/text/IcuStatus.h"
#include "platform/core/text/Strings.h"
#include "platform/core/text/Unicode.h"

namespace vt {
namespace {

constexpr size_t kCurrencyCodeLength = 3;

/// Empty for a locale without a country or a currency.
std::u16string CurrencyOf(const icu::Locale& locale) {
    if (std::string_view(locale.getCountry()).empty()) {
        return {};
    }
    std::array<char16_t, kCurrencyCodeLength + 1> code{};
    IcuStatus status;
    ucurr_forLocale(locale.getName(), code.data(), code.size(), status);
    return status.isSuccess() ? code.data() : u"";
}

}  // namespace

std::optional<MoneyLocale> MoneyLocale::Find(std::string_view currencyCode, std::string_view preferredCountry) {
    const std::u16string currency = ToUtf16(ToUpper(currencyCode));
    if (currency.size() != kCurrencyCodeLength) {
        return std::nullopt;
    }

    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    const std::string preferredEnding = '-' + ToUpper(preferredCountry);
    std::optional<MoneyLocale> found;
    for (const icu::Locale& locale : std::span(locales, count)) {
        std::string name = Replace(locale.getName(), "_", "-");
        if ((!found || name.ends_with(preferredEnding)) && CurrencyOf(locale) == currency) {
            found = MoneyLocale(std::move(name));
        }
    }
    return found;
}

std::string MoneyLocale::Write(Decimal amount) const {
    IcuStatus status;
    const icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    const icu::UnicodeString written = icu::number::NumberFormatter::withLocale(locale)
                                           .unit(icu::CurrencyUnit(CurrencyOf(locale).c_str(), status))
                                           .roundingMode(UNUM_ROUND_HALFUP)
                                           .formatDecimal(amount.ToString(), status)
                                           .toString(status);
    status.assertSuccess();

    std::string text;
    return written.toUTF8String(text);
}

}  // namespace vt
