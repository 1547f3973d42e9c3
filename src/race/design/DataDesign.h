#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class MeshRenderer;
class Text;
struct Card;
struct MetaGame;

/// A car at one level, as a box in the car's colour. It stands at its top speed, handling and power on x, y and z.
class DDCarLevel final : public MPBehaviourOf<std::shared_ptr<Card>> {
public:
    static constexpr float HPAxis = 0.1f;
    static constexpr float MSAxis = 1;
    static constexpr float HNDLAxis = 1;

    Ref<vt::Text> Text;
    Ref<MeshRenderer> Cube;

    void Assign(std::shared_ptr<Card> card) override;
};

/// The tuner's scene, which shows the spread of all cars at a glance. Space reads the data again.
class DataDesign final : public MPBehaviourOf<std::shared_ptr<MetaGame>> {
public:
    void Assign(std::shared_ptr<MetaGame> data) override;

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<Ref<DDCarLevel>> cars;
};

}  // namespace vt
