#pragma once

#include <functional>
#include <optional>
#include <span>

#include "desktop/Host.h"
#include "platform/render/Window.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/ErrorWatch.h"
#include "tools/playtest/Hand.h"
#include "tools/playtest/Script.h"
#include "tools/playtest/Sight.h"

namespace vt {

class Car;
class Target;

/// One launch of the game, played by a script on the virtual clock. Whatever fails throws, with the reason.
class Player {
public:
    Player(const Options& options, bool takesScreenshots, ErrorWatch& errors);

    /// The game starts at the first command that needs it, so that errors of its start can be expected before that.
    void Perform(const ScriptLine& line);
    void LaunchOnce();
    /// Whether the profile meets the condition of a round of "repeat ... until".
    bool MeetsUntil(const ScriptLine& line);

private:
    using Arguments = std::span<const ScriptWord>;

    struct Command {
        std::string_view name;
        /// A last argument named TEXT takes the rest of the line.
        std::string_view usage;
        void (Player::*perform)(Arguments);
    };

    static const Command& FindCommand(std::string_view name);

    void WaitFor(Arguments arguments);
    void WaitUntilGone(Arguments arguments);
    void ScrollTo(Arguments arguments);
    void PassSeconds(Arguments arguments);
    void Tap(Arguments arguments);
    void Drag(Arguments arguments);
    void Pinch(Arguments arguments);
    void Type(Arguments arguments);
    void Back(Arguments arguments);
    void ExpectText(Arguments arguments);
    void ExpectProfile(Arguments arguments);
    void SetProfile(Arguments arguments);
    void OpenPack(Arguments arguments);
    void ExpectError(Arguments arguments);
    void MoveClock(Arguments arguments);
    void Pause(Arguments arguments);
    void Resume(Arguments arguments);
    void Dump(Arguments arguments);
    void Screenshot(Arguments arguments);
    void PlayMonkey(Arguments arguments);
    void Drive(Arguments arguments);
    void DriveIntoDrift(Arguments arguments);
    void DriveDonuts(Arguments arguments);

    void DriveUntil(std::string_view deed, bool (*isDone)(const Car&), DrivingStyle style = {});
    void RunFrame();
    /// Returns whether the condition came true in time.
    bool RunUntil(float limitSeconds, const std::function<bool()>& condition);
    Vec2 Reach(const ScriptWord& target, Aim (*aimAt)(const Node&));
    /// Drags the list that holds the target once, towards it, if it lies outside the list.
    void DragTowards(const Target& target);
    void RequireForeground() const;

    ErrorWatch& errors;
    Host host;
    std::optional<Window> window;
    Hand hand{[this] { RunFrame(); }};
    bool launched = false;
};

}  // namespace vt
