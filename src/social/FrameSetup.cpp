/*
 * Splits a plate string into a plate name and a timed frame, and joins the two again. Whole plate
 * strings and the profile's frame entries both go through ParseOnlyFrame, so a malformed frame is
 * logged and dropped in one place. Only `n` and `e` go into the JSON; the plate's name travels in
 * front of the separator.
 */
#include "social/FrameSetup.h"

#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/date/DateText.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

constexpr char kFrameSeparator = ';';

}  // namespace

VT_RECORD(FrameSetup, n, e);

std::optional<FrameSetup> FrameSetup::ParseOnlyFrame(std::string_view text) {
    try {
        auto frame = Json::Read<FrameSetup>(text);
        // The JSON does not carry this flag, so it is set once the read has succeeded.
        frame.isFrameSetup = true;
        return frame;
    } catch (const MalformedDataError& error) {
        Console::Error("Cannot read the plate frame {}: {}", text, error.what());
        return std::nullopt;
    }
}

FrameSetup FrameSetup::ParseFull(std::string_view text) {
    std::string name = ExtractName(text);

    FrameSetup setup;
    // A name shorter than the text means that a separator was found. In `00_Default;{...}` the
    // name takes 10 characters and the JSON starts at index 11.
    if (name.size() < text.size()) {
        setup = ParseOnlyFrame(text.substr(name.size() + 1)).value_or(FrameSetup());
    }
    setup.plate = std::move(name);
    return setup;
}

std::string FrameSetup::ExtractName(std::string_view text) {
    // A text that starts with ";" is kept whole, so ParseFull looks for no frame in it.
    return std::string(text.starts_with(kFrameSeparator) ? text : text.substr(0, text.find(kFrameSeparator)));
}

std::optional<FrameSetup> FrameSetup::GetUnlocked(std::string_view frameName) {
    if (!Game::gamePlayer) {
        return std::nullopt;
    }

    for (const std::string& entry : Game::gamePlayer->UnlockedPlates) {
        // Bare plate names are passed over before parsing, so they log no error.
        auto frame = IsFrameEntry(entry) ? ParseOnlyFrame(entry) : std::nullopt;
        if (frame && frame->n == frameName) {
            return frame;
        }
    }
    return std::nullopt;
}

DateTime FrameSetup::Expiration() const {
    const auto expiry = ParseDate(e);
    return expiry ? expiry->ToLocal() : DateTime();
}

bool FrameSetup::IsExpired() const {
    return LHelp::GetTimeLeft(Expiration()) <= 0;
}

std::string FrameSetup::EncodeFrame() const {
    return kFrameSeparator + Json::Write(*this);
}

std::string FrameSetup::Encode(std::optional<std::string_view> onPlate) const {
    return std::string(onPlate.value_or(plate)) + EncodeFrame();
}

bool FrameSetup::MergeIn(const FrameSetup& other, bool& shouldMerge) {
    const bool isSameFrame = isFrameSetup && other.isFrameSetup && n == other.n;
    // An expired or equally long `other` leaves `e` alone, yet the result is still true for the
    // same frame.
    shouldMerge = isSameFrame && !other.IsExpired() && other.Expiration() > Expiration();
    if (shouldMerge) {
        e = other.e;
    }
    return isSameFrame;
}

}  // namespace vt
