#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class CanvasGroup;
class Image;
class Text;
struct CensoringRecord;

/// A reported player in the staff's list: their car as they showed it, their name and how often they were reported,
/// with the staff's two decisions.
class CensoringItem : public MPBehaviourOf<std::shared_ptr<CensoringRecord>> {
public:
    Ref<Image> Icon;
    Ref<Text> NameText;
    Ref<Node> Selection;
    Ref<Text> CntText;
    Ref<CanvasGroup> Cg;

    static constexpr int kIconSize = 256;

    void Assign(std::shared_ptr<CensoringRecord> record) override;
    void OnClick();
    void Censor() { Decide(true); }
    void Ignore() { Decide(false); }

private:
    void Decide(bool ban);
};

}  // namespace vt
