#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/text/Glyph.h"

namespace vt {

inline constexpr int kTypefaceCount = static_cast<int>(Typeface::Emoji) + 1;

/// The packaged file that is nearest to a face, and what must be done to its outlines to make up the rest.
struct FaceFile {
    /// Faces that share a file share this number, which is below kFaceFileNumbers.
    int number = 0;
    bool needsThickening = false;
    bool needsSlanting = false;
};

inline constexpr int kFaceFileNumbers = kTypefaceCount * 4;

FaceFile FileOf(Face face);
std::string PathOf(FaceFile file);

std::optional<Typeface> FindTypeface(std::string_view name);

}  // namespace vt
