#include "car/Car.h"
#include "car/model/CarLook.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/SpriteSet.h"
#include "platform/core/reflect/Enum.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/Templates.h"
#include "platform/storage/Files.h"
#include "shop/SkinData.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

class CarModels : public GameTest {
protected:
    static void ExpectModel(const std::string& name, MetaGame::ECard type, bool takesLivery) {
        SCOPED_TRACE(name);
        const Ref<Node> model = Templates::Load("Car/" + name);
        ASSERT_TRUE(model);
        const Ref<Car> car = model->Get<Car>();
        EXPECT_EQ(car->Config->EType, type);
        EXPECT_EQ(Assets::Load<SpriteSet>("Cards")->Get(name)->Name(), name);
        EXPECT_EQ(CarLook::Read(Content::ReadYaml("cars/looks"), name).bare, takesLivery);
        EXPECT_EQ(Files::Streaming().Exists("LiveryMaps/" + name + ".png"), takesLivery);

        // A body far from the hull that all cars share would be seen to pass through walls, or to hit thin air.
        const MeshData& body = car->CarBody->Get<MeshRenderer>()->mesh->Data();
        EXPECT_TRUE(body.IsSound());
        EXPECT_NEAR(body.Measure().Size().x, 2.1f, 0.35f);
        EXPECT_NEAR(body.Measure().Size().z, 4.2f, 0.95f);
    }
};

}  // namespace

TEST_F(CarModels, EveryCarAndSkinHasItsOwnModelAndCard) {
    for (const MetaGame::ECard car : EnumValues<MetaGame::ECard>()) {
        if (car != MetaGame::ECard::COMINGSOON) {
            ExpectModel(EnumName(car), car, false);
        }
    }
    for (const auto& skin : Game::settings().skins) {
        ExpectModel(skin->SkinName, skin->ForCar, skin->Livery);
    }
}

}  // namespace vt
