#pragma once

#include <string>

namespace vt {

/// What the operating system does for any app.
class Shell {
public:
    virtual void OpenInBrowser(const std::string& address) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    virtual void Vibrate() = 0;

protected:
    ~Shell() = default;
};

}  // namespace vt
