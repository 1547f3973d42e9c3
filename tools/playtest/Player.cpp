/*
 * Carries out script commands against a running game: a command's name is looked up in a table,
 * its arguments are counted, and its method is called. Methods that touch the screen first find a
 * point through a Target and then hand the gesture over to Hand, while those that wait do so
 * through RunUntil. Game time passes in fixed steps of a sixtieth of a second, so a limit in
 * seconds is a count of frames and not of real time. Failures of any kind are exceptions, which
 * end the launch. Unexpected logged errors are looked for after each frame and each command.
 */
#include "tools/playtest/Player.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "car/Car.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/packs/GachaConfig.h"
#include "garage/packs/PackGiveout.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/text/ParseNumber.h"
#include "platform/net/Traffic.h"
#include "platform/render/Graphics.h"
#include "platform/render/Picture.h"
#include "platform/render/Screen.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/pointer/Pointer.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/ProfileField.h"
#include "tools/playtest/Target.h"
#include "tools/playtest/Wording.h"

namespace vt {
namespace {

/// For pictures of the game in documents, which are photographs of a kind, and small.
constexpr int kJpegQuality = 82;

// The surface borrows the picture's pixels without copying them, so the picture must outlive it.
// SDL asks for a mutable pointer, though saving only reads.
void SaveJpeg(const Picture& picture, const std::filesystem::path& file) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.pixels.data()), picture.width, picture.height,
                                           32, picture.width * Picture::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality) != 0) {
        throw std::runtime_error(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
    }
}

constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kWaitLimitSeconds = 60;
/// Long enough for a popup to finish opening or closing.
constexpr float kReachLimitSeconds = 3;
constexpr float kRaceLimitSeconds = 300;
constexpr float kVisibleDrift = 0.2f;
constexpr float kProfileChangeSeconds = 0.2f;
constexpr std::chrono::seconds kTrafficLimit{10};
constexpr float kScreenWidthUnits = 750;
/// A row that has just been added can show for a frame before its list lays it out further down.
constexpr int kFramesInViewToStay = 2;
/// Of the list's height, so that one drag cannot overshoot the row it brings into view.
constexpr float kLongestScrollShare = 0.8f;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

template <class Number>
Number NumberOf(const ScriptWord& word) {
    const std::optional<Number> number = ParseNumber<Number>(word.text);
    if (!number) {
        Fail("{} is not a number", word.text);
    }
    return *number;
}

// Joins the words with single spaces, so that a text of several words can be written as the tail
// of a command.
std::string TextOf(std::span<const ScriptWord> words) {
    std::vector<std::string> pieces;
    std::ranges::transform(words, std::back_inserter(pieces), &ScriptWord::text);
    return Join(pieces, " ");
}

/// Reads "+90s" or "-1d12h".
TimeSpan DurationOf(std::string_view text) {
    static const std::map<char, double> kUnitSeconds{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    constexpr std::string_view kAdvice = "write a duration as in +90s, +5m or +1d12h";
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) {
        Fail(kAdvice);
    }

    double seconds = 0;
    // Each round takes one number and its unit off the front. "+1d12h" adds 1 × 86400 and then 12
    // × 3600, which makes 129600 seconds. The sign is applied at the end to the whole sum, so
    // "-1d12h" is -129600.
    for (std::string_view rest = text.substr(1); !rest.empty();) {
        const size_t unit = rest.find_first_of("smhd");
        const std::optional<double> amount = ParseNumber<double>(rest.substr(0, unit));
        // Without a unit letter, `unit` is npos and must not be used as an index below.
        if (unit == std::string_view::npos || !amount) {
            Fail(kAdvice);
        }
        seconds += *amount * kUnitSeconds.at(rest[unit]);
        rest.remove_prefix(unit + 1);
    }
    return TimeSpan::FromSeconds(text[0] == '-' ? -seconds : seconds);
}

}  // namespace

Player::Player(const Options& options, bool takesScreenshots, ErrorWatch& errors) : errors(errors), host(options) {
    // Only a script that takes pictures pays for an offscreen window.
    if (takesScreenshots) {
        window.emplace(Window::Options{.kind = Window::Kind::Offscreen});
    }
}

const Player::Command& Player::FindCommand(std::string_view name) {
    static constexpr Command kCommands[]{
        {"wait", "TARGET", &Player::WaitFor},
        {"wait-gone", "TARGET", &Player::WaitUntilGone},
        {"scroll-to", "TARGET", &Player::ScrollTo},
        {"seconds", "N", &Player::PassSeconds},
        {"tap", "TARGET", &Player::Tap},
        {"drag", "TARGET DX DY", &Player::Drag},
        {"pinch", "TARGET SPREAD", &Player::Pinch},
        {"type", "TEXT", &Player::Type},
        {"back", "", &Player::Back},
        {"drive", "", &Player::Drive},
        {"drive-into-drift", "", &Player::DriveIntoDrift},
        {"drive-donuts", "", &Player::DriveDonuts},
        {"expect", "TARGET TEXT", &Player::ExpectText},
        {"expect-profile", "FIELD OP TEXT", &Player::ExpectProfile},
        {"set-profile", "FIELD TEXT", &Player::SetProfile},
        {"open-pack", "PACK COUNT", &Player::OpenPack},
        {"expect-error", "TEXT", &Player::ExpectError},
        {"clock", "+DURATION", &Player::MoveClock},
        {"pause", "", &Player::Pause},
        {"resume", "", &Player::Resume},
        {"dump", "", &Player::Dump},
        {"screenshot", "FILE", &Player::Screenshot},
        {"monkey", "SEED STEPS", &Player::PlayMonkey},
    };

    const Command* found = std::ranges::find(kCommands, name, &Command::name);
    if (found == std::end(kCommands)) {
        Fail("there is no command \"{}\"", name);
    }
    return *found;
}

void Player::Perform(const ScriptLine& line) {
    const Command& command = FindCommand(line.command);
    // The usage text doubles as the rule for the argument count. "TARGET DX DY" demands exactly
    // three words, while a usage that ends in TEXT takes its count as a minimum, since the text
    // may run over several words.
    const size_t wanted = Split(command.usage, " ", EmptyPieces::Drop).size();
    if (line.arguments.size() < wanted || (line.arguments.size() > wanted && !command.usage.ends_with("TEXT"))) {
        Fail("write: {} {}", command.name, command.usage);
    }

    // Announcing an error does not start the game, so that a script can announce one that the
    // launch itself will log.
    if (command.perform != &Player::ExpectError) {
        LaunchOnce();
    }
    (this->*command.perform)(line.arguments);
    errors.ThrowIfUnexpected();
}

void Player::LaunchOnce() {
    // The flag is set before the launch, so only the first call does anything. The frame after it
    // gives the following command a game that has already run once.
    if (!std::exchange(launched, true)) {
        host.Launch();
        RunFrame();
    }
}

bool Player::MeetsUntil(const ScriptLine& line) {
    LaunchOnce();
    const Arguments arguments = line.arguments;
    // The words are a field, an operator and then the text to compare with, the same as for
    // "expect-profile".
    return ProfileField(arguments[0].text).Satisfies(arguments[1].text, TextOf(arguments.subspan(2)));
}

void Player::WaitFor(Arguments arguments) {
    const Target target(arguments[0]);
    if (!RunUntil(kWaitLimitSeconds, [&] { return !target.VisibleNodes().empty(); })) {
        Fail("after {} seconds, {}", kWaitLimitSeconds, target.ExplainAbsence());
    }
}

void Player::WaitUntilGone(Arguments arguments) {
    const Target target(arguments[0]);
    if (!RunUntil(kWaitLimitSeconds, [&] { return target.VisibleNodes().empty(); })) {
        Fail("after {} seconds, {} is still there", kWaitLimitSeconds, target.Name());
    }
}

void Player::ScrollTo(Arguments arguments) {
    const Target target(arguments[0]);
    int framesInView = 0;
    const bool stays = RunUntil(kWaitLimitSeconds, [&] {
        // The count starts again whenever the target drops out of view. With a limit of 2 it has
        // to be found in three checks in a row, so a row that shows for one frame and then moves
        // away is scrolled to again.
        framesInView = target.VisibleNodes().empty() ? 0 : framesInView + 1;
        if (framesInView == 0) {
            DragTowards(target);
        }
        return framesInView > kFramesInViewToStay;
    });
    if (!stays) {
        Fail("after {} seconds, {}", kWaitLimitSeconds, target.ExplainAbsence());
    }
}

void Player::DragTowards(const Target& target) {
    const auto [node, area] = target.ScrolledAway();
    // With nothing to scroll there is no drag, and the caller looks again on the next frame until
    // its time is up.
    if (!area || !area->content) {
        return;
    }
    const Node& list = *area->content->GetNode().Parent();
    const Aim start = Aim::ToDrag(list);
    if (!start) {
        Fail("{} {}", list.Path(), start.obstacle);
    }

    // The finger moves the row towards the middle of the list, and stays inside the list while it does.
    const Box2 view = list.Get<Rect>()->ScreenBox();
    const Vec2 gap = view.Center() - node->Get<Rect>()->ScreenBox().Center();
    const Vec2 reach = view.Size() * kLongestScrollShare;
    // For a list 1000 pixels high and a row 3000 away, the first clamp cuts the travel to 800. If
    // the finger starts at the middle, only 500 pixels are left to the edge, and the second clamp
    // cuts it to that. Later drags cover the rest.
    Vec2 travel = glm::clamp(gap, -reach, reach);
    travel = glm::clamp(start.point + travel, view.min, view.max) - start.point;
    // An axis that the area does not scroll gets no travel.
    hand.Drag(start.point, {area->horizontal ? travel.x : 0, area->vertical ? travel.y : 0});
}

void Player::PassSeconds(Arguments arguments) {
    // A condition that never holds turns the limit into a plain wait.
    RunUntil(NumberOf<float>(arguments[0]), [] { return false; });
}

void Player::Tap(Arguments arguments) {
    hand.Tap(Reach(arguments[0], &Aim::ToTap));
}

void Player::Drag(Arguments arguments) {
    const Vec2 units(NumberOf<float>(arguments[1]), NumberOf<float>(arguments[2]));
    // Scripts give distances in units of which the screen is 750 wide, so that they work at any
    // resolution. On a screen 1500 pixels wide, 10 units are 20 pixels. Both axes use the width,
    // which keeps the direction of the drag.
    hand.Drag(Reach(arguments[0], &Aim::ToDrag), units * Screen::Size().x / kScreenWidthUnits);
}

void Player::Pinch(Arguments arguments) {
    const float spread = NumberOf<float>(arguments[1]);
    hand.Pinch(Reach(arguments[0], &Aim::ToDrag), spread * Screen::Size().x / kScreenWidthUnits);
}

void Player::Type(Arguments arguments) {
    RequireForeground();
    // Typing with no field selected would go nowhere and let the script carry on, so it fails here
    // instead.
    if (const Ref<Node> selected = Pointer::Selected(); !selected || !selected->Get<InputField>()) {
        Fail("no input field has the focus");
    }
    hand.Type(TextOf(arguments));
}

void Player::Back(Arguments) {
    RequireForeground();
    hand.Strike(Key::Escape);
}

void Player::ExpectText(Arguments arguments) {
    const Target target(arguments[0]);
    const std::vector<Ref<Node>> nodes = target.VisibleNodes();
    if (nodes.empty()) {
        Fail("{}", target.ExplainAbsence());
    }

    // Only the first visible match is read, and one of its texts must equal the expected one in
    // full; containing it is not enough.
    const std::vector<std::string> texts = VisibleTexts(*nodes.front());
    const auto isExpected = [&](const std::string& text) { return std::ranges::count(texts, text) > 0; };
    if (std::ranges::none_of(InTheCurrentLanguage(TextOf(arguments.subspan(1))), isExpected)) {
        Fail("{} reads \"{}\"", nodes.front()->Path(), Join(texts, "\", \""));
    }
}

void Player::ExpectProfile(Arguments arguments) {
    const ProfileField field(arguments[0].text);
    if (!field.Satisfies(arguments[1].text, TextOf(arguments.subspan(2)))) {
        Fail("{} is {}", arguments[0].text, field.Read());
    }
}

void Player::SetProfile(Arguments arguments) {
    // This lets a script leave the tutorial out, by a pause and a relaunch.
    if (const Ref<Game> game = Singleton<Game>::Instance(); game && !Game::gamePlayer) {
        Game::SetGamePlayer(GamePlayer::LoadOrCreate(GamePlayer::SaveCloudID()));
        game->Assign(Game::gamePlayer);
    }
    // The tail of the command is the new value, and the wait after it spaces out commands that
    // follow one another.
    ProfileField(arguments[0].text).Write(TextOf(arguments.subspan(1)));
    // The game takes a burst of changes to the profile for a fault.
    RunUntil(kProfileChangeSeconds, [] { return false; });
}

// A pack's draws are handed out as after its purchase, which the shop would have been paid for.
void Player::OpenPack(Arguments arguments) {
    const auto& packs = Game::settings().Gachas;
    const auto pack = std::ranges::find_if(
        packs, [&](const Ref<GachaConfig>& candidate) { return candidate && candidate->Name() == arguments[0].text; });
    if (pack == packs.end()) {
        Fail("there is no pack \"{}\"", arguments[0].text);
    }
    if (!Game::gamePlayer) {
        Fail("a pack needs a profile");
    }
    PackGiveout::Giveout(**pack, NumberOf<int32_t>(arguments[1]));
    // Handing out a pack changes the profile as well, so it gets the same pause as a direct write.
    RunUntil(kProfileChangeSeconds, [] { return false; });
}

void Player::ExpectError(Arguments arguments) {
    errors.Expect(TextOf(arguments));
}

void Player::MoveClock(Arguments arguments) {
    WallClock::Advance(DurationOf(arguments[0].text));
    // Lets the game meet the new time before the next command looks at it. While paused, this only
    // moves the clock on by one more frame.
    RunFrame();
}

void Player::Pause(Arguments) {
    host.SetPaused(true);
}

void Player::Resume(Arguments) {
    host.SetPaused(false);
    RunFrame();
}

void Player::Dump(Arguments) {
    fmt::print("{}", DescribeScreen());
}

void Player::Screenshot(Arguments arguments) {
    // An absolute path has a parent folder even for a bare name such as "shot.jpg", so there is
    // always a folder to create.
    const std::filesystem::path file = std::filesystem::absolute(arguments[0].text);
    std::filesystem::create_directories(file.parent_path());
    const Picture picture = Graphics::Screenshot();
    if (file.extension() == ".jpg") {
        SaveJpeg(picture, file);
    } else {
        picture.SavePng(file);
    }

    // So that pictures taken in many languages need not all be looked at to find the texts that do not fit.
    for (const std::string& line : Split(DescribeBrokenLabels(), "\n", EmptyPieces::Drop)) {
        fmt::print("broken label in {}: {}\n", arguments[0].text, line);
    }
}

void Player::PlayMonkey(Arguments arguments) {
    RequireForeground();
    // The monkey borrows the player's own hand and host, so its gestures run frames with the same
    // checks as scripted ones.
    Monkey monkey(NumberOf<int>(arguments[0]), hand, host);
    for (int left = NumberOf<int>(arguments[1]); left > 0; --left) {
        if (const float drivingSeconds = monkey.DrivingSeconds(); drivingSeconds > 0) {
            // Lives for one stretch of driving. Its destructor lifts the finger, so the next act
            // does not begin with one still on the screen.
            Driver driver;
            RunUntil(drivingSeconds, [&] {
                driver.Steer();
                return false;
            });
        } else {
            monkey.Act();
            RunUntil(monkey.RestSeconds(), [] { return false; });
        }
        // Runs after driving as well as after acts, so the step count covers both and a fault is
        // found at the step that led to it.
        monkey.Inspect();
    }
}

void Player::Drive(Arguments) {
    DriveUntil("finished", [](const Car& car) { return car.finished > 0; });
}

void Player::DriveIntoDrift(Arguments) {
    // The drift has to happen while the car is racing; a sideways slide at another time does not
    // count.
    DriveUntil("drifted", [](const Car& car) { return car.IsRacing() && car.GetSideDrift() > kVisibleDrift; });
}

void Player::DriveDonuts(Arguments) {
    DriveUntil("finished", [](const Car& car) { return car.finished > 0; }, DrivingStyle::DonutHunter());
}

void Player::DriveUntil(std::string_view deed, bool (*isDone)(const Car&), DrivingStyle style) {
    Driver driver(style);
    const bool done = RunUntil(kRaceLimitSeconds, [&] {
        driver.Steer();
        // The car is looked up anew on each frame, since there may be none until the race has
        // loaded.
        return Driver::PlayerCar() != nullptr && isDone(*Driver::PlayerCar());
    });
    if (!done) {
        Fail("after {} seconds, the player's car has not {}", kRaceLimitSeconds, deed);
    }
}

void Player::RunFrame() {
    if (host.IsPaused()) {
        // A paused app gets no frames, but time goes on outside it. Waiting while paused therefore
        // moves the clock by as much as waiting in the game would.
        return WallClock::Advance(TimeSpan::FromSeconds(kFrameSeconds));
    }

    // Network replies are waited for in real time before the frame runs, so that how fast they
    // come has little effect on which frame sees them.
    Traffic::WaitUntilSettled(kTrafficLimit);
    host.RunFrame(kFrameSeconds);
    errors.ThrowIfUnexpected();
}

bool Player::RunUntil(float limitSeconds, const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so one that already holds costs no time. A
    // limit of 0.2 seconds allows 12 frames and 13 tests. Frames that a condition runs itself, as
    // a drag does while scrolling, are not counted against the limit.
    for (int left = RoundToInt(limitSeconds / kFrameSeconds); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        RunFrame();
    }
    return true;
}

Vec2 Player::Reach(const ScriptWord& word, Aim (*aimAt)(const Node&)) {
    RequireForeground();
    const Target target(word);

    // A target that is still sliding into place would be gone from under the finger by the time that it lifts.
    Aim aim;
    std::optional<Vec2> lastPoint;
    RunUntil(kReachLimitSeconds, [&] {
        aim = target.Reach(aimAt);
        // Keeps this point for the next check and takes out the previous one. The first check has
        // nothing to compare with, so at least one frame passes before a target counts as still,
        // which means that it moved less than a pixel.
        const std::optional<Vec2> before = std::exchange(lastPoint, aim.point);
        return aim && before && glm::distance(*before, aim.point) < 1;
    });

    // Only an obstacle is a failure. If the time runs out on a target that can be reached but
    // keeps moving, its latest point is used.
    if (!aim) {
        Fail("{}", aim.obstacle);
    }
    return aim.point;
}

void Player::RequireForeground() const {
    // A paused app runs no frames, so a gesture would go by without the game seeing it.
    if (host.IsPaused()) {
        Fail("the app is paused");
    }
}

}  // namespace vt
