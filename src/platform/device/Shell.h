#pragma once

#include <string>
#include <string_view>

namespace vt {

/// What the operating system does for any app.
class Shell {
public:
    /// Opens a page of the web. Any other address, which could start an app or open a file, is refused, since
    /// addresses come from servers and other players.
    virtual void OpenInBrowser(const std::string& address) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    virtual void Vibrate() = 0;

    /// An http or https address with a host, and with no spaces or control characters in it.
    static bool IsWebAddress(std::string_view address);

protected:
    ~Shell() = default;
};

}  // namespace vt
