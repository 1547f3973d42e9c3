/*
 * Checks the popups that tell what a pack can give: the texts with the odds, the featured cars of
 * a car pack and the list of a part pack. Each test loads a real pack, and those that need a
 * special case edit it in place and put the old values back. The popups are reached through their
 * singletons, so a test has to show one before it reads from it.
 */
#include <gmock/gmock.h>

#include "car/stats/CarConfig.h"
#include "framework/component/Singleton.h"
#include "garage/packs/GachaConfig.h"
#include "garage/packs/PopupGachaInfo.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/views/PartItem.h"
#include "garage/parts/views/PartSection.h"
#include "garage/parts/views/PartWidget.h"
#include "garage/tiles/CardLabels.h"
#include "garage/tiles/NonOwnedCardItem.h"
#include "platform/scene/content/Assets.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

using Rank = MetaGame::Rank;
using ECard = MetaGame::ECard;

class Odds : public LobbyTest {
protected:
    // The popups open over the lobby, so each test starts inside it.
    Odds() { EnterLobby(); }

    static PopupGachaInfo& Cars() { return *Singleton<PopupGachaInfo>::Instance(); }

    static Ref<GachaConfig> Pack(std::string_view name) { return Assets::Load<GachaConfig>(name); }
};

}  // namespace

TEST_F(Odds, ShowSettingsNotCurvesWithAtMostTwoDecimals) {
    const Ref<GachaConfig> pack = Pack("garage/CarPack");
    const float sChance = pack->DisplayChanceTier4;
    const float cChance = pack->DisplayChanceTier1;
    pack->DisplayChanceTier4 = 0.035f;
    pack->DisplayChanceTier1 = 0.5f;
    // Only the display values were changed, so texts that follow them cannot come from the chance
    // curves.
    const auto odds = PackOdds::Texts(*pack);
    // Put back before the first expectation, so that no failed check can leave the pack altered.
    pack->DisplayChanceTier4 = sChance;
    pack->DisplayChanceTier1 = cChance;
    // The texts run from the top rarity down: index 0 is Tier4 and index 3 is Tier1. Decimals
    // appear only where needed, so 0.035 reads 3.5% and 0.5 reads 50%.
    EXPECT_THAT(odds[0], testing::StartsWith("3.5% chance, guaranteed within "));
    EXPECT_EQ(odds[3], "50% chance");
}

TEST_F(Odds, FeaturedCarsComeFirstAndAGroupWithoutCarsFeaturesNothing) {
    const Ref<GachaConfig> pack = Pack("garage/Spotlight_APEX");
    const ECard star = pack->Featuring[0].Cars[0];
    ShowPopup<PopupGachaInfo>(pack);
    RunFrames(2);
    EXPECT_TRUE(Cars().SpecialGuarantees->IsActiveInTree());
    EXPECT_THAT(Cars().LimitedCarPackDescText->GetText(), testing::HasSubstr(CardLabels::NameText(star)));
    const auto& aTiles = Cars().FeaturedARank;
    // The number of tiles may exceed the number of cars, so only the active ones are counted.
    EXPECT_EQ(std::ranges::count_if(aTiles, [](const auto& tile) { return tile->GetNode().IsActive(); }),
              std::ssize(pack->Featuring[1].Cars));
    const auto& sTiles = Cars().RankS->Items;
    // The order on screen is that of the siblings, which need not be the order of Items.
    const auto first =
        std::ranges::min_element(sTiles, {}, [](const auto& tile) { return tile->GetNode().SiblingIndex(); });
    EXPECT_EQ((*first)->AssignedTo()->EType, star);
    EXPECT_TRUE((*first)->GreenArrow->IsActive());

    // No S car: no guarantees, and nothing read from the empty list. No A car: none of the tiles drawn before stays.
    ASSERT_EQ(pack->Featuring[1].Tier, Rank::Tier3);
    // Takes the cars out and leaves the groups in place, so the popup meets groups that are
    // present but empty.
    const std::vector<ECard> sCars = std::exchange(pack->Featuring[0].Cars, {});
    const std::vector<ECard> aCars = std::exchange(pack->Featuring[1].Cars, {});
    // Assigned again while open, so whatever the first showing left on the tiles has to be
    // cleared.
    Cars().Assign(pack);
    pack->Featuring[0].Cars = sCars;
    pack->Featuring[1].Cars = aCars;
    EXPECT_FALSE(Cars().SpecialGuarantees->IsActive());
    for (const auto& tile : sTiles) {
        EXPECT_FALSE(tile->GreenArrow->IsActive());
    }
    EXPECT_EQ(std::ranges::count_if(aTiles, [](const auto& tile) { return tile->GetNode().IsActive(); }), 0);
}

TEST_F(Odds, APartPackListsEveryPartUpToTheTopRarity) {
    const Ref<GachaConfig> pack = Pack("garage/PartPack");
    ShowPopup<PopupPartGachaInfo>(pack);
    RunFrames(2);
    PopupPartGachaInfo& parts = *Singleton<PopupPartGachaInfo>::Instance();
    EXPECT_FALSE(parts.SectionRankS->Items().empty());
    // The tile opens the popup's own panel, not one that belongs to another screen.
    EXPECT_EQ(parts.SectionRankS->Items().front()->Widget.Get(), parts.PartWidget.Get());
    // A listed part is a sample and not one from the profile, so its ID stays 0.
    EXPECT_EQ(parts.SectionRankS->Items().front()->AssignedTo()->ID, 0u);
}

}  // namespace vt
