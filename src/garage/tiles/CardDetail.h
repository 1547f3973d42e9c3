#pragma once

#include <string>

#include "car/stats/CompressionCurve.h"
#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Image;
class SpriteSet;
class Text;

struct CardDetailData {
    CompressionCurve::Source Type{};
    std::string Value;
};

/// One stat of a car, with its icon and its name.
class CardDetail final : public MPBehaviourOf<CardDetailData> {
public:
    Ref<Image> Icon;
    Ref<Text> Title;
    Ref<Text> Value;
    Ref<SpriteSet> IconTypes;

    void Assign(CardDetailData detail) override;
};

}  // namespace vt
