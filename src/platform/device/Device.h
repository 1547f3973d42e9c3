#pragma once

#include <string>

namespace vt {

struct Phone;

/// What the phone says about itself, and what the app asks of the process that it runs in.
/// The host fills it in before the first scene; tests set whatever they need.
struct Device {
    enum class Platform { Android, IOS };

    Platform platform = Platform::Android;
    bool isDebugBuild = false;
    std::string appVersion = "2.3.17";
    std::string uniqueId = "simulated-phone";
    std::string model = "Simulated Phone";
    std::string operatingSystem = "Simulated OS";
    /// By its English name. Chinese is "ChineseSimplified" or "ChineseTraditional".
    std::string language = "English";
    int memoryMegabytes = 4096;
    int graphicsVersion = 3;  ///< of OpenGL ES
    /// The link that the app was opened with.
    std::string openingLink;
    Phone* phone = nullptr;  ///< not owned

    /// The app sets these two, and the host follows them.
    int targetFrameRate = 60;
    bool wantsToQuit = false;

    static Device& Current();
    /// Throws when the host has installed none.
    static Phone& GetPhone();

    static bool IsAndroid() { return Current().platform == Platform::Android; }

private:
    static const bool forgotten;
};

}  // namespace vt
