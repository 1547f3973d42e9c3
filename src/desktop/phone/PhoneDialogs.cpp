/*
 * Keeps a queue of dialogs and follows each change of its front by raising a serial number and,
 * where needed, stopping or restarting the game's time. Answer takes the front dialog off and runs
 * the chosen action; "Answer late" puts the success into a second queue instead, which
 * DeliverLateAnswers empties as the answers fall due.
 */
#include "desktop/phone/PhoneDialogs.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "desktop/phone/NativeMessages.h"
#include "platform/scene/Time.h"

namespace vt {

void PhoneDialogs::Show(PhoneDialog dialog) {
    waiting.push_back(std::move(dialog));
    if (waiting.size() == 1) {
        FollowFront();
    }
}

void PhoneDialogs::Ask(PhoneDialog dialog, Outcomes outcomes) {
    // The delay is the same for all, so lateAnswers stays sorted by due time and only its front
    // needs checking.
    const auto succeedLate = [this, succeed = outcomes.succeed](const std::string& typed) {
        lateAnswers.push_back({Time::RealNow() + kLateSeconds, std::bind_front(succeed, typed)});
    };

    // The caller's own choices end up between success and "Fail". PhoneScreen relies on this
    // order: it sets the last three apart and takes the last for the back key.
    dialog.choices.insert(dialog.choices.begin(), {outcomes.goAhead, outcomes.succeed});
    // The app's native side tells the game of every failure, for the debug popup.
    const std::string failure = fmt::format("{}: {} failed", dialog.app, dialog.title);
    dialog.choices.push_back({"Fail", [fail = outcomes.fail, failure](const std::string&) {
                                  SendToGame("CloudKitError", failure);
                                  fail();
                              }});
    dialog.choices.push_back({"Answer late", succeedLate});
    dialog.choices.push_back({"Cancel", [cancel = outcomes.cancel](const std::string&) { cancel(); }});
    Show(std::move(dialog));
}

void PhoneDialogs::Tell(std::string app, std::string title, std::string text) {
    Show({.app = std::move(app), .title = std::move(title), .text = std::move(text), .choices = {{"Close"}}});
}

void PhoneDialogs::Answer(std::string_view label, const std::optional<std::string>& typed) {
    if (waiting.empty() || std::ranges::count(waiting.front().choices, label, &PhoneDialog::Choice::label) == 0) {
        throw std::runtime_error(fmt::format("The phone shows no dialog with the choice \"{}\"", label));
    }

    // The dialog leaves the queue before its action runs, so the action may show another one.
    const PhoneDialog answered = std::move(waiting.front());
    waiting.pop_front();
    FollowFront();

    if (const auto& action = std::ranges::find(answered.choices, label, &PhoneDialog::Choice::label)->action) {
        action(typed.value_or(answered.input ? answered.input->text : ""));
    }
}

void PhoneDialogs::DeliverLateAnswers() {
    while (!lateAnswers.empty() && lateAnswers.front().dueTime <= Time::RealNow()) {
        const LateAnswer due = std::move(lateAnswers.front());
        lateAnswers.pop_front();
        due.deliver();
    }
}

void PhoneDialogs::FollowFront() {
    ++serial;

    // The native side hides the game's view under the page, and the game stops its time. Before the game is there,
    // the phone stops the clock itself.
    const bool isAway = !waiting.empty() && waiting.front().leavesGame;
    // Only a change is reported: a second dialog in a row that leaves the game raises serial but
    // sends nothing. The argument says whether the game is visible.
    if (std::exchange(hasStoppedTime, isAway) != isAway && !SendToGame("OnHideGame", isAway ? "false" : "true")) {
        Time::SetScale(isAway ? 0 : 1);
    }
}

}  // namespace vt
