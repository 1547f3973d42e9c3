#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Multiton.h"
#include "framework/settings/MetaGame.h"
#include "platform/core/math/Easing.h"
#include "platform/scene/Event.h"
#include "platform/ui/pointer/Handlers.h"

namespace vt {

class Canvas;
class HScrollRectHelper;
class LockObjectUI;
class Material;
class PageVisibilityOptimizer;
class PaginationHelper;
class Rect;
class ScrollArea;

/// One page of a swiper. Its node's name is the page's.
struct HSnapPage {
    Ref<Rect> page;
    OptionalRef<ScrollArea> scroll;  ///< the page's vertical list
    OptionalRef<LockObjectUI> lockObject;
    MetaGame::League unlockLeague = MetaGame::League::League1;
    bool IgnoreAutoScrollToTop = false;  ///< the swiper never moves the list

    // Run-time state.
    Vec3 startingPosition{0};          ///< in the row of pages
    float startingVerticalScroll = 1;  ///< where the list is held while the pages move

    const std::string& GetName() const;
};

/// A row of pages that the finger drags sideways, and that comes to rest on one of them. A drag that begins up or down
/// belongs to the page's list instead, and one on a control that follows the finger belongs to that control. Positions
/// are those of the row: a page at x is in view at -x.
class HSnapSwiping final : public MPBehaviour, public DownHandler, public UpHandler, public ExitHandler {
public:
    using Requires = Rect;

    static constexpr float kDefaultTime = -1;  ///< stands for `autoScrollTime`

    std::vector<HSnapPage> pages;
    float offset = 0;   ///< units from one page to the next
    bool main = false;  ///< the lobby's pages
    bool inPopup = false;

    /// The position among the pages, from 0 and fractional while they move. Not called for the main swiper.
    std::function<void(float page)> onScroll;
    std::function<void(const std::string& page)> onSnappedChanged;

    static Ref<HSnapSwiping> MainInstance();
    static void DoOnMain(const std::function<void(HSnapSwiping&)>& action);

    /// A time of 0 jumps. With `scrollToTop`, a page that is already in view scrolls its list to the top.
    void ScrollTo(std::string_view pageName, float scrollTime = kDefaultTime, bool scrollToTop = true);
    void ScrollTo(const HSnapPage& page, float scrollTime = kDefaultTime, bool scrollToTop = true);

    /// The active page that is nearest to the view; empty when that place holds none.
    std::string SnappedPageName() const;
    bool IsSnapped() const;
    /// During a ScrollTo or a flick.
    bool IsScrolling() const { return scrollRoutine.IsRunning(); }

    /// Covers the pages that the player's highest league does not open. They can still be swiped to.
    void ResolveLocking() const;
    /// To be called again after pages were moved or hidden.
    void ComputeMaxSnapped();

    void OnPointerDown(const PointerEvent& /*event*/) override { activated = true; }
    /// A list that takes the drag ends the press of the pages under it, while the finger is still down: the pages
    /// may still follow that finger sideways.
    void OnPointerUp(const PointerEvent& /*event*/) override;
    void OnPointerExit(const PointerEvent& /*event*/) override { Deactivate(); }

private:
    VT_DESCRIBED;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    // The finger (HSnapSwipingDrag.cpp).
    void FollowFinger();
    void Press(Vec2 finger);
    void Hold(Vec2 finger);
    bool MayDrag() const;
    /// A sideways drag moves the pages, unless it has landed on a control that keeps it for the whole touch.
    void DecideWhoDrags();
    /// Whether the finger drags a control on the pages that follows it by itself: a slider, a handle, something
    /// carried. A list is none: a sideways drag that begins on it still moves the pages.
    bool IsControlDragged() const;
    void DragPages();
    void DragValueChanged();
    void Deactivate();
    void Settle();
    void EndDrag();
    void Flick();
    void Coast();
    void Glide(int slot);

    std::optional<size_t> IndexOf(std::string_view pageName) const;
    void StartScroll(std::optional<size_t> page, float seconds, bool scrollToTop);
    Routine Scroll(std::optional<size_t> page, float seconds, bool scrollToTop);
    Routine Travel(float target, float seconds);
    static Routine ScrollListToTop(Ref<ScrollArea> list);

    int SlotOf(float position) const;
    int ClampedSlotOf(float position) const;
    bool IsAtSlot(const HSnapPage& page, int slot) const;

    void MoveContent();
    void ApplySwipePos();
    static void RewindList(HSnapPage& page);
    void RestoreLists() const;
    void EnableLists(bool on) const;
    void UpdateVisibility() const;
    void ScrollReflection() const;
    void ReportPosition();

    Multiton<HSnapSwiping> multiton;
    Ref<HScrollRectHelper> scroll;
    OptionalRef<PageVisibilityOptimizer> visibilityOptimizer;  ///< by default the one on this node
    OptionalRef<PaginationHelper> PageHelper;  ///< tabs over the pages; the main swiper moves the bottom bar instead

    float snapSpeed = 0.5f;  ///< shares of the way to the nearest page, a second
    float inertiaLoss = 0.5f;
    float inertiaRatio = 0.1f;     ///< from the finger's travel in a frame to units a second
    float inertiaTreshold = 5000;  ///< units a second at which a release is a flick
    float autoScrollTime = 1;      ///< seconds
    Easing ScrollEase = Easing::Linear;

    bool InputModule = true;  ///< controls under the finger hear nothing while it drags the pages
    bool SwapSounds = true;
    bool SetPageWidths = false;  ///< widens the pages to the swiper's own width
    Event<> StartScrollingTrigger;
    OptionalRef<Material> ReflectionMaterial;
    OptionalRef<Rect> MovingIcon;  ///< moves a little against the pages
    float MovingIconOffset = 100;  ///< the furthest that it goes
    float MovingIconScale = 0.3f;

    // Where the pages are.
    Ref<Canvas> ParentCanvas;
    float currentOffset = 0;
    float draggingOffset = 0;  ///< on top of it, while the finger drags
    float inertia = 0;
    float middlePage = 0;  ///< the index of the page that starts in view
    int minSnapped = 0;
    int maxSnapped = 0;
    int lastSnapped = 0;
    RoutineHandle scrollRoutine;

    // The touch under way. Finger positions are in pixels.
    bool mousePressed = false;
    bool activated = false;         ///< it began on this swiper
    bool thresholdMatched = false;  ///< it drags the pages
    bool scrollingVertically = false;
    bool controlHasTouch = false;  ///< the pages stay still until the finger lifts
    Vec2 startMousePosition;
    Vec2 prevMousePosition;
    float draggingOffsetY = 0;
    std::optional<float> startVScrollPos;  ///< the finger's height when a list began to move
    std::optional<int> startDragId;        ///< the page that it began on

    // What was last reported.
    std::string prevSnapped;
    float prevScroll = std::numeric_limits<float>::lowest();
    bool snappingEventProcessed = false;
};

}  // namespace vt
