/*
 * Draws small interfaces off a 750 by 1400 screen and checks pixels, draw calls and mesh rebuilds.
 * Most cases pass through Square, which spawns a node from YAML, takes a picture and removes the
 * node again, so that one test can show many nodes in turn. The other tests keep their nodes alive
 * between screenshots, because they compare what a second drawing reuses or rebuilds with what the
 * first one made.
 */
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Lettering.h"
#include "platform/ui/graphics/MeshEffect.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/Near.h"

namespace vt {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

struct CanvasDrawing : GraphicsTest {
    CanvasDrawing() { Screen::SetSize(750, 1400); }

    /// Shows one node in a square of 100 units at the screen's top left, where a unit is a pixel of the picture.
    Picture Square(std::string_view node) {
        // Doubled braces come out of fmt as single ones. The node's own braces are written
        // plainly, since it is an argument and not part of the format.
        const Ref<Node> root = Spawn(fmt::format(
            "{{Canvas: {{}}, children: [{{Rect: {{anchor: TopLeft, size: [100, 100]}}, children: [{}]}}]}}", node));
        Picture picture = Screenshot();
        // Without removal at once, this node would still stand in the next picture that the same
        // test takes.
        DestroyNow(root);
        return picture;
    }
};

// Flips a mesh about its local x = 0 and counts its runs, so a test can see both that the effect
// was applied and how often the mesh was built.
class Mirror : public MeshEffect {
public:
    void Rewrite(FlatMesh& mesh) override {
        ++runs;
        for (FlatVertex& vertex : mesh.vertices) {
            vertex.position.x = -vertex.position.x;
        }
    }

    int runs = 0;
};

TEST_F(CanvasDrawing, ShapesFillsMasksAndGroupsCoverTheRightPixels) {
    struct Spot {
        int x, y;
        Color color;
    };
    struct Case {
        const char* node;
        std::vector<Spot> spots;
    };
    // Picture rows count from the top, so the shadow offset of -9 moves the square from rows 20-80
    // to 29-89, and row 85 shows blue alone. Clockwise fills start at the top: 0.625 is 225
    // degrees, which takes in (30, 90) at about 207 degrees and leaves out (10, 70) at about 243.
    // Nested groups multiply, 0.5 * 0.5 = 0.25.
    for (const auto& [node, spots] : std::vector<Case>{
             {"{Image: {radius: 30, border: 4, borderColor: '#f00'}}",
              {{3, 3, kBlack}, {50, 2, kRed}, {50, 6, kWhite}}},
             {"{Image: {shade: '#000'}}", {{50, 0, kWhite}, {50, 99, kBlack}}},
             {"{Image: probes/ring}", {{7, 50, kRed}, {14, 50, kBlue}, {50, 93, kRed}}},
             {"{Image: {fillAmount: 0.3}}", {{28, 50, kWhite}, {32, 50, kBlack}}},
             {"{Image: {fillAmount: 0.3, fill: FromTop}}", {{50, 28, kWhite}, {50, 32, kBlack}}},
             {"{Image: {fillAmount: 0.625, fill: Clockwise}}", {{90, 10, kWhite}, {30, 90, kWhite}, {10, 70, kBlack}}},
             {"{Image: {fillAmount: 0.25, fill: Anticlockwise}}",
              {{10, 10, kWhite}, {90, 10, kBlack}, {10, 90, kBlack}}},
             {"{Rect: {height: 40}, Image: {sprite: probes/disc, keepAspect: true}}",
              {{50, 50, kWhite}, {25, 50, kBlack}}},
             {"{CanvasGroup: 0.5, children: [{CanvasGroup: 0.5, Image: {}}]}", {{50, 50, {0.25f, 0.25f, 0.25f}}}},
             {"{RectMask: {padding: 20}, children: [{Image: {}}]}", {{18, 50, kBlack}, {22, 50, kWhite}}},
             {"{Image: probes/disc, SpriteMask: {}, children: [{Image: {color: '#f00'}}]}",
              {{5, 5, kBlack}, {50, 5, kRed}}},
             {"{Rect: {margin: 20}, Image: {}, DropShadow: {color: '#00f', offset: [0, -9]}}",
              {{50, 78, kWhite}, {50, 85, kBlue}}},
             {"{Text: {text: ■, size: 80, color: '#f00'}}", {{50, 52, kRed}, {5, 5, kBlack}}},
             {"{children: [{Canvas: {sortOrder: 1}, Image: {color: '#f00'}}, {Image: {}}]}", {{50, 50, kRed}}},
         }) {
        const Picture picture = Square(node);
        for (const auto& [x, y, color] : spots) {
            EXPECT_TRUE(Near(Color::FromBytes(picture.At(x, y)), color, 0.03f)) << node << " at " << x << ", " << y;
        }
    }
}

TEST_F(CanvasDrawing, SpritesPanelsAndLettersShareOneCall) {
    Square("{Column: {}, children: [{Text: a}, {Image: probes/disc}, {Text: b}, {Image: {radius: 8}}]}");
    EXPECT_EQ(Graphics::DrawCalls(), 1);
}

TEST_F(CanvasDrawing, AMeshIsBuiltOnlyForDrawingAndOnlyAfterAChange) {
    const Ref<Node> root = Spawn("{Canvas: {}, children: [{name: Bar, Image: {fillAmount: 0.1}}]}");
    const Ref<Node> bar = root->Find("Bar");
    const Ref<Mirror> mirror = bar->Add<Mirror>();
    RunFrames(2);
    EXPECT_EQ(mirror->runs, 0);

    // The bar fills the leftmost 75 of 750 pixels. Mirrored about the middle, it covers 675 to 750
    // instead, so x = 740 is white while the effect is on and black once it is off.
    EXPECT_EQ(Graphics::Screenshot().At(740, 700), kWhite.ToBytes());
    // Neither a move nor setting the colour it already has may cause a rebuild, so the count stays
    // at 1 after the second screenshot.
    bar->Get<Rect>()->SetAnchoredPosition({0, 5});
    bar->Get<Image>()->SetColor(kWhite);
    Graphics::Screenshot();
    EXPECT_EQ(mirror->runs, 1);

    mirror->SetEnabled(false);
    EXPECT_EQ(Graphics::Screenshot().At(740, 700), kBlack.ToBytes());
}

TEST_F(CanvasDrawing, ALabelSurvivesTheAtlasGrowingUnderItInTheSameFrame) {
    Spawn("{Canvas: {}, children: [{Rect: {anchor: TopLeft, size: [100, 100]}, Text: {text: R, size: 80}}]}");
    const Picture alone = Graphics::Screenshot();
    const int generation = Lettering::Get().atlas.Generation();

    // The letters leave out R, so nothing here asks for the first label's glyph again. Black at an
    // alpha of 1/255 darkens a pixel by one level at most, which the tolerance of 2 below absorbs.
    Spawn("{Canvas: {}, Text: {text: ABCDEFGHIJKLMNOPQSTUVWXYZ, size: 250, color: '#00000001'}}");
    const Picture crowded = Graphics::Screenshot();

    // If the atlas kept its generation, the comparison below would prove nothing, so the test
    // stops here.
    ASSERT_NE(Lettering::Get().atlas.Generation(), generation);
    for (int x = 0; x < 100; ++x) {
        EXPECT_NEAR(crowded.At(x, 50).r, alone.At(x, 50).r, 2) << x;
    }
}

}  // namespace
}  // namespace vt
