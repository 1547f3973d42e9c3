/*
 * Plays the car choice before a race and follows the preview beside it: the first car is shown at
 * once, a tap on another tile swaps it, and the race's start empties the turntable. AwaitCarChoice
 * has to run first, since it fills the two references that the test and CarsOnTurntable read.
 */
#include <gmock/gmock.h>

#include "game/profile/Card.h"
#include "garage/preview/CarView3D.h"
#include "garage/tiles/CarSelectionItem.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/ui/graphics/RawImage.h"
#include "race/screens/CoreCarSelectionUI.h"
#include "tests/support/RaceTest.h"

namespace vt {
namespace {

class CarChoicePreview : public RaceTest {
protected:
    void AwaitCarChoice() {
        Load({});
        RunSeconds(3);
        choice = Singleton<CoreCarSelectionUI>::Instance();
        view = Singleton<CarView3D>::Instance();
        ASSERT_TRUE(choice && view);
    }

    std::string ModelOf(const Card& card) const { return Card::GetResourceName(card, card.GetAdditionalData().get()); }

    /// The cars on the turntable, which is never more than one.
    size_t CarsOnTurntable() const { return view->RotationParent->Children().size(); }

    Ref<CoreCarSelectionUI> choice;
    Ref<CarView3D> view;
};

}  // namespace

TEST_F(CarChoicePreview, ShowsTheChosenCarAndNoOtherUntilTheRaceBegins) {
    // The second card is added before the scene loads, because the test needs a tile at index 1 to
    // switch to.
    player->Cards.push_back(std::make_shared<Card>(MetaGame::ECard::ACE));
    AwaitCarChoice();

    const Ref<CarSelectionItem> first = choice->cars.at(0);
    const Ref<CarSelectionItem> second = choice->cars.at(1);
    EXPECT_EQ(view->GetSpawnedCar(), ModelOf(*first->AssignedTo()));
    EXPECT_EQ(choice->Image3D->GetTexture(), view->Target());
    EXPECT_TRUE(choice->Image3D->IsEnabled());
    EXPECT_TRUE(view->IsRendering());

    second->OnChooseCar();
    RunSeconds(1.5f);
    EXPECT_EQ(view->GetSpawnedCar(), ModelOf(*second->AssignedTo()));
    // A count of one shows that the first car has left, which the spawned name alone would not
    // tell.
    EXPECT_EQ(CarsOnTurntable(), 1);

    // Once the choice is made, a tile changes nothing, and the race takes the preview's car away.
    choice->Ready = true;
    first->OnChooseCar();
    // The first tile was tapped last, yet the race keeps the second tile's card.
    EXPECT_EQ(Race().PlayerCard, second->AssignedTo());
    RunSeconds(1.5f);
    EXPECT_EQ(CarsOnTurntable(), 0);
    EXPECT_TRUE(view->GetSpawnedCar().empty());
    EXPECT_FALSE(view->IsRendering());
}

}  // namespace vt
