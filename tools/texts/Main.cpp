// Makes the "Localization" asset from the files of content/texts/, each named for its language.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/localization/LocalizationKeys.h"
#include "platform/core/text/Strings.h"
#include "platform/core/yaml/Yaml.h"
#include "tools/GeneratedFile.h"
#include "tools/texts/TextTable.h"

// Two steps, so that a list is expanded before it is quoted.
#define VT_QUOTE(...) #__VA_ARGS__
#define VT_QUOTE_LIST(list) VT_QUOTE(list)

namespace vt {
namespace {

using Path = std::filesystem::path;

// The source is looked up by file name and read first, wherever it stands among the files, because
// the table compares the other languages with it.
TextTable ReadTable(const std::vector<Path>& files) {
    // Quoting turns any white space between the names into one space, so a list broken over lines
    // still parts at ", ". A comma with no space after it would leave two names as one.
    const TextTable::Names languages = Split(VT_QUOTE_LIST(VT_TEXT_LANGUAGES), ", ");
    const auto source = std::ranges::find(files, Path(languages.front()), &Path::stem);
    if (source == files.end()) {
        throw std::runtime_error(fmt::format("There is no text file for {}", languages.front()));
    }

    TextTable table(Split(VT_QUOTE_LIST(VT_TEXT_KEYS), ", "), languages, Yaml::Load(*source));
    for (const Path& file : files) {
        if (file != *source) {
            table.Translate(file.stem(), Yaml::Load(file));
        }
    }
    table.RequireTranslations();
    return table;
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "Usage: make-texts ASSET LANGUAGE.yaml...\n");
        return EXIT_FAILURE;
    }

    try {
        // The table is read and checked in full before the call, so a mistake in a text means that
        // nothing is written.
        vt::WriteGeneratedFile(argv[1], vt::ReadTable({argv + 2, argv + argc}).ToJson());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
