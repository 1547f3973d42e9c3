/*
 * Runs a command through the system's shell in a temporary folder, passing input and output
 * through files there. The output is read before the folder goes away on return.
 */
#include "tests/support/Program.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <sys/wait.h>

#include "platform/scene/content/Content.h"
#include "tests/support/TempFolder.h"

namespace vt {

ProgramResult RunProgram(std::string_view command, std::string_view input) {
    const TempFolder folder;
    folder.Write("input", input);

    // The parentheses apply the redirections to the whole command: in "a; b", both programs write
    // to the same output file.
    const std::string line = fmt::format(
        "cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR && export "
        "XDG_DATA_HOME=\"$PWD\" PATH='{}':\"$PATH\" && ({}) <input >output 2>&1",
        folder.Path().string(), Content::GeneratedFolder().parent_path().string(), command);
    const int status = std::system(line.c_str());

    std::ifstream output(folder.Path() / "output");
    return {WEXITSTATUS(status), {std::istreambuf_iterator<char>(output), {}}};
}

}  // namespace vt
