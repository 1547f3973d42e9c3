#include "desktop/Host.h"

#include <stdexcept>

#include "desktop/phone/SimulatedPhone.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/content/Assets.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/SceneLoad.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSettingsKey = "settings/GameSettings";
constexpr float kScreenWidthInches = 2.3f;

Options Checked(Options options) {
    // TODO(game): change the profile's language once it has loaded.
    if (!options.language.empty()) {
        throw std::runtime_error("--language is not available yet.");
    }
    // TODO(online): start the local server, unless one of these is given.
    if (!options.server.empty() || options.offline) {
        throw std::runtime_error("--server and --offline are not available yet.");
    }

    if (options.dataFolder.empty()) {
        options.dataFolder = options.DefaultDataFolder();
    }
    for (fs::path& folder : options.extraContent) {
        folder = Content::SourceFolder() / folder;
    }
    return options;
}

}  // namespace

Host::Host(Options given)
    : options(Checked(std::move(given))),
      storage(options.dataFolder, Content::SourceFolder() / "content/streaming"),
      engine(options.extraContent) {
    OverrideSettings();
}

void Host::Launch() {
    DescribePhone();
    SceneLoad::Now(options.scene);
}

void Host::RunFrame(float seconds) {
    if (!paused) {
        engine.RunFrame(seconds);
    }
}

void Host::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) {
        return;
    }

    if (paused) {
        Input::Interrupt();
        engine.SetFocused(false);
        engine.SetPaused(true);
    } else {
        engine.SetPaused(false);
        engine.SetFocused(true);
    }
}

void Host::DescribePhone() const {
    Device& device = Device::Current();
    device.platform = options.platform;
    device.isDebugBuild = options.debugBuild;
    device.openingLink = options.openingLink;
    SimulatedPhone::Install();

    Screen::SetSize(options.width, options.height);
    Screen::SetDpi(static_cast<float>(options.width) / kScreenWidthInches);
}

void Host::OverrideSettings() const {
    Assets::Override(kSettingsKey, "CNVersion", options.edition == Options::Edition::China ? "true" : "false");
    for (const auto& [field, value] : options.settings) {
        Assets::Override(kSettingsKey, field, value);
    }
}

}  // namespace vt
