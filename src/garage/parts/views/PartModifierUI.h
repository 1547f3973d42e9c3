#pragma once

#include <string>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/MultiAssignment.h"

namespace vt {

class Image;
class MetaModifier;
class Text;

/// One stat bonus of a part: its icon, its name and "+12" or "+5%".
class PartModifierUI final : public MPBehaviourOf<Ref<MetaModifier>> {
public:
    Ref<Image> Icon;
    OptionalRef<Image> BG;  ///< takes the colour of the enhancement tier that the modifier's name ends with
    OptionalRef<Text> Name;
    Ref<Text> Value;

    /// "+12" for an absolute bonus, else "+5%" for a share, else nothing.
    static std::string ValueText(const MetaModifier& modifier);

    void Assign(Ref<MetaModifier> modifier) override;
};

/// A stat's bonus before and after a fuse. The old one is missing when only the new part has the stat.
class PartModifierIncreaseUI final : public MPBehaviourOf<MultiAssignment<Ref<MetaModifier>, Ref<MetaModifier>>> {
public:
    Ref<Image> Icon;
    Ref<Text> Name;
    Ref<Text> Value;
    Ref<Text> Value2;

    /// As ValueText, but a share of nothing still reads "+0%".
    static std::string IncreaseText(const MetaModifier& modifier);

    void Assign(MultiAssignment<Ref<MetaModifier>, Ref<MetaModifier>> pair) override;
};

}  // namespace vt
