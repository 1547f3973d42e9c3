#pragma once

#include <memory>
#include <string>

#include "garage/parts/views/ContextPanel.h"

namespace vt {

class PartSetGroup;
struct PartSet;

using PartSetPanel = ContextPanel<std::shared_ptr<PartSet>>;

/// The panel that a tapped part set opens: the set's four slots under its name, and up to three things to do with it.
class PartSetWidget final : public PartSetPanel {
public:
    Ref<PartSetGroup> PartUI;
    Ref<Text> Title;
    Ref<Node> ActionButton3;
    Ref<Text> ActionButtonText3;

    void Assign(std::shared_ptr<PartSet> set) override;

    void SetActionButton3(std::string text, Action action);
    void OnActionButton3() { Run(ActionButtonAction3); }

private:
    void HideButtons() override;
    void RedrawHost() override;

    Action ActionButtonAction3;
};

}  // namespace vt
