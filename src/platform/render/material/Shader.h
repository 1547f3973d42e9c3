#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/render/material/ShaderValues.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// A GLSL ES 3.00 file with both stages, compiled once for each set of its keywords that gets used.
/// docs/drawing.md describes the file.
class Shader final : public Asset {
public:
    static constexpr std::string_view kContentFolder = "shaders";

    // Keywords that are switched on for each draw that needs them.
    static constexpr std::string_view kFog = "FOG_LINEAR";
    static constexpr std::string_view kShadows = "SUN_SHADOWS";
    static constexpr std::string_view kTextured = "TEXTURED";
    static constexpr std::string_view kMasking = "MASKING";

    /// One bit for each of Keywords().
    using Variant = uint32_t;
    enum class Stage { Vertex, Fragment };

    /// Every shader that has been loaded.
    static std::vector<Ref<Shader>> Loaded();

    const std::vector<std::string>& Keywords() const { return keywords; }
    /// 0 for a keyword that the shader does not have.
    Variant BitOf(std::string_view keyword) const;
    /// Zero for a value that has no default.
    Vec4 DefaultOf(std::string_view name) const;

    /// Compiles a variant now, so that its first use drops no frame. Throws for a keyword that the shader lacks.
    void WarmUp(std::span<const std::string> variantKeywords) const;

    std::string Source(Stage stage, Variant variant) const;
    /// The content keys of the file and its includes. The compiler's messages number them in this order.
    const std::vector<std::string>& Files() const { return files; }

    void ReadFile(std::string_view key) override;

private:
    void Include(const std::string& key);
    /// False for a line that is the compiler's business.
    bool ReadDirective(const std::vector<std::string>& words, const Yaml& place);

    std::string body;
    std::vector<std::string> files;
    std::vector<std::string> keywords;
    ShaderValues::Table<Vec4> defaults;
};

}  // namespace vt
