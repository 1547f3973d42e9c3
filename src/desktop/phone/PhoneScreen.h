#pragma once

#include <limits>
#include <vector>

#include "desktop/phone/PhoneDialogs.h"
#include "platform/scene/Component.h"

namespace vt {

class InputField;
class Slider;
class Text;

/// Draws what the simulated phone puts over the game: its front dialog, and the native loading page.
class PhoneScreen final : public Component {
public:
    /// Adds one to the scene, for good.
    static void Open();

private:
    VT_DESCRIBED;

    void OnFrame() override;
    void OnLateFrame() override;
    /// Before the game, which reads the same keys.
    int StepOrder() const override { return std::numeric_limits<int>::min(); }

    void ShowLoadingPage();
    void ShowDialog(const PhoneDialog& dialog);
    void AddChoice(const PhoneDialog::Choice& choice, Ref<Node> look, Ref<Node> place);
    void Choose(const std::string& label);

    Ref<Node> LoadingPage;
    Ref<Slider> LoadingBar;
    Ref<Text> LoadingTip;

    Ref<Node> Dialog;
    Ref<Text> App;
    Ref<Text> Title;
    Ref<Text> Message;
    Ref<InputField> Field;
    Ref<Text> Hint;
    Ref<Node> Choices;
    Ref<Node> MinorChoices;  ///< a row, for the ways in which a service's request can go wrong
    Ref<Node> MainChoiceTemplate;
    Ref<Node> ChoiceTemplate;

    int shownSerial = 0;
    std::vector<Ref<Node>> buttons;
};

}  // namespace vt
