/*
 * Turns a shader file and its includes into GLSL source for one stage and one variant. ReadFile
 * goes through the file line by line, gathers the text in one body and takes out the directives
 * that declare keywords and defaults. Source later puts the version, the stage and the variant's
 * keywords in front of that body. ReadFile also enters the shader in an engine-wide list, which
 * Loaded returns.
 */
#include "platform/render/material/Shader.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/core/reflect/Describe.h"
#include "platform/core/text/ParseNumber.h"
#include "platform/render/draw/Gpu.h"
#include "platform/scene/Engine.h"
#include "platform/scene/content/Content.h"

namespace vt {
namespace {

// GLSL ES 3.00 has no default precision for floats in fragment shaders, nor for these two samplers
// in either stage.
constexpr std::string_view kPrecisions =
    "precision highp float;\n"
    "precision mediump sampler3D;\n"
    "precision highp sampler2DShadow;\n";

struct LoadedShaders : System {
    std::vector<Ref<Shader>> all;
};

Vec4 ReadComponents(std::span<const std::string> words, const Yaml& place) {
    Vec4 value;
    for (int i = 0; i < std::ssize(words); ++i) {
        const std::optional<float> number = ParseNumber<float>(words[i]);
        // Tested before the write, so that a fifth number fails instead of landing past the end.
        // The lines below rely on Fail not returning.
        if (!number || i >= Vec4::length()) {
            place.Fail("a default is one to four numbers");
        }
        value[i] = *number;
    }
    return value;
}

}  // namespace

VT_CLASS(Shader, Asset);

std::vector<Ref<Shader>> Shader::Loaded() {
    std::vector<Ref<Shader>>& all = Engine::Use<LoadedShaders>().all;
    // References that have gone empty are dropped here, when the list is asked for.
    std::erase_if(all, [](const Ref<Shader>& shader) { return !shader; });
    return all;
}

// The bit follows from the place in the list: the third keyword has 1 << 2, which is 4.
Shader::Variant Shader::BitOf(std::string_view keyword) const {
    const auto found = std::ranges::find(keywords, keyword);
    return found != keywords.end() ? Variant{1} << (found - keywords.begin()) : 0;
}

Vec4 Shader::DefaultOf(std::string_view name) const {
    const auto found = defaults.find(name);
    return found != defaults.end() ? found->second : Vec4();
}

void Shader::WarmUp(std::span<const std::string> variantKeywords) const {
    Variant variant = 0;
    for (const std::string& keyword : variantKeywords) {
        if (BitOf(keyword) == 0) {
            throw std::invalid_argument(fmt::format("The shader \"{}\" has no keyword {}", Name(), keyword));
        }
        variant |= BitOf(keyword);
    }

    // Without a current Gpu the keywords are still checked, but nothing is compiled.
    if (Gpu* gpu = Gpu::Current()) {
        gpu->Compile(*this, variant);
    }
}

std::string Shader::Source(Stage stage, Variant variant) const {
    // GLSL wants the version ahead of everything else. With three keywords, variant 5 then defines
    // the first and the third.
    std::string source = "#version 300 es\n";
    source +=
        stage == Stage::Vertex ? "#define VERTEX\n#define VARYING out\n" : "#define FRAGMENT\n#define VARYING in\n";
    for (const std::string& keyword : keywords) {
        if ((variant & BitOf(keyword)) != 0) {
            source += fmt::format("#define {}\n", keyword);
        }
    }
    return source.append(kPrecisions).append(body);
}

void Shader::ReadFile(std::string_view key) {
    Include(std::string(key));
    Engine::Use<LoadedShaders>().all.emplace_back(this);
}

void Shader::Include(const std::string& key) {
    if (std::ranges::find(files, key) != files.end()) {
        return;
    }
    const size_t fileNumber = files.size();
    // Listed before its lines are read, so that files which include each other do not recurse for
    // ever.
    files.push_back(key);

    const std::string path = Content::PathOf(key).string();
    Yaml place{.file = path};
    body += fmt::format("#line 1 {}\n", fileNumber);
    for (const std::string& line : Split(Content::ReadBytes(key), "\n")) {
        ++place.line;
        const bool isOurs = ReadDirective(Split(line, " ", EmptyPieces::Drop), place);
        body += isOurs ? fmt::format("#line {} {}\n", place.line + 1, fileNumber) : line + "\n";
    }
}

bool Shader::ReadDirective(const std::vector<std::string>& words, const Yaml& place) {
    if (words.size() == 2 && words[0] == "#include") {
        const std::string key = fmt::format("{}/{}", kContentFolder, Replace(words[1], "\"", ""));
        if (!Content::Has(key)) {
            place.Fail(fmt::format("there is no {} to include", words[1]));
        }
        Include(key);
        return true;
    }
    if (words.size() < 3 || words[0] != "#pragma") {
        return false;
    }

    if (words[1] == "keywords") {
        keywords.insert(keywords.end(), words.begin() + 2, words.end());
        // The keywords of included files count towards this limit too, as they share one list and
        // one set of bits.
        if (keywords.size() > std::numeric_limits<Variant>::digits) {
            place.Fail("too many keywords");
        }
    } else if (words[1] == "default") {
        // A later default for the same name wins, so a file can override one from an include above
        // it.
        defaults[words[2]] = ReadComponents(std::span(words).subspan(3), place);
    } else {
        place.Fail(fmt::format("there is no pragma \"{}\"", words[1]));
    }
    return true;
}

}  // namespace vt
