#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

/// A page that the phone, or another app on it, puts over the game.
struct PhoneDialog {
    using Action = std::function<void(const std::string& typed)>;

    struct Choice {
        std::string label;
        Action action;  ///< may be empty
    };

    struct Input {
        std::string placeholder;
        std::string text;
        bool isMultiline = false;
    };

    std::string app;  ///< whom the dialog stands in for
    std::string title;
    std::string text;
    std::optional<Input> input;
    /// The first goes ahead, and the last backs out.
    std::vector<Choice> choices;
    /// Game time stands still under it, as it does while the player is in another app.
    bool leavesGame = false;
};

/// The dialogs that wait for the player, oldest first. A PhoneScreen shows them; tests may answer them without one.
class PhoneDialogs {
public:
    /// Longer than the game waits for anything that it gives up on.
    static constexpr float kLateSeconds = 12;

    /// How a request to a simulated service can end.
    struct Outcomes {
        std::string goAhead;  ///< the label for success
        PhoneDialog::Action succeed;
        std::function<void()> fail;
        std::function<void()> cancel;
    };

    void Show(PhoneDialog dialog);
    /// Adds the choices that every service offers: to succeed, "Fail", "Answer late" and "Cancel".
    void Ask(PhoneDialog dialog, Outcomes outcomes);
    /// A dialog that only says something.
    void Tell(std::string app, std::string title, std::string text);

    /// Null when there is none.
    const PhoneDialog* Front() const { return waiting.empty() ? nullptr : &waiting.front(); }
    /// Changes whenever Front does.
    int Serial() const { return serial; }

    /// Closes the front dialog with one of its choices. Without `typed`, its input stays as it was offered.
    /// Throws when there is no such choice.
    void Answer(std::string_view label, const std::optional<std::string>& typed = {});

    /// Once a frame.
    void DeliverLateAnswers();

private:
    struct LateAnswer {
        float dueTime = 0;  ///< real seconds
        std::function<void()> deliver;
    };

    void FollowFront();

    std::deque<PhoneDialog> waiting;
    std::deque<LateAnswer> lateAnswers;
    int serial = 0;
    bool hasStoppedTime = false;
};

}  // namespace vt
