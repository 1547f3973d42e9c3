/*
 * Checks text formatting, number parsing, decimal arithmetic and price output against fixed
 * expectations. Format fills the numbered places of a text, while FormatNumber applies one pattern
 * to one number. ParseNumber and Decimal::Parse answer bad text with an empty result, whereas a
 * bad format or an overflow throws. The price tests build on Decimal, whose rounding decides what
 * MoneyLocale writes.
 */
#include <gtest/gtest.h>

#include "platform/core/text/Format.h"
#include "platform/core/text/MoneyLocale.h"
#include "platform/core/text/ParseNumber.h"

namespace vt {
namespace {

TEST(Format, FillsPlacesInAnyOrderAndLeavesArgumentsAlone) {
    EXPECT_EQ(Format("{0}:{1:D2},{2:00}", 1, 5, 7.0f), "1:05,07");
    // Doubled braces stand for literal ones, so {{{0}}} becomes {65}. The second argument's own
    // text looks like a place but is not filled again, and the surplus argument is no error.
    EXPECT_EQ(Format("{1} {{{0}}} {1}", uint8_t{65}, std::string("{0}"), "unused"), "{0} {65} {0}");
    // A number pattern leaves a text argument as it is, so D2 does not pad "7".
    EXPECT_EQ(Format("{0:D2}{1} {2}", "7", 'x', true), "7x True");
}

TEST(Format, AMalformedTranslationThrows) {
    // One argument is passed, so {1} already lies out of range.
    for (const char* format : {"{", "}", "a {0", "{}", "{1}", "{-1}", "{name}", "{0:Q}", "{0:D999999}", "{0:0.0.0}"}) {
        EXPECT_THROW(Format(format, 1), FormatError) << format;
    }
}

TEST(Format, WritesNumbersByPattern) {
    struct Case {
        FormatArgument number;
        const char* pattern;
        const char* expected;
    };
    // An exact tie such as 0.25 rounds away from zero. The double 2.675 lies slightly below its
    // tie and must still give 2.68, so rounding follows the decimal digits as printed. A value
    // that rounds to zero loses its minus sign, and a pattern made of # alone writes nothing for
    // zero.
    const Case cases[] = {
        {0.1f, "", "0.1"},
        {UINT64_MAX, "", "18446744073709551615"},
        {-7, "D2", "-07"},
        {123, "D2", "123"},
        {0.25, "F1", "0.3"},
        {-0.04, "F1", "0.0"},
        {2.675, "0.00", "2.68"},
        {99.996f, "0.##", "100"},
        {5e-324, "0.##", "0"},
        {0.5f, "#.#", ".5"},
        {0, "#,###,###.##", ""},
        {-123456, "#,###,###.##", "-123,456"},
        {INT64_MIN, "#,###,###.##", "-9,223,372,036,854,775,808"},
        {-INFINITY, "F1", "-Infinity"},
        {Decimal::FromMillionths(4'500'000), "0", "5"},
    };
    for (const auto& [number, pattern, expected] : cases) {
        EXPECT_EQ(FormatNumber(number, pattern), expected);
    }
}

TEST(ParseNumber, AcceptsOnlyAWholeTextThatFits) {
    EXPECT_EQ(ParseNumber<int>(" +007\n"), 7);
    EXPECT_EQ(ParseNumber<int64_t>("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ParseNumber<float>("-2.5e2"), -250.0f);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", "+", "+-1", "1 2", "1.0", "12a", "2147483648"}) {
        EXPECT_FALSE(ParseNumber<int>(text)) << text;
    }
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) {
        EXPECT_FALSE(ParseNumber<float>(text)) << text;
    }
    EXPECT_FALSE(ParseNumber<unsigned>("-1"));
}

TEST(Decimal, PricesAreExact) {
    EXPECT_EQ((*Decimal::Parse("0.99") * 3).ToString(), "2.97");
    EXPECT_EQ(Decimal::Nearest(0.1) + Decimal::Nearest(0.2f), Decimal::Parse("0.3"));
    // The nearest float to 1299.99 is about 1299.98999, so taking its binary value to millionths
    // would miss the expected price.
    EXPECT_EQ(Decimal::Nearest(1299.99f).Millionths(), 1'299'990'000);
    EXPECT_EQ((1 - Decimal::Nearest(1.05)).ToString(), "-0.05");
    EXPECT_EQ(Decimal::Parse("-.9999995"), Decimal(-1));
    // Half of a millionth is a tie and goes away from zero, to -1 and not 0.
    EXPECT_EQ((Decimal::FromMillionths(-1) * Decimal::Nearest(0.5)).Millionths(), -1);

    for (const char* text : {"", ".", "1,5", "1.2.3", "$4", "10000000000000"}) {
        EXPECT_FALSE(Decimal::Parse(text)) << text;
    }
    // The product is 1.6e13, or 1.6e19 millionths, beyond the 9.2e18 that a signed 64-bit integer
    // holds.
    EXPECT_THROW(Decimal(4'000'000) * 4'000'000, std::overflow_error);
    EXPECT_THROW(Decimal::Nearest(NAN), std::overflow_error);
}

TEST(MoneyLocale, PrefersThePlayersCountryAmongThoseThatUseTheCurrency) {
    const Decimal price = Decimal::Nearest(1234.5);
    EXPECT_EQ(MoneyLocale::Find("eur", "sm").value().Name(), "it-SM");
    EXPECT_EQ(MoneyLocale::Find("BRL", "BR").value().Write(price), "R$\u00A01.234,50");
    // Germany does not use the yen, so a locale that does is taken instead. It shows no decimals,
    // and 1234.5 rounds up to 1,235.
    EXPECT_EQ(MoneyLocale::Find("JPY", "DE").value().Write(price), "￥1,235");
    EXPECT_FALSE(MoneyLocale::Find("QQQ", "DE"));
    EXPECT_FALSE(MoneyLocale::Find("", ""));
}

}  // namespace
}  // namespace vt
