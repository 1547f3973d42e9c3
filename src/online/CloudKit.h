#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/component/MPBehaviour.h"

namespace vt {

/// The player's account and cloud save, and the game's one way to the phone's native side.
class CloudKit : public MPBehaviour {
public:
    enum class Status : int32_t { UNKNOWN, LOGGEDIN, RESTRICTED, NOACCOUNT, ERROR, CHECKING };
    enum class AlertStyle : int32_t { WarningAlertStyle, InformationalAlertStyle, CriticalAlertStyle };

    /// A dialog of the phone's own. A button without a text is left out.
    struct Alert {
        AlertStyle style = AlertStyle::InformationalAlertStyle;
        std::string title;
        std::string text;
        std::string ok;
        std::string cancel;
    };

    /// None until the component has started.
    static inline Ref<CloudKit> Instance;
    static inline bool TriedToLoadProfile = false;
    Status status = Status::UNKNOWN;

    void CheckAccount(bool retrying);
    Routine CheckCloudkitSave();

    /// Hands out the pressed button's number as an int: above 0 for the confirming one.
    static Routine SystemPopup(Alert alert);
    /// Ends when the player has left the page.
    static Routine ShowStorePage();
    static bool AndroidNotificationsEnabled();

    /// Such as "2.3.17(17)".
    static std::string GetVersionDescription();

    static inline std::string schemaUrl;  ///< the link that opened the game, until it has been handled
    static inline std::string clipboard;
    /// Brings both up to date, and gives the link.
    static std::string GetSchemaUrl();
};

}  // namespace vt
