/*
 * Checks the rules by which amounts are merged, granted, spent and described, mostly by changing
 * the test player's balances and reading them back. Grants go either through one amount's Collect
 * or through ExpandAndCollect, which takes a whole list and splits bundles into concrete
 * currencies. Spending is tried on single amounts and on price lists, where a refusal must leave
 * the balances alone. The last tests set the language first, because names and descriptions follow
 * it.
 */
#include <gmock/gmock.h>

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountList.h"
#include "lobby/toolkit/UIAnim.h"
#include "platform/audio/Audio.h"
#include "platform/core/json/Json.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using enum UniAmount::Type;

class Amounts : public GameTest {
protected:
    // Bound once, when the fixture is built: a test that put another object into player would
    // still read and change the old one through this name.
    GamePlayer& me = *player;
};

TEST(AmountLists, MergeByKindAndIdInTheOrderFirstSeen) {
    std::vector first{UniAmount::Make(PLATE, "Gold", 1, 7), UniAmount::Currency("Snippet", 2'000'000'000),
                      UniAmount::Currency("Event1", 1)};
    const std::vector second{UniAmount::Currency("Snippet", 2'000'000'000), UniAmount::Make(PLATE, "Gold", 1, 30)};

    // The plates add up to 2 but keep the first one's 7, not the later 30. The snippets would
    // reach 4,000,000,000, which a 32-bit count can't hold, so the sum stops at INT32_MAX instead
    // of wrapping to a negative number.
    EXPECT_THAT(UniAmount::Merge(first, second),
                ElementsAre(UniAmount::Make(PLATE, "Gold", 2, 7), UniAmount::Currency("Snippet", INT32_MAX),
                            UniAmount::Currency("Event1", 1)));

    // Event1 is now listed twice, as 1 and as 5. Setting it to 0 leaves the entry of 5 in place,
    // and the lookup then returns that.
    first.push_back(UniAmount::Currency("Event1", 5));
    UniAmount::SetUniAmount(first, CURRENCY, "Event1", 0);
    EXPECT_EQ(UniAmount::GetUniAmount(first, CURRENCY, "Event1"), 5);
}

TEST_F(Amounts, ARewardListIsGrantedWholeAndHoldsTheCounters) {
    me.SoftCurrency = 0;

    UniAmount::ExpandAndCollect({UniAmount::Currency("SoftCurrency", 100), UniAmount::Make(EXPANDTO, "Materials", 40),
                                 UniAmount::Currency("SoftCurrency", 50), UniAmount::Make(MAGNETSECONDS, "", 60)});

    EXPECT_EQ(me.SoftCurrency, 150);
    // The bundle of 40 is shared out among four materials. The sum shows that nothing is lost in
    // the split, and the minimum below that no material is left out.
    EXPECT_EQ(me.LvlUpMatStreet + me.LvlUpMatMuscle + me.LvlUpMatOffroad + me.LvlUpMatSuper, 40);
    EXPECT_GT(std::min({me.LvlUpMatStreet, me.LvlUpMatMuscle, me.LvlUpMatOffroad, me.LvlUpMatSuper}), 0);
    // Collecting the list does not start the magnet boost in it.
    EXPECT_TRUE(me.CurrentEffects.empty());
    // Only the counter of a granted currency is held: coins were in the list, gems were not.
    EXPECT_TRUE(UIAnim::IsBlocking(UIAnim::BlockingType::SC));
    EXPECT_FALSE(UIAnim::IsBlocking(UIAnim::BlockingType::HC));
}

TEST_F(Amounts, OnlyCurrenciesCanBeGrantedOrSpent) {
    // Expected errors are announced before the grants that raise them.
    ExpectError("There is no currency \"ActionCounter\"");
    ExpectError("There is no currency \"Gold\"");
    me.ActionCounter = 5;

    UniAmount::ExpandAndCollect({UniAmount::Currency("ActionCounter", 1000), UniAmount::Currency("Gold", 1),
                                 UniAmount::Currency("FWTokens", 3)});

    // 6 rather than 1005: the refused 1000 is not added, though the counter moves by one during
    // the call. A refused entry doesn't stop the list either, since the FWTokens after it arrive
    // and can be spent below.
    EXPECT_EQ(me.ActionCounter, 6);
    EXPECT_FALSE(UniAmount::Currency("ActionCounter", 1).Spend());
    // A car is no means of payment, even at a count of 0.
    EXPECT_FALSE(UniAmount::Make(CAR, "KOI", 0).Spend());
    EXPECT_TRUE(UniAmount::Currency("FWTokens", 3).Spend());
    EXPECT_EQ(me.FWTokens, 0);
}

TEST_F(Amounts, RefillsStopAtTheLimitAndTakeNothingAway) {
    Game::settings().EnergyCurrenciesLimit = 100;
    // With the limit at 100, 10 + 10 gives 20 and 95 + 10 is cut to 100, while a balance of 120
    // already above the limit is neither raised nor pulled down.
    for (const auto [before, after] : {std::pair{10, 20}, {95, 100}, {120, 120}}) {
        me.Energy = me.SpeedHunterTicket = before;

        UniAmount::ExpandAndCollect({UniAmount::Currency("Energy", 10), UniAmount::Currency("SpeedHunterTicket", 10)});

        EXPECT_EQ(me.Energy, after);
        EXPECT_EQ(me.SpeedHunterTicket, after);
    }
}

TEST_F(Amounts, ThingsAreOwnedOnceHoweverOftenTheyAreGranted) {
    for (const UniAmount& thing :
         {UniAmount::Make(CAR, "KOI", 1), UniAmount::Make(EMOJI, "Wink", 1), UniAmount::Make(SMOKE, "Pink", 1),
          UniAmount::Make(STICKER, "12", 1), UniAmount::Make(PLATE, R"({"n":"107_Stake","e":"2030-01-01"})", 1)}) {
        EXPECT_FALSE(thing.IsOwned(me));
        thing.Collect();
        EXPECT_TRUE(thing.IsOwned(me));

        // Comparing the whole player as JSON catches a second grant that leaves a duplicate or a
        // changed count in any written field.
        const std::string once = Json::Write(me);
        thing.Collect();
        EXPECT_EQ(Json::Write(me), once);
    }

    // Ids that the game doesn't know must leave the player as it was.
    const std::string before = Json::Write(me);
    for (const UniAmount::Type kind : {CAR, PART, PLATE}) {
        UniAmount::Make(kind, "Unheard of", 1).Collect();
    }
    EXPECT_EQ(Json::Write(me), before);
}

TEST_F(Amounts, APriceIsPaidWholeOrNotAtAll) {
    me.SoftCurrency = 100;
    me.HardCurrency = 4;
    // Here the coins suffice but the gems are one short, so taking the coins first would show up
    // below. In the next list each 60 fits into 100 but the total of 120 does not, so entries of
    // one currency have to be added up before they are compared with the balance.
    const UniAmountList tooManyGems{{UniAmount::Currency("SoftCurrency", 100), UniAmount::Currency("HardCurrency", 5)}};
    const UniAmountList coinsTwice{{UniAmount::Currency("SoftCurrency", 60), UniAmount::Currency("SoftCurrency", 60)}};
    const UniAmountList exact{{UniAmount::Currency("SoftCurrency", 100), UniAmount::Currency("HardCurrency", 4)}};

    EXPECT_FALSE(tooManyGems.Spend());
    EXPECT_FALSE(coinsTwice.Spend());
    // With false, Spend only answers whether the price can be paid. The balance of 100 after it
    // proves that for this call and for both refusals.
    EXPECT_TRUE(exact.Spend(false));
    EXPECT_EQ(me.SoftCurrency, 100);

    EXPECT_TRUE(exact.Spend());
    EXPECT_EQ(me.SoftCurrency + me.HardCurrency, 0);
    EXPECT_THAT(Audio::RecentlyPlayed(), Contains("SpendGem"));
}

TEST_F(Amounts, AreNamedInThePlayersLanguage) {
    Game::localization->currentLanguage = Lang::English;

    EXPECT_EQ(UniAmount::Currency("SoftCurrency", 5).ToString(), "Coins\u00A0×5");
    EXPECT_EQ(UniAmount::Currency("TalentOffroad", 1).ToTypeString(), "Off-road Tuning Kits");
    EXPECT_EQ(UniAmount::Currency("TalentOffroad", 1).LocalizationDescription(),
              "Off-road Tuning Kits are spent on car upgrades.");
    EXPECT_EQ(UniAmount::Make(EXPANDTO, "Materials", 3).ToString(), "Materials\u00A0×3");
    // The 14 days come from the last argument of Make.
    EXPECT_EQ(UniAmount::Make(PLATE, "107_Stake", 1, 14).LocalizationDescription(false),
              "A frame for the sharpest predictors. Lasts 14 days.");
}

// Tapping a counter in the top bar shows its description, and a late player holds every currency.
TEST_F(Amounts, EveryCurrencyHasANameAndADescriptionInBothLanguages) {
    for (const Lang language : {Lang::English, Lang::Chinese}) {
        Game::localization->currentLanguage = language;
        for (const char* id : {"SoftCurrency", "HardCurrency", "LvlUpMatSuper", "TalentStreet", "CouponCar",
                               "CouponSCar", "CouponPart", "Energy", "TrophyHuntTokens", "Trophies", "FWTokens",
                               "SpeedHunterTicket", "Snippet", "Event1", "Event2", "Event3", "Event4", "RefundToken"}) {
            SCOPED_TRACE(id);
            EXPECT_FALSE(UniAmount::Currency(id, 1).ToTypeString().empty());
            EXPECT_FALSE(UniAmount::Currency(id, 1).LocalizationDescription().empty());
        }
    }
}

}  // namespace
}  // namespace vt
