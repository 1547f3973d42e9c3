/*
 * Mixed helpers: deferred exceptions, formatting of times and prices, random codes, a string hash,
 * pointer input and reading of stored text. Most keep no state. The pointer functions are the
 * exception: they share the last position and touch count, so the result of `mousePosition`
 * depends on earlier calls to both.
 */
#include "framework/utilities/LHelp.h"

#include <array>
#include <cmath>

#include "framework/compression/Compression.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/Log.h"
#include "game/controller/Game.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/Unicode.h"
#include "platform/device/StoreProduct.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Files.h"

namespace vt {
namespace {

constexpr float kPointerJumpScreenWidths = 0.2f;

Vec3 prevTouchPosition;
size_t prevTouchCount = 0;
const bool restoresTouch = Engine::RestoreAtEnd(prevTouchPosition, prevTouchCount);

Routine RaiseNextFrame(std::exception_ptr exception) {
    co_await NextFrame();
    std::rethrow_exception(exception);
}

}  // namespace

// The exception is rethrown inside a routine one frame later, so the caller carries on
// undisturbed.
void Log::Exception(const std::exception_ptr& exception) {
    Game::RunAcrossScenes(RaiseNextFrame(exception));
}

// Copying through the `std::exception` reference would slice off the derived type, so its message
// and type name are saved as text in a new `runtime_error`.
void LHelp::ThrowExceptionLater(const std::exception& exception) {
    const std::string report = fmt::format("{}\n{}", exception.what(), reflect::ShortName(typeid(exception)));
    Log::Exception(std::make_exception_ptr(std::runtime_error(report)));
}

// 75.5 gives "1:15,50", and -75.5 the same with a minus, in red. 59.999 gives "0:59,99", as its
// hundredths round to 100 and are clamped.
std::string LHelp::FormatRaceTime(float seconds) {
    const float length = std::abs(seconds);
    const float minutes = std::floor(length / 60);
    const float wholeSeconds = std::floor(length - 60 * minutes);
    // The hundredths never carry, so that a time is not shown as a second that it did not reach.
    const int hundredths = std::clamp(RoundToInt((length - 60 * minutes - wholeSeconds) * 100), 0, 99);

    const std::string text = Format("{0}:{1:D2},{2:00}", RoundToInt(minutes), RoundToInt(wholeSeconds), hundredths);
    return seconds < 0 ? Format("<color=#FF0000>-{0}</color>", text) : text;
}

std::string LHelp::FormatCurrency(int64_t amount) {
    return amount == 0 ? "0" : Format(CurrencyFormat, amount);
}

std::string LHelp::DiscountedPrice(const StoreProduct& product, float factor) {
    if (!product.metadata || product.metadata->priceText.empty()) {
        return "";
    }

    const std::string& priceText = product.metadata->priceText;
    std::string symbol = priceText;
    // What remains without digits, separators and spaces is taken as the currency symbol. Its
    // place in the store's text decides its place in the result: at a factor of 0.5, "$10.00"
    // becomes "$5.00" and "10,00 €" becomes "5.00 €".
    std::erase_if(symbol, [](char c) { return std::string_view("0123456789-,. ").find(c) != std::string_view::npos; });

    const std::string value = FormatNumber(product.metadata->price * Decimal::Nearest(factor), "0.00");
    return priceText.ends_with(symbol) ? value + " " + symbol : symbol + value;
}

std::string LHelp::GetRandomCode(int length) {
    std::string code;
    for (int i = 0; i < length; ++i) {
        // Relies on `Random::Int` leaving out its upper bound, as an index equal to the size would
        // be past the end.
        code += RandomCodeChars[Random::Int(0, static_cast<int>(RandomCodeChars.size()))];
    }
    return code;
}

int32_t LHelp::StringToHash(std::string_view text) {
    constexpr uint32_t kLaneStart = 5381;
    constexpr uint32_t kLaneFactor = 33;
    constexpr uint32_t kOddLaneWeight = 1566083941;

    // Hashes UTF-16 units, not bytes, so non-ASCII text depends on this conversion.
    const std::u16string units = ToUtf16(text);
    std::array lanes{kLaneStart, kLaneStart};
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        // Units at even positions feed the first lane, those at odd positions the second. For "a"
        // the first becomes (5381 * 33) ^ 97 = 177604 and the second stays 5381. The unsigned
        // arithmetic wraps on overflow, which signed integers could not do safely.
        lanes[i % 2] = (lanes[i % 2] * kLaneFactor) ^ units[i];
    }
    return static_cast<int32_t>(lanes[0] + lanes[1] * kOddLaneWeight);
}

// Recurses up to the root, whose empty parent ends it, giving "\Root\Child".
std::string LHelp::GetFullName(Ref<Node> node) {
    return node ? GetFullName(node->Parent()) + "\\" + node->Name() : "";
}

bool LHelp::mouseButtonDown() {
    if (Input::Touches().empty()) {
        // Forgetting the count lets the next touch start anywhere without being taken for a jump.
        prevTouchCount = 0;
    }
    return !Input::Touches().empty();
}

Vec3 LHelp::mousePosition() {
    const auto touches = Input::Touches();
    if (!touches.empty()) {
        const Vec3 position(touches.front().position, 0);
        const bool isFar = glm::distance(position, prevTouchPosition) > kPointerJumpScreenWidths * Screen::Size().x;
        // When one of several fingers lifts, the first touch may now be another finger far away.
        // The old position is held then; on a screen 1000 wide, "far" is over 200. Returning
        // before the count is updated keeps the hold in force on later calls, until the touch
        // comes near, another finger joins or all lift.
        if (touches.size() == 1 && prevTouchCount > 1 && isFar) {
            return prevTouchPosition;
        }
        prevTouchPosition = position;
    }

    prevTouchCount = touches.size();
    return prevTouchPosition;
}

std::string LHelp::GetCompressedOrNormalString(std::string_view fileName) {
    const Bytes bytes = Files::Data().Read(fileName);
    // A leading "{" marks plain JSON; other non-empty content is decompressed. The empty test must
    // come first, because `front()` needs at least one byte.
    return bytes.empty() || bytes.front() == '{' ? ToText(bytes) : Compression::DeCompressString(bytes);
}

bool LHelp::IsChinaEdition() {
    return Game::settings().CNVersion;
}

}  // namespace vt
