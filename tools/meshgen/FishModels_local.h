#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "tools/meshgen/MeshBuilder.h"

// The fish models' shared types and helpers, and the builders and clips of each family.
namespace lumar::meshgen::fish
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

inline glm::vec4 C(float r, float g, float b)
{
    return {r, g, b, 1.0f};
}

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

// ---- geometry helpers
// Recolours the faces whose centre passes the test.
void Paint(render::Mesh& mesh, const std::function<bool(glm::vec3)>& test, glm::vec4 color);
void TwoSided(MeshBuilder& mb, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color);
void Eyes(MeshBuilder& mb, glm::vec3 at, float radius, glm::vec4 iris = C(0.08f, 0.08f, 0.1f));
render::Mesh BlobMesh(glm::vec3 center, glm::vec3 radii, int rings, int segments, glm::vec4 color, Rng& rng,
                      float jitter = 0.03f);
void Add(render::Mesh& to, const render::Mesh& more);
Part MakePart(std::string name, std::string mesh, glm::vec3 pivot, render::Mesh geometry);
// A leg hanging from its pivot, with a darker foot.
render::Mesh Leg(float length, float radius, glm::vec4 color, glm::vec4 foot, bool webbed);

// ---- clip helpers
// Key times t0..tn spread evenly over the length.
std::vector<float> Even(float length, int steps);
// A loop of `steps` keys where key i gets f(phase) with phase = i / steps * 2 pi; the last key
// repeats the first.
ClipDef Cycle(const std::string& name, float length, int steps, const std::function<Pose(float)>& f);
// The shared leap out of the water and back: rises, clears the surface nose up and rolling, falls
// on its side with the splash at `splash` seconds, then settles.
ClipDef Leap(float height, float length, float splash, float roll);
float Sin(float a);

// ---- families (FishModels_<family>.cpp): the model, and the clip of a name (empty when the rig has
// no clip of that name)
Model StandingBird(const Look& l, Rng& rng);
Model FlyingBird(const Look& l, Rng& rng);
ClipDef BipedClip(const Model& m, const std::string& name);
ClipDef FlyerClip(const Model& m, const std::string& name);

Model Quadruped(const Look& l, Rng& rng, bool large);
ClipDef QuadrupedClip(const Model& m, const std::string& name);
Model SealLike(const Look& l, Rng& rng);
ClipDef SealClip(const Model& m, const std::string& name);

// Side-to-side swimmers (bony fish, sharks) and up-and-down ones (whales, dolphins).
Model Swimmer(const Look& l, Rng& rng, Arch arch);
ClipDef SwimmerClip(const Model& m, const std::string& name);

Model Jellyfish(const Look& l, Rng& rng);
ClipDef JellyClip(const Model& m, const std::string& name);
Model Squid(const Look& l, Rng& rng);
ClipDef SquidClip(const Model& m, const std::string& name);

} // namespace lumar::meshgen::fish
