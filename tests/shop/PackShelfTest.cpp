#include <gmock/gmock.h>

#include "car/stats/CarConfig.h"
#include "framework/component/Singleton.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/packs/GachaConfig.h"
#include "garage/tiles/NonOwnedCardItem.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Node.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "progress/ScheduleRecord.h"
#include "shop/packs/GachaItem.h"
#include "shop/page/ShopUI.h"
#include "tests/support/LobbyTest.h"
#include "tests/support/ReadAsset.h"

namespace vt {
namespace {

using ECard = MetaGame::ECard;

/// A car pack priced like the shop's own, showing these cars.
Ref<GachaConfig> PackOf(std::string_view cars) {
    return ReadAsset<GachaConfig>(
        "{name: Shelf, Type: CAR, LocalizationKey: GACHAREGULARTITLE, MainPrice: [CURRENCY, HardCurrency, 300],"
        " MultiMainPrice: [CURRENCY, HardCurrency, 2700], AltPrice: [CURRENCY, CouponCar, 1],"
        " MultiAltPrice: [CURRENCY, CouponCar, 10], Tier3: [[1, 0.1], [10, 1]], Tier4: [[1, 0.1], [50, 1]], " +
        std::string(cars) + "}");
}

class PackShelf : public LobbyTest {
protected:
    PackShelf() { EnterLobby("ShopPage"); }

    static GachaItem& CarPack() { return *Singleton<ShopUI>::Instance()->BasicCarGacha; }

    /// What each tile of a row shows, with "-" for a hidden tile.
    static std::vector<std::string> Shown(const std::vector<Ref<NonOwnedCardItem>>& row) {
        std::vector<std::string> names;
        for (const Ref<NonOwnedCardItem>& tile : row) {
            names.push_back(tile->GetNode().IsActive() && tile->IsAssigned() ? EnumName(tile->AssignedTo()->EType)
                                                                             : "-");
        }
        return names;
    }
};

}  // namespace

TEST_F(PackShelf, EachPassOfARowShowsTheNextWindowOfItsCarsAndComesRoundAgain) {
    const Ref<GachaConfig> pack =
        PackOf("TopRowDisplay: [TAXI, THOR, RONIN, KOI, M3, MAMBA], BottomRowDisplay: [NEON, FURY]");
    GachaItem& tile = CarPack();
    tile.Assign(pack);
    using testing::ElementsAre;
    // The shelf's first pass, of the regular pack, has moved the window of six on by four.
    EXPECT_THAT(Shown(tile.TopDisplayRow), ElementsAre("M3", "MAMBA", "TAXI", "THOR"));
    EXPECT_THAT(Shown(tile.BottomDisplayRow), ElementsAre("NEON", "FURY", "NEON", "FURY"));

    const auto pass = [&] {
        for (int i = 0; i < std::ssize(tile.TopDisplayRow); ++i) {
            tile.SwitchTopDisplayRowItem(i);
        }
    };
    pass();
    EXPECT_THAT(Shown(tile.TopDisplayRow), ElementsAre("RONIN", "KOI", "M3", "MAMBA"));
    pass();
    EXPECT_THAT(Shown(tile.TopDisplayRow), ElementsAre("TAXI", "THOR", "RONIN", "KOI"));

    // The tile's animation moves on only a row that has more cars than tiles.
    tile.CycleDisplayRows();
    EXPECT_THAT(Shown(tile.TopDisplayRow), ElementsAre("M3", "MAMBA", "TAXI", "THOR"));
    EXPECT_THAT(Shown(tile.BottomDisplayRow), ElementsAre("NEON", "FURY", "NEON", "FURY"));

    // Without a featured group the big picture is the bottom row's first car, and tapping it opens that car.
    EXPECT_EQ(TextAt("CarPack/Showcase/Car/Name"), TextAt("CarPack/Lineup/Bottom/Car1/Name"));
    tile.OnMainCarSelect();
    RunFrames();
    const Ref<PopupCardDetails> details = Singleton<PopupCardDetails>::Instance();
    ASSERT_TRUE(details->IsAssigned());
    EXPECT_EQ(details->AssignedTo()->type, ECard::NEON);
}

TEST_F(PackShelf, APackOfTwoFeaturedGroupsLeadsWithItsStarAndHidesWhatItLacks) {
    const Ref<GachaConfig> pack = PackOf(
        "Featuring: [{Tier: Tier4, Cars: [APEX]}, {Tier: Tier3, Cars: [KOI, M3]}], TopRowDisplay: [APEX],"
        " BottomRowDisplay: [KOI, M3]");
    GachaItem& tile = CarPack();
    tile.Assign(pack);
    using testing::ElementsAre;
    EXPECT_THAT(Shown(tile.TopDisplayRow), ElementsAre("APEX", "KOI", "M3", "-"));
    EXPECT_THAT(Shown(tile.BottomDisplayRow), ElementsAre("-", "-", "-", "-"));
    EXPECT_EQ(TextAt("CarPack/Showcase/Car/Name"), TextAt("CarPack/Lineup/Top/Car1/Name"));
    tile.CycleDisplayRows();
    EXPECT_THAT(Shown(tile.TopDisplayRow), ElementsAre("APEX", "KOI", "M3", "-")) << "the featured cars stay";

    tile.SetTopDisplayAsLast(1);
    EXPECT_EQ(TextAt("CarPack/Showcase/Car/Name"), TextAt("CarPack/Lineup/Top/Car2/Name"));
    EXPECT_EQ(tile.TopDisplayRow[1]->GetNode().SiblingIndex(), 3) << "the chosen car is drawn in front";
}

// The week's limited pack counts down to the end of its week; the regular pack, always on sale, has no countdown.
TEST_F(PackShelf, OnlyAPackOfLimitedTimeCountsDown) {
    // Windows open by the server's clock.
    Game::LastServerTime = GamePlayer::Now().ToLocal();
    player->_HighestLeague = MetaGame::League::League3;
    Redraw();
    ASSERT_TRUE(CarPack().CountDown);
    EXPECT_FALSE(CarPack().CountDown->GetNode().IsActiveInTree());

    const GachaItem& limited = *Singleton<ShopUI>::Instance()->FeaturedGachas.front();
    ASSERT_TRUE(limited.GetNode().IsActiveInTree() && limited.CountDown);
    EXPECT_TRUE(limited.CountDown->GetNode().IsActiveInTree());
    const auto window = ScheduleRecord::Get(player, limited.AssignedTo()->Name());
    const std::string timeLeft = LHelp::FormatTimeLeft(window->GetLocalEndTime());
    ASSERT_FALSE(timeLeft.empty());
    EXPECT_THAT(limited.CountDown->EndTimeText->GetText(), testing::HasSubstr(timeLeft));
}

}  // namespace vt
