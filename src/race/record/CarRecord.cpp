/*
 * Packs a run into bytes and unpacks it. The header gives the length, the scale, two counts and
 * the first centre; then come the centre's steps, the nose's steps and the events, and the reading
 * constructor must take them in the order Encode writes them. All steps share one scale, so a
 * single long move makes the others coarser. The constructor checks the counts, while IsPlayable
 * judges the numbers.
 */
#include "race/record/CarRecord.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/codec/ByteReader.h"
#include "platform/core/codec/ByteWriter.h"

namespace vt {
namespace {

constexpr int kZeroStep = 128;
constexpr float kLongestStep = 127;
constexpr size_t kBytesPerStep = 3;
constexpr size_t kBytesPerEvent = 3;
// Two floats and two 32-bit counts come first: 4 * 4 = 16 bytes.
constexpr size_t kFirstPositionOffset = 16;

constexpr float kFullTurnDegrees = 360;
constexpr float kHeadingsPerTurn = 256;

/// The largest move along any axis, from `from` through each of `samples`.
float LargestStep(Vec3 from, std::span<const Vec3> samples) {
    float largest = 0;
    for (const Vec3& sample : samples) {
        const Vec3 step = glm::abs(sample - std::exchange(from, sample));
        largest = std::max({largest, step.x, step.y, step.z});
    }
    return largest;
}

// Each step is taken from the true sample before it, so a reader's error adds up. Stored runs are made that way.
void WriteSteps(ByteWriter& writer, Vec3 from, std::span<const Vec3> samples, float scale) {
    for (const Vec3& sample : samples) {
        for (int axis = 0; axis < Vec3::length(); ++axis) {
            writer.Write<uint8_t>(CarRecord::EncodeDFloat(sample[axis], from[axis], scale));
        }
        from = sample;
    }
}

void ReadSteps(ByteReader& reader, Vec3 from, std::span<Vec3> samples, float scale) {
    for (Vec3& sample : samples) {
        for (int axis = 0; axis < Vec3::length(); ++axis) {
            from[axis] += CarRecord::DecodeDFloat(reader.Read<uint8_t>(), scale);
        }
        sample = from;
    }
}

Vec3 ReadPosition(ByteReader& reader) {
    // A braced list is evaluated left to right, so x, y and z are read in the stored order.
    return {reader.Read<float>(), reader.Read<float>(), reader.Read<float>()};
}

bool IsFinite(Vec3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

/// To the nearest, ties to even, wrapped into a byte. What is no number gives `offset`.
uint8_t RoundToByte(float value, int offset) {
    return static_cast<uint8_t>((std::isfinite(value) ? std::llrint(value) : 0) + offset);
}

}  // namespace

CarRecord::CarRecord(std::vector<Vec3> pos, std::vector<Vec3> nosePos, std::vector<RecordEvent> events, float length)
    : pos(std::move(pos)), nosePos(std::move(nosePos)), events(std::move(events)), length(length) {}

CarRecord::CarRecord(ByteView data) {
    ByteReader reader(data);
    length = reader.Read<float>();
    const auto scale = reader.Read<float>();
    // Held in 64 bits so that the sum below can't overflow when both counts are near the 32-bit
    // limit.
    const int64_t centres = reader.Read<int32_t>();
    const int64_t noses = reader.Read<int32_t>();
    const Vec3 start = ReadPosition(reader);

    if (centres < 1 || noses < 1) {
        throw MalformedDataError("A run has no samples");
    }
    // The first centre is stored whole and needs no step, while the first nose sample is a step
    // from that centre. Ten centres and ten noses make 19 steps, or 57 bytes.
    reader.CheckCount(centres - 1 + noses, kBytesPerStep);
    pos.resize(centres, start);
    nosePos.resize(noses);
    ReadSteps(reader, start, std::span(pos).subspan(1), scale);
    ReadSteps(reader, start, nosePos, scale);

    // The oldest runs end here.
    if (!reader.AtEnd()) {
        events.resize(reader.CheckCount(reader.Read<uint16_t>(), kBytesPerEvent));
        for (RecordEvent& event : events) {
            event = {reader.Read<uint16_t>(), reader.Read<int8_t>()};
        }
    }
}

Bytes CarRecord::Encode() const {
    if (pos.empty() || nosePos.empty()) {
        throw std::logic_error("A run needs a sample of the centre and one of the nose");
    }

    const Vec3 start = pos.front();
    // The nose's first step is its distance from the first centre, so it counts towards the scale
    // too.
    const float scale = std::max(LargestStep(start, pos), LargestStep(start, nosePos));

    ByteWriter writer;
    writer.Write<float>(length);
    writer.Write<float>(scale);
    writer.Write<int32_t>(static_cast<int32_t>(pos.size()));
    writer.Write<int32_t>(static_cast<int32_t>(nosePos.size()));
    writer.Write<float>(start.x);
    writer.Write<float>(start.y);
    writer.Write<float>(start.z);
    WriteSteps(writer, start, std::span(pos).subspan(1), scale);
    WriteSteps(writer, start, nosePos, scale);

    writer.Write<uint16_t>(static_cast<uint16_t>(events.size()));
    for (const RecordEvent& event : events) {
        writer.Write<uint16_t>(event.Time);
        writer.Write<int8_t>(event.Event);
    }
    return writer.Take();
}

Vec3 CarRecord::ReadFistPositionFrom(ByteView data) {
    ByteReader reader(data);
    reader.Skip(kFirstPositionOffset);
    return ReadPosition(reader);
}

bool CarRecord::IsPlayable() const {
    // A NaN length already fails the test against 0; isfinite is there for infinity.
    return pos.size() >= 2 && nosePos.size() >= 2 && length > 0 && std::isfinite(length) &&
           std::ranges::all_of(pos, IsFinite) && std::ranges::all_of(nosePos, IsFinite);
}

uint8_t CarRecord::EncodeDFloat(float realV, float prevV, float maxDiff) {
    // A step of 1 with a maxDiff of 4 gives 127 / 4 = 31.75, stored as 128 + 32 = 160, and reads
    // back as 32 / 127 * 4, about 1.008. A run that never moves has a maxDiff of 0, which must not
    // reach the division.
    return maxDiff == 0 ? kZeroStep : RoundToByte((realV - prevV) * kLongestStep / maxDiff, kZeroStep);
}

float CarRecord::DecodeDFloat(uint8_t v, float maxDiff) {
    return static_cast<float>(v - kZeroStep) / kLongestStep * maxDiff;
}

Bytes CarRecord::EncodeControls(std::span<const float> headings) {
    Bytes controls;
    for (const float heading : headings) {
        // fmod keeps the sign, hence the added turn: -90 becomes 270 and is stored as 270 * 256 /
        // 360 = 192, which reads back as 270. Just under a full turn, 359.9 rounds to 256 and
        // wraps to 0, the same heading but for the rounding.
        const float turned = std::fmod(heading, kFullTurnDegrees);
        const float degrees = turned < 0 ? turned + kFullTurnDegrees : turned;
        controls.push_back(RoundToByte(degrees * kHeadingsPerTurn / kFullTurnDegrees, 0));
    }
    return controls;
}

std::vector<float> CarRecord::DecodeControls(ByteView controls) {
    std::vector<float> headings;
    for (const uint8_t control : controls) {
        headings.push_back(static_cast<float>(control) * kFullTurnDegrees / kHeadingsPerTurn);
    }
    return headings;
}

}  // namespace vt
