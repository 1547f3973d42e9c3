#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/core/codec/Bytes.h"

namespace vt {

class Game;

/// The started game that the fuzz targets feed: empty storage in a folder of its own, the engine on its virtual clock,
/// the simulated phone, no servers, and a new profile. It is built by the first input and lasts the process, so that
/// each input costs only the reading.
class FuzzWorld {
public:
    static FuzzWorld& Get();

    static Game& TheGame();
    /// Lets the routines that an input started take their steps.
    void RunFrames(int count = 1);
    const std::filesystem::path& Folder() const { return folder; }

private:
    FuzzWorld();

    std::filesystem::path folder;
};

/// Hostile bytes may make a reader throw, which is how it refuses them. Only a crash, a hang, a leak or undefined
/// behaviour is a fault.
void Refused(const std::function<void()>& read);

/// libFuzzer's view of an input.
inline ByteView InputOf(const uint8_t* data, size_t size) {
    return {data, size};
}

}  // namespace vt
