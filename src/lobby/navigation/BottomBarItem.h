#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/MultiAssignment.h"

namespace vt {

class CanvasGroup;
class GamePlayer;
class Image;
class RankBadge;
class Sprite;
class Text;
class UIHighlightable;

/// What the bottom bar knows of one page of the lobby.
struct MetagamePage {
    Ref<Sprite> Image;
    std::string NameLocStr;  ///< the key of the title, which also chooses the badge's rule
    std::string PageName;
    int32_t idx = 0;  ///< the tab's place, from 1
};

/// What the garage's arrow calls the player for.
enum class UpgradeType : int32_t { Level, Upgrade, RankUp };

/// One tab of the bottom bar, with the badges that call the player to its page.
class BottomBarItem : public MPBehaviourOf<MultiAssignment<MetagamePage, std::shared_ptr<GamePlayer>>> {
public:
    using Tab = MultiAssignment<MetagamePage, std::shared_ptr<GamePlayer>>;

    void Assign(Tab tab) override;

    /// Shapes the tab for a selection from 0 to 1, and returns its width.
    float SetSelected(float amount) const;

    void OnTap() const;

    /// The best that the player can afford for a car, if anything.
    static std::optional<UpgradeType> AffordableUpgrade(GamePlayer& player);

private:
    VT_DESCRIBED;

    void OnWake() override;

    void ShowBadges(std::string_view key, GamePlayer& player) const;
    void ShowUpgradeArrow(std::optional<UpgradeType> upgrade) const;
    void ShowRank(GamePlayer& player) const;
    void ShowEnds(int32_t idx) const;

    /// The tabs and their template, whose share of the bar goes to the selected tab.
    int32_t Shares() const;

    Ref<Image> BGLeft, BGMiddle, BGRight;
    Ref<Image> BGLeftSelected, BGMiddleSelected, BGRightSelected;
    Ref<Image> Icon;
    Ref<Node> DeckBadge;
    Ref<UIHighlightable> Hightlight;
    Ref<Text> TitleText;
    Ref<CanvasGroup> SelectedGroup, ArrowGroup;
    Ref<Image> ArrowLeft, ArrowRight;
    float IconScaleUp = 1.2f;
    float IconAnimRaiseHeight = 0;
    Ref<Image> UpgradeBadge;
    Ref<vt::RankBadge> RankBadge;

    Vec2 ImageOrigAPos;
};

}  // namespace vt
