/*
 * Builds low-poly animated creature models from two JSON tables and writes them as mesh files,
 * animation controllers and prefabs. WriteFishContent first gathers the animation names a family
 * needs, then builds one model per family from its row in the look table, and last writes a prefab
 * for each usable fish row from that shared model. Geometry, pivots and body movement stay in
 * model units until output, where DisplayLength scales them. Part names tie meshes, prefab nodes
 * and animation curves together, so a rename has to reach all three. Most failures are counted and
 * the run goes on.
 */
#include "tools/meshgen/FishModels.h"

#include <cmath>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/MeshFile.h"
#include "tools/meshgen/FishModels_local.h"
#include "tools/meshgen/MeshBuilder.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace lumar::meshgen::fish
{

// Picks triangles by their centroid but colours vertices. A vertex shared with a neighbouring
// triangle changes that one too, so a sharp colour border needs triangles with vertices of their
// own.
void Paint(render::Mesh& mesh, const std::function<bool(glm::vec3)>& test, glm::vec4 color)
{
    // Comparing i + 2 with the size leaves out an incomplete last triangle and also works for an
    // empty mesh, where size() - 2 would wrap around.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    {
        const glm::vec3 c =
            (mesh.vertices[mesh.indices[i]].position + mesh.vertices[mesh.indices[i + 1]].position +
             mesh.vertices[mesh.indices[i + 2]].position) /
            3.0f;
        if (test(c))
            for (std::size_t k = 0; k < 3; ++k)
                mesh.vertices[mesh.indices[i + k]].color = color;
    }
}

// Adds the same corners twice with opposite normals, for thin sheets that are seen from both
// sides. Corners on one line give a zero normal and thus no direction.
void TwoSided(MeshBuilder& mb, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color)
{
    const glm::vec3 n = glm::cross(b - a, c - a);
    mb.Tri(a, b, c, color, n);
    mb.Tri(a, b, c, color, -n);
}

// Mirrors one position across x = 0, so at.x is the distance of an eye from the middle plane.
void Eyes(MeshBuilder& mb, glm::vec3 at, float radius, glm::vec4 iris)
{
    for (float side : {1.0f, -1.0f})
    {
        const glm::vec3 p(at.x * side, at.y, at.z);
        // Tilts the eye forward, towards +z, by about 19 degrees from straight sideways (0.35
        // against 1).
        const glm::vec3 n = glm::normalize(glm::vec3(side, 0.0f, 0.35f));
        mb.Disc(p, n, radius, radius, 6, C(0.97f, 0.96f, 0.92f), {0, 0, 1});
        // The iris is lifted slightly along the normal. In the same plane as the white disc the
        // two would flicker against each other.
        mb.Disc(p + n * 0.004f, n, radius * 0.6f, radius * 0.6f, 5, iris, {0, 0, 1});
    }
}

// The generator is the caller's own, taken by reference, so whatever is drawn from it here shifts
// the random values of shapes built later. Reordering such calls can change a model's look.
render::Mesh BlobMesh(glm::vec3 center, glm::vec3 radii, int rings, int segments, glm::vec4 color, Rng& rng,
                      float jitter)
{
    MeshBuilder mb;
    mb.Blob(center, radii, rings, segments, color, jitter, rng, 0.05f);
    return mb.Take();
}

// The identity matrix means that both meshes must already be in the same space.
void Add(render::Mesh& to, const render::Mesh& more)
{
    to.Append(more, glm::mat4(1.0f));
}

// The mesh string becomes part of the file name. Parts of one model that give the same string
// share one file, written from the first of them, so their geometry must be the same.
Part MakePart(std::string name, std::string mesh, glm::vec3 pivot, render::Mesh geometry)
{
    Part p;
    p.name = std::move(name);
    p.mesh = std::move(mesh);
    p.pivot = pivot;
    p.geometry = std::move(geometry);
    return p;
}

// The leg hangs from its origin down to y = -length, so a rotation of the part swings it about the
// hip. Its top reaches 0.02 above the origin, which lets it overlap the body it joins.
render::Mesh Leg(float length, float radius, glm::vec4 color, glm::vec4 foot, bool webbed)
{
    MeshBuilder mb;
    mb.Prism({0, 0.02f, 0}, {0, -length + radius, 0}, radius, radius * 0.8f, 4, color);
    if (webbed)
    {
        // The web is a flat sheet just above the sole, widening from 1.6 radii at the heel to 2
        // radii at the toes. It is added once facing up and once facing down.
        const float y = -length + 0.005f;
        mb.Quad({-radius * 1.6f, y, 0.01f}, {radius * 1.6f, y, 0.01f}, {radius * 2.0f, y, radius * 4.0f},
                {-radius * 2.0f, y, radius * 4.0f}, foot, {0, 1, 0});
        mb.Quad({-radius * 1.6f, y, 0.01f}, {radius * 1.6f, y, 0.01f}, {radius * 2.0f, y, radius * 4.0f},
                {-radius * 2.0f, y, radius * 4.0f}, foot, {0, -1, 0});
    }
    else
        mb.Prism({0, -length + radius * 1.2f, 0}, {0, -length, radius * 0.3f}, radius * 1.05f, radius * 0.95f,
                 4, foot);
    return mb.Take();
}

// Returns steps + 1 times with both ends included: Even(2, 4) gives 0, 0.5, 1, 1.5, 2. steps must
// be at least 1, as zero would divide zero by zero.
std::vector<float> Even(float length, int steps)
{
    std::vector<float> t;
    for (int i = 0; i <= steps; ++i)
        t.push_back(length * static_cast<float>(i) / static_cast<float>(steps));
    return t;
}

// Samples f over one full turn of the phase, in radians, and marks the clip as looping.
ClipDef Cycle(const std::string& name, float length, int steps, const std::function<Pose(float)>& f)
{
    ClipDef c{name, length, true, {}};
    const std::vector<float> t = Even(length, steps);
    // The remainder sends the last key back to phase 0, so it equals the first key exactly and the
    // loop closes without a jump. With 8 steps the phases are 0, pi/4 and so on to 7pi/4, then 0
    // again.
    for (int i = 0; i <= steps; ++i)
        c.K(t[i], f(2.0f * kPi * static_cast<float>(i % steps) / static_cast<float>(steps)));
    return c;
}

// splash is the time at which the body falls back to its starting height, and length the end of
// the clip. The keys run in order only if 0 < splash < length. Both ends use the empty pose, so
// the leap starts and finishes at rest.
ClipDef Leap(float height, float length, float splash, float roll)
{
    ClipDef c{"breaching_064", length, false, {}};
    c.K(0.0f, Pose{});
    c.K(splash * 0.45f, Pose{}.M({0, -0.3f * height, 0}).R("body", {15, 0, 0}));
    // The offsets before the splash shrink or grow with it. For a splash at 9.45 the keys from
    // here on fall at 7.25, 8.35, 9.0 and 9.45; for half that time they fall at half those values.
    c.K(splash - 2.2f * splash / 9.45f, Pose{}.M({0, -0.1f * height, 0}).R("body", {-45, 0, 0}));
    c.K(splash - 1.1f * splash / 9.45f, Pose{}.M({0, height, 0.2f}).R("body", {-65, 0, roll * 0.4f}));
    c.K(splash - 0.45f * splash / 9.45f, Pose{}.M({0, height * 0.75f, 0.45f}).R("body", {-20, 0, roll}));
    c.K(splash, Pose{}.M({0, 0, 0.6f}).R("body", {25, 0, roll}));
    // The body sinks below its start after the splash and then settles. This key lies 40 percent
    // into the remaining time: with splash 9.45 and length 12 it comes at 10.47.
    c.K(splash + (length - splash) * 0.4f,
        Pose{}.M({0, -0.25f * height, 0.5f}).R("body", {10, 0, roll * 0.3f}));
    c.K(length, Pose{});
    return c;
}

float Sin(float a)
{
    return std::sin(a);
}

} // namespace lumar::meshgen::fish

namespace lumar::meshgen
{
using namespace fish;

namespace
{

// Colours chosen to read against blue water and white snow: no pure whites, warm or saturated tones.
const Look kLooks[] = {
    {"Penguin", Arch::StandingBird, 1.0f, C(0.16f, 0.19f, 0.30f), C(0.98f, 0.93f, 0.80f),
     C(1.0f, 0.62f, 0.18f), C(0.08f, 0.08f, 0.12f), kUpright},
    {"Anatidae", Arch::StandingBird, 0.85f, C(0.66f, 0.48f, 0.30f), C(0.90f, 0.78f, 0.55f),
     C(1.0f, 0.72f, 0.15f), C(0.20f, 0.50f, 0.35f)},
    {"Phasianidae", Arch::FlyingBird, 0.8f, C(0.62f, 0.46f, 0.30f), C(0.86f, 0.76f, 0.60f),
     C(0.90f, 0.25f, 0.20f), C(0.30f, 0.22f, 0.15f), 0, 1.25f, 0.8f},
    {"Laridae", Arch::FlyingBird, 0.9f, C(0.86f, 0.87f, 0.88f), C(0.94f, 0.92f, 0.86f), C(1.0f, 0.80f, 0.20f),
     C(0.40f, 0.46f, 0.55f), kLongWings},
    {"Alcidae", Arch::FlyingBird, 0.7f, C(0.14f, 0.14f, 0.18f), C(0.95f, 0.90f, 0.82f), C(1.0f, 0.42f, 0.15f),
     C(0.10f, 0.10f, 0.12f), kBigBeak, 1.2f},
    {"Cormorant", Arch::FlyingBird, 1.0f, C(0.16f, 0.22f, 0.24f), C(0.30f, 0.34f, 0.30f),
     C(1.0f, 0.78f, 0.25f), C(0.08f, 0.10f, 0.10f), kLongWings, 0.95f, 1.1f},
    {"Procellariidae", Arch::FlyingBird, 0.85f, C(0.52f, 0.50f, 0.50f), C(0.82f, 0.80f, 0.76f),
     C(0.35f, 0.35f, 0.38f), C(0.25f, 0.24f, 0.26f), kLongWings},
    {"True_Owl", Arch::FlyingBird, 0.85f, C(0.60f, 0.45f, 0.30f), C(0.88f, 0.78f, 0.60f),
     C(1.0f, 0.80f, 0.10f), C(0.35f, 0.25f, 0.16f), kEarTufts | kHookBeak | kFaceDisc, 1.35f, 0.8f},
    {"Stercorariidae", Arch::FlyingBird, 0.95f, C(0.44f, 0.34f, 0.25f), C(0.66f, 0.55f, 0.42f),
     C(0.22f, 0.20f, 0.20f), C(0.25f, 0.18f, 0.13f), kLongWings | kHookBeak},
    {"Diomedeidae", Arch::FlyingBird, 1.2f, C(0.92f, 0.89f, 0.80f), C(0.96f, 0.93f, 0.84f),
     C(1.0f, 0.65f, 0.60f), C(0.28f, 0.28f, 0.33f), kLongWings},
    {"Accipitridae", Arch::FlyingBird, 1.1f, C(0.38f, 0.26f, 0.17f), C(0.50f, 0.36f, 0.24f),
     C(1.0f, 0.78f, 0.15f), C(0.25f, 0.17f, 0.12f), kLongWings | kHookBeak | kPaleHead, 1.1f},
    {"Cricetidae", Arch::SmallMammal, 0.75f, C(0.56f, 0.44f, 0.36f), C(0.80f, 0.72f, 0.62f),
     C(0.95f, 0.60f, 0.60f), C(0.15f, 0.12f, 0.10f), kRoundEars, 1.1f, 0.8f},
    {"Rabbit", Arch::SmallMammal, 0.9f, C(0.80f, 0.74f, 0.66f), C(0.93f, 0.88f, 0.80f),
     C(0.95f, 0.62f, 0.62f), C(0.30f, 0.24f, 0.22f), kLongEars | kPuffTail, 1.1f, 1.2f},
    {"Mustelid", Arch::SmallMammal, 1.25f, C(0.46f, 0.32f, 0.22f), C(0.70f, 0.56f, 0.42f),
     C(0.25f, 0.18f, 0.14f), C(0.12f, 0.09f, 0.08f), kRoundEars | kLongTail, 0.85f, 0.9f},
    {"Deer", Arch::LargeQuadruped, 1.9f, C(0.62f, 0.43f, 0.28f), C(0.88f, 0.80f, 0.66f),
     C(0.86f, 0.78f, 0.60f), C(0.20f, 0.14f, 0.10f), kAntlers | kPointedEars, 0.9f, 1.6f},
    {"Dog", Arch::LargeQuadruped, 1.4f, C(0.48f, 0.52f, 0.58f), C(0.90f, 0.84f, 0.72f),
     C(0.95f, 0.55f, 0.50f), C(0.15f, 0.15f, 0.17f), kPointedEars | kBushyTail, 1.0f, 1.1f},
    {"Bear", Arch::LargeQuadruped, 2.2f, C(0.93f, 0.88f, 0.74f), C(0.88f, 0.82f, 0.68f),
     C(0.20f, 0.18f, 0.18f), C(0.12f, 0.11f, 0.11f), kRoundEars, 1.35f, 0.85f},
    {"Cow", Arch::LargeQuadruped, 2.1f, C(0.36f, 0.26f, 0.19f), C(0.50f, 0.40f, 0.30f),
     C(0.86f, 0.80f, 0.68f), C(0.18f, 0.13f, 0.10f), kHorns, 1.4f, 0.8f},
    {"Seal", Arch::SealLike, 1.6f, C(0.55f, 0.58f, 0.62f), C(0.78f, 0.76f, 0.70f), C(0.40f, 0.42f, 0.46f),
     C(0.10f, 0.10f, 0.12f), kSpots},
    {"Odobenidae", Arch::SealLike, 2.4f, C(0.68f, 0.50f, 0.42f), C(0.78f, 0.60f, 0.50f),
     C(0.96f, 0.92f, 0.80f), C(0.25f, 0.16f, 0.13f), kTusks, 1.3f},
    {"Lanternfish", Arch::Fish, 0.6f, C(0.20f, 0.30f, 0.58f), C(0.55f, 0.65f, 0.80f), C(1.0f, 0.92f, 0.35f),
     C(0.08f, 0.10f, 0.20f), kSpots},
    {"Channichthyidae", Arch::Fish, 0.8f, C(0.62f, 0.80f, 0.74f), C(0.86f, 0.90f, 0.82f),
     C(1.0f, 0.55f, 0.60f), C(0.30f, 0.45f, 0.42f), 0, 0.8f},
    {"Gadidae", Arch::Fish, 1.2f, C(0.56f, 0.55f, 0.34f), C(0.90f, 0.86f, 0.70f), C(0.45f, 0.42f, 0.26f),
     C(0.20f, 0.18f, 0.12f), kSpots, 1.05f},
    {"Salmonidae", Arch::Fish, 1.2f, C(0.42f, 0.52f, 0.48f), C(0.92f, 0.62f, 0.58f), C(0.85f, 0.40f, 0.42f),
     C(0.15f, 0.20f, 0.20f), kSpots},
    {"Scombridae", Arch::Fish, 0.9f, C(0.18f, 0.50f, 0.55f), C(0.82f, 0.86f, 0.84f), C(0.08f, 0.20f, 0.28f),
     C(0.05f, 0.15f, 0.20f), kStripes, 0.9f},
    {"Nototheniidae", Arch::Fish, 1.5f, C(0.36f, 0.34f, 0.34f), C(0.60f, 0.56f, 0.52f),
     C(0.50f, 0.38f, 0.30f), C(0.15f, 0.14f, 0.14f), 0, 1.1f},
    {"Anarhichadidae", Arch::Fish, 1.6f, C(0.46f, 0.52f, 0.58f), C(0.70f, 0.72f, 0.70f),
     C(0.28f, 0.32f, 0.38f), C(0.15f, 0.17f, 0.20f), kStripes, 1.15f},
    {"Squalidae", Arch::Shark, 1.4f, C(0.50f, 0.47f, 0.44f), C(0.86f, 0.82f, 0.74f), C(0.94f, 0.92f, 0.84f),
     C(0.12f, 0.12f, 0.12f), kSpots},
    {"Requiem_Shark", Arch::Shark, 2.2f, C(0.48f, 0.55f, 0.62f), C(0.90f, 0.88f, 0.80f),
     C(0.30f, 0.34f, 0.40f), C(0.10f, 0.10f, 0.12f), kBigDorsal},
    {"Lamnidae", Arch::Shark, 2.4f, C(0.24f, 0.34f, 0.62f), C(0.90f, 0.88f, 0.82f), C(0.18f, 0.24f, 0.45f),
     C(0.06f, 0.06f, 0.10f), kBigDorsal, 1.05f},
    {"Somniosidae", Arch::Shark, 2.6f, C(0.30f, 0.30f, 0.33f), C(0.44f, 0.43f, 0.44f), C(0.22f, 0.22f, 0.25f),
     C(0.55f, 0.85f, 0.85f), 0, 1.2f},
    {"Ulmaridae", Arch::Jellyfish, 0.9f, C(0.95f, 0.58f, 0.84f), C(1.0f, 0.82f, 0.92f),
     C(0.98f, 0.45f, 0.60f), C(0.70f, 0.40f, 0.80f)},
    {"Architeuthidae", Arch::Squid, 2.4f, C(0.85f, 0.34f, 0.28f), C(0.95f, 0.60f, 0.48f),
     C(0.70f, 0.22f, 0.20f), C(0.10f, 0.08f, 0.10f)},
    {"Porpoise", Arch::Cetacean, 1.6f, C(0.34f, 0.40f, 0.46f), C(0.80f, 0.80f, 0.78f), C(0.25f, 0.30f, 0.36f),
     C(0.08f, 0.08f, 0.10f), 0, 1.05f},
    {"Oceanic_Dolphin", Arch::Cetacean, 2.0f, C(0.44f, 0.55f, 0.70f), C(0.88f, 0.88f, 0.86f),
     C(0.30f, 0.40f, 0.55f), C(0.08f, 0.08f, 0.10f), kBeak | kBigDorsal},
    {"Monodontidae", Arch::Cetacean, 2.6f, C(0.70f, 0.76f, 0.80f), C(0.86f, 0.88f, 0.86f),
     C(0.95f, 0.90f, 0.74f), C(0.25f, 0.28f, 0.32f), kTusk | kNoDorsal | kSpots, 1.1f},
    {"Beaked_Whale", Arch::Cetacean, 3.0f, C(0.50f, 0.45f, 0.42f), C(0.70f, 0.64f, 0.58f),
     C(0.40f, 0.35f, 0.32f), C(0.10f, 0.08f, 0.08f), kBeak},
    {"Balaenidae", Arch::Cetacean, 3.6f, C(0.20f, 0.22f, 0.27f), C(0.80f, 0.78f, 0.72f),
     C(0.16f, 0.18f, 0.22f), C(0.06f, 0.06f, 0.08f), kNoDorsal, 1.45f},
    {"Rorqual", Arch::Cetacean, 3.8f, C(0.27f, 0.32f, 0.42f), C(0.82f, 0.82f, 0.80f), C(0.80f, 0.80f, 0.78f),
     C(0.08f, 0.08f, 0.10f), kLongFlippers, 1.1f},
    {"Physeteroidea", Arch::Cetacean, 3.5f, C(0.42f, 0.39f, 0.40f), C(0.62f, 0.58f, 0.56f),
     C(0.32f, 0.30f, 0.31f), C(0.08f, 0.08f, 0.10f), kBoxHead, 1.2f},
};

// Compares the whole name with case. The pointer leads into the static table and stays valid, but
// it is null for a family without a row, so callers must test it.
const Look* FindLook(const std::string& family)
{
    for (const Look& l : kLooks)
        if (family == l.family)
            return &l;
    return nullptr;
}

// Several archetypes share a builder: the two quadrupeds differ by a flag, and fish, sharks and
// cetaceans pass their archetype on to Swimmer.
Model Build(const Look& l, Rng& rng)
{
    switch (l.arch)
    {
    case Arch::StandingBird:
        return StandingBird(l, rng);
    case Arch::FlyingBird:
        return FlyingBird(l, rng);
    case Arch::SmallMammal:
        return Quadruped(l, rng, false);
    case Arch::LargeQuadruped:
        return Quadruped(l, rng, true);
    case Arch::SealLike:
        return SealLike(l, rng);
    case Arch::Jellyfish:
        return Jellyfish(l, rng);
    case Arch::Squid:
        return Squid(l, rng);
    case Arch::Fish:
    case Arch::Shark:
    case Arch::Cetacean:
        return Swimmer(l, rng, l.arch);
    }
    // Reached only by an archetype without a case. The model then has no parts, while ClipJson and
    // the prefab code read parts[0], so a new archetype needs a case above.
    return {};
}

// The object path of a part below the animated root.
std::string PathOf(const Model& m, const std::string& part)
{
    if (part == "body")
        return "Model/body";
    // Squid arms hang below the head. The prefab code nests them by the same "arm_" prefix test,
    // and the two must agree or the curves name paths that the prefab does not have.
    if (m.motion == Motion::Squid && part.rfind("arm_", 0) == 0)
        return "Model/body/head/" + part;
    return "Model/body/" + part;
}

double Round(float v)
{
    // The value is widened to double before rounding, so 0.1234f is written as 0.123. A rounded
    // float would show its extra binary digits in the JSON.
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

Json Vec(glm::vec3 v)
{
    return Json::array({Round(v.x), Round(v.y), Round(v.z)});
}

// Turns the poses of a clip into one curve per animated property. Each curve gets a key at every
// pose time, with the rest value wherever the pose says nothing, so a part left out of a pose
// returns to rest.
Json ClipJson(const Model& m, const ClipDef& c, float L)
{
    Json curves = Json::array();
    // value picks this channel's vector out of a pose; the times and the path are handled the same
    // way for position, rotation and scale.
    auto channel = [&](const std::string& part, const char* property, auto value)
    {
        Json keys = Json::array();
        for (const auto& [t, pose] : c.keys)
            keys.push_back({{"t", Round(t)}, {"v", Vec(value(pose))}});
        curves.push_back({{"path", PathOf(m, part)}, {"property", property}, {"keys", keys}});
    };
    // The first part must be the body. Its movement is an offset from the pivot, and both are
    // scaled: with L = 1.9, a pivot height of 0.3 and a move of 0.1 give 0.57 + 0.19 = 0.76. A
    // move keyed on another part gets no curve.
    const glm::vec3 bodyRest = m.parts[0].pivot * L;
    channel("body", "position",
            [&](const Pose& p)
            {
                auto it = p.move.find("body");
                return bodyRest + (it == p.move.end() ? glm::vec3(0) : it->second * L);
            });
    for (const Part& part : m.parts)
    {
        const std::string& n = part.name;
        // Unlike the body's movement, a keyed rotation replaces the rest rotation and is not added
        // to it. A pose for a part with a rest rotation has to contain that rotation already.
        auto rest = m.restRotation.count(n) ? m.restRotation.at(n) : glm::vec3(0);
        channel(n, "rotation",
                [&](const Pose& p)
                {
                    auto it = p.rot.find(n);
                    return it == p.rot.end() ? rest : it->second;
                });
    }
    // Scale curves are written only for parts with a rest scale, plus the body of jellyfish and
    // squid rigs. A scale keyed on another part is dropped, so such a part needs a rest scale
    // entry first.
    std::map<std::string, glm::vec3> scaled = m.restScale;
    if (m.motion == Motion::Jelly || m.motion == Motion::Squid)
        scaled["body"] = glm::vec3(1);
    // part and rest are copied into captures of their own because C++17 does not let a lambda
    // capture structured bindings directly.
    for (const auto& [part, rest] : scaled)
        channel(part, "scale",
                [&, part = part, rest = rest](const Pose& p)
                {
                    auto it = p.scale.find(part);
                    return it == p.scale.end() ? rest : it->second;
                });
    return {{"name", c.name}, {"length", Round(c.length)}, {"loop", c.loop}, {"curves", curves}};
}

// The clip of that name for the model's rig; empty for a name the rig has no clip of.
ClipDef ClipFor(const Model& m, const std::string& name)
{
    switch (m.motion)
    {
    case Motion::Biped:
        return BipedClip(m, name);
    case Motion::Flyer:
        return FlyerClip(m, name);
    case Motion::Quadruped:
        return QuadrupedClip(m, name);
    case Motion::Seal:
        return SealClip(m, name);
    case Motion::SwimYaw:
    case Motion::SwimPitch:
        return SwimmerClip(m, name);
    case Motion::Jelly:
        return JellyClip(m, name);
    case Motion::Squid:
        return SquidClip(m, name);
    }
    // The empty name is the sign for a missing clip that WriteFishContent tests, so a clip
    // function must name each clip it does build.
    return ClipDef{"", 0.0f, false, {}};
}

// ---------------------------------------------------------------------------------------------
// Output.

// Indented JSON whose short arrays and objects stay on one line.
void Pretty(const Json& j, int indent, std::string& out)
{
    // The limit of 96 characters counts the value alone, without its indent or key. A key such as
    // {"t":0.5,"v":[0.0,1.0,0.0]} stays on one line, while a long list of them is broken up and
    // each element is judged again.
    const std::string flat = j.dump();
    if (!j.is_structured() || flat.size() <= 96)
    {
        out += flat;
        return;
    }
    const std::string pad(static_cast<std::size_t>(indent + 1), ' ');
    out += j.is_object() ? "{\n" : "[\n";
    bool first = true;
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it)
        {
            // The comma goes in front of every entry but the first, so none is left before the
            // closing bracket.
            out += first ? "" : ",\n";
            first = false;
            // Dumping the key as a JSON string adds the quotes and escapes special characters.
            out += pad + Json(it.key()).dump() + ": ";
            Pretty(it.value(), indent + 1, out);
        }
    else
        for (const Json& e : j)
        {
            out += first ? "" : ",\n";
            first = false;
            out += pad;
            Pretty(e, indent + 1, out);
        }
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
    out += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (j.is_object() ? "}" : "]");
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
}

bool WriteJson(const fs::path& file, const Json& j)
{
    fs::create_directories(file.parent_path());
    std::string text;
    Pretty(j, 0, text);
    std::ofstream out(file);
    out << text << "\n";
    // A file that could not be opened leaves the stream in a failed state, so this one test after
    // the output covers that case as well.
    if (!out)
    {
        std::fprintf(stderr, "meshgen: cannot write %s\n", file.string().c_str());
        return false;
    }
    return true;
}

// The rotation is zero and there are no components or children yet; callers add those keys
// afterwards.
Json Node(const std::string& name, glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f))
{
    Json n;
    n["name"] = name;
    n["transform"] = {{"position", Vec(position)}, {"rotation", Vec(glm::vec3(0))}, {"scale", Vec(scale)}};
    return n;
}

std::string Lower(std::string s)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Gives the part after the last slash, so "a/b/cod" becomes "cod"; a name without a slash is
// returned whole.
std::string RowName(const std::string& resource)
{
    const auto slash = resource.rfind('/');
    return slash == std::string::npos ? resource : resource.substr(slash + 1);
}

// A vole and a whale differ less on screen than in life: the camera stands 5.6 to 9.8 units off a
// fish, so every model is kept between about 1.4 and 2.7 units long.
float DisplayLength(const Look& look)
{
    // The exponent squeezes the range. A length of 0.6 becomes about 1.38, 1.5 becomes 1.9 and 3.8
    // becomes about 2.63, so a ratio of more than 6 shrinks to about 1.9.
    return 1.9f * std::pow(look.length / 1.5f, 0.35f);
}

// The size column scales the model on top of its family's own length.
float SizeScale(const std::string& size)
{
    // Any other text, the empty string included, counts as the middle size.
    return size == "SMALL" ? 0.85f : size == "LARGE" ? 1.2f : 1.0f;
}

Json ReadTable(const fs::path& file, int& failures)
{
    std::ifstream in(file);
    // With exceptions turned off, bad input gives a discarded value. A missing file, broken JSON
    // and a table that is not an array then all end in the same branch, which counts the failure
    // and returns an empty array for the callers to loop over.
    Json j = Json::parse(in, nullptr, false);
    if (!in || j.is_discarded() || !j.is_array())
    {
        std::fprintf(stderr, "meshgen: cannot read table %s\n", file.string().c_str());
        ++failures;
        return Json::array();
    }
    return j;
}

} // namespace

// Returns the number of failures, zero when all went well. triangles is added to and not reset, so
// the caller sets its start value.
int WriteFishContent(const fs::path& root, const fs::path& tables, std::size_t& triangles)
{
    int failures = 0;
    const Json fishes = ReadTable(tables / "main_fish.json", failures);
    const Json animations = ReadTable(tables / "main_fish_animation.json", failures);

    // Animation names per family: for each size its rows use and each behaviour, the family's own
    // rows, else the family None rows it falls back to.
    std::map<std::string, std::set<std::string>> sizesOf;
    // A row without a family or size is filed under the empty string. The sorted map also fixes
    // the order in which families are built, on which their random seeds depend.
    for (const Json& f : fishes)
        sizesOf[f.value("family_type", "")].insert(f.value("size", ""));
    std::map<std::string, std::vector<std::string>> namesOf;
    for (const auto& [family, sizes] : sizesOf)
    {
        std::vector<std::string>& names = namesOf[family];
        for (const std::string& size : sizes)
        {
            std::set<std::string> states;
            for (const Json& a : animations)
                states.insert(a.value("ai_state", ""));
            for (const std::string& state : states)
            {
                // The fallback is decided anew for each size and state. A family with its own idle
                // rows but none for another state keeps its idle names and takes just the other
                // state from None.
                for (const char* owner : {family.c_str(), "None"})
                {
                    bool any = false;
                    for (const Json& a : animations)
                        if (a.value("family_type", "") == owner && a.value("size", "") == size &&
                            a.value("ai_state", "") == state)
                        {
                            any = true;
                            const std::string n = a.value("animation_name", "");
                            // The names stay in the order they were first found, without repeats.
                            // That order matters, as the first name can become the controller's
                            // default state.
                            if (std::find(names.begin(), names.end(), n) == names.end())
                                names.push_back(n);
                        }
                    if (any)
                        break;
                }
            }
        }
    }

    std::map<std::string, Model> models;
    std::map<std::string, std::size_t> trianglesOf;
    int familyIndex = 0;
    for (const auto& [family, names] : namesOf)
    {
        const Look* look = FindLook(family);
        if (!look)
        {
            std::fprintf(stderr, "meshgen: no look for fish family %s\n", family.c_str());
            ++failures;
            continue;
        }
        // The seed follows the family's place in the sorted list, counting only families with a
        // look. Runs repeat exactly, but a family added in the middle shifts the seeds of those
        // after it.
        Rng rng(static_cast<std::uint64_t>(1000 + familyIndex++));
        Model model = Build(*look, rng);
        const float L = DisplayLength(*look);
        std::set<std::string> written;
        std::size_t count = 0;
        for (const Part& p : model.parts)
        {
            // count covers every part, as the model shows it, while triangles covers only the
            // files written. Two legs with one mesh name count twice here and once there.
            count += p.geometry.TriangleCount();
            if (!written.insert(p.mesh).second)
                continue;
            render::Mesh scaled;
            // The length goes into the vertices themselves, so part nodes can keep a scale of 1.
            // Pivots are multiplied by the same L when the nodes are made.
            scaled.Append(p.geometry, glm::scale(glm::mat4(1.0f), glm::vec3(L)));
            scaled.MarkChanged();
            std::string error;
            // The prefab's MeshFilter builds the same name without the extension, so the two
            // expressions must change together.
            const fs::path file = root / "Meshes" / ("fish_" + Lower(family) + "_" + p.mesh + ".lmesh");
            if (!render::WriteMeshFile(file.string(), scaled, &error))
            {
                std::fprintf(stderr, "meshgen: %s\n", error.c_str());
                ++failures;
            }
            triangles += scaled.TriangleCount();
        }
        trianglesOf[family] = count;

        Json states = Json::array();
        for (const std::string& n : names)
        {
            const ClipDef clip = ClipFor(model, n);
            // A missing clip is counted and left out, and the family's other states are still
            // written.
            if (clip.name.empty())
            {
                std::fprintf(stderr, "meshgen: no clip %s for fish family %s\n", n.c_str(), family.c_str());
                ++failures;
                continue;
            }
            states.push_back({{"name", n}, {"clip", ClipJson(model, clip, L)}});
        }
        const bool hasIdle = std::find(names.begin(), names.end(), "idle_01") != names.end();
        Json layer = {{"name", "Base Layer"},
                      {"defaultState", hasIdle ? "idle_01" : names.front()},
                      {"states", states}};
        Json controller = {{"name", family}, {"layers", Json::array({layer})}};
        // The family name keeps its case here, unlike in the mesh files, and the prefab's Animator
        // refers to it in the same form.
        if (!WriteJson(root / "Animation" / "fish" / (family + ".controller.json"), controller))
            ++failures;
        // The second pass reads the model from this map; the local one has been moved from and
        // must not be used after this.
        models.emplace(family, std::move(model));
    }

    for (const Json& f : fishes)
    {
        const std::string family = f.value("family_type", "");
        const std::string resource = f.value("resource", "");
        auto it = models.find(family);
        const Look* look = FindLook(family);
        // A family without a look was reported in the first pass, so its rows are passed over here
        // without counting again.
        if (it == models.end() || !look || resource.empty())
            continue;
        const Model& model = it->second;
        const float L = DisplayLength(*look);
        const std::string name = RowName(resource);

        // Needed for squid arms, whose pivots are measured from the body although their parent is
        // the head.
        glm::vec3 headPivot(0);
        for (const Part& p : model.parts)
            if (p.name == "head")
                headPivot = p.pivot;
        std::map<std::string, Json> nodes;
        for (const Part& p : model.parts)
        {
            const bool underHead = model.motion == Motion::Squid && p.name.rfind("arm_", 0) == 0;
            // A node's position is relative to its parent. With a head pivot at z = 0.4 and an arm
            // at 0.6, the arm's node gets 0.2 times L. Other parts sit directly below the body and
            // use their pivot as it is.
            Json n = Node(p.name, (underHead ? p.pivot - headPivot : p.pivot) * L);
            // The rest rotation and scale must be the values ClipJson falls back to, or a part
            // would jump when a clip starts.
            if (model.restRotation.count(p.name))
                n["transform"]["rotation"] = Vec(model.restRotation.at(p.name));
            if (model.restScale.count(p.name))
                n["transform"]["scale"] = Vec(model.restScale.at(p.name));
            n["components"] = Json::array(
                {{{"type", "MeshFilter"}, {"mesh", "Meshes/fish_" + Lower(family) + "_" + p.mesh}},
                 {{"type", "MeshRenderer"}, {"materials", Json::array({"Materials/LowPoly"})}}});
            n["children"] = Json::array();
            nodes[p.name] = std::move(n);
        }
        // The collision sphere (radius 0.5 at scale 1) the pool gives "Pelvis" covers the body.
        const glm::vec3 center = (model.bodyCenter - model.parts[0].pivot) * L;
        // Dividing by 0.5 turns a radius into a scale: pelvisRadius 0.2 with L = 1.9 asks for a
        // radius of 0.38, so the scale is 0.76. The centre is taken relative to the body's pivot
        // because the node becomes its child.
        Json pelvis = Node("Pelvis", center, glm::vec3(model.pelvisRadius * L / 0.5f));
        Json body = nodes["body"];
        body["children"].push_back(pelvis);
        for (const Part& p : model.parts)
        {
            if (p.name == "body" || (model.motion == Motion::Squid && p.name.rfind("arm_", 0) == 0))
                continue;
            Json part = nodes[p.name];
            // The arms are attached before the head goes into the body. push_back stores a copy,
            // so children added to part later would not reach the prefab.
            if (model.motion == Motion::Squid && p.name == "head")
                for (const Part& arm : model.parts)
                    if (arm.name.rfind("arm_", 0) == 0)
                        part["children"].push_back(nodes[arm.name]);
            body["children"].push_back(part);
        }
        // The size sits on the Model node, which no curve touches, since every animated path
        // starts at Model/body. The bubbles and targets below it scale along.
        const float s = SizeScale(f.value("size", ""));
        Json modelNode = Node("Model", glm::vec3(0), glm::vec3(s));
        modelNode["children"] = Json::array({body});
        // Bubbles float over the back; the camera looks at the body's centre.
        const glm::vec3 centre = model.bodyCenter * L;
        // The clearances of 0.35 and 0.4 are added after L, so they are the same for every family
        // and change only with the row's size.
        modelNode["children"].push_back(Node("bubble_land", {0, model.topY * L + 0.35f, 0}));
        modelNode["children"].push_back(Node("bubble_water", {0, centre.y + model.halfHeight * L + 0.4f, 0}));
        modelNode["children"].push_back(Node("target_land", centre));
        modelNode["children"].push_back(Node("target_water", centre));

        Json prefab = Node(name, glm::vec3(0));
        prefab["components"] =
            Json::array({{{"type", "Animator"}, {"controller", "Animation/fish/" + family}}});
        prefab["children"] = Json::array({modelNode});
        // The resource string is a path below root, and missing folders are created on writing.
        if (!WriteJson(root / (resource + ".prefab.json"), prefab))
            ++failures;
    }

    // The wrapper of every pooled model: the navigation agent the walk behaviour switches on.
    Json base = Node("AIBase_Penguin", glm::vec3(0));
    // Every fish carries the navigation agent (off) and the three movers: its behaviour states switch
    // each on or off as they move it. The walk child comes first (a land fish's state stops the first
    // mover) and starts off: its foot fix would stand a swimming fish on the sea floor below it. The
    // fly child's turning rate lets a bird close on a point within a landing spot's holding reach.
    base["components"] = Json::array({{{"type", "NavMeshAgent"},
                                       {"enabled", false},
                                       {"radius", 0.35},
                                       {"height", 1.0},
                                       {"speed", 1.2},
                                       {"angularSpeed", 120.0},
                                       {"stoppingDistance", 0.1}},
                                      {{"type", "Lumaro_WalkChild"}, {"enabled", false}},
                                      {{"type", "Lumaro_FlyChild"}, {"_damping", 2.0}},
                                      {{"type", "SchoolChild"}}});
    if (!WriteJson(root / "AI" / "common" / "AIBase_Penguin.prefab.json", base))
        ++failures;

    // Inverting zero gives the largest value of the type, so the first family's count always
    // replaces it.
    std::size_t least = ~std::size_t(0), most = 0;
    for (const auto& [family, n] : trianglesOf)
    {
        least = std::min(least, n);
        most = std::max(most, n);
    }
    std::printf("meshgen: %zu fish families, %zu to %zu triangles per model\n", trianglesOf.size(), least,
                most);
    return failures;
}

} // namespace lumar::meshgen
