/*
 * Checks the inventory popup, first as plain data and then on screen. PopupInventory::Rows turns a
 * profile into rows that can read and reduce their own counter, which the first test calls
 * directly; the second opens the popup in the lobby and reads the texts of its visible rows.
 */
#include <limits>

#include <gmock/gmock.h>

#include "game/inbox/InventoryItem.h"
#include "game/profile/GamePlayer.h"
#include "garage/BlueprintData.h"
#include "garage/inventory/PopupInventory.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/GameTest.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<InventoryData>>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) {
        names.push_back(row->name);
    }
    return names;
}

}  // namespace

TEST_F(GameTest, TheInventoryListsWhatIsHeldAndADebugBuildAlsoTheRest) {
    player->LvlUpMatStreet = 0;
    player->Energy = 30;
    player->Event2 = 5;
    player->Blueprints.clear();
    // Energy and Event2 are above zero here and still get no row, so being held is not enough for
    // the normal list.
    EXPECT_THAT(PopupInventory::Rows(*player, /*isDebugBuild=*/false), testing::IsEmpty());

    player->CouponPart = 2;
    // The blueprint with a count of 0 is left out, so rows[1] belongs to the second entry.
    player->Blueprints.push_back(std::make_shared<BlueprintData>(BlueprintData{.Car = MetaGame::ECard{3}, .Count = 0}));
    player->Blueprints.push_back(std::make_shared<BlueprintData>(BlueprintData{.Car = MetaGame::ECard{4}, .Count = 1}));
    const auto rows = PopupInventory::Rows(*player, /*isDebugBuild=*/false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->name, "CouponPart");
    EXPECT_EQ(rows[1]->get(*player), 1);
    EXPECT_EQ(rows[1]->model->type, UniAmount::Type::BLUEPRINT);
    // The row works on the profile it is given, and takes the one blueprint from the matching
    // entry.
    rows[1]->minus(*player);
    EXPECT_EQ(player->Blueprints[1]->Count, 0);

    const auto all = NamesOf(PopupInventory::Rows(*player, /*isDebugBuild=*/true));
    EXPECT_EQ(all.size(), 19u);
    EXPECT_EQ(all.front(), "LvlUpMatStreet");
    EXPECT_EQ(all.back(), "Energy");
}

using InventoryPopup = LobbyTest;

// A counter holds more than an amount can carry, and its row shows all of it, legibly.
TEST_F(InventoryPopup, AnInventoryRowShowsTheWholeOfALargeCount) {
    EnterLobby();
    player->LvlUpMatStreet = std::numeric_limits<int64_t>::max();
    // Widened before the addition, since adding 1 to the largest 32-bit value would overflow.
    player->CouponCar = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    PopupInventory::Open();
    RunSeconds(0.5f);

    std::vector<std::string> counts;
    for (const Ref<InventoryItem>& row : Scene::FindAll<InventoryItem>()) {
        // Rows that are hidden are passed over, as their texts are not on show.
        if (row->GetNode().IsActiveInTree()) {
            Text& count = *row->GetNode().Find("Count")->Get<Text>();
            counts.push_back(count.GetText());
            EXPECT_FALSE(count.Overflows()) << count.GetText();
            EXPECT_GE(count.Typeset().size, 18) << count.GetText();  // the theme's smallest text
        }
    }
    // The profile may hold other things, so further rows are allowed.
    EXPECT_THAT(counts, testing::IsSupersetOf({"9,223,372,036,854,775,807", "2,147,483,648"}));
}

}  // namespace vt
