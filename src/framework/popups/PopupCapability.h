#pragma once

#include <functional>
#include <optional>
#include <typeinfo>
#include <vector>

#include "framework/component/Capability.h"
#include "framework/popups/PopupSystem.h"

namespace vt {

class CanvasSafeAreas;

/// All of a PopupCapability that does not depend on the popup's class.
class PopupCapabilityBase : public Capability {
public:
    using DescribedAs = PopupCapabilityBase;

    bool coversFullScreen = false;  ///< what lies behind need not be drawn
    bool isFullScreen = false;      ///< comes and goes at once, with no animation
    bool noEscape = false;          ///< the back key does not close it
    OptionalRef<Camera> ReplacementCamera;

    /// Unless content names others, the canvas on the popup's node and the layer above it.
    OptionalRef<Canvas> canvas;
    OptionalRef<PopupSystem> popupSystem;

    // A popup sets these as it draws. They go with its scene, so they may capture its `this`.
    std::function<void()> ShowDelegate;
    std::function<void()> HideDelegate;  ///< runs once, in the next HideAllPopups after a Show

    /// Callers bind the popup to its data first.
    void Show();
    bool IsAnimating() const { return appearing.IsRunning(); }

    void Wire(MPBehaviour& owner) final;

protected:
    explicit PopupCapabilityBase(const std::type_info& popupClass) : popupClass(popupClass) {}

private:
    void OpenLayer();
    void Appear();
    void ComeToFront() const;
    Routine AppearAnimation();

    const std::type_info& popupClass;
    Ref<MPBehaviour> master;
    RoutineHandle appearing;
    std::optional<std::vector<Ref<CanvasSafeAreas>>> safeAreas;  ///< found at the first show
};

/// What makes a view a popup. The view holds it as `popup`, and stands below a PopupSystem on a node with a Canvas.
template <class T>
class PopupCapability : public PopupCapabilityBase {
public:
    PopupCapability() : PopupCapabilityBase(typeid(T)) {}
};

template <class T>
class Singleton;

/// Binds the scene's popup of this class and shows it. Nothing happens in a scene without one.
template <class Popup, class Data>
void ShowPopup(Data data) {
    Singleton<Popup>::DoIfNotNull([&](Popup& view) {
        view.Assign(std::move(data));
        view.popup.Show();
    });
}

}  // namespace vt
