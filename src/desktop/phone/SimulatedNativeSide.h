#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/phone/PhoneDialogs.h"
#include "platform/device/AndroidImpl.h"
#include "platform/device/Shell.h"

namespace vt {

class TextPainter;

/// The operating system and the app's native code. Its clipboard is the desktop's while there is a window.
class SimulatedNativeSide final : public AndroidImpl, public Shell {
public:
    struct LoadingPage {
        float loaded = 0;
        std::string tip;
    };

    explicit SimulatedNativeSide(PhoneDialogs& dialogs);
    ~SimulatedNativeSide();

    // The state of the phone, for tests to set.
    std::string country = "US";
    bool isSavingPower = false;
    bool allowsNotifications = true;
    std::vector<std::string> pushedNotifications;
    std::string clipboard;

    // What the game has done to it.
    std::optional<LoadingPage> loadingPage;

    void OpenInBrowser(const std::string& address) override;
    void CopyToClipboard(const std::string& text) override;

    int ApiLevel() override;
    std::string GetVersionDescription() override;
    std::string GetLocaleCountry() override { return country; }
    bool IsLowPowerMode() override { return isSavingPower; }
    Links GetSchemaUrl() override;

    // A desktop has nothing to shake, no system backup and no processing overlay.
    void Vibrate() override {}
    void Haptic() override {}
    void AndroidBackup() override {}
    void SetProcessingLocalization(const std::string&) override {}
    /// Labels the support screen's ways to the game's help page and to how a name is reported.
    void SetLocalizations(const std::string& readFaq, const std::string& reportName) override;
    void Test() override {}

    int64_t SystemSeconds() override;
    int64_t ConvertToUTC(int64_t local) override;
    int64_t ConvertToLocalTimezone(int64_t universal) override;

    bool AndroidNotificationsEnabled() override { return allowsNotifications; }
    Eventual<std::string> GetNotificationToken() override;
    std::vector<std::string> GetNotificationsAndClear() override;

    void ShowLoadingPage(float loaded, const std::string& tipText) override;
    void OpenSettings() override;
    void RequestReview() override;
    void ShareString(const std::string& description, const std::string& text) override;
    void ShareImage(const std::string& file) override;

    void SystemPopup(const Alert& alert) override;
    bool SystemPopupWaiting() const override { return openAlerts > 0; }
    std::string SystemPopupInput() const override { return alertInput; }
    int SystemPopupResult() const override { return alertResult; }

    TextPicture GetTextTexture(const std::string& text, const std::string& font, Color color) override;
    TextPicture GetTextTexture2(const std::string& text, const std::string& font, Color color, Color color2,
                                float secondSizeMod, int secondIdx) override;
    TextPicture GetTextTextureBox(const std::string& text, float fontSize, int width, int height,
                                  const std::string& font, Color color) override;

private:
    TextPainter& Painter();
    void OfferSupportPages(PhoneDialog& dialog);

    PhoneDialogs& dialogs;
    std::unique_ptr<TextPainter> painter;
    int openAlerts = 0;
    std::string readFaqLabel;
    std::string reportNameLabel;
    std::string alertInput;
    int alertResult = kCancel;
};

}  // namespace vt
