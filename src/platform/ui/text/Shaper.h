#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/text/FontFiles.h"
#include "platform/ui/text/Segmenter.h"
#include "platform/ui/text/ShapedText.h"
#include "platform/ui/text/TextStyle.h"

namespace vt {

/// Chooses the glyphs of a text and measures them. This is the slow part of setting text, so results are remembered.
class Shaper {
public:
    std::shared_ptr<const ShapedText> Shape(std::string_view text, const TextStyle& style);
    ShapedText ShapeAfresh(const RichText& rich, const TextStyle& style);

    void SetFallbacks(Font font, std::span<const std::string> typefaceNames);

private:
    using Memory = std::unordered_map<std::string, std::shared_ptr<const ShapedText>>;

    struct BufferCloser {
        void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
    };

    /// Neighbouring clusters that share a face and a direction.
    struct Run {
        Face face;
        size_t first = 0;
        size_t end = 0;
    };

    std::vector<Run> FindRuns(std::string_view text, const TextStyle& style, ShapedText& shaped);
    void ShapeRun(std::string_view text, const Run& run, ShapedText& shaped);
    void TakeGlyphs(const Run& run, ShapedText& shaped) const;
    std::span<const Typeface> SearchOrder(Font font) const;

    Segmenter segmenter;
    FontFiles files;
    std::unique_ptr<hb_buffer_t, BufferCloser> buffer{hb_buffer_create()};
    std::map<Font, std::vector<Typeface>> searchOrders;

    /// When `recent` is full it replaces `older`, so a text is forgotten only after going unused for a whole round.
    Memory recent;
    Memory older;
};

}  // namespace vt
