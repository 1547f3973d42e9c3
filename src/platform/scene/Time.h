#pragma once

namespace vt {

/// The frame loop's clocks, in seconds. Dates come from WallClock.
class Time {
public:
    /// Counts from 1; 0 before the first frame.
    static int Frame() { return state.frame; }

    /// Game time, which follows the time scale. Inside a physics step these are the step's time and length.
    static float Now() { return static_cast<float>(state.inPhysicsStep ? state.physics : state.game); }
    static float Delta() { return state.inPhysicsStep ? state.physicsStep : state.delta; }

    /// Time as the player lives it. It too moves once a frame, so a run on a virtual clock repeats exactly.
    static float RealNow() { return static_cast<float>(state.real); }
    static float RealDelta() { return state.realDelta; }

    /// The two deltas over the last frames, so that one slow frame moves them by a fifth of its difference. Frames in
    /// which time stands still leave them as they were.
    static float SmoothDelta() { return state.smoothDelta; }
    static float SmoothRealDelta() { return state.smoothRealDelta; }

    static float PhysicsStep() { return state.physicsStep; }
    /// How far the frame lies past the last physics step, from 0 to 1.
    static float PhysicsBlend() { return static_cast<float>(state.game - state.physics) / state.physicsStep; }

    /// At 0 frames go on, while game time and physics stand still.
    static float Scale() { return state.scale; }
    static void SetScale(float scale);

private:
    friend class Engine;
    friend struct Wait;

    struct State {
        int frame = 0;
        double game = 0;
        double real = 0;
        double physics = 0;
        float delta = 0;
        float realDelta = 0;
        float smoothDelta = 0;
        float smoothRealDelta = 0;
        float physicsStep = 0.02f;
        float scale = 1;
        bool inPhysicsStep = false;
    };

    static void BeginFrame(float realSeconds);
    /// False when physics has caught up with the frame.
    static bool BeginPhysicsStep();

    static State state;
};

}  // namespace vt
