#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

namespace vt {

class Animator;
class Car;
class Text;

/// The finish line: it counts laps, hands out places, decides the winner and has the versus screen show the outcome.
class RaceEndTrigger final : public Component, public ContactListener {
public:
    Ref<Animator> FinishLineAnim;  ///< shown for the last lap; its triggers are Win, Lose and Challenge
    std::vector<Ref<Node>> AnimWinGroup;
    Ref<Node> EndLine;
    std::vector<Ref<Node>> LoopHiddenObjects;
    Ref<Node> LoopCounter;
    Ref<Text> LoopCount;

    int32_t FinishedCars = 0;
    int32_t winnerIdx = -1;                 ///< a car's slot; -1 while undecided
    std::array<int32_t, 2> LapsLeft{2, 2};  ///< by slot

    /// For a race that starts again in the same scene.
    void Reset();
    void SetLapCount(int32_t lapCount);
    /// The car has reached the far side of a loop, so that its next crossing counts.
    void SetReadyToFinish(Ref<Car> car);
    /// Completes the car's lap or its race.
    void Finished(Ref<Car> car);

private:
    void OnOverlapBegin(Collider& other) override;

    /// False while the car has laps to go.
    bool CountLap(const Car& car);
    void ShowLap() const;
    void DecideWinner(const Car& car);
    void ShowCars(const Car& finisher) const;
    void ShowPlayerOutcome() const;
    void AnimateFinishLine(const Car& player) const;

    int32_t LapCount = 0;
    std::array<bool, 2> ReadyToFinish{};
    std::vector<Ref<Car>> finishedCars;
};

}  // namespace vt
