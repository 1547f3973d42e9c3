#pragma once

#include <functional>
#include <string>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class ButtonEffect;
class Text;

struct SimpleButtonConfig {
    std::string text;
    std::function<void()> action;
};

/// A row that is a button with a text.
class SimpleButtonItem : public MPBehaviourOf<SimpleButtonConfig> {
public:
    Ref<Text> ButtonText;
    Ref<ButtonEffect> BEffect;

    void Assign(SimpleButtonConfig config) override;
    void OnClick();
};

}  // namespace vt
