#include <algorithm>

#include "lobby/toolkit/UIHighlightable.h"
#include "lobby/toolkit/UIParticles.h"
#include "platform/core/reflect/Enum.h"
#include "platform/render/material/Material.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Text.h"
#include "progress/screens/TaskItemUI.h"
#include "shop/CurrencyExchangeConfig.h"
#include "shop/page/ShopUI.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

class LobbyEffects : public LobbyTest {};

TEST_F(LobbyEffects, BadgesBounceOnOneBeat) {
    EnterLobby();
    const Ref<Rect> plate = NodeAt("MainPage/Profile/Plate/Badge")->Get<Rect>();
    const Ref<Rect> tab = NodeAt("BottomBar/Tabs/MainPageTab/Icon/Badge")->Get<Rect>();
    ASSERT_TRUE(plate->GetNode().IsActiveInTree() && tab->GetNode().IsActiveInTree());

    // Two seconds hold a whole bounce, whose height is eight units.
    std::vector<float> plateHeights;
    std::vector<float> tabHeights;
    for (int sample = 0; sample < 40; ++sample) {
        RunSeconds(0.05f);
        plateHeights.push_back(plate->AnchoredPosition().y);
        tabHeights.push_back(tab->AnchoredPosition().y);
    }
    const auto [plateLow, plateHigh] = std::ranges::minmax(plateHeights);
    const auto [tabLow, tabHigh] = std::ranges::minmax(tabHeights);
    EXPECT_NEAR(plateHigh - plateLow, 8, 1);
    for (size_t sample = 0; sample < plateHeights.size(); ++sample) {
        EXPECT_NEAR(plateHeights[sample] - plateLow, tabHeights[sample] - tabLow, 0.01f) << sample;
    }
}

TEST_F(LobbyEffects, ATaskCountTurnsDarkOverItsFill) {
    // Logging in fills the first daily task.
    player->Trophies = 400;
    EnterLobby();
    Tap("MainPage/RightBar/Tasks");
    RunSeconds(1);

    const Ref<TaskItemUI> row = Scene::Find("PopupTasks")->GetInChildren<TaskItemUI>();
    ASSERT_TRUE(row->ProgressTextEffect);
    const std::vector<FlatVertex>& letters = row->ProgressText->MeshAt(1).vertices;
    const ColorBytes dark = Color::FromText("#0a0f1f").ToBytes();
    EXPECT_TRUE(std::ranges::any_of(letters, [&](const FlatVertex& vertex) { return vertex.color == dark; }));
}

TEST_F(LobbyEffects, TheRaceButtonShinesWithItsLabelAndCost) {
    EnterLobby();
    const Ref<UIHighlightable> button = NodeAt("LeagueWidget/Race")->Get<UIHighlightable>();
    ASSERT_TRUE(button->IsEnabled()) << "a new player's race button shines";

    for (const char* part :
         {"LeagueWidget/Race/Label", "LeagueWidget/Race/Cost/Icon", "LeagueWidget/Race/Cost/Count"}) {
        const Ref<Node> node = NodeAt(part);
        EXPECT_TRUE(node->Get<UIHighlightable>()->IsEnabled()) << part;
        EXPECT_TRUE(node->Get<Graphic>()->material->HasKeyword("ACTIONHL")) << part;
    }
    button->SetEnabled(false);
    EXPECT_FALSE(NodeAt("LeagueWidget/Race/Label")->Get<Graphic>()->material);
}

TEST_F(LobbyEffects, GemAndCoinRowsSparkleByTheirTier) {
    EnterLobby();
    const Ref<Node> shop = Scene::Find("ShopPage");
    for (const Ref<ShopHCItem>& row : shop->GetAllInChildren<ShopHCItem>()) {
        if (row->IsAssigned()) {
            ASSERT_TRUE(row->TierParticles);
            EXPECT_EQ(row->TierParticles->sourcePS->GetNode().Name(), "HC_" + EnumName(row->Tier));
        }
    }
    for (const Ref<ShopSCItem>& row : shop->GetAllInChildren<ShopSCItem>()) {
        if (row->IsAssigned()) {
            ASSERT_TRUE(row->TierParticles);
            EXPECT_EQ(row->TierParticles->sourcePS->GetNode().Name(),
                      ShopSCItem::GetSCTier(row->AssignedTo()->Reward.amount));
        }
    }
}

}  // namespace
}  // namespace vt
