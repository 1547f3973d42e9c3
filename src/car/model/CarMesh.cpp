/*
 * Models a car, or one piece of it, when the mesh is loaded: the look is read, `Coachwork` turns
 * it into facets, and these are flattened into vertex arrays with a single list of triangles.
 */
#include "car/model/CarMesh.h"

#include "car/model/CarSurface.h"
#include "car/model/Coachwork.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/content/Content.h"

namespace vt {

VT_ENUM(CarMesh::Piece, Body, Shadow, Wheel, Whole);
VT_CLASS(CarMesh, Mesh, look, piece);

namespace {

void AddFacet(MeshData& mesh, const CarLook& look, const Facet& facet) {
    // The shader multiplies by the livery, so what the livery colours is white here.
    const Color color = look.bare && TakesLivery(facet.finish) ? kWhite : ColorOf(look, facet.finish);
    // Taken before the corners are added, so that the indices below point at this facet's own
    // vertices. Facets share none, which keeps their edges hard.
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (const Vec3& corner : facet.corners) {
        mesh.positions.push_back(corner);
        mesh.normals.push_back(facet.normal);
        // Alpha carries no transparency here: 0 marks a finish that glows.
        mesh.colors.push_back((color * ShadeAt(look, facet.finish, corner)).WithAlpha(Glows(facet.finish) ? 0 : 1));
        mesh.uv.push_back(LiveryUvAt(look, facet, corner));
    }
    // A fan from the first corner: four corners give the triangles 0 1 2 and 0 2 3. It suits
    // convex facets.
    for (uint32_t corner = 2; corner < facet.corners.size(); ++corner) {
        mesh.parts[0].insert(mesh.parts[0].end(), {first, first + corner - 1, first + corner});
    }
}

}  // namespace

void CarMesh::OnLoaded() {
    const CarLook design = CarLook::Read(Content::ReadYaml("cars/looks"), look);
    const Facets model = piece == Piece::Body     ? Coachwork::Body(design)
                         : piece == Piece::Shadow ? Coachwork::Shadow(design)
                         : piece == Piece::Wheel  ? Coachwork::Wheel(design)
                                                  : Coachwork::WholeWithPlainWheels(design);

    MeshData& mesh = Edit();
    // `AddFacet` appends to the first part, so one empty part has to exist before the loop.
    mesh = {.parts = {{}}};
    for (const Facet& facet : model.All()) {
        AddFacet(mesh, design, facet);
    }
}

}  // namespace vt
