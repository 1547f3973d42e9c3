#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date/DateTime.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/math/Types.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace vt {

class Node;
struct StoreProduct;

/// The small pieces of formatting, arithmetic and sequencing that every screen needs.
/// "Now" is always the player's clock, which never runs backwards.
class LHelp {
public:
    // Routines. A single routine needs no helper: await it.

    static Routine ForSequence(std::vector<Routine> routines);
    /// Steps every routine once a frame. One that asks for a longer wait holds the others up meanwhile.
    static Routine ForParallel(std::vector<Routine> routines);
    /// Routine i starts after `offset` × i seconds. Each is stepped once a frame, whatever it waits for.
    static Routine ForParallel(float offset, std::vector<Routine> routines);

    /// Reports a caught exception a frame later, so that the steps after it still run.
    static void ThrowExceptionLater(const std::exception& exception);

    // Time texts, in the player's language. They are empty for a time that is over, or has not come.

    /// In hours and minutes, or minutes and seconds.
    static std::string FormatTimeLeftStatic(double seconds);
    /// The same with the units written out.
    static std::string FormatTimeLeftStaticLong(double seconds);
    /// In days and hours while a day is left. Works before the texts are loaded, in English.
    static std::string FormatTimeLeftStaticDays(double seconds);
    static std::string FormatTimeLeft(DateTime start, int64_t lengthSeconds);
    static std::string FormatTimeLeft(DateTime end);
    /// In one unit, up to ">30" days.
    static std::string FormatTimeAgo(DateTime past);
    /// In the two largest units that are not zero.
    static std::string FormatTimePassed(DateTime past);

    // Seconds, never below zero.

    static double GetTimeAgo(DateTime past);
    static double GetTimeLeft(DateTime end);
    static double GetTimeLeft(DateTime start, int64_t lengthSeconds);
    /// Moves a stored start that lies in the future back, so that its window has just ended.
    static void FixupTimeLeft(int64_t& start, int64_t lengthSeconds);

    static int64_t ToTimestamp(DateTime time);
    static DateTime FromTimestampUTC(int64_t milliseconds);
    static DateTime FromTimestamp(int64_t milliseconds, bool localTime);

    // Numbers and texts.

    /// "1:05,13"; red when negative.
    static std::string FormatRaceTime(float seconds);
    static constexpr char CurrencyFormat[] = "{0:#,###,###.##}";  ///< writes nothing for zero
    static std::string FormatCurrency(int64_t amount);
    static std::string DiscountedPrice(const StoreProduct& product, float factor);
    /// There is no capital I and no L, which are easily taken for a 1.
    static constexpr std::string_view RandomCodeChars = "0123456789ABCDEFGHiJKMNOPQRSTUVWXYZ";
    static std::string GetRandomCode(int length);
    /// The same on every machine and in every version: ids become seeds through it.
    static int32_t StringToHash(std::string_view text);
    /// "\Root\Child".
    static std::string GetFullName(Ref<Node> node);

    /// The China edition's factors on gems and coins.
    static constexpr int HCScaleUp = 1;
    static constexpr int SCScaleUp = 1;

    template <class Number>
    static Number HCVal(Number value) {
        return IsChinaEdition() ? value * HCScaleUp : value;
    }

    template <class Number>
    static Number SCVal(Number value) {
        return IsChinaEdition() ? value * SCScaleUp : value;
    }

    // The pointer.

    static bool mouseButtonDown();
    /// The first finger, in pixels. When one of two fingers lifts, it does not jump over to the other.
    static Vec3 mousePosition();

    // Records.

    /// The JSON in a file of the data folder, packed or not. A file that cannot be read throws.
    static std::string GetCompressedOrNormalString(std::string_view fileName);

    /// A copy of the stored fields only.
    template <class T>
    static std::shared_ptr<T> DeepClone(const std::shared_ptr<T>& record) {
        return record ? Json::Read<std::shared_ptr<T>>(Json::Write(*record)) : nullptr;
    }

    template <class T>
    static void Log(const T& record) {
        Console::Info("{}", Json::Write(record));
    }

    template <class T>
    static void Error(const T& record) {
        Console::Error("{}", Json::Write(record));
    }

    /// The member of E that stands where `item` stands among `items`.
    template <class E, class T>
    static E GetIndexEnum(const T& item, const std::vector<T>& items) {
        const std::vector<E> members = EnumValues<E>();
        const size_t index = std::ranges::find(items, item) - items.begin();
        if (index < std::min(items.size(), members.size())) {
            return members[index];
        }

        Console::Error("Didn't find correct index of enum {} {}", reflect::EnumOf<E>().name, Json::Write(item));
        return E();
    }

    template <class E>
    static E VerifyEnum(E value, E fallback) {
        const std::vector<E> members = EnumValues<E>();
        return std::ranges::find(members, value) != members.end() ? value : fallback;
    }

private:
    static bool IsChinaEdition();
};

/// Collects routines for LHelp::ForSequence and ForParallel, since a braced list cannot hold them.
template <class... Routines>
std::vector<Routine> RoutineList(Routines... routines) {
    std::vector<Routine> list;
    (list.push_back(std::move(routines)), ...);
    return list;
}

}  // namespace vt
