/*
 * Draws the front dialog of PhoneDialogs and the loading page over the game, and sends the
 * player's choice back. OnLateFrame rebuilds the dialog when the serial has moved on from
 * shownSerial. Button clicks and the back key both end in Choose, which answers only while the
 * dialog on show is still the front one.
 */
#include "desktop/phone/PhoneScreen.h"

#include "desktop/phone/SimulatedPhone.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Strings.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/content/Templates.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(PhoneScreen, Component, LoadingPage, LoadingBar, LoadingTip, Dialog, App, Title, Message, Field, Hint, Choices,
         MinorChoices, MainChoiceTemplate, ChoiceTemplate);

namespace {

// As many as PhoneDialogs::Ask appends: "Fail", "Answer late" and "Cancel".
constexpr size_t kMinorChoices = 3;

PhoneDialogs& Dialogs() {
    return SimulatedPhone::Install().dialogs;
}

/// A phone's alerts know one tag that our labels do not.
std::string ToOwnMarkup(std::string_view text) {
    return Replace(Replace(text, "<small>", "<size=22>"), "</small>", "</size>");
}

void ShowUnlessEmpty(Text& label, std::string_view text) {
    label.SetText(text);
    label.GetNode().SetActive(!text.empty());
}

}  // namespace

void PhoneScreen::Open() {
    Scene::KeepAcrossLoads(*Instantiate(Templates::Load("Phone")));
}

void PhoneScreen::OnFrame() {
    // Back belongs to whatever is on top, so the game must not see it.
    if (const PhoneDialog* front = Dialogs().Front(); front != nullptr && Input::TakePress(Key::Escape)) {
        Choose(std::string(front->choices.back().label));
    }
}

void PhoneScreen::OnLateFrame() {
    ShowLoadingPage();
    // Rebuilding on every frame would wipe what the player is typing.
    if (std::exchange(shownSerial, Dialogs().Serial()) != Dialogs().Serial()) {
        const PhoneDialog* front = Dialogs().Front();
        Dialog->SetActive(front != nullptr);
        if (front != nullptr) {
            ShowDialog(*front);
        }
    }
}

void PhoneScreen::ShowLoadingPage() {
    const auto& page = SimulatedPhone::Install().native.loadingPage;
    LoadingPage->SetActive(page.has_value());
    if (page) {
        LoadingBar->SetValue(page->loaded);
        LoadingTip->SetText(page->tip);
    }
}

void PhoneScreen::ShowDialog(const PhoneDialog& dialog) {
    App->SetText(dialog.app);
    ShowUnlessEmpty(*Title, dialog.title);
    ShowUnlessEmpty(*Message, ToOwnMarkup(dialog.text));

    Field->GetNode().SetActive(dialog.input.has_value());
    if (dialog.input) {
        Hint->SetText(dialog.input->placeholder);
        Field->SetText(dialog.input->text);
        Field->Focus();
    }

    for (const Ref<Node>& button : std::exchange(buttons, {})) {
        DestroyNow(button);
    }
    const size_t count = dialog.choices.size();
    // With 5 choices firstMinor is 2, so two go to Choices and three to MinorChoices. With 3 or
    // fewer it equals count, and MinorChoices is hidden.
    const size_t firstMinor = count > kMinorChoices ? count - kMinorChoices : count;
    for (size_t i = 0; i < count; ++i) {
        AddChoice(dialog.choices[i], i == 0 ? MainChoiceTemplate : ChoiceTemplate,
                  i < firstMinor ? Choices : MinorChoices);
    }
    MinorChoices->SetActive(firstMinor < count);
}

void PhoneScreen::AddChoice(const PhoneDialog::Choice& choice, Ref<Node> look, Ref<Node> place) {
    const Ref<Node> button = Instantiate(look, place);
    button->SetActive(true);
    button->GetInChildren<Text>()->SetText(choice.label);
    // The label is copied, because the dialog that choice belongs to is gone once it has been
    // answered.
    button->Get<Button>()->onClick.Listen(this, [this, label = choice.label] { Choose(label); });
    buttons.push_back(button);
}

void PhoneScreen::Choose(const std::string& label) {
    // The buttons of a dialog that has been answered stand until the frame's end.
    if (shownSerial == Dialogs().Serial()) {
        Dialogs().Answer(label, Field->GetText());
    }
}

}  // namespace vt
