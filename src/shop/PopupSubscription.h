#pragma once

namespace vt {

// TODO(shop): make this the subscription's popup.
class PopupSubscription {
public:
    /// Opens the edition's terms in the phone's browser.
    static void TermsOfService();
};

}  // namespace vt
