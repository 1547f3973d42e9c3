/*
 * Plots cards as coloured boxes, placed by their cars' stats. DataDesign assigns the game data at
 * the start and again on Space, and each time hands a fresh set of cards to its boxes, which then
 * label, place and paint themselves.
 */
#include "race/design/DataDesign.h"

#include "car/Car.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/input/Input.h"
#include "platform/render/material/Material.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/scene/content/Templates.h"
#include "platform/ui/graphics/Text.h"
#include "race/design/DesignCards.h"

namespace vt {

VT_CLASS(DDCarLevel, MPBehaviour, Text, Cube);
VT_CLASS(DataDesign, MPBehaviour);

namespace {

// Tyres, glass and trim are darker than this, and say nothing about the car.
constexpr float kPaintBrightness = 0.3f;

// Averages the body's vertex colours that are brighter than the threshold. Greys of 0.9, 0.7 and
// 0.1 give (0.9 + 0.7) / 2 = 0.8, as the last is skipped. A body with no bright colour comes out
// white.
Color PaintOf(Node& model) {
    Color sum{0, 0, 0, 0};
    float count = 0;
    for (const Color& color : model.Get<Car>()->CarBody->Get<MeshRenderer>()->mesh->Data().colors) {
        if (color.ToHsv().value > kPaintBrightness) {
            sum = sum + color;
            ++count;
        }
    }
    return count > 0 ? (sum / count).WithAlpha(1) : kWhite;
}

}  // namespace

void DDCarLevel::Assign(std::shared_ptr<Card> card) {
    MPBehaviourOf::Assign(card);
    SetText(Text, DesignCards::Label(*card));
    GetNode().SetName(DesignCards::Label(*card));

    // The other arguments are the same for each card, so only type and rank move a box.
    const CarLevelSettings stats = CarConfig::GetCard(card->type)->GetSettings(card->rank, 1, 0, {}, nullptr, nullptr);
    // Speed lowers handling and force raises it. A MaxSpeed of 40 and a Force of 100 give 50 - 48
    // + 5 = 7, so the box stands at (40, 7, 10).
    const float handling = 50 - 1.2f * stats.MaxSpeed + 0.05f * stats.Force;
    GetNode().SetPosition({stats.MaxSpeed * MSAxis, handling * HNDLAxis, stats.Force * HPAxis});
    const std::string model = MappedResourceMap::OrFallback("Car", EnumName(card->type));
    Cube->OwnMaterial()->colors[Material::kMainColor] = PaintOf(*Templates::Load("Car/" + model));
}

void DataDesign::OnStart() {
    Assign(Game::metaGame);
}

void DataDesign::OnFrame() {
    if (Input::WasReleased(Key::Space)) {
        // The shared data is replaced as well, so code outside this scene reads the fresh values
        // too.
        Game::metaGame = MetaGame::LoadServerOrDefaultValues();
        Assign(Game::metaGame);
        Console::Info("Refreshed");
    }
}

void DataDesign::Assign(std::shared_ptr<MetaGame> data) {
    MPBehaviourOf::Assign(data);
    AssignSubArray(DesignCards::All({1, 2, 3, 4, 5, 6, 7, 8, 9}), cars);
}

}  // namespace vt
