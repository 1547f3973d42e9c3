#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class ButtonEffect;
class Image;
class SpriteSet;
struct EmojiData;

/// The tile of an emoji set on a car's styles page: eight of its faces, and whether the player owns it and the car
/// uses it.
class EmojiItemUI final : public MPBehaviourOf<std::shared_ptr<EmojiData>> {
public:
    OptionalRef<Image> BG;
    std::vector<Ref<Image>> Icon;  ///< up to eight faces
    OptionalRef<Node> SelectedFrame;
    OptionalRef<Node> OwnedBadge;
    OptionalRef<Node> Glow;
    OptionalRef<vt::ButtonEffect> ButtonEffect;
    OptionalRef<Node> InUse;

    /// The game's emoji sprite set of that name; none when there is none or the sets are not loaded.
    static Ref<SpriteSet> GetEmojiSet(std::string_view name);
    /// Free emojis are everyone's; the others once bought.
    static bool IsOwned(const EmojiData& emoji);
    /// Whether a car that shows `carEmoji` uses this one; a car without one uses the settings' first.
    static bool IsInUse(const EmojiData& emoji, std::string_view carEmoji);

    void Assign(std::shared_ptr<EmojiData> emoji) override;
    void Select();
};

}  // namespace vt
