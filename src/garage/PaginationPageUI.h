#pragma once

#include <string>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class CanvasGroup;
class HSnapSwiping;
class Image;
class Rect;
class Sprite;
class Text;
class UIHighlightable;

/// What a tab strip knows of one of its pages.
struct PaginationPage {
    Ref<Rect> Page;  ///< its node's name is the page's, as the swiper knows it
    std::string LocalizationKey;
    bool Badged = false;  ///< the tab calls the player with its badge and a shine
    int32_t Idx = 0;      ///< the tab's place, from 0
    Ref<Sprite> Image, ImageHL;
};

/// One tab of a page tab strip. It widens and lights up as its page comes into view, and takes the pages there when
/// tapped. Its parent holds nothing but the tabs and their template, which tells it whether it is the last.
class PaginationPageUI : public MPBehaviourOf<PaginationPage> {
public:
    using Requires = Rect;

    float Width = 728;  ///< of the whole strip; 0 takes the parent's

    void Assign(PaginationPage page) override;

    /// Shapes the tab for a selection from 0 to 1 among `count` shares of the strip, and returns its width. The
    /// selected tab takes two and a half shares, of which one is the half share that `count` leaves over.
    float SetSelected(float amount, int count) const;

    void OnTap() const;
    /// Shows the badge that a screen sets by itself, with this sprite; none hides it.
    void SetUpgradeBadge(Ref<Sprite> sprite) const;

private:
    VT_DESCRIBED;

    void OnWake() override;

    void ShowEnds(int32_t idx) const;

    Ref<Image> BGLeft, BGMiddle, BGRight;
    Ref<Image> BGLeftSelected, BGMiddleSelected, BGRightSelected;
    Ref<Image> Icon, IconHL;
    OptionalRef<Node> DeckBadge;
    OptionalRef<Node> UpgradeBadge;  ///< the screens switch it themselves
    Ref<UIHighlightable> Hightlight;
    OptionalRef<Text> TitleText;
    OptionalRef<CanvasGroup> SelectedGroup;
    Ref<CanvasGroup> ArrowGroup;
    Ref<Image> ArrowLeft, ArrowRight;
    float IconAnimSlide = 0;  ///< units that the icon moves when selected
    float IconAnimSlideY = 0;
    Ref<vt::HSnapSwiping> HSnapSwiping;

    Vec2 ImageOrigAPos;
};

}  // namespace vt
