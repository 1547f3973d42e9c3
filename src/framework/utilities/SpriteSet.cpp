/*
 * Looks sprites up by name or position; the name index is built on the first search by name, and
 * later changes to Set do not reach it.
 */
#include "framework/utilities/SpriteSet.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/texture/Sprite.h"

namespace vt {

VT_CLASS(SpriteSet, Asset, Set, FPS, Fallback);

Ref<Sprite> SpriteSet::Get(std::string_view spriteName) const {
    if (!byName) {
        byName.emplace(Set);
    }

    const Ref<Sprite> sprite = spriteName.empty() ? nullptr : byName->Get<Sprite>(spriteName);
    return sprite ? sprite : Fallback;
}

Ref<Sprite> SpriteSet::Get(int index) const {
    return index >= 0 && index < std::ssize(Set) ? Set[index] : Fallback;
}

Ref<Sprite> SpriteSet::Get(std::span<const std::string> spriteNames) const {
    for (const std::string& spriteName : spriteNames) {
        // A name that leads to the fallback sprite itself counts as a miss too.
        if (const Ref<Sprite> sprite = Get(spriteName); sprite != Fallback) {
            return sprite;
        }
    }
    return Fallback;
}

}  // namespace vt
