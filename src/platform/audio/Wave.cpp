/*
 * Writes and reads sound files with one fixed 44-byte header, followed directly by the samples.
 * Decode accepts just the header that Encode would write for the same number of samples.
 */
#include "platform/audio/Wave.h"

#include <algorithm>
#include <cstring>

#include "platform/core/codec/ByteWriter.h"

namespace vt {
namespace {

constexpr size_t kHeaderBytes = 44;
constexpr size_t kChunkHeadBytes = 8;
constexpr uint32_t kFormatBytes = 16;
constexpr uint16_t kUncompressed = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kSampleBits = 16;

ByteWriter HeaderFor(size_t sampleCount) {
    const size_t dataBytes = sampleCount * sizeof(int16_t);
    ByteWriter writer;
    writer.WriteText("RIFF");
    // The RIFF size leaves out its own 8-byte chunk head: 100 samples give 36 + 200 = 236, in a
    // file of 244 bytes.
    writer.Write<uint32_t>(kHeaderBytes - kChunkHeadBytes + dataBytes);

    writer.WriteText("WAVEfmt ");
    writer.Write<uint32_t>(kFormatBytes);
    writer.Write<uint16_t>(kUncompressed);
    writer.Write<uint16_t>(kChannels);
    writer.Write<uint32_t>(Wave::kSampleRate);
    writer.Write<uint32_t>(Wave::kSampleRate * sizeof(int16_t));
    writer.Write<uint16_t>(sizeof(int16_t));
    writer.Write<uint16_t>(kSampleBits);

    writer.WriteText("data");
    writer.Write<uint32_t>(dataBytes);
    return writer;
}

// A file shorter than the header counts as empty instead of wrapping around, and an odd last byte
// is dropped: 49 bytes hold 2 samples.
size_t SamplesIn(size_t fileBytes) {
    return (std::max(fileBytes, kHeaderBytes) - kHeaderBytes) / sizeof(int16_t);
}

}  // namespace

Bytes Wave::Encode(std::span<const int16_t> samples) {
    ByteWriter writer = HeaderFor(samples.size());
    writer.WriteBytes({reinterpret_cast<const uint8_t*>(samples.data()), samples.size_bytes()});
    return writer.Take();
}

std::vector<int16_t> Wave::Decode(ByteView file) {
    std::vector<int16_t> samples(SamplesIn(file.size()));
    // The empty check comes first, so the header is never taken from a file too short to have one.
    if (samples.empty() || !std::ranges::equal(file.first(kHeaderBytes), HeaderFor(samples.size()).Take())) {
        throw MalformedDataError("Not a mono 16-bit WAV file at the game's sample rate");
    }
    std::memcpy(samples.data(), &file[kHeaderBytes], samples.size() * sizeof(int16_t));
    return samples;
}

float Wave::SecondsIn(size_t fileBytes) {
    return static_cast<float>(SamplesIn(fileBytes)) / kSampleRate;
}

}  // namespace vt
