#pragma once

#include <functional>
#include <string_view>

#include "platform/input/Input.h"

namespace vt {

/// Makes gestures as a player would, over several frames. The game has seen all of one when its call returns.
class Hand {
public:
    /// Whether a dragging finger comes to rest before it lifts.
    enum class Release { AtRest, Moving };

    explicit Hand(std::function<void()> runFrame) : runFrame(std::move(runFrame)) {}

    /// Points and travel are in screen pixels.
    void Tap(Vec2 point) const;
    void Drag(Vec2 from, Vec2 travel, Release release = Release::AtRest) const;
    /// Two fingers land on either side of a point, move apart by `spread` (together when it is negative), and lift.
    void Pinch(Vec2 middle, float spread) const;

    void Strike(Key key) const;
    /// A line break is the Return key.
    void Type(std::string_view text) const;

private:
    void RunFrames(int count) const;
    void Lift() const;

    std::function<void()> runFrame;
};

}  // namespace vt
