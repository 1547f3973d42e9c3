// Makes a WAV file of every score in content/synth/. Each file there has `patches` and the `scores` that use them.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/audio/Wave.h"
#include "platform/scene/content/FieldReader.h"
#include "tools/sounds/SynthScore.h"

namespace vt {
namespace {

using Path = std::filesystem::path;

// The dereference at the end relies on Fail throwing, since a missing key leaves the pointer null.
const Yaml& Section(const Yaml& document, std::string_view key) {
    const Yaml* section = document.Find(key);
    if (section == nullptr) {
        document.Fail(fmt::format("\"{}\" is missing", key));
    }
    return *section;
}

// Render's std::invalid_argument is turned into a failure of the score's own YAML node; any other
// exception goes on to main.
Bytes Synthesize(const Yaml& source, const SynthPatches& patches) {
    SynthScore score;
    FieldReader().Read(source, score);
    try {
        return Wave::Encode(score.Render(patches));
    } catch (const std::invalid_argument& error) {
        source.Fail(error.what());
    }
}

void MakeSounds(const Yaml& document, const Path& folder) {
    SynthPatches patches;
    FieldReader().Read(Section(document, "patches"), patches);

    // The patches are read before any score is rendered, and anew for each document, so a score
    // can use only the patches of its own file.
    for (const Yaml& score : Section(document, "scores").Map()) {
        // A key may hold folders: "ui/click" becomes ui/click.wav under the output folder, which
        // is why the parent path is created first.
        const Path path = folder / (score.key + ".wav");
        std::filesystem::create_directories(path.parent_path());
        // The flush pushes buffered bytes out while the stream's state can still be tested; a
        // failure in the destructor would go unnoticed.
        if (!(std::ofstream(path, std::ios::binary) << AsText(Synthesize(score, patches))).flush()) {
            throw std::runtime_error(fmt::format("Cannot write {}", path.string()));
        }
    }
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "Usage: make-sounds FOLDER SCORES.yaml...\n");
        return EXIT_FAILURE;
    }

    try {
        // The first failure ends the run, and the sounds written before it stay on disk.
        for (const char* file : std::span(argv + 2, argv + argc)) {
            vt::MakeSounds(vt::Yaml::Load(file), argv[1]);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
