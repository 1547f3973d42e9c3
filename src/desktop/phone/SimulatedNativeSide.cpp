/*
 * Carries out what the game asks of the operating system, using dialogs, plain fields, SDL's
 * clipboard, xdg-open and a painter for text. Where a person has to answer, a dialog's handler
 * writes the outcome into a field that a getter returns later. An alert takes the longest path:
 * SetLocalizations stores labels, SystemPopup builds the buttons and raises openAlerts, and the
 * pressed button lowers it again and leaves a result. The handlers point back to this object, so
 * it must still exist when a button is pressed.
 */
#include "desktop/phone/SimulatedNativeSide.h"

#include <array>
#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/phone/NativeMessages.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/log/Console.h"
#include "platform/core/text/Strings.h"
#include "platform/device/Device.h"
#include "platform/ui/text/TextPainter.h"

namespace vt {
namespace {

constexpr int kApiLevel = 33;
constexpr float kTextPixels = 64;

// False until SDL's video part is running, as in a run without a window. The clipboard is then
// just the field of this class.
bool HasDesktopClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

// A colour with alpha 0.3 is painted at full strength, so the caller's transparency does not end
// up in the picture.
Color Opaque(Color color) {
    color.a = 1;
    return color;
}

/// Hands a web address to the desktop's own opener. The address is one argument, and no shell reads it.
void OpenOnDesktop(const std::string& address) {
    // Local, writable copies, because the argument list takes pointers to non-const characters.
    std::string program = "xdg-open";
    std::string page = address;
    // The list has to end with a null pointer, which is how the spawned program's argument count
    // is found.
    std::array arguments{program.data(), page.data(), static_cast<char*>(nullptr)};

    pid_t child = 0;
    // The p variant looks the program up in PATH. It returns an error number, and anything but
    // zero means that no child was started.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Console::Warning("The desktop cannot open {}", address);
        return;
    }
    // A finished child stays in the process table until someone waits for it. A detached thread
    // does the waiting, so the game does not stall while the opener runs.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

AndroidImpl::TextPicture Whole(Picture picture) {
    // The size is read before the move, since the braces below are evaluated from left to right
    // and the picture would already be moved from.
    const int width = picture.width;
    const int height = picture.height;
    return {std::move(picture), width, height};
}

}  // namespace

SimulatedNativeSide::SimulatedNativeSide(PhoneDialogs& dialogs) : dialogs(dialogs) {}

// Defined here because the header only declares TextPainter, and unique_ptr needs the complete
// type to delete it.
SimulatedNativeSide::~SimulatedNativeSide() = default;

void SimulatedNativeSide::OpenInBrowser(const std::string& address) {
    if (!IsWebAddress(address)) {
        Console::Warning("Refused to open an address that is not a web page: {}", address);
        return;
    }
    // Nothing opens yet. The desktop's browser is reached only through the first button.
    dialogs.Show(
        {.app = "Browser",
         .title = "A phone would open this page",
         .text = address,
         .choices = {{"Open on the desktop", [address](const std::string&) { OpenOnDesktop(address); }}, {"Close"}}});
}

void SimulatedNativeSide::CopyToClipboard(const std::string& text) {
    // The field is kept up to date even when the desktop has a clipboard, so the text can be read
    // back where there is none.
    clipboard = text;
    if (HasDesktopClipboard()) {
        SDL_SetClipboardText(text.c_str());
    }
}

int SimulatedNativeSide::ApiLevel() {
    return kApiLevel;
}

std::string SimulatedNativeSide::GetVersionDescription() {
    const std::string& version = Device::Current().appVersion;
    // Repeats the last part of the version in brackets: 1.4.27 becomes 1.4.27(27).
    return fmt::format("{}({})", version, Split(version, ".").back());
}

AndroidImpl::Links SimulatedNativeSide::GetSchemaUrl() {
    // Text on the desktop's clipboard replaces the field. If the desktop has none, the field keeps
    // what it held.
    if (HasDesktopClipboard() && SDL_HasClipboardText() == SDL_TRUE) {
        // SDL hands over memory that the caller must release with SDL_free. The temporary pointer
        // does so at the end of the statement, after the string has copied the characters.
        clipboard = std::unique_ptr<char, void (*)(void*)>(SDL_GetClipboardText(), SDL_free).get();
    }

    // Whatever else the player has copied is none of the game's business.
    const bool holdsOurLink = Contains(clipboard, "velotrax") && Contains(clipboard, "://");
    // The opening link is taken out as it is returned, so it is delivered once. A link on the
    // clipboard is returned again for as long as it stays there.
    return {.schemaUrl = std::exchange(Device::Current().openingLink, ""),
            .clipboardUrl = holdsOurLink ? clipboard : ""};
}

int64_t SimulatedNativeSide::SystemSeconds() {
    return WallClock::UtcNow().ToUnixSeconds();
}

int64_t SimulatedNativeSide::ConvertToUTC(int64_t local) {
    // The input is a local clock reading counted as if it were UTC. Relabelling it as local,
    // without shifting it, makes the last step subtract the offset: at UTC+8, 28800 becomes 0.
    return DateTime::FromUnixSeconds(local).WithKind(DateKind::Local).ToUnixSeconds();
}

int64_t SimulatedNativeSide::ConvertToLocalTimezone(int64_t universal) {
    // The reverse way: at UTC+8, 0 becomes 28800. Dropping the local label after the shift keeps
    // the last step from undoing it.
    return DateTime::FromUnixSeconds(universal).ToLocal().WithKind(DateKind::Unspecified).ToUnixSeconds();
}

Eventual<std::string> SimulatedNativeSide::GetNotificationToken() {
    return Eventual("push-" + Device::Current().uniqueId);
}

std::vector<std::string> SimulatedNativeSide::GetNotificationsAndClear() {
    // Leaves an empty list behind, so each notification is handed over once.
    return std::exchange(pushedNotifications, {});
}

void SimulatedNativeSide::ShowLoadingPage(float loaded, const std::string& tipText) {
    // A negative share takes the page down, while 0 still shows it, with nothing loaded.
    loadingPage = loaded >= 0 ? std::optional(LoadingPage{loaded, tipText}) : std::nullopt;
}

void SimulatedNativeSide::OpenSettings() {
    dialogs.Show({.app = "Settings",
                  .title = "Notifications",
                  .text = "May the game send you notifications?",
                  .choices = {{"Allow", [this](const std::string&) { allowsNotifications = true; }},
                              {"Forbid", [this](const std::string&) { allowsNotifications = false; }},
                              {"Cancel"}}});
}

void SimulatedNativeSide::RequestReview() {
    dialogs.Tell("Store", "Enjoying the game?", "A phone would ask for your rating here.");
}

void SimulatedNativeSide::ShareString(const std::string& description, const std::string& text) {
    dialogs.Show({.app = "Sharing",
                  .title = description,
                  .text = text,
                  .choices = {{"Copy", [this, text](const std::string&) { CopyToClipboard(text); }}, {"Cancel"}}});
}

void SimulatedNativeSide::ShareImage(const std::string& file) {
    // Shares the path as text, so the Copy button copies the path and not the picture.
    ShareString("The picture is in this file", file);
}

void SimulatedNativeSide::SetLocalizations(const std::string& readFaq, const std::string& reportName) {
    // Read when an alert is built, so new labels do not change an alert that is already open. An
    // empty label leaves its button out.
    readFaqLabel = readFaq;
    reportNameLabel = reportName;
}

// Returns at once. The game learns the end by watching SystemPopupWaiting, then reads the input
// and the result, which hold only the latest answer if several alerts were open.
void SimulatedNativeSide::SystemPopup(const Alert& alert) {
    PhoneDialog dialog{.app = "System alert", .title = alert.title, .text = alert.text};
    if (alert.hasInput) {
        dialog.input = {alert.inputPlaceHolder, alert.inputText, alert.multilineInput};
    }

    // May refer to the local dialog because it runs only within this call. The inner answer runs
    // later, when the dialog has been moved away, so it captures just this and the result.
    const auto offer = [&](const std::string& label, int result) {
        const auto answer = [this, result](const std::string& typed) {
            --openAlerts;
            alertInput = typed;
            alertResult = result;
        };
        if (!label.empty()) {
            dialog.choices.push_back({label, answer});
        }
    };
    // The cancel button must be offered last, since it becomes Back only if no other button was
    // added. An alert with just an ok label gets that one button.
    offer(alert.ok, kOk);
    offer(alert.thirdChoice, kThirdChoice);
    offer(alert.fourthChoice, kFourthChoice);
    if (alert.multilineInput) {
        OfferSupportPages(dialog);
    }
    // On a phone, an alert without buttons is left with Back.
    offer(dialog.choices.empty() && alert.cancel.empty() ? "Back" : alert.cancel, kCancel);

    // Every alert has at least one button by now, and each button lowers the count by one, so the
    // count can return to zero.
    ++openAlerts;
    dialogs.Show(std::move(dialog));
}

AndroidImpl::TextPicture SimulatedNativeSide::GetTextTexture(const std::string& text, const std::string&, Color color) {
    return Whole(Painter().Paint(text, kTextPixels, Opaque(color)));
}

AndroidImpl::TextPicture SimulatedNativeSide::GetTextTexture2(const std::string& text, const std::string&, Color color,
                                                              Color color2, float secondSizeMod, int secondIdx) {
    // A negative index is raised to 0, because converting -1 to size_t would give a huge position.
    const SecondPart second{static_cast<size_t>(std::max(secondIdx, 0)), Opaque(color2), secondSizeMod};
    return Whole(Painter().Paint(text, kTextPixels, Opaque(color), second));
}

AndroidImpl::TextPicture SimulatedNativeSide::GetTextTextureBox(const std::string& text, float fontSize, int width,
                                                                int height, const std::string&, Color color) {
    // Uses the caller's size, unlike the two methods above, which paint at kTextPixels. The font
    // name is ignored in all three.
    return Whole(Painter().PaintInBox(text, fontSize, Opaque(color), width, height));
}

void SimulatedNativeSide::OfferSupportPages(PhoneDialog& dialog) {
    // The text of a support request is written on the support screen, which also leads to the game's pages for help.
    for (const auto& [label, method] : {std::pair{readFaqLabel, "FAQ"}, std::pair{reportNameLabel, "ReportName"}}) {
        if (!label.empty()) {
            // Ends the alert as a cancel before telling the game, so the alert no longer counts as
            // open when the message goes out. The typed text is not stored.
            dialog.choices.push_back({label, [this, method](const std::string&) {
                                          --openAlerts;
                                          alertResult = kCancel;
                                          SendToGame(method);
                                      }});
        }
    }
}

TextPainter& SimulatedNativeSide::Painter() {
    // Made on first use, so a run that never asks for a picture of text does not create a painter.
    if (!painter) {
        painter = std::make_unique<TextPainter>();
    }
    return *painter;
}

}  // namespace vt
