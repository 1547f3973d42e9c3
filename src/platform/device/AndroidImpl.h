#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/async/Eventual.h"
#include "platform/core/math/Color.h"
#include "platform/render/Picture.h"

namespace vt {

/// The app's own native side: its pages, alerts and questions to the operating system.
class AndroidImpl {
public:
    enum class AlertStyle : int32_t { WarningAlertStyle, InformationalAlertStyle, CriticalAlertStyle };

    /// The texts may hold tags. A button without a text is left out.
    struct Alert {
        AlertStyle style = AlertStyle::InformationalAlertStyle;
        std::string title;
        std::string text;
        std::string ok;
        std::string cancel;
        std::string inputPlaceHolder;
        std::string inputText;
        bool hasInput = false;
        std::string thirdChoice;
        bool multilineInput = false;
        bool subscriptionCenter = false;
        std::string fourthChoice;
    };

    /// The numbers of an alert's buttons.
    static constexpr int kCancel = 0;
    static constexpr int kOk = 1;
    static constexpr int kThirdChoice = 2;
    static constexpr int kFourthChoice = 3;

    struct Links {
        std::string schemaUrl;  ///< the link that opened the app; it is reported once
        std::string clipboardUrl;
    };

    /// A text fills the top left of its picture.
    struct TextPicture {
        Picture picture;
        int usedWidth = 0;
        int usedHeight = 0;
    };

    // The device and the app.

    virtual int ApiLevel() = 0;
    /// May be empty.
    virtual std::string GetVersionDescription() = 0;
    virtual std::string GetLocaleCountry() = 0;
    virtual bool IsLowPowerMode() = 0;
    virtual Links GetSchemaUrl() = 0;
    virtual void AndroidBackup() = 0;
    virtual void Haptic() = 0;
    virtual void Test() = 0;

    // Time, in seconds since 1970.

    virtual int64_t SystemSeconds() = 0;
    virtual int64_t ConvertToUTC(int64_t local) = 0;
    virtual int64_t ConvertToLocalTimezone(int64_t universal) = 0;

    // Push notifications.

    virtual bool AndroidNotificationsEnabled() = 0;
    virtual Eventual<std::string> GetNotificationToken() = 0;
    virtual std::vector<std::string> GetNotificationsAndClear() = 0;

    // Native pages.

    virtual void SetProcessingLocalization(const std::string& processing) = 0;
    virtual void SetLocalizations(const std::string& readFaq, const std::string& reportName) = 0;
    /// `loaded` runs from 0 to 1, and -1 takes the page away.
    virtual void ShowLoadingPage(float loaded, const std::string& tipText) = 0;
    virtual void OpenSettings() = 0;
    virtual void RequestReview() = 0;
    virtual void ShareString(const std::string& description, const std::string& text) = 0;
    virtual void ShareImage(const std::string& file) = 0;

    // The alert. Its answer can be read once it no longer waits.

    virtual void SystemPopup(const Alert& alert) = 0;
    virtual bool SystemPopupWaiting() const = 0;
    virtual std::string SystemPopupInput() const = 0;
    virtual int SystemPopupResult() const = 0;

    // Texts drawn in the system's fonts. The colours' alpha is ignored.

    virtual TextPicture GetTextTexture(const std::string& text, const std::string& font, Color color) = 0;
    /// From the 16-bit unit `secondIdx` on, the text has the second colour and is scaled by `secondSizeMod`.
    virtual TextPicture GetTextTexture2(const std::string& text, const std::string& font, Color color, Color color2,
                                        float secondSizeMod, int secondIdx) = 0;
    virtual TextPicture GetTextTextureBox(const std::string& text, float fontSize, int width, int height,
                                          const std::string& font, Color color) = 0;

protected:
    ~AndroidImpl() = default;
};

}  // namespace vt
