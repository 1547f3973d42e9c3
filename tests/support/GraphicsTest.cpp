/*
 * Draws the screen into pictures, keeps them as PNG files and compares single pixels with a
 * colour. A screenshot runs one frame first, so the clock of the test moves on with it.
 */
#include "tests/support/GraphicsTest.h"

#include <filesystem>

#include <fmt/format.h>

#include "platform/scene/content/Content.h"

namespace vt {

Picture GraphicsTest::Screenshot() {
    RunFrames();
    return Graphics::Screenshot();
}

Picture GraphicsTest::SaveScreenshot(std::string_view name) {
    const Picture picture = Screenshot();
    SaveShot(picture, name);
    return picture;
}

void SaveShot(const Picture& picture, std::string_view name) {
    // The folder lies beside the generated content, not inside it.
    const std::filesystem::path folder = Content::GeneratedFolder().parent_path() / "shots";
    std::filesystem::create_directories(folder);
    picture.SavePng(folder / fmt::format("{}.png", name));
}

// The rows of a picture count from the top, while y counts from the bottom: at a height of 960, y
// = 0 reads row 959. Each channel may differ by up to 3 steps of 255.
testing::AssertionResult Shows(const Picture& picture, int x, int y, std::string_view color) {
    constexpr float kTolerance = 3.f / 255;
    const Color found = Color::FromBytes(picture.At(x, picture.height - 1 - y));
    if (glm::all(glm::lessThanEqual(glm::abs((found - Color::FromText(color)).ToVec4()), Vec4(kTolerance)))) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("({}, {}) is {}, not {}", x, y, found.ToText(), color);
}

}  // namespace vt
