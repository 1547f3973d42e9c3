#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/text/ShapedText.h"

namespace vt {

/// Finds what Unicode's rules say of a text in any font: its graphemes, where it may wrap, and which way it reads.
class Segmenter {
public:
    Segmenter();
    ~Segmenter();

    /// The clusters, still without glyphs or advances.
    std::vector<Cluster> Segment(const RichText& rich);

private:
    struct Rules;

    std::unique_ptr<Rules> rules;
};

}  // namespace vt
