#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class GamePlayer;
class LiverySkinItem;
class ScrollArea;
struct LiverySetup;
struct SkinData;

/// The community's liveries, as tiles that open the photo view, sorted so that the player's own cars come first.
class PopupLiveries final : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Singleton<PopupLiveries> singleton;
    PopupCapability<PopupLiveries> popup;
    OptionalRef<ScrollArea> Scroll;  ///< back at its top whenever the gallery opens

    // Run-time state.
    std::vector<Ref<LiverySkinItem>> items;

    void Assign(std::shared_ptr<GamePlayer> player) override;
    /// The blank livery of a skin, made once and then the same object for every request; none without a gallery.
    static std::shared_ptr<LiverySetup> GetEmpty(const SkinData& sd);
    /// Whether `a` is listed before `b`.
    static bool ComesFirst(const GamePlayer& player, const LiverySetup& a, const LiverySetup& b);

private:
    std::map<std::string, std::shared_ptr<LiverySetup>> empty;
};

}  // namespace vt
