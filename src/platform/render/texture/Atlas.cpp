#include "platform/render/texture/Atlas.h"

#include <algorithm>
#include <optional>

#include "platform/scene/Engine.h"

namespace vt {
namespace {

/// A page holds the pictures of a race with room to spare, and a screen that needs more gets a second one.
constexpr glm::ivec2 kPagePixels{2048, 1024};
/// Anything taller or wider would crowd a page, and gets a texture of its own.
constexpr int kLargestSharedPixels = 1000;
constexpr int kMarginPixels = 1;
/// Shelves come in few heights, so that pictures of nearly the same height share one.
constexpr int kShelfStepPixels = 16;
/// A picture may go on a shelf up to this many times its own height, rather than open one of its own.
constexpr float kMostShelfSlack = 2;

/// A row of a page, filled from the left.
struct Shelf {
    Ref<Texture> page;
    int top = 0;
    int height = 0;
    int usedWidth = 0;
};

struct Pages : System {
    std::vector<Shelf> shelves;
    std::optional<TextureRegion> white;

    /// The shortest shelf that has room and is not much taller than the picture, or else a new one.
    Shelf& ShelfFor(int width, int height) {
        const int shelfHeight = (height + kShelfStepPixels - 1) / kShelfStepPixels * kShelfStepPixels;
        Shelf* best = nullptr;
        for (Shelf& shelf : shelves) {
            const bool fits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * kMostShelfSlack &&
                              shelf.usedWidth + width <= kPagePixels.x;
            if (fits && (best == nullptr || shelf.height < best->height)) {
                best = &shelf;
            }
        }
        if (best != nullptr) {
            return *best;
        }

        const int top = shelves.empty() ? kPagePixels.y : shelves.back().top + shelves.back().height;
        if (top + shelfHeight <= kPagePixels.y) {
            return shelves.emplace_back(Shelf{shelves.back().page, top, shelfHeight});
        }
        const Ref<Texture> page = Assets::Create<Texture>(kPagePixels.x, kPagePixels.y);
        page->LeaveToDevice();
        return shelves.emplace_back(Shelf{page, 0, shelfHeight});
    }
};

/// Repeats the outermost pixels all round, so that blending at a region's edge never meets a neighbour.
Picture WithMargin(const Picture& source, int width, int height) {
    Picture framed = Picture::Filled(width + 2 * kMarginPixels, height + 2 * kMarginPixels, kTransparent.ToBytes());
    if (source.pixels.empty() || width == 0 || height == 0) {
        return framed;
    }

    for (int y = 0; y < framed.height; ++y) {
        const int sourceY = std::clamp(y - kMarginPixels, 0, std::min(height, source.height) - 1);
        for (int x = 0; x < framed.width; ++x) {
            framed.Set(x, y, source.At(std::clamp(x - kMarginPixels, 0, std::min(width, source.width) - 1), sourceY));
        }
    }
    return framed;
}

}  // namespace

TextureRegion Atlas::Add(int width, int height, std::function<Picture()> paint) {
    const glm::ivec2 room = glm::ivec2(width, height) + 2 * kMarginPixels;
    const bool isShared = std::max(width, height) <= kLargestSharedPixels;

    Shelf alone;
    Shelf& shelf = isShared ? Engine::Use<Pages>().ShelfFor(room.x, room.y) : alone;
    if (!isShared) {
        alone.page = Assets::Create<Texture>(room.x, room.y);
    }

    Texture& page = *shelf.page;
    const int left = std::exchange(shelf.usedWidth, shelf.usedWidth + room.x);
    page.Paste(left, shelf.top, [=, paint = std::move(paint)] { return WithMargin(paint(), width, height); });

    const Vec2 bottomLeft(left + kMarginPixels, page.Height() - shelf.top - kMarginPixels - height);
    return {page, Box2::FromSize(bottomLeft / page.Size(), Vec2(width, height) / page.Size())};
}

TextureRegion Atlas::White() {
    std::optional<TextureRegion>& white = Engine::Use<Pages>().white;
    if (!white) {
        white = Add(1, 1, [] { return Picture::Filled(1, 1, kWhite.ToBytes()); });
    }
    return *white;
}

}  // namespace vt
