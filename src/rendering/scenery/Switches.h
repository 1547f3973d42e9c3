#pragma once

#include <vector>

#include "game/loading/GameMode.h"
#include "platform/scene/Component.h"

// Small components that show or hide things.
namespace vt {

class Sprite;

/// Fits a billboard or a picture to the edition.
class BBSwitcher final : public Component {
public:
    bool OnlyApplyInReviewVersion = false;  ///< the China edition is then treated as the global one
    bool DisableObject = false;             ///< hidden in the China edition
    bool OnlyEnableInCNVersion = false;     ///< hidden in the global edition
    OptionalRef<Sprite> CNSprite;           ///< for the node's image

private:
    void OnStart() override;
};

/// Hides its node in every other game mode, and while there is no profile.
class ObjectOnlyInGameMode final : public Component {
public:
    GameMode Mode = GameMode::NORMAL;

private:
    void OnWake() override;
};

/// Dresses a scene for one of the replay screen's special modes.
class RRSpecialsMode final : public Component {
public:
    int SpecialMode = 0;
    std::vector<Ref<Node>> OnlyInThisMode;
    std::vector<Ref<Node>> NeverInThisMode;

private:
    void OnStart() override;
};

/// Ends the particle effects at and below its node, and hides the node, some time after each enabling.
class StopPSAfter final : public Component {
public:
    float Time = 0;  ///< seconds

private:
    void OnEnable() override { StartRoutine(WaitAndStop()); }

    Routine WaitAndStop() const;
};

/// Shows its node's renderer only while a ray along the node's z axis hits something.
class RayCastTester final : public Component {
private:
    void OnFrame() override;
};

}  // namespace vt
