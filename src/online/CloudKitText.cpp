/*
 * Draws text into sprites through the phone's native side, one text at a time, because the
 * finished sprite is handed over in the single static slot textTexture. The public routines only
 * pack their arguments into a native call. DrawInTurn waits for the slot to be free, draws, lets
 * GetTextTextureCallback fill the slot, and yields the sprite.
 */
#include "online/CloudKit.h"
#include "platform/device/Phone.h"
#include "platform/render/texture/Sprite.h"
#include "platform/render/texture/Texture.h"

namespace vt {
namespace {

using Drawing = std::function<AndroidImpl::TextPicture(AndroidImpl&)>;

/// Frees the slot for the next text, even when the caller drops the routine.
struct SlotHolder {
    ~SlotHolder() { CloudKit::textTexture = nullptr; }
};

// Takes the call by value, since it must survive in the routine's frame during the wait.
Routine DrawInTurn(Drawing draw) {
    co_await Until([] { return !CloudKit::textTexture && !CloudKit::GeneratingTexture; });

    // Made only after the wait: a routine dropped while still queuing must not empty a slot that
    // another one is using.
    const SlotHolder holder;
    // Nothing waits between the check above and this fill, so no other routine can slip in.
    CloudKit::GetTextTextureCallback(draw(Device::GetPhone().native));
    co_yield CloudKit::textTexture;
}

}  // namespace

Routine CloudKit::GetTextTexture(std::string text, std::string font, Color color) {
    return DrawInTurn([=](AndroidImpl& native) { return native.GetTextTexture(text, font, color); });
}

Routine CloudKit::GetTextTexture2(std::string text, std::string font, Color color, Color color2, float secondSizeMod,
                                  int secondIdx) {
    return DrawInTurn([=](AndroidImpl& native) {
        return native.GetTextTexture2(text, font, color, color2, secondSizeMod, secondIdx);
    });
}

Routine CloudKit::GetTextTextureBox(std::string text, std::string font, float fontSize, int twidth, int theight,
                                    Color color) {
    return DrawInTurn(
        [=](AndroidImpl& native) { return native.GetTextTextureBox(text, fontSize, twidth, theight, font, color); });
}

void CloudKit::GetTextTextureCallback(AndroidImpl::TextPicture drawn) {
    const Ref<Texture> texture = Assets::Create<Texture>(std::move(drawn.picture));
    // The share of the texture that the text covers, at most 1 each way. A text of 256 by 48 in a
    // texture of 512 by 64 gives 0.5 and 0.75, so the sprite's box runs from (0, 0.25) to (0.5,
    // 1).
    const Vec2 used = glm::min(Vec2(drawn.usedWidth, drawn.usedHeight) / texture->Size(), Vec2(1));

    textTexture = Assets::Create<Sprite>(texture, Box2{{0, 1 - used.y}, {used.x, 1}});
    GeneratingTexture = false;
}

}  // namespace vt
