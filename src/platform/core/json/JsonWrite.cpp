/*
 * Writes a described value as compact JSON by appending to one string. JsonWriter::Write picks a
 * method by type, and the methods for classes, lists and maps call it again for their parts. Each
 * part ends with a comma that Close removes at the end. While writing the outermost class it can
 * also note where one member's value lies.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/json/Json.h"

namespace vt {
namespace {

using namespace reflect;

class JsonWriter {
public:
    std::string json;
    std::string_view markedKey;  ///< a member of the outermost object whose value is looked for
    Json::Span* marked = nullptr;
    // Lists, maps and boxes do not count, so a class inside a box at the root is still outermost.
    int depth = 0;  ///< of the class being written

    void Write(const Type& type, const void* value) {
        switch (type.kind) {
            case Type::Kind::Bool:
                json += *static_cast<const bool*>(value) ? "true" : "false";
                return;
            case Type::Kind::Integer:
            case Type::Kind::Enum:
                return WriteInteger(type.As<IntegerType>(), value);
            case Type::Kind::Float:
                return WriteReal(*static_cast<const float*>(value));
            case Type::Kind::Double:
                return WriteReal(*static_cast<const double*>(value));
            case Type::Kind::String:
                return WriteString(*static_cast<const std::string*>(value));
            case Type::Kind::Class:
                return WriteClass(type.As<ClassType>(), value);
            case Type::Kind::List:
                return WriteList(type.As<ListType>(), value);
            case Type::Kind::Map:
                return WriteMap(type.As<MapType>(), value);
            case Type::Kind::Box:
                return type.As<BoxType>().VisitOrDefault(
                    value, [&](const void* inner) { Write(type.As<BoxType>().element(), inner); });
            case Type::Kind::Handle:
            case Type::Kind::Event:
                // The key stays in the text with a null, which Json::Read passes over without
                // touching the field.
                json += "null";
                return;
        }
    }

private:
    template <class Number>
    void WriteNumber(Number number) {
        // Wide enough for every number written here: a 64-bit integer takes at most 20 characters
        // and the shortest form of a double at most 24. So to_chars cannot run out of room, and
        // its error code is not looked at.
        std::array<char, 32> digits;
        json.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
    }

    void WriteInteger(const IntegerType& type, const void* value) {
        if (type.isSigned) {
            WriteNumber(type.Get(value));
        } else {
            // Without the cast, values in the upper half of the 64-bit range would come out with a
            // minus sign.
            WriteNumber(static_cast<uint64_t>(type.Get(value)));
        }
    }

    // Keeps float and double apart, because to_chars writes the fewest digits that restore the
    // given type. 0.1f becomes 0.1, while the same value widened to double would need
    // 0.10000000149011612.
    template <class Real>
    void WriteReal(Real number) {
        if (std::isfinite(number)) {
            // to_chars ignores the locale, so the decimal separator is a point on every device.
            WriteNumber(number);
        } else {
            // JSON has no words for these, but one stray result must not make a whole profile unreadable.
            json += std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
        }
    }

    // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
    // negative there, and would be escaped one by one as if they were control characters.
    static bool NeedsEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' '; }

    // Runs of plain characters go in whole: a profile is mostly such text.
    void WriteString(std::string_view text) {
        json += '"';
        while (!text.empty()) {
            const size_t plain = std::ranges::find_if(text, NeedsEscape) - text.begin();
            json.append(text.substr(0, plain));
            // No character is left to escape, and text[plain] would lie past the end.
            if (plain == text.size()) {
                break;
            }

            const char c = text[plain];
            if (c == '"' || c == '\\') {
                json += {'\\', c};
            } else if (c == '\n') {
                json += "\\n";
            } else {
                json += fmt::format("\\u{:04x}", static_cast<int>(c));
            }
            text.remove_prefix(plain + 1);
        }
        json += '"';
    }

    void WriteMember(std::string_view key, const Type& type, const void* value) {
        WriteString(key);
        json += ':';
        Write(type, value);
        json += ',';
    }

    /// Every item is followed by a comma; the last one's gives way to the bracket.
    void Close(char bracket) {
        // [1,2 arrives as "[1,2," and leaves as "[1,2]". An empty list or class ends in its
        // opening bracket, so nothing is removed. A comma inside a string cannot be mistaken for a
        // separator, since a string ends in a quote.
        if (json.back() == ',') {
            json.pop_back();
        }
        json += bracket;
    }

    void WriteClass(const ClassType& type, const void* value) {
        // Compares the depth before counting this class, so a member of the same name in a nested
        // class is not marked.
        const bool isOutermost = depth++ == 0;
        json += '{';
        type.VisitStored(value, [&](const Field& field) {
            if (isOutermost && marked != nullptr && field.name == markedKey) {
                WriteMarked(field, value);
            } else {
                WriteMember(field.name, field.type(), field.In(value));
            }
        });
        Close('}');
        --depth;
    }

    void WriteMarked(const Field& field, const void* value) {
        WriteString(field.name);
        json += ':';
        // Taken after the colon, and the length before the comma, so the span covers the value
        // alone. With "b" marked in {"a":1,"b":22} the offset is 11 and the length 2. Later
        // writing only changes what comes after the span, so it stays right.
        marked->offset = json.size();
        Write(field.type(), field.In(value));
        marked->length = json.size() - marked->offset;
        json += ',';
    }

    void WriteList(const ListType& type, const void* list) {
        json += '[';
        for (size_t i = 0; i < type.size(list); ++i) {
            type.visit(list, i, [&](const void* element) { Write(type.element(), element); });
            json += ',';
        }
        Close(']');
    }

    void WriteMap(const MapType& type, const void* map) {
        json += '{';
        // Keys go through WriteMember directly, so an entry of a map is not marked even when its
        // key matches.
        type.visit(map, [&](std::string_view key, const void* value) { WriteMember(key, type.element(), value); });
        Close('}');
    }
};

}  // namespace

std::string Json::Write(const Type& type, const void* value, std::string_view key, Span* where) {
    JsonWriter writer{.markedKey = key, .marked = where};
    // Cleared first, so a key that is not met leaves the span empty rather than with an earlier
    // call's result.
    if (where != nullptr) {
        *where = {};
    }
    writer.Write(type, value);
    // A member of a local object is not moved out by itself, and without std::move the whole text
    // would be copied.
    return std::move(writer.json);
}

}  // namespace vt
