#include "platform/render/gl/GlGeometry.h"

#include <array>
#include <cstddef>
#include <span>

namespace vt {
namespace {

/// As content/shaders/common/view.glsl declares them.
enum Location : GLuint { kPosition, kNormal, kColor, kUv, kUv2, kTangent };

/// One of a mesh's lists, whose values are all made of floats.
struct Channel {
    template <class Value>
    Channel(Location location, const std::vector<Value>& values)
        : location(location), floats(sizeof(Value) / sizeof(float)), bytes(std::as_bytes(std::span(values))) {}

    Location location;
    GLint floats;
    std::span<const std::byte> bytes;
};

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

}  // namespace

void GlGeometry::SetFallbackValues() {
    glVertexAttrib3f(kNormal, 0, 1, 0);
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
}

void GlGeometry::Upload(const MeshData& mesh) {
    Bind();
    UploadVertices(mesh);
    UploadParts(mesh);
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

void GlGeometry::Draw(size_t run) const {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, runs[run].indexCount, GL_UNSIGNED_INT,
                   AtOffset(runs[run].firstIndex * sizeof(uint32_t)));
}

void GlGeometry::Bind() const {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void GlGeometry::UploadVertices(const MeshData& mesh) {
    const std::array channels{Channel(kPosition, mesh.positions),
                              Channel(kNormal, mesh.normals),
                              Channel(kColor, mesh.colors),
                              Channel(kUv, mesh.uv),
                              Channel(kUv2, mesh.uv2),
                              Channel(kTangent, mesh.tangents)};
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
        glVertexAttribPointer(channel.location, channel.floats, GL_FLOAT, GL_FALSE, 0, AtOffset(offset));
        offset += channel.bytes.size();
    }
}

void GlGeometry::UploadParts(const MeshData& mesh) {
    std::vector<uint32_t> joined;
    runs.clear();
    for (const std::vector<uint32_t>& part : mesh.parts) {
        runs.push_back({joined.size(), part.size()});
        joined.insert(joined.end(), part.begin(), part.end());
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(joined).size_bytes(), joined.data(), GL_STATIC_DRAW);
}

}  // namespace vt
