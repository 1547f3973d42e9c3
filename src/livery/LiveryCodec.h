#pragma once

#include "livery/LiveryInstance.h"
#include "platform/core/codec/ByteReader.h"
#include "platform/core/codec/ByteWriter.h"

namespace vt {

/// The layer records of the binary form. Stored profiles, recorded runs and links all hold them, so they never change.
///
///     sticker   id:16  x:11 y:11 rotation:9 mirrored:1  width:8 height:8  red green blue  palette:6 flips:2
///     special   id:16  red green blue
///
/// Numbers are little-endian, with bit fields from the lowest bit up. Reading past the end throws MalformedDataError.
class LiveryCodec {
public:
    /// The legacy form differs in its colours, which have a fourth byte for alpha.
    enum class Form { Current, Legacy };

    /// The size is clamped, while the other fields wrap to their widths.
    static void WriteLayer(ByteWriter& writer, const LiveryInstance& layer);
    /// Reads what follows the id, which `layer` already has.
    static void ReadLayerBody(ByteReader& reader, Form form, LiveryInstance& layer);
    static Color ReadColor(ByteReader& reader, Form form);
};

}  // namespace vt
