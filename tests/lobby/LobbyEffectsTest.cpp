/*
 * Checks the lobby's moving and shining details against the state behind them: badges that bounce
 * together, a count that darkens over its fill, calls to action that light up with their parts,
 * and shop rows that sparkle by tier. Each test sets up the player first, enters the lobby, and
 * then reads positions, vertex colours, materials or particle sources from the live scene.
 */
#include <algorithm>

#include "events/MilestoneItem.h"
#include "events/TrophyHuntButton.h"
#include "lobby/league/PopupZoneList.h"
#include "lobby/toolkit/UIHighlightable.h"
#include "lobby/toolkit/UIParticles.h"
#include "platform/core/reflect/Enum.h"
#include "platform/render/material/Material.h"
#include "platform/render/particles/ParticleEmitter.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Text.h"
#include "progress/SeasonData.h"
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
    // The samples are 0.05 seconds apart and can miss the very top or bottom of the bounce, hence
    // the wide tolerance.
    EXPECT_NEAR(plateHigh - plateLow, 8, 1);
    for (size_t sample = 0; sample < plateHeights.size(); ++sample) {
        // Each badge rests at a height of its own, so both are measured from their lowest sample.
        // What remains is the phase of the bounce, which has to agree sample by sample.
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
    // Vertices hold their colours as bytes, so the dark colour is converted too and can be
    // compared exactly.
    const ColorBytes dark = Color::FromText("#0a0f1f").ToBytes();
    // Just the part of the count that lies over the fill turns dark, so one dark vertex is enough.
    EXPECT_TRUE(std::ranges::any_of(letters, [&](const FlatVertex& vertex) { return vertex.color == dark; }));
}

TEST_F(LobbyEffects, EachCallToActionShinesWithItsPartsAndOnlyWhileItCalls) {
    // In the second league the first milestone is reached and the race button still shines; six points of the racer
    // pass reach two steps that nobody has claimed.
    SetLeague(2);
    // The season's ID and the player's week have to be the same number, and all of this is set
    // before the lobby opens on it.
    player->RemoteSeason->ID = player->TrophyHuntWeek = 2702;
    player->TrophyHuntConfigIdx = 0;
    player->TrophyHuntTokens = 6;
    EnterLobby();
    Tap("MainPage/League");
    RunSeconds(0.5f);
    const std::vector<Ref<MilestoneItem>> milestones = Singleton<PopupZoneList>::Instance()->MilestoneRows();
    // The cases below use rows 0 and 2, one reached and one still ahead.
    ASSERT_GE(milestones.size(), 3U);

    // The paths in highlight and parts start from widget. The list of parts must not be empty, as
    // its first entry is looked at again once the shine is off.
    struct Case {
        const char* story;
        Ref<Node> widget;
        std::string_view highlight;
        std::vector<std::string_view> parts;  ///< that light up with it
        bool calls;
    };
    const Case cases[] = {
        {"the race button", NodeAt("LeagueWidget"), "Race", {"Race/Label", "Race/Cost/Icon", "Race/Cost/Count"}, true},
        {"the league panel",
         NodeAt("MainPage"),
         "League",
         {"League/Icon", "League/Name/Word", "League/Name/Number"},
         true},
        {"the racer pass button", lobby->TrophyHuntButton->GetNode(), "Claim", {"ClaimLabel"}, true},
        {"a reached milestone", milestones[0]->GetNode(), "Card/State/Claim", {"Card/State/Claim/Label"}, true},
        {"a milestone still ahead", milestones[2]->GetNode(), "Card/State/Claim", {"Card/State/Claim/Label"}, false},
    };
    for (const auto& [story, widget, highlight, parts, calls] : cases) {
        const Ref<UIHighlightable> shine = widget->Find(highlight)->Get<UIHighlightable>();
        EXPECT_EQ(shine->IsEnabled(), calls) << story;
        for (const std::string_view part : parts) {
            const Ref<Node> node = widget->Find(part);
            EXPECT_EQ(node->Get<UIHighlightable>()->IsEnabled(), calls) << story << ": " << part;
            const Ref<Material> material = node->Get<Graphic>()->material;
            // A part that does not shine may have no material at all, so a missing one counts as
            // not lit.
            EXPECT_EQ(material && material->HasKeyword("ACTIONHL"), calls) << story << ": " << part;
        }

        // Turning off the highlight alone has to clear its parts as well, and at once: no frame
        // runs before the check.
        shine->SetEnabled(false);
        EXPECT_FALSE(widget->Find(parts.front())->Get<Graphic>()->material) << story;
    }
}

TEST_F(LobbyEffects, GemAndCoinRowsSparkleByTheirTier) {
    EnterLobby();
    const Ref<Node> shop = Scene::Find("ShopPage");
    for (const Ref<ShopHCItem>& row : shop->GetAllInChildren<ShopHCItem>()) {
        // Rows without an offer have no tier to compare and are passed over.
        if (row->IsAssigned()) {
            ASSERT_TRUE(row->TierParticles);
            EXPECT_EQ(row->TierParticles->sourcePS->GetNode().Name(), "HC_" + EnumName(row->Tier));
        }
    }
    for (const Ref<ShopSCItem>& row : shop->GetAllInChildren<ShopSCItem>()) {
        if (row->IsAssigned()) {
            ASSERT_TRUE(row->TierParticles);
            // A coin row's tier comes from the amount it gives, whereas a gem row above carries
            // its tier itself and adds the prefix HC_ to the name.
            EXPECT_EQ(row->TierParticles->sourcePS->GetNode().Name(),
                      ShopSCItem::GetSCTier(row->AssignedTo()->Reward.amount));
        }
    }
}

}  // namespace
}  // namespace vt
