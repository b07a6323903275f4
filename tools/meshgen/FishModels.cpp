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
#include "tools/meshgen/MeshBuilder.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace lumar::meshgen
{
namespace
{

constexpr float kPi = 3.14159265358979f;

// The skeleton a clip set drives.
enum class Arch
{
    StandingBird,
    FlyingBird,
    SmallMammal,
    LargeQuadruped,
    SealLike,
    Fish,
    Shark,
    Jellyfish,
    Squid,
    Cetacean,
};

enum Feature : unsigned
{
    kUpright = 1u << 0,       // standing bird that stands tall (else it sits low like a duck)
    kLongEars = 1u << 1,      // hare
    kRoundEars = 1u << 2,     // vole, bear, otter
    kPointedEars = 1u << 3,   // hound, deer
    kAntlers = 1u << 4,       // deer
    kHorns = 1u << 5,         // ox
    kTusks = 1u << 6,         // walrus
    kEarTufts = 1u << 7,      // owl
    kBigDorsal = 1u << 8,     // sharks, orca
    kNoDorsal = 1u << 9,      // right whales, narwhal
    kSpots = 1u << 10,        // dots along the flank (glow spots, seal spots)
    kStripes = 1u << 11,      // bars across the back
    kTusk = 1u << 12,         // narwhal's spiral tooth
    kBoxHead = 1u << 13,      // sperm whale
    kBeak = 1u << 14,         // dolphins, beaked whales
    kLongTail = 1u << 15,     // otter
    kBushyTail = 1u << 16,    // hound
    kPuffTail = 1u << 17,     // hare
    kLongWings = 1u << 18,    // albatross, gull, eagle
    kLongFlippers = 1u << 19, // rorqual
    kHookBeak = 1u << 20,     // raptors, owls, skua
    kPaleHead = 1u << 21,     // eagle
    kBigBeak = 1u << 22,      // puffin
    kFaceDisc = 1u << 23,     // owl
};

struct Look
{
    const char* family;
    Arch arch;
    float length; // nose to tail (standing birds: height)
    glm::vec4 main, belly, accent, dark;
    unsigned features = 0;
    float girth = 1.0f;
    float legs = 1.0f; // leg length factor
};

glm::vec4 C(float r, float g, float b)
{
    return {r, g, b, 1.0f};
}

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

const Look* FindLook(const std::string& family)
{
    for (const Look& l : kLooks)
        if (family == l.family)
            return &l;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Geometry. Parts are built in unit space (the family's length is 1) around their own pivot.

struct Part
{
    std::string name;   // object name
    std::string mesh;   // mesh suffix (parts with the same suffix share a mesh)
    glm::vec3 pivot{0}; // in the body's space (the body itself: in the model's space)
    render::Mesh geometry;
};

// The clips' skeleton: which channels exist and how the rig sits at rest.
enum class Motion
{
    Biped,
    Flyer,
    Quadruped,
    Seal,
    SwimYaw,   // tail sweeps side to side
    SwimPitch, // tail beats up and down
    Jelly,
    Squid,
};

struct Model
{
    Motion motion = Motion::Biped;
    std::vector<Part> parts; // parts[0] is the body; the others hang under it
    glm::vec3 bodyCenter{0}; // the body's centre in model space
    float topY = 0.0f;       // highest point at rest, model space
    float halfHeight = 0.1f; // of the body
    float pelvisRadius = 0.2f;
    float legLength = 0.0f;
    bool upright = false;
    std::map<std::string, glm::vec3> restRotation; // per part name (degrees)
    std::map<std::string, glm::vec3> restScale;    // parts whose scale the clips key
};

// Recolours the faces whose centre passes the test.
void Paint(render::Mesh& mesh, const std::function<bool(glm::vec3)>& test, glm::vec4 color)
{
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

void TwoSided(MeshBuilder& mb, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color)
{
    const glm::vec3 n = glm::cross(b - a, c - a);
    mb.Tri(a, b, c, color, n);
    mb.Tri(a, b, c, color, -n);
}

void Eyes(MeshBuilder& mb, glm::vec3 at, float radius, glm::vec4 iris = C(0.08f, 0.08f, 0.1f))
{
    for (float side : {1.0f, -1.0f})
    {
        const glm::vec3 p(at.x * side, at.y, at.z);
        const glm::vec3 n = glm::normalize(glm::vec3(side, 0.0f, 0.35f));
        mb.Disc(p, n, radius, radius, 6, C(0.97f, 0.96f, 0.92f), {0, 0, 1});
        mb.Disc(p + n * 0.004f, n, radius * 0.6f, radius * 0.6f, 5, iris, {0, 0, 1});
    }
}

render::Mesh BlobMesh(glm::vec3 center, glm::vec3 radii, int rings, int segments, glm::vec4 color, Rng& rng,
                      float jitter = 0.03f)
{
    MeshBuilder mb;
    mb.Blob(center, radii, rings, segments, color, jitter, rng, 0.05f);
    return mb.Take();
}

void Add(render::Mesh& to, const render::Mesh& more)
{
    to.Append(more, glm::mat4(1.0f));
}

Part MakePart(std::string name, std::string mesh, glm::vec3 pivot, render::Mesh geometry)
{
    Part p;
    p.name = std::move(name);
    p.mesh = std::move(mesh);
    p.pivot = pivot;
    p.geometry = std::move(geometry);
    return p;
}

// A leg hanging from its pivot, with a darker foot.
render::Mesh Leg(float length, float radius, glm::vec4 color, glm::vec4 foot, bool webbed)
{
    MeshBuilder mb;
    mb.Prism({0, 0.02f, 0}, {0, -length + radius, 0}, radius, radius * 0.8f, 4, color);
    if (webbed)
    {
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

Model StandingBird(const Look& l, Rng& rng)
{
    Model m;
    m.motion = Motion::Biped;
    const bool upright = (l.features & kUpright) != 0;
    m.upright = upright;
    const float leg = upright ? 0.12f : 0.15f;
    m.legLength = leg;
    const glm::vec3 radii = upright ? glm::vec3(0.25f, 0.35f, 0.23f) : glm::vec3(0.2f, 0.16f, 0.3f);
    const glm::vec3 center = upright ? glm::vec3(0, 0.32f, 0) : glm::vec3(0, 0.13f, 0.0f);
    render::Mesh body = BlobMesh(center, radii, 5, 8, l.main, rng);
    // Pale front.
    Paint(
        body, [&](glm::vec3 c) { return upright ? c.z > 0.06f : c.y < center.y - 0.03f; }, l.belly);
    m.parts.push_back(MakePart("body", "body", {0, leg, 0}, std::move(body)));

    MeshBuilder head;
    const glm::vec3 neck = upright ? glm::vec3(0, 0.64f, 0.0f) : glm::vec3(0, 0.22f, 0.22f);
    const float hr = upright ? 0.15f : 0.11f;
    head.Blob({0, hr * 0.6f, hr * 0.3f}, glm::vec3(hr), 4, 6, upright ? l.main : l.dark, 0.02f, rng, 0.05f);
    if (upright) // the beak
        head.Cone({0, hr * 0.5f, hr * 1.1f}, {0, hr * 0.35f, hr * 2.3f}, 0.05f, 4, l.accent);
    else
    {
        const float y = hr * 0.45f, z0 = hr * 1.0f, z1 = hr * 2.2f;
        head.Quad({-0.05f, y, z0}, {0.05f, y, z0}, {0.045f, y - 0.01f, z1}, {-0.045f, y - 0.01f, z1},
                  l.accent, {0, 1, 0});
        head.Quad({-0.05f, y - 0.03f, z0}, {0.05f, y - 0.03f, z0}, {0.045f, y - 0.02f, z1},
                  {-0.045f, y - 0.02f, z1}, l.accent, {0, -1, 0});
        head.Quad({0.05f, y, z0}, {0.05f, y - 0.03f, z0}, {0.045f, y - 0.02f, z1}, {0.045f, y - 0.01f, z1},
                  l.accent, {1, 0, 0});
        head.Quad({-0.05f, y, z0}, {-0.05f, y - 0.03f, z0}, {-0.045f, y - 0.02f, z1},
                  {-0.045f, y - 0.01f, z1}, l.accent, {-1, 0, 0});
    }
    Eyes(head, {hr * 0.62f, hr * 0.8f, hr * 0.95f}, hr * 0.22f);
    m.parts.push_back(MakePart("head", "head", neck, head.Take()));

    // Flippers or folded wings along the sides.
    for (float side : {1.0f, -1.0f})
    {
        MeshBuilder wing;
        if (upright)
            wing.Blob({side * 0.02f, -0.17f, 0}, {0.035f, 0.2f, 0.08f}, 3, 5, l.main, 0.0f, rng, 0.04f);
        else
            wing.Blob({0, 0, -0.1f}, {0.04f, 0.09f, 0.2f}, 3, 5, l.main * 0.85f + l.dark * 0.15f, 0.0f, rng,
                      0.04f);
        const glm::vec3 shoulder =
            upright ? glm::vec3(side * 0.24f, 0.5f, 0) : glm::vec3(side * 0.18f, 0.19f, 0.06f);
        m.parts.push_back(
            MakePart(side > 0 ? "wing_l" : "wing_r", side > 0 ? "wing_l" : "wing_r", shoulder, wing.Take()));
    }
    for (float side : {1.0f, -1.0f})
        m.parts.push_back(MakePart(side > 0 ? "leg_l" : "leg_r", "leg",
                                   {side * 0.09f, upright ? 0.02f : 0.04f, 0.02f},
                                   Leg(leg + (upright ? 0.02f : 0.04f), 0.03f, l.accent, l.accent, true)));
    MeshBuilder tail;
    tail.Cone({0, 0, 0}, upright ? glm::vec3(0, -0.08f, -0.14f) : glm::vec3(0, 0.08f, -0.14f), 0.06f, 4,
              l.main);
    m.parts.push_back(MakePart(
        "tail", "tail", upright ? glm::vec3(0, 0.1f, -0.18f) : glm::vec3(0, 0.17f, -0.27f), tail.Take()));
    m.bodyCenter = glm::vec3(0, leg, 0) + center;
    m.halfHeight = radii.y;
    m.topY = leg + neck.y + hr * 1.6f;
    m.pelvisRadius = std::max(radii.x, std::max(radii.y, radii.z)) * 0.9f;
    return m;
}

Model FlyingBird(const Look& l, Rng& rng)
{
    Model m;
    m.motion = Motion::Flyer;
    const float g = l.girth;
    const float leg = 0.13f * l.legs;
    m.legLength = leg;
    const glm::vec3 radii(0.12f * g, 0.12f * g, 0.27f);
    const glm::vec3 center(0, 0.12f * g, 0);
    render::Mesh body = BlobMesh(center, radii, 4, 7, l.main, rng);
    Paint(
        body, [&](glm::vec3 c) { return c.y < center.y - 0.04f * g; }, l.belly);
    m.parts.push_back(MakePart("body", "body", {0, leg, 0}, std::move(body)));

    MeshBuilder head;
    const float hr = 0.095f * (l.features & kFaceDisc ? 1.3f : 1.0f);
    const glm::vec4 headColor =
        l.features & kPaleHead ? l.belly * 0.3f + C(0.95f, 0.92f, 0.85f) * 0.7f : l.main;
    head.Blob({0, hr * 0.5f, hr * 0.3f}, glm::vec3(hr), 4, 6, headColor, 0.02f, rng, 0.04f);
    if (l.features & kFaceDisc)
        head.Disc({0, hr * 0.5f, hr * 1.2f}, {0, 0, 1}, hr * 0.8f, hr * 0.7f, 7, l.belly, {1, 0, 0});
    const float beakLen = l.features & kBigBeak ? 0.16f : 0.12f;
    const float beakRad = l.features & kBigBeak ? 0.05f : 0.028f;
    const glm::vec3 beakBase(0, hr * 0.4f, hr * 1.15f);
    glm::vec3 beakTip = beakBase + glm::vec3(0, l.features & kHookBeak ? -0.05f : -0.01f, beakLen);
    head.Cone(beakBase, beakTip, beakRad, 4, l.accent);
    if (l.features & kEarTufts)
        for (float side : {1.0f, -1.0f})
            head.Cone({side * hr * 0.5f, hr * 1.3f, hr * 0.2f}, {side * hr * 0.8f, hr * 2.1f, 0}, 0.03f, 3,
                      l.dark);
    Eyes(head, {hr * 0.6f, hr * 0.7f, hr * (l.features & kFaceDisc ? 1.05f : 0.85f)}, hr * 0.24f,
         l.features & kFaceDisc ? l.accent : C(0.08f, 0.08f, 0.1f));
    const glm::vec3 neck(0, center.y + radii.y * 0.75f, radii.z * 0.78f);
    m.parts.push_back(MakePart("head", "head", neck, head.Take()));

    const float span = l.features & kLongWings ? 0.85f : 0.55f;
    for (float side : {1.0f, -1.0f})
    {
        MeshBuilder wing;
        const glm::vec3 a(0, 0, 0.08f), b(0, 0, -0.12f), c(side * span * 0.5f, 0, -0.15f),
            d(side * span * 0.5f, 0, 0.07f), tip(side * span, 0, -0.12f);
        wing.Quad(a, b, c, d, l.main * 0.8f + l.dark * 0.2f, {0, 1, 0});
        wing.Quad(a, b, c, d, l.belly, {0, -1, 0});
        TwoSided(wing, d, c, tip, l.dark);
        m.parts.push_back(MakePart(side > 0 ? "wing_l" : "wing_r", side > 0 ? "wing_l" : "wing_r",
                                   {side * radii.x * 0.8f, center.y + radii.y * 0.55f, 0.05f}, wing.Take()));
    }
    for (float side : {1.0f, -1.0f})
        m.parts.push_back(
            MakePart(side > 0 ? "leg_l" : "leg_r", "leg", {side * 0.05f, 0.03f, 0.02f},
                     Leg(leg + 0.03f, 0.02f, C(0.95f, 0.65f, 0.3f) * 0.5f + l.accent * 0.5f, l.dark, false)));
    MeshBuilder tail;
    TwoSided(tail, {0, 0, 0}, {0.07f, 0, -0.2f}, {-0.07f, 0, -0.2f}, l.main * 0.8f + l.dark * 0.2f);
    m.parts.push_back(MakePart("tail", "tail", {0, center.y + 0.03f, -radii.z * 0.85f}, tail.Take()));
    m.bodyCenter = glm::vec3(0, leg, 0) + center;
    m.halfHeight = radii.y;
    m.topY = leg + neck.y + hr * 1.8f;
    m.pelvisRadius = radii.z * 0.8f;
    // Wings rest folded back along the body.
    m.restRotation["wing_l"] = {0, 80, -8};
    m.restRotation["wing_r"] = {0, -80, 8};
    // Folded, a wing is shorter: its tip ends just past the tail.
    const float folded = std::min(1.0f, 0.36f / span);
    m.restScale["wing_l"] = {folded, 1, 1};
    m.restScale["wing_r"] = {folded, 1, 1};
    return m;
}

Model Quadruped(const Look& l, Rng& rng, bool large)
{
    Model m;
    m.motion = Motion::Quadruped;
    const float g = l.girth;
    const float leg = (large ? 0.3f : 0.11f) * l.legs;
    m.legLength = leg;
    const glm::vec3 radii(0.16f * g, 0.15f * g, 0.42f);
    const float bodyY = leg + 0.1f * g;
    render::Mesh body = BlobMesh({0, 0, 0}, radii, 5, 7, l.main, rng);
    Paint(
        body, [&](glm::vec3 c) { return c.y < -0.07f * g; }, l.belly);
    m.parts.push_back(MakePart("body", "body", {0, bodyY, 0}, std::move(body)));

    MeshBuilder head;
    const float hs = large ? 0.75f : 1.0f;
    const glm::vec3 hr = glm::vec3(0.12f, 0.11f, 0.14f) * g * hs * (large ? 1.0f : 1.1f);
    head.Blob({0, hr.y * 0.6f, hr.z * 0.7f}, hr, 4, 6, l.main, 0.02f, rng, 0.04f);
    head.Blob({0, hr.y * 0.35f, hr.z * 1.75f}, hr * glm::vec3(0.6f, 0.55f, 0.55f), 3, 5, l.belly, 0.0f, rng,
              0.03f);
    head.Blob({0, hr.y * 0.5f, hr.z * 2.25f}, glm::vec3(hr.x * 0.22f), 2, 4, l.dark, 0.0f, rng, 0.0f);
    Eyes(head, {hr.x * 0.62f, hr.y * 1.05f, hr.z * 1.3f}, hr.x * 0.2f);
    for (float s : {1.0f, -1.0f})
    {
        if (l.features & kRoundEars)
            head.Blob({s * hr.x * 0.7f, hr.y * 1.55f, hr.z * 0.4f},
                      glm::vec3(hr.x * 0.3f, hr.x * 0.3f, hr.x * 0.15f), 2, 5, l.main, 0.0f, rng, 0.0f);
        if (l.features & kLongEars)
        {
            head.Prism({s * hr.x * 0.35f, hr.y * 1.3f, hr.z * 0.4f},
                       {s * hr.x * 0.6f, hr.y * 4.0f, hr.z * 0.05f}, 0.04f, 0.028f, 4, l.main);
            head.Cone({s * hr.x * 0.6f, hr.y * 4.0f, hr.z * 0.05f}, {s * hr.x * 0.65f, hr.y * 4.4f, 0},
                      0.028f, 4, l.dark);
        }
        if (l.features & kPointedEars)
            head.Cone({s * hr.x * 0.55f, hr.y * 1.3f, hr.z * 0.4f},
                      {s * hr.x * 0.8f, hr.y * 2.3f, hr.z * 0.25f}, hr.x * 0.28f, 3, l.main);
        if (l.features & kAntlers)
        {
            const glm::vec3 base(s * hr.x * 0.4f, hr.y * 1.5f, hr.z * 0.5f);
            const glm::vec3 mid = base + glm::vec3(s * 0.08f, 0.22f, -0.04f);
            const glm::vec3 top = mid + glm::vec3(s * 0.06f, 0.2f, -0.06f);
            head.Prism(base, mid, 0.02f, 0.017f, 3, l.accent);
            head.Prism(mid, top, 0.017f, 0.01f, 3, l.accent);
            head.Prism(mid, mid + glm::vec3(s * -0.02f, 0.13f, 0.1f), 0.014f, 0.008f, 3, l.accent);
            head.Prism(top - glm::vec3(s * 0.03f, 0.08f, -0.03f), top + glm::vec3(s * 0.12f, 0.02f, 0.02f),
                       0.012f, 0.006f, 3, l.accent);
        }
        if (l.features & kHorns)
        {
            const glm::vec3 base(s * hr.x * 0.5f, hr.y * 1.35f, hr.z * 0.5f);
            head.Prism(base, base + glm::vec3(s * 0.12f, -0.02f, 0.0f), 0.045f, 0.035f, 4, l.accent);
            head.Cone(base + glm::vec3(s * 0.12f, -0.02f, 0.0f), base + glm::vec3(s * 0.17f, -0.12f, 0.06f),
                      0.035f, 4, l.accent);
        }
    }
    const glm::vec3 neck(0, 0.08f * g, radii.z * 0.82f);
    m.parts.push_back(MakePart("head", "head", neck, head.Take()));

    const float lr = (large ? 0.05f : 0.04f) * g;
    const char* names[] = {"leg_fl", "leg_fr", "leg_bl", "leg_br"};
    const glm::vec3 hips[] = {{0.1f * g, -0.08f * g, 0.26f},
                              {-0.1f * g, -0.08f * g, 0.26f},
                              {0.1f * g, -0.08f * g, -0.26f},
                              {-0.1f * g, -0.08f * g, -0.26f}};
    for (int i = 0; i < 4; ++i)
        m.parts.push_back(
            MakePart(names[i], "leg", hips[i], Leg(leg + 0.02f * g, lr, l.main, l.dark, false)));

    MeshBuilder tail;
    if (l.features & kLongTail)
        tail.Prism({0, 0, 0}, {0, -0.06f, -0.42f}, 0.06f * g, 0.015f, 5, l.main);
    else if (l.features & kBushyTail)
    {
        tail.Prism({0, -0.02f, 0.02f}, {0, 0.1f, -0.08f}, 0.04f, 0.035f, 5, l.main);
        tail.Blob({0, 0.13f, -0.1f}, {0.05f, 0.07f, 0.06f}, 3, 5, l.belly, 0.05f, rng, 0.05f);
    }
    else if (l.features & kPuffTail)
        tail.Blob({0, 0.02f, -0.03f}, glm::vec3(0.07f), 3, 5, l.belly, 0.05f, rng, 0.03f);
    else
        tail.Prism({0, 0, 0}, {0, -0.05f, -0.15f}, 0.03f * g, 0.01f, 4, l.main);
    m.parts.push_back(MakePart("tail", "tail", {0, 0.05f * g, -radii.z * 0.92f}, tail.Take()));
    m.bodyCenter = {0, bodyY, 0};
    m.halfHeight = radii.y;
    m.topY = bodyY + neck.y + hr.y * (l.features & kLongEars ? 4.4f : l.features & kAntlers ? 3.5f : 1.9f);
    m.pelvisRadius = std::max(radii.y, radii.z * 0.6f);
    return m;
}

Model SealLike(const Look& l, Rng& rng)
{
    Model m;
    m.motion = Motion::Seal;
    const float g = l.girth;
    const glm::vec3 radii(0.18f * g, 0.15f * g, 0.44f);
    render::Mesh body = BlobMesh({0, 0, -0.04f}, radii, 5, 8, l.main, rng);
    Paint(
        body, [&](glm::vec3 c) { return c.y < -0.06f * g; }, l.belly);
    if (l.features & kSpots)
    {
        Rng spots(17);
        std::vector<glm::vec3> at;
        for (int i = 0; i < 5; ++i)
            at.push_back({spots.Range(-0.2f, 0.2f), 0.12f * g, spots.Range(-0.3f, 0.25f)});
        Paint(
            body,
            [&](glm::vec3 c)
            {
                for (const glm::vec3& p : at)
                    if (glm::length(glm::vec2(c.x - p.x, c.z - p.z)) < 0.06f && c.y > 0.02f)
                        return true;
                return false;
            },
            l.accent);
    }
    const float bodyY = radii.y * 0.95f;
    m.parts.push_back(MakePart("body", "body", {0, bodyY, 0}, std::move(body)));

    MeshBuilder head;
    const float hr = 0.12f * g;
    head.Blob({0, hr * 0.7f, hr * 0.5f}, glm::vec3(hr, hr * 0.95f, hr * 1.05f), 4, 6, l.main, 0.02f, rng,
              0.04f);
    head.Blob({0, hr * 0.45f, hr * 1.4f}, glm::vec3(hr * 0.6f, hr * 0.45f, hr * 0.5f), 3, 5, l.belly, 0.0f,
              rng, 0.02f);
    head.Blob({0, hr * 0.62f, hr * 1.85f}, glm::vec3(hr * 0.16f), 2, 4, l.dark, 0.0f, rng, 0.0f);
    Eyes(head, {hr * 0.55f, hr * 1.05f, hr * 1.05f}, hr * 0.25f);
    if (l.features & kTusks)
        for (float s : {1.0f, -1.0f})
            head.Cone({s * hr * 0.3f, hr * 0.15f, hr * 1.55f}, {s * hr * 0.35f, -hr * 1.6f, hr * 1.75f},
                      0.025f, 4, l.accent);
    const glm::vec3 neck(0, 0.06f * g, radii.z * 0.72f);
    m.parts.push_back(MakePart("head", "head", neck, head.Take()));

    for (float s : {1.0f, -1.0f})
    {
        MeshBuilder fin;
        fin.Blob({s * 0.07f, -0.05f, -0.03f}, {0.08f, 0.02f, 0.05f}, 3, 5, l.main * 0.8f + l.dark * 0.2f,
                 0.0f, rng, 0.03f);
        m.parts.push_back(MakePart(s > 0 ? "fin_l" : "fin_r", s > 0 ? "fin_l" : "fin_r",
                                   {s * radii.x * 0.75f, -0.05f * g, 0.18f}, fin.Take()));
    }
    MeshBuilder tail;
    for (float s : {1.0f, -1.0f})
    {
        TwoSided(tail, {0, 0, 0}, {s * 0.12f * g, -0.01f, -0.18f}, {s * 0.02f, 0.0f, -0.2f},
                 l.main * 0.75f + l.dark * 0.25f);
        tail.Blob({s * 0.03f, 0, -0.05f}, {0.04f, 0.03f, 0.07f}, 2, 4, l.main, 0.0f, rng, 0.02f);
    }
    m.parts.push_back(MakePart("tail", "tail", {0, -0.04f * g, -radii.z - 0.02f}, tail.Take()));
    m.bodyCenter = {0, bodyY, -0.04f};
    m.halfHeight = radii.y;
    m.topY = bodyY + neck.y + hr * 1.7f;
    m.pelvisRadius = std::max(radii.y * 1.2f, radii.z * 0.55f);
    return m;
}

// Side-to-side swimmers (bony fish, sharks) and up-and-down ones (whales, dolphins).
Model Swimmer(const Look& l, Rng& rng, Arch arch)
{
    Model m;
    const bool shark = arch == Arch::Shark, whale = arch == Arch::Cetacean;
    m.motion = whale ? Motion::SwimPitch : Motion::SwimYaw;
    const float g = l.girth;
    const glm::vec3 radii = whale   ? glm::vec3(0.15f, 0.14f, 0.4f) * glm::vec3(g, g, 1.0f)
                            : shark ? glm::vec3(0.12f * g, 0.13f * g, 0.4f)
                                    : glm::vec3(0.09f * g, 0.19f * g, 0.36f);
    render::Mesh body = BlobMesh({0, 0, -0.02f}, radii, 5, 8, l.main, rng, 0.02f);
    Paint(
        body, [&](glm::vec3 c) { return c.y < -radii.y * 0.35f; }, l.belly);
    if (l.features & kStripes)
        Paint(
            body, [&](glm::vec3 c) { return c.y > radii.y * 0.3f && std::fmod(c.z + 1.0f, 0.16f) < 0.06f; },
            l.dark);
    if (l.features & kSpots)
        Paint(
            body,
            [&](glm::vec3 c)
            {
                const float band = std::fmod(c.z + 1.0f, 0.14f);
                return std::abs(c.y + (whale ? -radii.y * 0.5f : radii.y * 0.1f)) < radii.y * 0.22f &&
                       band < 0.05f;
            },
            l.accent);
    m.parts.push_back(MakePart("body", "body", {0, 0, 0}, std::move(body)));

    MeshBuilder head;
    const float hz = radii.z * 0.7f;
    glm::vec3 hr = whale ? glm::vec3(radii.x * 0.88f, radii.y * 0.85f, 0.17f)
                         : glm::vec3(radii.x * 0.92f, radii.y * 0.85f, shark ? 0.2f : 0.15f);
    if (l.features & kBoxHead)
        hr = glm::vec3(radii.x * 0.95f, radii.y * 1.0f, 0.26f);
    const int headSegs = l.features & kBoxHead ? 4 : 6;
    if (shark) // a long pointed snout
    {
        head.Prism({0, 0, -0.02f}, {0, -0.01f, 0.14f}, radii.y * 0.85f, radii.y * 0.55f, 7, l.main);
        head.Prism({0, -0.01f, 0.14f}, {0, -0.02f, 0.26f}, radii.y * 0.55f, 0.012f, 7, l.main);
    }
    else
        head.Blob({0, 0.0f, hr.z * 0.55f}, hr, 4, headSegs, l.main, l.features & kBoxHead ? 0.0f : 0.02f, rng,
                  0.04f);
    if (l.features & kBeak)
        head.Cone({0, -hr.y * 0.35f, hr.z * 1.3f}, {0, -hr.y * 0.45f, hr.z * 2.05f}, hr.x * 0.35f, 5, l.main);
    if (l.features & kTusk)
        head.Prism({0.02f, hr.y * 0.1f, hr.z * 1.4f}, {0.03f, hr.y * 0.5f, hr.z * 1.4f + 0.55f}, 0.022f,
                   0.004f, 4, l.accent, 3.0f);
    render::Mesh headMesh = head.Take();
    Paint(
        headMesh, [&](glm::vec3 c) { return c.y < -hr.y * 0.4f; }, l.belly);
    MeshBuilder eyes;
    if (shark)
        Eyes(eyes, {radii.y * 0.62f, radii.y * 0.2f, 0.1f}, radii.y * 0.12f, l.dark);
    else
        Eyes(eyes, {hr.x * 0.82f, hr.y * (whale ? 0.05f : 0.25f), hr.z * (whale ? 0.95f : 1.0f)},
             hr.y * (whale ? 0.13f : 0.22f));
    Add(headMesh, eyes.Take());
    m.parts.push_back(MakePart("head", "head", {0, 0, hz}, std::move(headMesh)));

    MeshBuilder tail;
    tail.Prism({0, 0, 0.02f}, {0, 0, -0.17f}, std::min(radii.x, radii.y) * 0.5f,
               std::min(radii.x, radii.y) * 0.22f, 5, l.main);
    const glm::vec4 finColor = l.main * 0.75f + l.dark * 0.25f;
    if (whale)
    {
        for (float s : {1.0f, -1.0f})
            TwoSided(tail, {0, 0, -0.14f}, {s * 0.2f * g, 0.0f, -0.3f}, {s * 0.04f, 0.0f, -0.24f}, finColor);
    }
    else if (shark)
    {
        TwoSided(tail, {0, 0, -0.12f}, {0, 0.3f * g, -0.34f}, {0, 0.02f, -0.2f}, finColor);
        TwoSided(tail, {0, 0, -0.12f}, {0, -0.14f * g, -0.26f}, {0, 0, -0.2f}, finColor);
    }
    else
    {
        TwoSided(tail, {0, 0, -0.12f}, {0, 0.17f * g, -0.3f}, {0, 0, -0.23f}, finColor);
        TwoSided(tail, {0, 0, -0.12f}, {0, -0.17f * g, -0.3f}, {0, 0, -0.23f}, finColor);
    }
    m.parts.push_back(MakePart("tail", "tail", {0, 0, -radii.z * 0.88f}, tail.Take()));

    const float flipper = l.features & kLongFlippers ? 0.3f : whale ? 0.13f : shark ? 0.2f : 0.1f;
    for (float s : {1.0f, -1.0f})
    {
        MeshBuilder fin;
        if (whale)
            fin.Blob({s * flipper * 0.55f, -0.02f, -0.03f}, {flipper * 0.55f, 0.018f, 0.05f}, 2, 5,
                     l.features & kLongFlippers ? l.accent : finColor, 0.0f, rng, 0.03f);
        else
            TwoSided(fin, {0, 0, 0.02f}, {s * flipper, -0.05f, -0.1f}, {s * 0.02f, -0.01f, -0.1f}, finColor);
        m.parts.push_back(MakePart(s > 0 ? "fin_l" : "fin_r", s > 0 ? "fin_l" : "fin_r",
                                   {s * radii.x * 0.85f, -radii.y * 0.45f, radii.z * 0.35f}, fin.Take()));
    }
    if (!(l.features & kNoDorsal))
    {
        MeshBuilder dorsal;
        const float h = l.features & kBigDorsal ? 0.22f : whale ? 0.08f : 0.13f;
        TwoSided(dorsal, {0, 0, 0.12f}, {0, h * g, -0.06f}, {0, 0, -0.12f}, finColor);
        m.parts.push_back(
            MakePart("dorsal", "dorsal", {0, radii.y * 0.85f, whale ? -0.1f : 0.0f}, dorsal.Take()));
    }
    m.bodyCenter = {0, 0, 0};
    m.halfHeight = radii.y;
    m.topY = radii.y + 0.1f;
    m.pelvisRadius = std::max(radii.y, radii.z * 0.55f);
    return m;
}

Model Jellyfish(const Look& l, Rng& rng)
{
    Model m;
    m.motion = Motion::Jelly;
    MeshBuilder bell;
    constexpr int kSeg = 9;
    const float rings[][2] = {{0.0f, 0.26f}, {0.16f, 0.24f}, {0.27f, 0.15f}, {0.32f, 0.02f}, {0.3f, -0.03f}};
    auto P = [&](int r, int s)
    {
        const float a = 2.0f * kPi * static_cast<float>(s) / kSeg;
        return glm::vec3(std::cos(a) * rings[r][0], rings[r][1], std::sin(a) * rings[r][0]);
    };
    for (int r = 0; r + 1 < 5; ++r)
        for (int s = 0; s < kSeg; ++s)
        {
            const glm::vec4 c =
                r == 3 ? l.accent : glm::vec4(glm::vec3(l.main) * (1.0f + rng.Range(-0.05f, 0.05f)), 1);
            const glm::vec3 a = P(r, s), b = P(r, s + 1), cc = P(r + 1, s), d = P(r + 1, s + 1);
            const glm::vec3 out = (a + b + cc + d) * 0.25f - glm::vec3(0, 0.05f, 0);
            if (r == 0)
                bell.Tri(a, cc, d, c, out);
            else
                bell.Quad(a, b, d, cc, c, out);
        }
    bell.Disc({0, 0.0f, 0}, {0, -1, 0}, 0.29f, 0.29f, kSeg, l.belly, {1, 0, 0});
    bell.Blob({0, -0.1f, 0}, {0.07f, 0.12f, 0.07f}, 3, 5, l.dark, 0.05f, rng, 0.05f);
    m.parts.push_back(MakePart("body", "body", {0, 0, 0}, bell.Take()));
    for (int i = 0; i < 4; ++i)
    {
        MeshBuilder t;
        t.Prism({0, 0, 0}, {0, -0.55f, 0}, 0.025f, 0.006f, 3, l.belly, 2.0f);
        const float a = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / 4.0f;
        m.parts.push_back(MakePart("tentacle_" + std::to_string(i), "tentacle",
                                   {std::cos(a) * 0.22f, -0.02f, std::sin(a) * 0.22f}, t.Take()));
    }
    m.bodyCenter = {0, 0, 0};
    m.halfHeight = 0.2f;
    m.topY = 0.3f;
    m.pelvisRadius = 0.3f;
    return m;
}

Model Squid(const Look& l, Rng& rng)
{
    Model m;
    m.motion = Motion::Squid;
    MeshBuilder mantle;
    mantle.Prism({0, 0, -0.02f}, {0, 0, 0.4f}, 0.1f, 0.0f, 6, l.main);
    mantle.Disc({0, 0, -0.02f}, {0, 0, -1}, 0.1f, 0.1f, 6, l.accent, {1, 0, 0});
    render::Mesh body = mantle.Take();
    Paint(
        body, [&](glm::vec3 c) { return c.y < -0.05f; }, l.belly);
    m.parts.push_back(MakePart("body", "body", {0, 0, 0}, std::move(body)));
    for (float s : {1.0f, -1.0f})
    {
        MeshBuilder fin;
        TwoSided(fin, {0, 0, 0.08f}, {s * 0.17f, 0, -0.05f}, {0, 0, -0.12f}, l.accent);
        m.parts.push_back(
            MakePart(s > 0 ? "fin_l" : "fin_r", s > 0 ? "fin_l" : "fin_r", {s * 0.03f, 0, 0.3f}, fin.Take()));
    }
    MeshBuilder head;
    head.Blob({0, 0, -0.06f}, {0.085f, 0.08f, 0.08f}, 3, 6, l.main, 0.02f, rng, 0.04f);
    Eyes(head, {0.075f, 0.02f, -0.06f}, 0.035f);
    m.parts.push_back(MakePart("head", "head", {0, 0, -0.02f}, head.Take()));
    for (int i = 0; i < 6; ++i)
    {
        MeshBuilder arm;
        const float len = i < 2 ? 0.6f : 0.38f;
        arm.Prism({0, 0, 0}, {0, 0, -len}, 0.022f, 0.005f, 3, i < 2 ? l.accent : l.main);
        const float a = 2.0f * kPi * static_cast<float>(i) / 6.0f;
        m.parts.push_back(MakePart("arm_" + std::to_string(i), i < 2 ? "arm_long" : "arm",
                                   {std::cos(a) * 0.04f, std::sin(a) * 0.04f, -0.14f}, arm.Take()));
    }
    // Arms hang under the head part, so they follow it.
    m.bodyCenter = {0, 0, 0.05f};
    m.halfHeight = 0.1f;
    m.topY = 0.15f;
    m.pelvisRadius = 0.2f;
    return m;
}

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
    return {};
}

// The object path of a part below the animated root.
std::string PathOf(const Model& m, const std::string& part)
{
    if (part == "body")
        return "Model/body";
    if (m.motion == Motion::Squid && part.rfind("arm_", 0) == 0)
        return "Model/body/head/" + part;
    return "Model/body/" + part;
}

// ---------------------------------------------------------------------------------------------
// Clips: every clip keys every channel of the rig at each of its key times, so switching clips
// never leaves a part where another clip put it.

struct Pose
{
    std::map<std::string, glm::vec3> rot;  // absolute, degrees
    std::map<std::string, glm::vec3> move; // body offset from rest (unit space)
    std::map<std::string, glm::vec3> scale;
    Pose& R(const std::string& part, glm::vec3 v)
    {
        rot[part] = v;
        return *this;
    }
    Pose& M(glm::vec3 v)
    {
        move["body"] = v;
        return *this;
    }
    Pose& S(const std::string& part, glm::vec3 v)
    {
        scale[part] = v;
        return *this;
    }
};

struct ClipDef
{
    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::vector<std::pair<float, Pose>> keys;
    ClipDef& K(float t, Pose p)
    {
        keys.emplace_back(t, std::move(p));
        return *this;
    }
};

double Round(float v)
{
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

Json Vec(glm::vec3 v)
{
    return Json::array({Round(v.x), Round(v.y), Round(v.z)});
}

Json ClipJson(const Model& m, const ClipDef& c, float L)
{
    Json curves = Json::array();
    auto channel = [&](const std::string& part, const char* property, auto value)
    {
        Json keys = Json::array();
        for (const auto& [t, pose] : c.keys)
            keys.push_back({{"t", Round(t)}, {"v", Vec(value(pose))}});
        curves.push_back({{"path", PathOf(m, part)}, {"property", property}, {"keys", keys}});
    };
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
        auto rest = m.restRotation.count(n) ? m.restRotation.at(n) : glm::vec3(0);
        channel(n, "rotation",
                [&](const Pose& p)
                {
                    auto it = p.rot.find(n);
                    return it == p.rot.end() ? rest : it->second;
                });
    }
    std::map<std::string, glm::vec3> scaled = m.restScale;
    if (m.motion == Motion::Jelly || m.motion == Motion::Squid)
        scaled["body"] = glm::vec3(1);
    for (const auto& [part, rest] : scaled)
        channel(part, "scale",
                [&, part = part, rest = rest](const Pose& p)
                {
                    auto it = p.scale.find(part);
                    return it == p.scale.end() ? rest : it->second;
                });
    return {{"name", c.name}, {"length", Round(c.length)}, {"loop", c.loop}, {"curves", curves}};
}

// Key times t0..tn spread evenly over the length.
std::vector<float> Even(float length, int steps)
{
    std::vector<float> t;
    for (int i = 0; i <= steps; ++i)
        t.push_back(length * static_cast<float>(i) / static_cast<float>(steps));
    return t;
}

// A loop of `steps` keys where key i gets f(phase) with phase = i / steps * 2 pi; the last key
// repeats the first.
ClipDef Cycle(const std::string& name, float length, int steps, const std::function<Pose(float)>& f)
{
    ClipDef c{name, length, true, {}};
    const std::vector<float> t = Even(length, steps);
    for (int i = 0; i <= steps; ++i)
        c.K(t[i], f(2.0f * kPi * static_cast<float>(i % steps) / static_cast<float>(steps)));
    return c;
}

// The shared leap out of the water and back: rises, clears the surface nose up and rolling, falls
// on its side with the splash at `splash` seconds, then settles.
ClipDef Leap(float height, float length, float splash, float roll)
{
    ClipDef c{"breaching_064", length, false, {}};
    c.K(0.0f, Pose{});
    c.K(splash * 0.45f, Pose{}.M({0, -0.3f * height, 0}).R("body", {15, 0, 0}));
    c.K(splash - 2.2f * splash / 9.45f, Pose{}.M({0, -0.1f * height, 0}).R("body", {-45, 0, 0}));
    c.K(splash - 1.1f * splash / 9.45f, Pose{}.M({0, height, 0.2f}).R("body", {-65, 0, roll * 0.4f}));
    c.K(splash - 0.45f * splash / 9.45f, Pose{}.M({0, height * 0.75f, 0.45f}).R("body", {-20, 0, roll}));
    c.K(splash, Pose{}.M({0, 0, 0.6f}).R("body", {25, 0, roll}));
    c.K(splash + (length - splash) * 0.4f,
        Pose{}.M({0, -0.25f * height, 0.5f}).R("body", {10, 0, roll * 0.3f}));
    c.K(length, Pose{});
    return c;
}

float Sin(float a)
{
    return std::sin(a);
}

// The swing of a limb pair: +amp and -amp on opposite sides.
ClipDef ClipFor(const Model& m, const std::string& name)
{
    const float leg = m.legLength;
    switch (m.motion)
    {
    case Motion::Biped:
    {
        const float flapOut = 55.0f;
        const bool up = m.upright;
        // Lying forward in the water: the head turns back up to look ahead.
        const Pose swimBase = Pose{}
                                  .R("body", {up ? 82.0f : 0.0f, 0, 0})
                                  .R("head", {up ? -70.0f : -10.0f, 0, 0})
                                  .R("leg_l", {70, 0, 0})
                                  .R("leg_r", {70, 0, 0})
                                  .M(up ? glm::vec3(0, 0.1f, -0.3f) : glm::vec3(0, -0.05f, 0));
        if (name == "idle_01")
            return Cycle(name, 2.0f, 2,
                         [&](float a)
                         {
                             return Pose{}
                                 .M({0, -0.012f * (1 - std::cos(a)), 0})
                                 .R("head", {6 * (1 - std::cos(a)), 0, 0})
                                 .R("wing_l", {0, 0, 4 * (1 - std::cos(a))})
                                 .R("wing_r", {0, 0, -4 * (1 - std::cos(a))});
                         });
        if (name == "idle_02")
            return Cycle(
                name, 3.0f, 4,
                [&](float a) {
                    return Pose{}.R("head", {-5 * Sin(a * 2), 45 * Sin(a), 0}).R("body", {0, 8 * Sin(a), 0});
                });
        if (name == "idle_flap")
            return Cycle(name, 1.6f, 4,
                         [&](float a)
                         {
                             const float w = 10 + flapOut * 0.5f * (1 - std::cos(a * 2));
                             return Pose{}
                                 .R("wing_l", {0, 0, w})
                                 .R("wing_r", {0, 0, -w})
                                 .R("head", {-15, 0, 0})
                                 .M({0, 0.02f * (1 - std::cos(a * 2)), 0});
                         });
        if (name == "walk")
            return Cycle(name, up ? 0.9f : 0.7f, 4,
                         [&](float a)
                         {
                             return Pose{}
                                 .R("leg_l", {28 * Sin(a), 0, 0})
                                 .R("leg_r", {-28 * Sin(a), 0, 0})
                                 .R("body", {up ? 0.0f : 6.0f, 0, (up ? 10.0f : 5.0f) * Sin(a)})
                                 .R("wing_l", {0, 0, 14 + 6 * Sin(a)})
                                 .R("wing_r", {0, 0, -14 + 6 * Sin(a)})
                                 .M({0, 0.02f * std::abs(std::cos(a)), 0});
                         });
        if (name == "sit")
            return ClipDef{name, 1.2f, false, {}}
                .K(0, Pose{})
                .K(0.5f, Pose{}.M({0, -leg * 0.5f, 0}).R("leg_l", {-40, 0, 0}).R("leg_r", {-40, 0, 0}))
                .K(1.2f, Pose{}
                             .M({0, -leg * 0.85f, 0})
                             .R("body", {up ? -8.0f : 0.0f, 0, 0})
                             .R("leg_l", {-80, 0, 0})
                             .R("leg_r", {-80, 0, 0})
                             .R("head", {8, 0, 0}));
        if (name == "dive")
            return ClipDef{name, 1.0f, false, {}}
                .K(0, Pose{})
                .K(0.3f, Pose{}
                             .M({0, -0.05f, 0})
                             .R("body", {-8, 0, 0})
                             .R("wing_l", {0, 0, 35})
                             .R("wing_r", {0, 0, -35}))
                .K(0.65f, Pose{}
                              .M({0, 0.05f, 0.1f})
                              .R("body", {55, 0, 0})
                              .R("head", {-30, 0, 0})
                              .R("leg_l", {50, 0, 0})
                              .R("leg_r", {50, 0, 0}))
                .K(1.0f, swimBase);
        if (name == "swim" || name == "swim_071")
        {
            const float len = name == "swim" ? 1.1f : 1.8f;
            return Cycle(name, len, 4,
                         [&](float a)
                         {
                             Pose p = swimBase;
                             const float w = up ? 20 + 45 * Sin(a) : 12 + 5 * Sin(a);
                             p.R("wing_l", {0, 0, w}).R("wing_r", {0, 0, -w});
                             p.R("leg_l", {70 + 15 * Sin(a), 0, 0}).R("leg_r", {70 - 15 * Sin(a), 0, 0});
                             p.R("tail", {8 * Sin(a), 0, 0});
                             return p;
                         });
        }
        if (name == "jump")
            return ClipDef{name, 1.2f, false, {}}
                .K(0, swimBase)
                .K(0.4f, Pose{}
                             .M({0, 0.3f, 0.1f})
                             .R("body", {up ? 25.0f : 0.0f, 0, 0})
                             .R("wing_l", {0, 0, 70})
                             .R("wing_r", {0, 0, -70})
                             .R("leg_l", {30, 0, 0})
                             .R("leg_r", {30, 0, 0}))
                .K(0.8f, Pose{}
                             .M({0, 0.04f, 0})
                             .R("body", {-6, 0, 0})
                             .R("wing_l", {0, 0, 35})
                             .R("wing_r", {0, 0, -35}))
                .K(1.2f, Pose{});
        if (name == "breaching_064")
            return Leap(0.6f, 3.0f, 1.8f, 20.0f);
        break;
    }
    case Motion::Flyer:
    {
        const Pose folded;
        const auto spread = [](float flap, float sweep)
        {
            return Pose{}
                .R("wing_l", {0, sweep, flap})
                .R("wing_r", {0, -sweep, -flap})
                .S("wing_l", glm::vec3(1))
                .S("wing_r", glm::vec3(1));
        };
        if (name == "idle_01")
            return Cycle(name, 2.0f, 2,
                         [&](float a)
                         {
                             return Pose{}
                                 .M({0, -0.01f * (1 - std::cos(a)), 0})
                                 .R("head", {8 * (1 - std::cos(a)), 0, 0})
                                 .R("tail", {-6 * (1 - std::cos(a)), 0, 0});
                         });
        if (name == "idle_02")
            return Cycle(
                name, 3.0f, 4,
                [&](float a)
                {
                    Pose p;
                    p.R("head", {0, 50 * Sin(a), 8 * Sin(a * 2)});
                    const float ruffle = 6 * (1 - std::cos(a * 2));
                    p.R("wing_l", {0, 80 - ruffle, -8 + ruffle}).R("wing_r", {0, -80 + ruffle, 8 - ruffle});
                    return p;
                });
        if (name == "idle_flap")
            return Cycle(name, 1.4f, 4,
                         [&](float a)
                         {
                             Pose p = spread(25 + 35 * Sin(a * 2), 0);
                             p.R("head", {-12, 0, 0});
                             return p;
                         });
        if (name == "walk")
            // In the air: wings beat, legs tucked back, the body rising on the down-stroke.
            return Cycle(
                name, 0.55f, 4,
                [&](float a)
                {
                    Pose p = spread(-5 + 40 * std::cos(a), 0);
                    p.R("leg_l", {70, 0, 0}).R("leg_r", {70, 0, 0}).R("body", {-4 + 3 * std::cos(a), 0, 0});
                    p.R("tail", {-5, 0, 0}).R("head", {4 - 3 * std::cos(a), 0, 0});
                    p.M({0, -0.025f * std::cos(a), 0});
                    return p;
                });
        if (name == "sit")
            return ClipDef{name, 1.2f, false, {}}
                .K(0, folded)
                .K(0.5f, Pose{}.M({0, -leg * 0.4f, 0}).R("leg_l", {-35, 0, 0}).R("leg_r", {-35, 0, 0}))
                .K(1.2f, Pose{}
                             .M({0, -leg * 0.8f, 0})
                             .R("leg_l", {-80, 0, 0})
                             .R("leg_r", {-80, 0, 0})
                             .R("head", {10, 0, 0})
                             .R("tail", {-10, 0, 0}));
        if (name == "dive")
            return ClipDef{name, 1.0f, false, {}}
                .K(0, folded)
                .K(0.35f, spread(50, 0).R("body", {-15, 0, 0}).M({0, 0.05f, 0}))
                .K(0.7f, spread(20, 40).R("body", {50, 0, 0}).R("leg_l", {70, 0, 0}).R("leg_r", {70, 0, 0}))
                .K(1.0f, Pose{}
                             .R("body", {60, 0, 0})
                             .R("head", {10, 0, 0})
                             .R("leg_l", {80, 0, 0})
                             .R("leg_r", {80, 0, 0}));
        if (name == "swim" || name == "swim_071")
            // Afloat: legs paddle under the water line.
            return Cycle(name, name == "swim" ? 1.0f : 1.6f, 4,
                         [&](float a)
                         {
                             return Pose{}
                                 .M({0, -leg * 0.9f + 0.01f * Sin(a), 0})
                                 .R("leg_l", {30 + 35 * Sin(a), 0, 0})
                                 .R("leg_r", {30 - 35 * Sin(a), 0, 0})
                                 .R("body", {2 * Sin(a * 2), 0, 0})
                                 .R("tail", {-10, 0, 0});
                         });
        if (name == "jump")
            return ClipDef{name, 1.2f, false, {}}
                .K(0, Pose{}.M({0, -leg * 0.6f, 0}))
                .K(0.35f, spread(60, 0).M({0, 0.2f, 0.05f}).R("leg_l", {40, 0, 0}).R("leg_r", {40, 0, 0}))
                .K(0.7f, spread(-10, 0).M({0, 0.12f, 0.1f}))
                .K(1.2f, folded);
        if (name == "breaching_064")
            return Leap(0.5f, 3.0f, 1.8f, 0.0f);
        break;
    }
    case Motion::Quadruped:
    {
        const auto gait = [&](float a, float amp)
        {
            return Pose{}
                .R("leg_fl", {amp * Sin(a), 0, 0})
                .R("leg_br", {amp * Sin(a), 0, 0})
                .R("leg_fr", {-amp * Sin(a), 0, 0})
                .R("leg_bl", {-amp * Sin(a), 0, 0});
        };
        if (name == "idle_01")
            return Cycle(name, 2.2f, 2,
                         [&](float a)
                         {
                             return Pose{}
                                 .M({0, -0.008f * (1 - std::cos(a)), 0})
                                 .R("head", {5 * (1 - std::cos(a)), 0, 0})
                                 .R("tail", {0, 12 * Sin(a), 0});
                         });
        if (name == "idle_02" || name == "idle_flap")
            return Cycle(name, 3.2f, 4,
                         [&](float a)
                         {
                             return Pose{}
                                 .R("head", {14 + 14 * Sin(a * 2 - kPi / 2), 38 * Sin(a), 0})
                                 .R("tail", {0, 20 * Sin(a * 2), 0});
                         });
        if (name == "walk")
            return Cycle(name, leg > 0.2f ? 1.0f : 0.6f, 4,
                         [&](float a)
                         {
                             Pose p = gait(a, 28);
                             p.M({0, 0.012f * std::abs(Sin(a)), 0})
                                 .R("head", {4 * std::cos(a * 2), 0, 0})
                                 .R("tail", {0, 10 * Sin(a), 0})
                                 .R("body", {0, 0, 2 * Sin(a)});
                             return p;
                         });
        if (name == "sit")
            return ClipDef{name, 1.2f, false, {}}
                .K(0, Pose{})
                .K(0.5f, Pose{}
                             .M({0, -leg * 0.3f, 0})
                             .R("body", {-10, 0, 0})
                             .R("leg_bl", {-40, 0, 0})
                             .R("leg_br", {-40, 0, 0}))
                .K(1.2f, Pose{}
                             .M({0, -leg * 0.55f, -0.04f})
                             .R("body", {-24, 0, 0})
                             .R("leg_bl", {-75, 0, 0})
                             .R("leg_br", {-75, 0, 0})
                             .R("leg_fl", {24, 0, 0})
                             .R("leg_fr", {24, 0, 0})
                             .R("head", {-10, 0, 0})
                             .R("tail", {20, 0, 0}));
        if (name == "dive")
            return ClipDef{name, 1.0f, false, {}}
                .K(0, Pose{})
                .K(0.35f, Pose{}
                              .M({0, -leg * 0.3f, 0})
                              .R("body", {8, 0, 0})
                              .R("leg_fl", {-20, 0, 0})
                              .R("leg_fr", {-20, 0, 0}))
                .K(0.7f, Pose{}
                             .M({0, 0.05f, 0.15f})
                             .R("body", {30, 0, 0})
                             .R("leg_fl", {-60, 0, 0})
                             .R("leg_fr", {-60, 0, 0})
                             .R("leg_bl", {60, 0, 0})
                             .R("leg_br", {60, 0, 0}))
                .K(1.0f, Pose{}.M({0, -leg * 0.6f, 0.2f}).R("body", {20, 0, 0}).R("head", {-15, 0, 0}));
        if (name == "swim" || name == "swim_071")
            return Cycle(
                name, name == "swim" ? 1.0f : 1.6f, 4,
                [&](float a)
                {
                    Pose p = gait(a, 40);
                    p.M({0, -leg * 0.9f - 0.05f, 0}).R("head", {-18, 0, 0}).R("tail", {0, 14 * Sin(a), 0});
                    return p;
                });
        if (name == "jump")
            return ClipDef{name, 1.2f, false, {}}
                .K(0, Pose{}.M({0, -leg * 0.9f, 0}))
                .K(0.3f, Pose{}
                             .M({0, -leg * 0.4f, 0})
                             .R("body", {-20, 0, 0})
                             .R("leg_fl", {-40, 0, 0})
                             .R("leg_fr", {-40, 0, 0}))
                .K(0.65f, Pose{}
                              .M({0, 0.2f, 0.1f})
                              .R("body", {8, 0, 0})
                              .R("leg_fl", {-50, 0, 0})
                              .R("leg_fr", {-50, 0, 0})
                              .R("leg_bl", {50, 0, 0})
                              .R("leg_br", {50, 0, 0}))
                .K(1.2f, Pose{});
        if (name == "breaching_064")
            return Leap(0.5f, 3.0f, 1.8f, 0.0f);
        break;
    }
    case Motion::Seal:
    {
        if (name == "idle_01")
            return Cycle(name, 2.4f, 2,
                         [&](float a)
                         {
                             return Pose{}
                                 .M({0, -0.01f * (1 - std::cos(a)), 0})
                                 .R("head", {-8 * (1 - std::cos(a)), 0, 0})
                                 .R("tail", {-8 * (1 - std::cos(a)), 0, 0});
                         });
        if (name == "idle_02" || name == "idle_flap")
            return Cycle(name, 3.2f, 4,
                         [&](float a)
                         {
                             return Pose{}
                                 .R("head", {-20, 35 * Sin(a), 0})
                                 .R("body", {-6, 0, 0})
                                 .R("tail", {-25 * (0.5f - 0.5f * std::cos(a * 2)), 0, 0})
                                 .R("fin_l", {0, 0, 10 * Sin(a)})
                                 .R("fin_r", {0, 0, 10 * Sin(a)});
                         });
        if (name == "walk")
            // The galumph: the front heaves up on the flippers, the rear follows.
            return Cycle(name, 0.9f, 4,
                         [&](float a)
                         {
                             return Pose{}
                                 .R("body", {-7 * Sin(a), 0, 0})
                                 .M({0, 0.035f * (0.5f + 0.5f * Sin(a)), 0})
                                 .R("fin_l", {-30 * Sin(a), 0, 0})
                                 .R("fin_r", {-30 * Sin(a), 0, 0})
                                 .R("tail", {-15 * std::cos(a), 0, 0})
                                 .R("head", {6 * Sin(a), 0, 0});
                         });
        if (name == "sit")
            return ClipDef{name, 1.2f, false, {}}.K(0, Pose{}).K(1.2f, Pose{}
                                                                           .R("body", {-22, 0, 0})
                                                                           .M({0, 0.04f, -0.05f})
                                                                           .R("head", {10, 0, 0})
                                                                           .R("tail", {30, 0, 0})
                                                                           .R("fin_l", {0, 0, -25})
                                                                           .R("fin_r", {0, 0, 25}));
        if (name == "dive")
            return ClipDef{name, 1.0f, false, {}}
                .K(0, Pose{})
                .K(0.4f, Pose{}.R("body", {-12, 0, 0}).R("head", {-10, 0, 0}))
                .K(1.0f, Pose{}
                             .R("body", {30, 0, 0})
                             .M({0, 0.0f, 0.15f})
                             .R("head", {-10, 0, 0})
                             .R("fin_l", {0, 45, 0})
                             .R("fin_r", {0, -45, 0}));
        if (name == "swim" || name == "swim_071")
            return Cycle(name, name == "swim" ? 1.2f : 1.8f, 4,
                         [&](float a)
                         {
                             return Pose{}
                                 .R("tail", {26 * Sin(a), 0, 0})
                                 .R("body", {-5 * Sin(a), 0, 0})
                                 .R("head", {3 * Sin(a), 0, 0})
                                 .R("fin_l", {0, 40, 0})
                                 .R("fin_r", {0, -40, 0});
                         });
        if (name == "jump")
            return ClipDef{name, 1.2f, false, {}}
                .K(0, Pose{})
                .K(0.4f, Pose{}
                             .M({0, 0.2f, 0.1f})
                             .R("body", {-25, 0, 0})
                             .R("fin_l", {0, 40, 0})
                             .R("fin_r", {0, -40, 0}))
                .K(0.8f, Pose{}.M({0, 0.05f, 0.15f}).R("body", {12, 0, 0}))
                .K(1.2f, Pose{});
        if (name == "breaching_064")
            return Leap(0.6f, 3.0f, 1.8f, 25.0f);
        break;
    }
    case Motion::SwimYaw:
    case Motion::SwimPitch:
    {
        const bool pitch = m.motion == Motion::SwimPitch;
        const bool big = m.pelvisRadius > 0.2f;
        // One beat of the tail: side to side, or up and down for whales.
        const auto beat = [&](float a, float amp)
        {
            Pose p;
            if (pitch)
                p.R("tail", {amp * Sin(a), 0, 0})
                    .R("body", {-amp * 0.15f * Sin(a), 0, 0})
                    .R("head", {-amp * 0.1f * Sin(a), 0, 0});
            else
                p.R("tail", {0, amp * Sin(a), 0})
                    .R("body", {0, -amp * 0.15f * Sin(a), 0})
                    .R("head", {0, -amp * 0.25f * Sin(a), 0});
            const float fin = pitch ? 8 * std::cos(a) : 15 * std::cos(a);
            p.R("fin_l", {0, 0, fin}).R("fin_r", {0, 0, -fin});
            return p;
        };
        const float swimLen = pitch ? 1.8f : big ? 1.3f : 0.9f;
        if (name == "idle_01" || name == "idle_flap")
            return Cycle(name, swimLen * 2.0f, 4, [&](float a) { return beat(a, 10); });
        if (name == "idle_02")
            return Cycle(name, swimLen * 3.0f, 8,
                         [&](float a)
                         {
                             Pose p = beat(a * 2, 10);
                             p.rot["body"] += glm::vec3(0, 12 * Sin(a), pitch ? 6 * Sin(a) : 0.0f);
                             return p;
                         });
        if (name == "walk")
            return Cycle(name, swimLen * 0.7f, 4, [&](float a) { return beat(a, pitch ? 22 : 32); });
        if (name == "swim")
            return Cycle(name, swimLen, 4, [&](float a) { return beat(a, pitch ? 16 : 24); });
        if (name == "swim_071")
            // A slow roll on one side, flippers raised.
            return Cycle(name, swimLen * 4.0f, 8,
                         [&](float a)
                         {
                             Pose p = beat(a * 2, 12);
                             p.rot["body"] += glm::vec3(0, 0, 40 * (0.5f - 0.5f * std::cos(a)));
                             p.R("fin_l", {0, 0, 35 * (0.5f - 0.5f * std::cos(a))}).R("fin_r", {0, 0, -10});
                             return p;
                         });
        if (name == "sit")
            return ClipDef{name, 1.5f, false, {}}.K(0, Pose{}).K(1.5f, Pose{}
                                                                           .M({0, -0.06f, 0})
                                                                           .R("fin_l", {0, 0, 35})
                                                                           .R("fin_r", {0, 0, -35})
                                                                           .R("body", {-6, 0, 0}));
        if (name == "dive")
            return ClipDef{name, 1.0f, false, {}}
                .K(0, Pose{})
                .K(0.5f, beat(kPi / 2, 25).R("body", {20, 0, 0}))
                .K(1.0f, beat(-kPi / 2, 25).R("body", {38, 0, 0}));
        if (name == "jump")
            return ClipDef{name, 1.4f, false, {}}
                .K(0, Pose{})
                .K(0.45f, Pose{}.M({0, 0.35f, 0.2f}).R("body", {-35, 0, 0}))
                .K(0.9f, Pose{}.M({0, 0.2f, 0.45f}).R("body", {30, 0, 0}))
                .K(1.4f, Pose{});
        if (name == "breaching_064")
            return pitch && big ? Leap(1.6f, 15.0f, 9.45f, 80.0f)
                                : Leap(1.0f, 6.0f, 3.5f, pitch ? 30.0f : 0.0f);
        break;
    }
    case Motion::Jelly:
    {
        const auto pulse = [&](float a, float amount, float lift)
        {
            const float k = 0.5f - 0.5f * std::cos(a);
            Pose p;
            p.S("body", {1 - amount * k, 1 + amount * 0.8f * k, 1 - amount * k}).M({0, lift * k, 0});
            for (int i = 0; i < 4; ++i)
            {
                const float ph = a + static_cast<float>(i) * 1.3f;
                p.R("tentacle_" + std::to_string(i), {14 * Sin(ph), 0, 10 * std::cos(ph)});
            }
            return p;
        };
        if (name == "idle_01" || name == "idle_flap")
            return Cycle(name, 2.4f, 4, [&](float a) { return pulse(a, 0.1f, 0.03f); });
        if (name == "idle_02")
            return Cycle(name, 3.2f, 4,
                         [&](float a)
                         {
                             Pose p = pulse(a, 0.12f, 0.04f);
                             p.R("body", {0, 0, 10 * Sin(a)});
                             return p;
                         });
        if (name == "walk")
            return Cycle(name, 1.0f, 4, [&](float a) { return pulse(a, 0.2f, 0.06f); });
        if (name == "swim" || name == "swim_071")
            return Cycle(name, name == "swim" ? 1.6f : 2.4f, 4,
                         [&](float a) { return pulse(a, 0.16f, 0.05f); });
        if (name == "sit")
            return ClipDef{name, 1.5f, false, {}}.K(0, Pose{}).K(1.5f, pulse(0, 0, 0).M({0, -0.15f, 0}));
        if (name == "dive")
            return ClipDef{name, 1.0f, false, {}}
                .K(0, Pose{})
                .K(0.5f, pulse(kPi, 0.2f, 0).R("body", {40, 0, 0}))
                .K(1.0f, pulse(0, 0, 0).R("body", {70, 0, 0}));
        if (name == "jump")
            return ClipDef{name, 1.0f, false, {}}
                .K(0, Pose{})
                .K(0.4f, pulse(kPi, 0.25f, 0.3f))
                .K(1.0f, Pose{});
        if (name == "breaching_064")
            return Leap(0.5f, 3.0f, 1.8f, 0.0f);
        break;
    }
    case Motion::Squid:
    {
        const auto jet = [&](float a, float amount)
        {
            const float k = 0.5f - 0.5f * std::cos(a);
            Pose p;
            p.S("body", {1 - 0.15f * amount * k, 1 - 0.15f * amount * k, 1 + 0.05f * amount * k});
            p.R("fin_l", {0, 0, 25 * Sin(a)}).R("fin_r", {0, 0, -25 * Sin(a)});
            for (int i = 0; i < 6; ++i)
            {
                const float ang = 2.0f * kPi * static_cast<float>(i) / 6.0f;
                const float spread = 18 * (1 - k * amount);
                p.R("arm_" + std::to_string(i), {-std::sin(ang) * spread + 6 * Sin(a + static_cast<float>(i)),
                                                 std::cos(ang) * spread, 0});
            }
            return p;
        };
        if (name == "idle_01" || name == "idle_flap" || name == "idle_02")
            return Cycle(name, name == "idle_02" ? 3.2f : 2.4f, 4, [&](float a) { return jet(a, 0.3f); });
        if (name == "walk")
            return Cycle(name, 0.8f, 4, [&](float a) { return jet(a, 1.0f); });
        if (name == "swim" || name == "swim_071")
            return Cycle(name, name == "swim" ? 1.2f : 1.8f, 4, [&](float a) { return jet(a, 0.8f); });
        if (name == "sit")
            return ClipDef{name, 1.5f, false, {}}.K(0, Pose{}).K(1.5f, jet(0, 0).M({0, -0.1f, 0}));
        if (name == "dive")
            return ClipDef{name, 1.0f, false, {}}.K(0, Pose{}).K(1.0f, jet(kPi, 1.0f).R("body", {35, 0, 0}));
        if (name == "jump")
            return ClipDef{name, 1.2f, false, {}}
                .K(0, Pose{})
                .K(0.5f, jet(kPi, 1.0f).M({0, 0.3f, 0.2f}).R("body", {-30, 0, 0}))
                .K(1.2f, Pose{});
        if (name == "breaching_064")
            return Leap(0.8f, 6.0f, 3.5f, 0.0f);
        break;
    }
    }
    return ClipDef{"", 0.0f, false, {}};
}

// ---------------------------------------------------------------------------------------------
// Output.

// Indented JSON whose short arrays and objects stay on one line.
void Pretty(const Json& j, int indent, std::string& out)
{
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
            out += first ? "" : ",\n";
            first = false;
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
    if (!out)
    {
        std::fprintf(stderr, "meshgen: cannot write %s\n", file.string().c_str());
        return false;
    }
    return true;
}

Json Node(const std::string& name, glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f))
{
    Json n;
    n["name"] = name;
    n["transform"] = {{"position", Vec(position)}, {"rotation", Vec(glm::vec3(0))}, {"scale", Vec(scale)}};
    return n;
}

std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string RowName(const std::string& resource)
{
    const auto slash = resource.rfind('/');
    return slash == std::string::npos ? resource : resource.substr(slash + 1);
}

// A vole and a whale differ less on screen than in life: the camera stands 5.6 to 9.8 units off a
// fish, so every model is kept between about 1.4 and 2.7 units long.
float DisplayLength(const Look& look)
{
    return 1.9f * std::pow(look.length / 1.5f, 0.35f);
}

// The size column scales the model on top of its family's own length.
float SizeScale(const std::string& size)
{
    return size == "SMALL" ? 0.85f : size == "LARGE" ? 1.2f : 1.0f;
}

Json ReadTable(const fs::path& file, int& failures)
{
    std::ifstream in(file);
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

int WriteFishContent(const fs::path& root, const fs::path& tables, std::size_t& triangles)
{
    int failures = 0;
    const Json fishes = ReadTable(tables / "main_fish.json", failures);
    const Json animations = ReadTable(tables / "main_fish_animation.json", failures);

    // Animation names per family: for each size its rows use and each behaviour, the family's own
    // rows, else the family None rows it falls back to.
    std::map<std::string, std::set<std::string>> sizesOf;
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
                for (const char* owner : {family.c_str(), "None"})
                {
                    bool any = false;
                    for (const Json& a : animations)
                        if (a.value("family_type", "") == owner && a.value("size", "") == size &&
                            a.value("ai_state", "") == state)
                        {
                            any = true;
                            const std::string n = a.value("animation_name", "");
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
        Rng rng(static_cast<std::uint64_t>(1000 + familyIndex++));
        Model model = Build(*look, rng);
        const float L = DisplayLength(*look);
        std::set<std::string> written;
        std::size_t count = 0;
        for (const Part& p : model.parts)
        {
            count += p.geometry.TriangleCount();
            if (!written.insert(p.mesh).second)
                continue;
            render::Mesh scaled;
            scaled.Append(p.geometry, glm::scale(glm::mat4(1.0f), glm::vec3(L)));
            scaled.MarkChanged();
            std::string error;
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
        if (!WriteJson(root / "Animation" / "fish" / (family + ".controller.json"), controller))
            ++failures;
        models.emplace(family, std::move(model));
    }

    for (const Json& f : fishes)
    {
        const std::string family = f.value("family_type", "");
        const std::string resource = f.value("resource", "");
        auto it = models.find(family);
        const Look* look = FindLook(family);
        if (it == models.end() || !look || resource.empty())
            continue;
        const Model& model = it->second;
        const float L = DisplayLength(*look);
        const std::string name = RowName(resource);

        glm::vec3 headPivot(0);
        for (const Part& p : model.parts)
            if (p.name == "head")
                headPivot = p.pivot;
        std::map<std::string, Json> nodes;
        for (const Part& p : model.parts)
        {
            const bool underHead = model.motion == Motion::Squid && p.name.rfind("arm_", 0) == 0;
            Json n = Node(p.name, (underHead ? p.pivot - headPivot : p.pivot) * L);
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
        Json pelvis = Node("Pelvis", center, glm::vec3(model.pelvisRadius * L / 0.5f));
        Json body = nodes["body"];
        body["children"].push_back(pelvis);
        for (const Part& p : model.parts)
        {
            if (p.name == "body" || (model.motion == Motion::Squid && p.name.rfind("arm_", 0) == 0))
                continue;
            Json part = nodes[p.name];
            if (model.motion == Motion::Squid && p.name == "head")
                for (const Part& arm : model.parts)
                    if (arm.name.rfind("arm_", 0) == 0)
                        part["children"].push_back(nodes[arm.name]);
            body["children"].push_back(part);
        }
        const float s = SizeScale(f.value("size", ""));
        Json modelNode = Node("Model", glm::vec3(0), glm::vec3(s));
        modelNode["children"] = Json::array({body});
        // Bubbles float over the back; the camera looks at the body's centre.
        const glm::vec3 centre = model.bodyCenter * L;
        modelNode["children"].push_back(Node("bubble_land", {0, model.topY * L + 0.35f, 0}));
        modelNode["children"].push_back(Node("bubble_water", {0, centre.y + model.halfHeight * L + 0.4f, 0}));
        modelNode["children"].push_back(Node("target_land", centre));
        modelNode["children"].push_back(Node("target_water", centre));

        Json prefab = Node(name, glm::vec3(0));
        prefab["components"] =
            Json::array({{{"type", "Animator"}, {"controller", "Animation/fish/" + family}}});
        prefab["children"] = Json::array({modelNode});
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
