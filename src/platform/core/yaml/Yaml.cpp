#include "platform/core/yaml/Yaml.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include <fmt/format.h>
#include <yaml.h>

namespace vt {
namespace {

constexpr int kMaxDepth = 100;

std::string_view Intern(std::string_view fileName) {
    static std::set<std::string, std::less<>> names;
    return *names.emplace(fileName).first;
}

const char* AsChars(const yaml_char_t* text) {
    return reinterpret_cast<const char*>(text);
}

class Parser {
public:
    Parser(std::string_view source, std::string_view fileName) : file(Intern(fileName)) {
        yaml_parser_initialize(&parser);
        yaml_parser_set_input_string(&parser, reinterpret_cast<const yaml_char_t*>(source.empty() ? "" : source.data()),
                                     source.size());
    }

    ~Parser() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    Yaml ReadDocument() {
        do {
            Next();
        } while (event.type == YAML_STREAM_START_EVENT || event.type == YAML_DOCUMENT_START_EVENT);

        Yaml document = ReadValue(0);
        // Stray text after the value shows only when the parser is asked for more.
        while (event.type != YAML_STREAM_END_EVENT) {
            Next();
        }
        return document;
    }

private:
    void Next() {
        yaml_event_delete(&event);
        if (yaml_parser_parse(&parser, &event) == 0) {
            Here(parser.problem_mark).Fail(parser.problem != nullptr ? parser.problem : "unreadable");
        }
    }

    Yaml Here(const yaml_mark_t& mark) const { return {.file = file, .line = static_cast<int>(mark.line) + 1}; }

    Yaml ReadValue(int depth) {
        Yaml value = Here(event.start_mark);
        if (depth > kMaxDepth) {
            value.Fail("nested too deeply");
        }

        if (event.type == YAML_ALIAS_EVENT) {
            return ReadAlias(value);
        }

        const std::string anchor = Anchor();
        if (event.type == YAML_SCALAR_EVENT) {
            ReadScalar(value);
        } else if (event.type == YAML_SEQUENCE_START_EVENT) {
            ReadList(value, depth);
        } else if (event.type == YAML_MAPPING_START_EVENT) {
            ReadMap(value, depth);
        }

        if (!anchor.empty()) {
            anchors[anchor] = value;
        }
        return value;
    }

    std::string Anchor() const {
        const yaml_char_t* anchor = event.type == YAML_SCALAR_EVENT           ? event.data.scalar.anchor
                                    : event.type == YAML_SEQUENCE_START_EVENT ? event.data.sequence_start.anchor
                                    : event.type == YAML_MAPPING_START_EVENT  ? event.data.mapping_start.anchor
                                                                              : nullptr;
        return anchor != nullptr ? AsChars(anchor) : "";
    }

    Yaml ReadAlias(const Yaml& place) const {
        const auto anchored = anchors.find(AsChars(event.data.alias.anchor));
        if (anchored == anchors.end()) {
            place.Fail("this alias has no anchor");
        }
        return anchored->second;
    }

    void ReadScalar(Yaml& value) const {
        value.text.assign(AsChars(event.data.scalar.value), event.data.scalar.length);
        value.quoted = event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        const bool isNull = !value.quoted && (value.text.empty() || value.text == "~");
        value.kind = isNull ? Yaml::Kind::Null : Yaml::Kind::Scalar;
    }

    void ReadList(Yaml& list, int depth) {
        list.kind = Yaml::Kind::List;
        for (Next(); event.type != YAML_SEQUENCE_END_EVENT; Next()) {
            list.items.push_back(ReadValue(depth + 1));
        }
    }

    void ReadMap(Yaml& map, int depth) {
        map.kind = Yaml::Kind::Map;
        for (Next(); event.type != YAML_MAPPING_END_EVENT; Next()) {
            const Yaml key = ReadValue(depth + 1);
            if (map.Find(key.Scalar()) != nullptr) {
                key.Fail(fmt::format("\"{}\" is given twice", key.text));
            }

            Next();
            Yaml& value = map.items.emplace_back(ReadValue(depth + 1));
            value.key = key.text;
            value.line = key.line;
        }
    }

    std::string_view file;
    yaml_parser_t parser{};
    yaml_event_t event{};
    std::map<std::string, Yaml> anchors;
};

}  // namespace

Yaml Yaml::Parse(std::string_view source, std::string_view fileName) {
    return Parser(source, fileName).ReadDocument();
}

Yaml Yaml::Load(const std::filesystem::path& path) {
    const std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw ContentError(fmt::format("{}:0: cannot be read", path.string()));
    }

    std::ostringstream source;
    source << stream.rdbuf();
    return Parse(source.view(), path.string());
}

const Yaml* Yaml::Find(std::string_view entryKey) const {
    const auto entry =
        std::find_if(items.rbegin(), items.rend(), [&](const Yaml& item) { return item.key == entryKey; });
    return entry != items.rend() ? &*entry : nullptr;
}

Yaml* Yaml::Find(std::string_view entryKey) {
    return const_cast<Yaml*>(std::as_const(*this).Find(entryKey));
}

const std::string& Yaml::Scalar() const {
    if (!IsScalar()) {
        Fail("expected a single value");
    }
    return text;
}

const std::vector<Yaml>& Yaml::List() const {
    if (!IsList() && !IsNull()) {
        Fail("expected a list");
    }
    return items;
}

const std::vector<Yaml>& Yaml::Map() const {
    if (!IsMap() && !IsNull()) {
        Fail("expected keys and values");
    }
    return items;
}

void Yaml::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}:{}: {}", file, line, message));
}

}  // namespace vt
