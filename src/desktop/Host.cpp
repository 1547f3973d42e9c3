/*
 * Runs the game on a desktop as if it were on a phone. Construction checks the options, chooses
 * the servers and overrides settings; Launch then describes the phone and loads the first scene,
 * after which RunFrame is to be called for each frame. SetPaused plays the part of the phone's
 * switch to and from the background. The chosen language reaches the device at launch, but the
 * player's profile only once there is one, so RunFrame keeps looking for it.
 */
#include "desktop/Host.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "desktop/Servers.h"
#include "desktop/phone/PhoneScreen.h"
#include "desktop/phone/SimulatedPhone.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "localserver/LocalServer.h"
#include "platform/audio/Audio.h"
#include "platform/core/date/TimeZone.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Strings.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/content/Assets.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/SceneLoad.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSettingsKey = "settings/GameSettings";
// Gives the density from the width in pixels: 1150 pixels make 500 dpi.
constexpr float kScreenWidthInches = 2.3f;
constexpr size_t kMadeUpCodeLength = 5;

std::string LanguageNames() {
    std::vector<std::string> names;
    std::ranges::transform(EnumValues<Lang>(), std::back_inserter(names), EnumName<Lang>);
    return Join(names, ", ");
}

Options Checked(Options options) {
    // A wrong name is refused here, which is what lets ApplyLanguage use the result of ParseEnum
    // without a check.
    if (!options.language.empty() && !ParseEnum<Lang>(options.language)) {
        throw std::runtime_error("--language takes one of: " + LanguageNames());
    }

    if (options.dataFolder.empty()) {
        options.dataFolder = options.DefaultDataFolder();
    }
    for (fs::path& folder : options.extraContent) {
        // A relative folder is taken from the source folder, and an absolute one stays as given,
        // because the path operator then drops its left side.
        folder = Content::SourceFolder() / folder;
    }
    return options;
}

/// The code after the text, as the game makes up a new player's name.
std::optional<std::string_view> MadeUpNameCode(std::string_view name, Lang language) {
    // The name is compared with the default in the language it was made in, including the space
    // before the code.
    const std::string start = Game::localization->GetKey(Localization::EKey::DEFAULTPLAYERNAME).GetL(language) + " ";
    if (!name.starts_with(start)) {
        return std::nullopt;
    }

    const std::string_view code = name.substr(start.size());
    // Both length and characters have to fit, so a player who typed the default text and "Bob"
    // after it keeps that name: three characters are not five.
    const bool isCode =
        code.size() == kMadeUpCodeLength && code.find_first_not_of(LHelp::RandomCodeChars) == std::string_view::npos;
    return isCode ? std::optional(code) : std::nullopt;
}

}  // namespace

// The storage and the engine read the checked options, so the class has to declare options ahead
// of them.
Host::Host(Options given)
    : options(Checked(std::move(given))),
      storage(options.dataFolder, Content::GeneratedFolder() / "streaming"),
      engine(options.extraContent) {
    server = ChooseServers(options);
    // Done at construction, so that the overrides are in place before Launch loads a scene.
    OverrideSettings();
}

Host::~Host() = default;

void Host::Launch() {
    // Comes first, so that the screen and the scene start with the device, size and time zone
    // already set.
    DescribePhone();
    PhoneScreen::Open();
    SceneLoad::Now(options.scene);
}

void Host::RunFrame(float seconds) {
    if (!paused) {
        engine.RunFrame(seconds);
        // Follows the frame, so that a player who appeared during it is translated before the next
        // one.
        ApplyLanguage();
    }
}

void Host::SetPaused(bool value) {
    // Stores the new value and compares the old one, so repeating a call does nothing.
    if (std::exchange(paused, value) == value) {
        return;
    }

    // A phone silences an app in the background, and no frame runs then to hold its sounds.
    Audio::SetSuspended(paused);
    // The two branches mirror each other: focus goes before the pause begins, and returns after it
    // has ended.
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
    // The tutorial comes before there is a profile, and speaks the phone's language.
    if (!options.language.empty()) {
        // The device has its own name for this language; the other names are passed on unchanged.
        device.language = options.language == "TChinese" ? "ChineseTraditional" : options.language;
    }
    SimulatedPhone::Install().adverts.firstLoadError = options.advertError;
    if (!options.timeZone.empty()) {
        TimeZone::UseNamed(options.timeZone);
    }

    Screen::SetSize(options.width, options.height);
    Screen::SetInsets({0, 0}, {0, options.notch});
    Screen::SetDpi(static_cast<float>(options.width) / kScreenWidthInches);
}

void Host::ApplyLanguage() {
    // The last test lets each player object through once, so a language picked later in the game
    // is not forced back.
    if (options.language.empty() || !Game::gamePlayer || translatedPlayer.lock() == Game::gamePlayer) {
        return;
    }

    // Noted before the early return below, so that a player who already has the right language
    // counts as handled too.
    translatedPlayer = Game::gamePlayer;
    const Lang language = *ParseEnum<Lang>(options.language);
    if (Game::gamePlayer->Language == language) {
        return;
    }
    GamePlayer& player = *Game::gamePlayer;
    // The China edition makes a new player in Chinese, name and all, before the options are applied. A name that
    // nobody chose follows the language, so that the player is not greeted in one that they did not ask for.
    if (const auto code = MadeUpNameCode(player.Name, player.Language)) {
        // The code is a view into the old name, and is copied into the new string before the
        // assignment replaces that name.
        player.Name =
            Game::localization->GetKey(Localization::EKey::DEFAULTPLAYERNAME).GetL(language) + " " + std::string(*code);
    }
    player.Language = language;
    Game::RefreshLanguage();
    // Sent last, so that listeners find both the name and the language changed.
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

void Host::OverrideSettings() const {
    Assets::Override(kSettingsKey, "CNVersion", options.edition == Options::Edition::China ? "true" : "false");
    for (const auto& [field, value] : options.settings) {
        Assets::Override(kSettingsKey, field, value);
    }
}

}  // namespace vt
