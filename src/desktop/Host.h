#pragma once

#include <memory>

#include "desktop/Options.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Storage.h"

namespace vt {

class GamePlayer;
class LocalServer;

/// The phone that the game runs on, apart from its display and its clock: the desktop program gives it a window and
/// real time, and play scripts give it neither.
class Host {
public:
    /// Throws, in words fit for the player, when the options cannot be followed.
    explicit Host(Options options);
    ~Host();

    /// Loads the first scene. A Window that is to draw it is opened before this.
    void Launch();
    /// Does nothing while the app is paused.
    void RunFrame(float seconds);

    /// Sends the app to the background, or brings it back.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }

private:
    void DescribePhone() const;
    void OverrideSettings() const;
    /// Puts each profile into the language of the options once, so that the player can still change it.
    void ApplyLanguage();

    Options options;
    // The storage and the server outlive the engine, because the game saves as it is torn down.
    Storage storage;
    std::unique_ptr<LocalServer> server;
    Engine engine;
    std::weak_ptr<GamePlayer> translatedPlayer;
    bool paused = false;
};

}  // namespace vt
