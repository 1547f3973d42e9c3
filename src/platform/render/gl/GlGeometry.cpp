#include "platform/render/gl/GlGeometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

namespace vt {
namespace {

/// As content/shaders/common/view.glsl declares them.
enum Location : GLuint { kPosition, kNormal, kColor, kUv, kUv2, kTangent };

/// One of a mesh's lists as the device takes it: floats, or numbers packed into fewer bytes that stand for -1 to 1 or
/// 0 to 1.
struct Channel {
    template <class Value>
    Channel(Location location, const std::vector<Value>& values, GLint count = sizeof(Value) / sizeof(float),
            GLenum type = GL_FLOAT)
        : location(location), count(count), type(type), bytes(std::as_bytes(std::span(values))) {}

    Location location;
    GLint count;
    GLenum type;
    std::span<const std::byte> bytes;
};

constexpr float kPackedLengthSlack = 1.0001f;
constexpr float kTenBitSteps = 511;
constexpr uint32_t kTenBits = 0x3ff;

/// Three signed numbers of 10 bits from -1 to 1, low bits first, as GL_INT_2_10_10_10_REV reads them.
uint32_t PackDirection(Vec3 direction) {
    uint32_t packed = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const auto steps = static_cast<int32_t>(std::lround(std::clamp(direction[axis], -1.f, 1.f) * kTenBitSteps));
        packed |= (static_cast<uint32_t>(steps) & kTenBits) << (10 * axis);
    }
    return packed;
}

/// The normals in a third of the space, unless one is longer than a unit, which would not survive the packing.
std::optional<std::vector<uint32_t>> PackedNormals(const std::vector<Vec3>& normals) {
    if (std::ranges::any_of(normals, [](Vec3 normal) { return glm::length(normal) > kPackedLengthSlack; })) {
        return std::nullopt;
    }
    std::vector<uint32_t> packed(normals.size());
    std::ranges::transform(normals, packed.begin(), PackDirection);
    return packed;
}

/// The colours in a quarter of the space, unless one is brighter than white or below black.
std::optional<std::vector<ColorBytes>> PackedColors(const std::vector<Color>& colors) {
    const auto outOfRange = [](float part) { return part < 0 || part > 1; };
    if (std::ranges::any_of(colors, [&](Color color) {
            return outOfRange(color.r) || outOfRange(color.g) || outOfRange(color.b) || outOfRange(color.a);
        })) {
        return std::nullopt;
    }
    std::vector<ColorBytes> packed(colors.size());
    std::ranges::transform(colors, packed.begin(), &Color::ToBytes);
    return packed;
}

/// OpenGL takes a place in a buffer in the form of a pointer.
const void* AtOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void DescribeFlatValue(Location location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(FlatVertex), AtOffset(offset));
}

template <class Value>
void Stream(GLenum buffer, const std::vector<Value>& values) {
    glBufferData(buffer, std::span(values).size_bytes(), values.data(), GL_STREAM_DRAW);
}

/// The values of one vertex in each of the channels.
class VertexValues {
public:
    VertexValues(std::span<const Channel> channels, size_t vertexCount) : channels(channels) {
        for (const Channel& channel : channels) {
            widths.push_back(channel.bytes.size() / vertexCount);
        }
    }

    size_t Width(size_t channel) const { return widths[channel]; }

    std::span<const std::byte> Of(size_t channel, uint32_t vertex) const {
        return channels[channel].bytes.subspan(vertex * widths[channel], widths[channel]);
    }

    size_t Hash(uint32_t vertex) const {
        size_t hash = 0;
        for (size_t channel = 0; channel < channels.size(); ++channel) {
            const std::span<const std::byte> bytes = Of(channel, vertex);
            hash = hash * kHashFactor +
                   std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        }
        return hash;
    }

    bool Alike(uint32_t one, uint32_t other) const {
        for (size_t channel = 0; channel < channels.size(); ++channel) {
            if (!std::ranges::equal(Of(channel, one), Of(channel, other))) {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr size_t kHashFactor = 1000003;

    std::span<const Channel> channels;
    std::vector<size_t> widths;
};

/// Points `channels` at one copy of each vertex that the device would see as the same as an earlier one, in the order
/// of their first use, and gives the new place of every vertex in `places`. Returns the bytes that the channels now
/// point into. Where every vertex differs, nothing changes, and `places` stays empty.
std::vector<std::byte> ShareSameVertices(std::span<Channel> channels, size_t vertexCount,
                                         std::vector<uint32_t>& places) {
    if (vertexCount == 0) {
        return {};
    }
    const VertexValues values(channels, vertexCount);

    // A table with open places, of the first vertex of each kind: a meshes' worth of map nodes would raise the peak
    // of memory that a race's landscape already sets.
    constexpr uint32_t kOpen = UINT32_MAX;
    std::vector<uint32_t> firstOfKind(std::bit_ceil(2 * vertexCount), kOpen);
    const size_t mask = firstOfKind.size() - 1;
    std::vector<uint32_t> firsts;
    places.resize(vertexCount);
    for (uint32_t vertex = 0; vertex < vertexCount; ++vertex) {
        for (size_t slot = values.Hash(vertex) & mask;; slot = (slot + 1) & mask) {
            if (firstOfKind[slot] == kOpen) {
                firstOfKind[slot] = vertex;
                places[vertex] = static_cast<uint32_t>(firsts.size());
                firsts.push_back(vertex);
                break;
            }
            if (values.Alike(firstOfKind[slot], vertex)) {
                places[vertex] = places[firstOfKind[slot]];
                break;
            }
        }
    }
    if (firsts.size() == vertexCount) {
        places.clear();
        return {};
    }

    size_t vertexBytes = 0;
    for (size_t channel = 0; channel < channels.size(); ++channel) {
        vertexBytes += values.Width(channel);
    }
    std::vector<std::byte> bytes;
    bytes.reserve(firsts.size() * vertexBytes);
    std::vector<size_t> starts;
    for (size_t channel = 0; channel < channels.size(); ++channel) {
        starts.push_back(bytes.size());
        for (const uint32_t vertex : firsts) {
            const std::span<const std::byte> kept = values.Of(channel, vertex);
            bytes.insert(bytes.end(), kept.begin(), kept.end());
        }
    }
    for (size_t channel = 0; channel < channels.size(); ++channel) {
        channels[channel].bytes = std::span(bytes).subspan(starts[channel], firsts.size() * values.Width(channel));
    }
    return bytes;
}

}  // namespace

void GlGeometry::SetFallbackValues() {
    glVertexAttrib3f(kNormal, 0, 1, 0);
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
}

void GlGeometry::Upload(const MeshData& mesh, Sharing sharing) {
    Bind();
    const std::vector<uint32_t> places = UploadVertices(mesh, sharing);
    UploadParts(mesh, places);
}

void GlGeometry::Upload(const Batches& batches) {
    Bind();
    Stream(GL_ARRAY_BUFFER, batches.Vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, batches.Indices());
    DescribeFlatValue(kPosition, 3, GL_FLOAT, offsetof(FlatVertex, position));
    DescribeFlatValue(kColor, 4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color));
    DescribeFlatValue(kUv, 2, GL_FLOAT, offsetof(FlatVertex, uv));
    DescribeFlatValue(kUv2, 2, GL_FLOAT, offsetof(FlatVertex, uv2));

    runs.clear();
    for (const Batches::Batch& batch : batches.All()) {
        runs.push_back({batch.firstIndex, batch.indexCount});
    }
}

size_t GlGeometry::Draw(size_t run, size_t indexCount, int copies) const {
    const size_t drawn = std::min(indexCount, runs[run].indexCount);
    glBindVertexArray(layout);
    const void* first = AtOffset(runs[run].firstIndex * sizeof(uint32_t));
    if (copies == 1) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(drawn), GL_UNSIGNED_INT, first);
    } else {
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(drawn), GL_UNSIGNED_INT, first, copies);
    }
    return drawn * copies;
}

void GlGeometry::Bind() const {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

// Normals and colours take a third and a quarter of the room of floats, and the device's copy is often the only one.
std::vector<uint32_t> GlGeometry::UploadVertices(const MeshData& mesh, Sharing sharing) {
    const std::optional<std::vector<uint32_t>> normals = PackedNormals(mesh.normals);
    const std::optional<std::vector<ColorBytes>> colors = PackedColors(mesh.colors);
    std::array channels{Channel(kPosition, mesh.positions),
                        normals ? Channel(kNormal, *normals, 4, GL_INT_2_10_10_10_REV) : Channel(kNormal, mesh.normals),
                        colors ? Channel(kColor, *colors, 4, GL_UNSIGNED_BYTE) : Channel(kColor, mesh.colors),
                        Channel(kUv, mesh.uv),
                        Channel(kUv2, mesh.uv2),
                        Channel(kTangent, mesh.tangents)};

    std::vector<uint32_t> places;
    std::vector<std::byte> shared;
    if (sharing == Sharing::SameVertices) {
        shared = ShareSameVertices(channels, mesh.positions.size(), places);
    }

    size_t size = 0;
    for (const Channel& channel : channels) {
        size += channel.bytes.size();
    }
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);

    size_t offset = 0;
    for (const Channel& channel : channels) {
        if (channel.bytes.empty()) {
            glDisableVertexAttribArray(channel.location);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, channel.bytes.size(), channel.bytes.data());
        glEnableVertexAttribArray(channel.location);
        glVertexAttribPointer(channel.location, channel.count, channel.type, channel.type != GL_FLOAT, 0,
                              AtOffset(offset));
        offset += channel.bytes.size();
    }
    return places;
}

void GlGeometry::UploadParts(const MeshData& mesh, const std::vector<uint32_t>& places) {
    std::vector<uint32_t> joined;
    runs.clear();
    for (const std::vector<uint32_t>& part : mesh.parts) {
        runs.push_back({joined.size(), part.size()});
        if (places.empty()) {
            joined.insert(joined.end(), part.begin(), part.end());
        } else {
            std::ranges::transform(part, std::back_inserter(joined), [&](uint32_t index) { return places[index]; });
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(joined).size_bytes(), joined.data(), GL_STATIC_DRAW);
}

}  // namespace vt
