/*
 * Builds a JsonNode tree from JSON text and offers lenient lookups on it. RapidJSON's reader sends
 * events to TreeCollector, which hangs each value under the innermost open array or object. Parse
 * then checks that the whole text was consumed and moves the root out.
 */
#include "platform/core/json/JsonNode.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "platform/core/math/Scalar.h"
#include "platform/core/text/ParseNumber.h"

namespace vt {
namespace {

// Bounds the recursion of whatever walks the finished tree, as well as of the parser.
constexpr size_t kMaxDepth = 64;

class TreeCollector : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeCollector> {
public:
    using Size = rapidjson::SizeType;
    using Kind = JsonNode::Kind;

    JsonNode root;

    bool Null() { return AddLeaf(Kind::Null, ""); }
    bool Bool(bool value) { return AddLeaf(Kind::Bool, value ? "true" : "false"); }
    bool RawNumber(const char* text, Size size, bool) { return AddLeaf(Kind::Number, {text, size}); }
    bool String(const char* text, Size size, bool) { return AddLeaf(Kind::String, {text, size}); }
    bool StartObject() { return Open(Kind::Object); }
    bool StartArray() { return Open(Kind::Array); }
    bool EndObject(Size) { return Close(); }
    bool EndArray(Size) { return Close(); }

    bool Key(const char* text, Size size, bool) {
        key.assign(text, size);
        return true;
    }

private:
    JsonNode& Add(Kind kind) {
        // Pointers in `open` survive this growth: a node's items grow only while it is the
        // innermost one, when none of its children is open.
        JsonNode& node = open.empty() ? root : open.back()->items.emplace_back();
        node.kind = kind;
        // Taking the key also clears it, so in {"a":[1]} the array gets "a" and the 1 inside gets
        // none.
        node.key = std::exchange(key, {});
        return node;
    }

    bool AddLeaf(Kind kind, std::string_view text) {
        Add(kind).text = text;
        return true;
    }

    bool Open(Kind kind) {
        open.push_back(&Add(kind));
        // Returning false makes the reader stop with a termination error. No other handler here
        // does so, which lets Parse report that error as too deep.
        return open.size() <= kMaxDepth;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<JsonNode*> open;
    std::string key;
};

}  // namespace

JsonNode JsonNode::Parse(std::string_view json) {
    constexpr unsigned kFlags =
        rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseNanAndInfFlag;

    // In-situ parsing unescapes strings inside the buffer, so it needs a writable, zero-terminated
    // copy. The nodes copy their text out before it goes.
    std::string scratch(json);
    rapidjson::InsituStringStream stream(scratch.data());
    TreeCollector collector;
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<kFlags>(stream, collector);

    if (result.IsError()) {
        const bool tooDeep = result.Code() == rapidjson::kParseErrorTermination;
        throw MalformedDataError(fmt::format("Broken JSON at byte {}: {}", result.Offset(),
                                             tooDeep ? "Nested too deeply." : GetParseError_En(result.Code())));
    }
    // The stream takes a zero byte for its end, so a text with one inside would otherwise pass as
    // complete and lose its tail.
    if (stream.Tell() != json.size()) {
        throw MalformedDataError(fmt::format("Broken JSON at byte {}: A zero byte.", stream.Tell()));
    }
    return std::move(collector.root);
}

const JsonNode* JsonNode::Find(std::string_view memberKey) const {
    // Searches backwards so that the last duplicate wins: in {"a":1,"a":2} it finds 2. The pointer
    // is into `items` and lasts only as long as they stay unchanged.
    const auto member = std::ranges::find(items.rbegin(), items.rend(), memberKey, &JsonNode::key);
    return IsObject() && member != items.rend() ? &*member : nullptr;
}

bool JsonNode::AsBool() const {
    return EqualsIgnoringCase(text, "true") || AsDouble() != 0;
}

double JsonNode::AsDouble() const {
    return text == "true" ? 1 : ParseNumber<double>(text).value_or(0);
}

int32_t JsonNode::AsInt() const {
    return TruncateToInt(AsDouble());
}

}  // namespace vt
