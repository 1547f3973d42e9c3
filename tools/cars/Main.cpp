// Writes all that follows from content/cars/looks.yaml: each car's template, meshes and card, the set of those cards,
// and the livery map of each bare body.

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "tools/GeneratedFile.h"
#include "tools/cars/Portrait.h"

namespace vt {
namespace {

using Path = std::filesystem::path;

// The mesh file holds no geometry, only the look and the piece to build it from. Doubled braces
// are how fmt writes a single one.
void WriteMesh(const Path& content, std::string_view name, std::string_view piece) {
    WriteGeneratedFile(content / fmt::format("meshes/cars/{}/{}.yaml", name, piece),
                       fmt::format("CarMesh: {{look: {}, piece: {}}}\n", name, piece));
}

// The config is the name up to its first underscore, so variants share one: "falcon_red" uses
// cars/falcon, and a name without an underscore is used whole.
void WriteTemplate(const Path& content, const std::string& name, const CarLook& look) {
    // One hub stands for all four wheels by mirroring: a hub at (0.8, 0.3, 1.3) gives left -0.8,
    // right 0.8, axle 0.3, front 1.3 and back -1.3.
    const Vec3 hub = look.Hub();
    WriteGeneratedFile(
        content / fmt::format("templates/Car/{}.yaml", name),
        fmt::format("use: cars/model\n"
                    "with: {{config: cars/{}, body: cars/{name}/Body, shadow: cars/{name}/Shadow,\n"
                    "       wheel: cars/{name}/Wheel, material: {},\n"
                    "       left: {:.3f}, right: {:.3f}, axle: {:.3f}, front: {:.3f}, back: {:.3f},\n"
                    "       exhausts: [0, {:.3f}, {:.3f}]}}\n",
                    name.substr(0, name.find('_')), look.bare ? "car_livery" : "car_paint", -hub.x, hub.x, hub.y, hub.z,
                    -hub.z, look.clearance + 0.15f, -look.length / 2, fmt::arg("name", name)));
    // These pieces must match the body, shadow and wheel paths in the template above.
    WriteMesh(content, name, "Body");
    WriteMesh(content, name, "Shadow");
    WriteMesh(content, name, "Wheel");
}

void WritePictures(const Path& content, const std::string& name, const CarLook& look) {
    // Both pictures come from one portrait, so the livery map lines up with the card.
    const Portrait portrait(look);
    WriteGeneratedFile(content / fmt::format("sprites/cars/{}.png", name), AsText(portrait.Card().ToPng()));
    if (look.bare) {
        WriteGeneratedFile(content / fmt::format("streaming/LiveryMaps/{}.png", name),
                           AsText(portrait.LiveryMap().ToPng()));
    }
}

// The section decides what is made: traffic gets meshes only, cars get a template and pictures,
// and pictures get pictures only. Entries of other sections are read but write nothing.
void MakeCars(const Path& content, const Yaml& table) {
    std::string cards = "SpriteSet:\n  Fallback: cars/COMINGSOON\n  Set:\n";
    for (const Yaml& section : table.Map()) {
        for (const Yaml& entry : section.Map()) {
            const CarLook look = CarLook::Read(table, entry.key);
            if (section.key == "traffic") {
                WriteMesh(content, entry.key, "Whole");
                WriteMesh(content, entry.key, "Shadow");
            }
            if (section.key == "cars") {
                WriteTemplate(content, entry.key, look);
            }
            if (section.key == "cars" || section.key == "pictures") {
                WritePictures(content, entry.key, look);
                cards += fmt::format("    - cars/{}\n", entry.key);
            }
        }
    }
    // Written last, so an exception on the way leaves the card set untouched, though files of
    // earlier cars are already written.
    WriteGeneratedFile(content / "settings/Cards.yaml", cards);
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: make-cars CONTENT-FOLDER LOOKS.yaml\n");
        return EXIT_FAILURE;
    }

    // A failed write arrives here as an exception and becomes a message and a failing exit status.
    try {
        vt::MakeCars(argv[1], vt::Yaml::Load(argv[2]));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
