#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/reflect/Type.h"

namespace vt::reflect {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

template <class Number>
Number ParseWhole(std::string_view text, std::string_view expected) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) {
        Refuse(text, expected);
    }
    return number;
}

void ReadInteger(const IntegerType& type, void* value, std::string_view text) {
    const int64_t bits = type.isSigned ? ParseWhole<int64_t>(text, "a whole number")
                                       : static_cast<int64_t>(ParseWhole<uint64_t>(text, "a whole number from 0"));
    int64_t narrowed = 0;
    type.Set(&narrowed, bits);
    if (type.Get(&narrowed) != bits) {
        Refuse(text, fmt::format("within {} bits", 8 * type.size));
    }
    type.Set(value, bits);
}

void ReadEnum(const EnumType& type, void* value, std::string_view text) {
    const auto member = type.ValueOf(text);
    if (!member) {
        Refuse(text, fmt::format("a member of {}", type.name));
    }
    type.Set(value, *member);
}

}  // namespace

void ReadText(const Type& type, void* value, std::string_view text) {
    switch (type.kind) {
        case Type::Kind::Bool:
            if (text != "true" && text != "false") {
                Refuse(text, "true or false");
            }
            *static_cast<bool*>(value) = text == "true";
            return;
        case Type::Kind::Integer:
            return ReadInteger(type.As<IntegerType>(), value, text);
        case Type::Kind::Float:
            *static_cast<float*>(value) = ParseWhole<float>(text, "a number");
            return;
        case Type::Kind::Double:
            *static_cast<double*>(value) = ParseWhole<double>(text, "a number");
            return;
        case Type::Kind::String:
            *static_cast<std::string*>(value) = text;
            return;
        case Type::Kind::Enum:
            return ReadEnum(type.As<EnumType>(), value, text);
        default:
            if (type.kind != Type::Kind::Class || type.As<ClassType>().fromText == nullptr) {
                Refuse(text, "the list or the fields expected here");
            }
            type.As<ClassType>().fromText(value, text);
    }
}

}  // namespace vt::reflect
