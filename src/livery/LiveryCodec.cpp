/*
 * Packs a livery layer into a few bytes and unpacks it again. WriteLayer writes the id first, and
 * ReadLayerBody relies on its caller having put that id into the layer, since isSpecial decides
 * which of two layouts follows. Both directions use the same bit fields, so writer and reader
 * agree on the positions.
 */
#include "livery/LiveryCodec.h"

#include "platform/core/math/Scalar.h"

namespace vt {
namespace {

// A run of bits whose lowest is `first`. The width has to stay below 32, or the shift in Mask is
// undefined.
struct BitField {
    int first;
    int width;

    // The value is masked as unsigned, so a negative one wraps: -1 in 11 bits is stored as 2047
    // and reads back as 2047.
    uint32_t Pack(int32_t value) const { return (static_cast<uint32_t>(value) & Mask()) << first; }
    int32_t Unpack(uint32_t packed) const { return static_cast<int32_t>(packed >> first & Mask()); }
    uint32_t Mask() const { return (1U << width) - 1; }
};

// The transform.
constexpr BitField kX{0, 11};
constexpr BitField kY{11, 11};
constexpr BitField kRotation{22, 9};
constexpr BitField kMirrored{31, 1};

// The last byte.
constexpr BitField kPalette{0, 6};
constexpr BitField kFlips{6, 2};

void WriteColor(ByteWriter& writer, Color color) {
    const ColorBytes bytes = color.ToBytes();
    writer.Write<uint8_t>(bytes.r);
    writer.Write<uint8_t>(bytes.g);
    writer.Write<uint8_t>(bytes.b);
}

// Sizes of 300 and -4 are stored as 255 and 0.
void WriteSize(ByteWriter& writer, int32_t size) {
    writer.Write<uint8_t>(static_cast<uint8_t>(Clamp(size, 0, UINT8_MAX)));
}

}  // namespace

void LiveryCodec::WriteLayer(ByteWriter& writer, const LiveryInstance& layer) {
    writer.Write<uint16_t>(layer.ID);
    if (layer.isSpecial()) {
        WriteColor(writer, layer.c);
        return;
    }

    writer.Write<uint32_t>(kX.Pack(layer.p.x) | kY.Pack(layer.p.y) | kRotation.Pack(layer.r) | kMirrored.Pack(layer.m));
    WriteSize(writer, layer.s.x);
    WriteSize(writer, layer.s.y);
    WriteColor(writer, layer.c);
    // Palette 5 with flips 2 gives 5 + 128, which is 133.
    writer.Write<uint8_t>(static_cast<uint8_t>(kPalette.Pack(layer.t) | kFlips.Pack(layer.f)));
}

void LiveryCodec::ReadLayerBody(ByteReader& reader, Form form, LiveryInstance& layer) {
    if (layer.isSpecial()) {
        layer.c = ReadColor(reader, form);
        return;
    }

    const auto transform = reader.Read<uint32_t>();
    layer.p = {kX.Unpack(transform), kY.Unpack(transform)};
    layer.r = kRotation.Unpack(transform);
    layer.m = kMirrored.Unpack(transform) != 0;
    layer.s.x = reader.Read<uint8_t>();
    layer.s.y = reader.Read<uint8_t>();
    layer.c = ReadColor(reader, form);

    const auto flags = reader.Read<uint8_t>();
    layer.t = static_cast<uint8_t>(kPalette.Unpack(flags));
    layer.f = static_cast<uint8_t>(kFlips.Unpack(flags));
}

Color LiveryCodec::ReadColor(ByteReader& reader, Form form) {
    ColorBytes bytes;
    bytes.r = reader.Read<uint8_t>();
    bytes.g = reader.Read<uint8_t>();
    bytes.b = reader.Read<uint8_t>();
    // Reading this from a current record would swallow the byte after the colour, which in a
    // sticker holds palette and flips.
    if (form == Form::Legacy) {
        bytes.a = reader.Read<uint8_t>();
    }
    return Color::FromBytes(bytes);
}

}  // namespace vt
