#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/codec/Bytes.h"

namespace vt {

/// One value of a JSON document whose shape is not known beforehand. Numbers stay text, so no digit is lost.
struct JsonNode {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    std::string key;              ///< this value's key, when it is a member of an object
    std::string text;             ///< of a bool, a number or a string
    std::vector<JsonNode> items;  ///< of an array or an object, in the order written

    /// Throws MalformedDataError for anything but one whole JSON value of reasonable depth.
    static JsonNode Parse(std::string_view json);

    bool IsObject() const { return kind == Kind::Object; }
    /// The last member of this name, or null.
    const JsonNode* Find(std::string_view memberKey) const;

    // Lenient conversions: a string that holds a number or a bool counts as one, and what is neither gives 0 or false.
    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    /// Cuts off a fraction, and stops at the ends of the range.
    int32_t AsInt() const;
};

}  // namespace vt
