#pragma once
// Procedural primitive meshes with unit-length normals and UVs. Sizes fit a unit cube centred
// on the origin, except the capsule (2 high) and the plane (flat, facing +y).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/MeshData.h"
#include "engine/render/RenderMesh.h"

namespace rb {

/** A UV sphere of the given radius; u runs around the y axis, v from the bottom pole to the top. */
MeshData MakeSphere(float radius = 0.5f, int segments = 36, int rings = 18);
/** A box with one quad per face (UVs 0..1 on each face). */
MeshData MakeBox(const Vec3& size = Vec3(1));
/** A box whose edges and corners are rounded with the given radius (the look of the courses). */
MeshData MakeRoundedBox(const Vec3& size = Vec3(1), float radius = 0.12f, int bevelSegments = 4);
/**
 * The rounded box's cheapest likeness: its edges cut flat at 45 degrees, one quad a face, one a
 * cut edge and a triangle a corner (44 in all), shaded smooth across the cuts.
 */
MeshData MakeChamferedBox(const Vec3& size = Vec3(1), float cut = 0.12f);
/** A y-axis cylinder with flat caps. */
MeshData MakeCylinder(float radius = 0.5f, float height = 1.0f, int segments = 32);
/** A y-axis capsule: two hemispheres joined by a cylinder; height is the full length. */
MeshData MakeCapsule(float radius = 0.5f, float height = 2.0f, int segments = 28, int rings = 14);
/** A flat square in the xz plane facing +y. */
MeshData MakePlane(const Vec2& size = Vec2(1), int subdivisions = 1);
/** A ring around the y axis; majorRadius to the tube's centre, minorRadius of the tube. */
MeshData MakeTorus(float majorRadius = 0.35f, float minorRadius = 0.15f, int majorSegments = 40,
                   int minorSegments = 16);

/** The shared mesh of a primitive by name ("sphere", "box", ...), or empty when unknown. */
std::shared_ptr<const RenderMesh> FindPrimitive(std::string_view name);
/** The primitive names, comma separated, for messages. */
std::string PrimitiveNameList();

}  // namespace rb
