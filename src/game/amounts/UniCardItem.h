#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Image;
class PartsGroup;
class Text;
struct CarDataRecord;

/// Shows the car that an online record was driven with.
class UniCardItem : public MPBehaviourOf<std::shared_ptr<CarDataRecord>> {
public:
    Ref<Text> NameText;
    Ref<Text> LevelText;
    Ref<Image> Icon;
    Ref<Image> Frame;
    Ref<Image> Rank;
    Ref<Image> CarTypeIcon;
    Ref<Image> Decoration;
    OptionalRef<PartsGroup> PartPreview;

    void Assign(std::shared_ptr<CarDataRecord> conf) override;
};

}  // namespace vt
