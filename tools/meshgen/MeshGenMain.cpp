// Regenerates the low-poly content: meshes under Meshes/, the main map under Prefabs/tankobjects/main/, and
// their materials' mesh references. Usage: lumar-meshgen <content dir>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/MeshFile.h"
#include "tools/meshgen/FishModels.h"
#include "tools/meshgen/FishPlaces.h"
#include "tools/meshgen/Shapes.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using namespace lumar;
using namespace lumar::meshgen;

namespace
{

constexpr int kLayerWater = 4;
constexpr int kLayerNavMesh = 8;
constexpr int kLayerStone = 12;
constexpr int kLayerCoral = 13;
constexpr float kPi = 3.14159265358979f;

fs::path gRoot;
int gFailures = 0;
std::size_t gTriangles = 0;

std::string SaveMesh(const std::string& name, const render::Mesh& mesh)
{
    const std::string resource = "Meshes/" + name;
    std::string error;
    if (!render::WriteMeshFile((gRoot / (resource + ".lmesh")).string(), mesh, &error))
    {
        std::fprintf(stderr, "meshgen: %s\n", error.c_str());
        ++gFailures;
    }
    gTriangles += mesh.TriangleCount();
    return resource;
}

Json Vec3(glm::vec3 v)
{
    auto r = [](float x) { return std::round(x * 1000.0f) / 1000.0f; };
    return Json::array({r(v.x), r(v.y), r(v.z)});
}

Json Node(const std::string& name, glm::vec3 position = glm::vec3(0.0f), glm::vec3 rotation = glm::vec3(0.0f))
{
    Json n;
    n["name"] = name;
    n["transform"] = {
        {"position", Vec3(position)}, {"rotation", Vec3(rotation)}, {"scale", Vec3(glm::vec3(1.0f))}};
    n["components"] = Json::array();
    n["children"] = Json::array();
    return n;
}

// isStatic: the piece stays put but for a rare bounce or growth, so the renderer may merge it with others
// of its material (it takes a piece out of the merge while it moves).
void AddMesh(Json& node, const std::string& mesh, const std::string& material, bool isStatic = false)
{
    node["components"].push_back({{"type", "MeshFilter"}, {"mesh", mesh}});
    Json renderer = {{"type", "MeshRenderer"}, {"materials", Json::array({material})}};
    if (isStatic)
        renderer["static"] = true;
    node["components"].push_back(renderer);
}

Json& Child(Json& parent, Json child)
{
    parent["children"].push_back(std::move(child));
    return parent["children"].back();
}

// A keyed environment tween: kind "CSkyboxTweenMaterial", "CLPWaterTweenMaterial" or "CTweenMaterial"
// blending toward the material `to` over `duration` seconds.
Json MaterialTween(const char* kind, const std::string& key, const std::string& to, float duration)
{
    return {{"type", kind}, {"key", key}, {"to", to}, {"duration", duration}};
}

// A camera-facing particle emitter (fields of engine/particles ParticleSettings).
Json Particles(Json settings)
{
    settings["type"] = "ParticleSystem";
    settings["simulationSpace"] = "world";
    return settings;
}

// The stone's ground grows with the evolution level: its spread at levels 0, 1 and 2.
constexpr glm::vec3 kGroundScale[] = {{1.0f, 1.0f, 1.0f}, {1.4f, 1.15f, 1.4f}, {1.8f, 1.3f, 1.8f}};

// A legacy clip of the node's own scale, written as "Animation/StoneGround/<name>"; returns its resource.
std::string SaveGroundClip(const std::string& name, glm::vec3 from, glm::vec3 to, float length)
{
    Json keys = Json::array();
    if (from == to)
        keys.push_back({{"t", 0.0}, {"v", Vec3(to)}});
    else
    {
        // Swells a little past the new size, then settles on it.
        keys.push_back({{"t", 0.0}, {"v", Vec3(from)}});
        keys.push_back({{"t", length * 0.7f}, {"v", Vec3(to + (to - from) * 0.12f)}});
        keys.push_back({{"t", length}, {"v", Vec3(to)}});
    }
    Json clip = {{"name", name},
                 {"length", length},
                 {"loop", false},
                 {"curves", Json::array({{{"path", ""}, {"property", "scale"}, {"keys", keys}}})}};
    const std::string resource = "Animation/StoneGround/" + name;
    fs::create_directories(gRoot / "Animation" / "StoneGround");
    std::ofstream out(gRoot / (resource + ".anim.json"));
    out << clip.dump(1) << "\n";
    if (!out)
    {
        std::fprintf(stderr, "meshgen: cannot write %s\n", resource.c_str());
        ++gFailures;
    }
    return resource;
}

// The ground's evolution clips: mot_002 the first look; mot_003 / mot_005 grow to levels 1 / 2, and
// mot_004 / mot_006 hold those looks.
Json GroundEvolutionAnimation()
{
    const auto& g = kGroundScale;
    Json clips = Json::array({SaveGroundClip("bg_ground_003_mot_002", g[0], g[0], 0.1f),
                              SaveGroundClip("bg_ground_003_mot_003", g[0], g[1], 2.5f),
                              SaveGroundClip("bg_ground_003_mot_004", g[1], g[1], 0.1f),
                              SaveGroundClip("bg_ground_003_mot_005", g[1], g[2], 2.5f),
                              SaveGroundClip("bg_ground_003_mot_006", g[2], g[2], 0.1f)});
    return {{"type", "Animation"}, {"clips", clips}, {"playAutomatically", false}};
}

struct CoralStyle
{
    CoralKind kind;
    glm::vec4 color;
};

} // namespace

int main(int argc, char** argv)
{
    gRoot = argc > 1 ? fs::path(argv[1]) : fs::path(LUMAR_CONTENT_DIR);
    fs::create_directories(gRoot / "Meshes");
    fs::create_directories(gRoot / "Prefabs" / "tankobjects" / "main");

    const Terrain terrain;
    Json map = Node("MainEnv");
    Json& theme = Child(map, Node("bg_theme"));

    Json sky = Node("bg_sky");
    sky["components"].push_back(
        {{"type", "Skybox"}, {"material", "Materials/Sky"}, {"ambient", {0.46, 0.52, 0.6, 1.0}}});
    // The sky's look while a booster or skill with the key runs (their tables' env_effect_key).
    for (const char* key : {"warm_tide", "snow_swirl", "great_tide", "bloom", "whale"})
        sky["components"].push_back(
            MaterialTween("CSkyboxTweenMaterial", key, std::string("Materials/Env/sky_") + key, 1.5f));
    Child(theme, sky);
    Json light = Node("bg_light", {0, 30, 0}, {48.0f, 25.0f, 0.0f});
    light["components"].push_back(
        {{"type", "Light"}, {"color", {1.0, 0.95, 0.86, 1.0}}, {"intensity", 0.85}});
    Child(theme, light);

    Json ground = Node("bg_ground");
    ground["tag"] = "Ground";
    ground["layer"] = kLayerNavMesh;
    AddMesh(ground, SaveMesh("map_terrain", BuildTerrain(terrain, 7)), "Materials/LowPoly");
    // The camera's casts keep it off the sea floor and the island (the map loader gives it the mesh).
    ground["components"].push_back({{"type", "MeshCollider"}});
    Json& groundRef = Child(theme, ground);
    // Where land animals walk: a ring of points along the island's beach.
    Json shore = Node("shore_path");
    for (int i = 0; i < 16; ++i)
    {
        const float a = 2.0f * kPi * static_cast<float>(i) / 16.0f;
        float lo = 0.0f, hi = terrain.islandRadius;
        for (int k = 0; k < 30; ++k)
        {
            const float mid = (lo + hi) * 0.5f;
            const float h = terrain.Height(terrain.islandCenter.x + std::cos(a) * mid,
                                           terrain.islandCenter.z + std::sin(a) * mid);
            (h > 0.5f ? lo : hi) = mid;
        }
        const float x = terrain.islandCenter.x + std::cos(a) * lo,
                    z = terrain.islandCenter.z + std::sin(a) * lo;
        char name[8];
        std::snprintf(name, sizeof(name), "p%02d", i);
        Child(shore, Node(name, {x, terrain.Height(x, z), z}));
    }
    Child(groundRef, shore);

    Json& waterGlow = Child(theme, Node("bg_water_glow"));
    Json water = Node("bg_water_surface");
    water["layer"] = kLayerWater;
    AddMesh(water, SaveMesh("map_water", BuildWater(85.0f, 40)), "Materials/Water");
    water["components"].push_back({{"type", "LowPolyWater"}});
    for (const char* key : {"warm_tide", "gentle_current", "great_tide", "auto_tap", "whale"})
        water["components"].push_back(
            MaterialTween("CLPWaterTweenMaterial", key, std::string("Materials/Env/water_") + key, 1.5f));
    Child(waterGlow, water);
    Json distort = Node("bg_water_surface_underside_distort(high)");
    distort["active"] = false;
    Child(waterGlow, distort);

    const std::string quad = SaveMesh("quad", BuildQuad());
    Json& effect = Child(theme, Node("effect"));
    Json caustics = Node("ef_underside_caustics", {0, -9.0f, 0});
    caustics["transform"]["scale"] = Vec3({90.0f, 1.0f, 90.0f});
    caustics["active"] = false;
    AddMesh(caustics, quad, "Materials/Caustics");
    Child(effect, caustics);
    // Bubbles rising from the sea floor around the stone; the auto-tap skill makes them stream.
    Json bubbles = Node("ef_bubbles", {0, -9.5f, 0}, {-90.0f, 0, 0});
    bubbles["components"].push_back(Particles({{"shape", "cone"},
                                               {"radius", 9.0},
                                               {"angle", 12.0},
                                               {"startSpeed", {0.8, 1.4}},
                                               {"startLifetime", {6.0, 8.0}},
                                               {"startSize", {0.12, 0.25}},
                                               {"startColor", {0.85, 0.95, 1.0, 0.5}},
                                               {"rateOverTime", 3.0},
                                               {"maxParticles", 400}}));
    bubbles["components"].push_back({{"type", "CParticleTween"},
                                     {"key", "auto_tap"},
                                     {"startSizeTarget", {0.2, 0.45}},
                                     {"rateOverTimeTarget", 45.0}});
    Child(effect, bubbles);

    // Weather (all off until a booster switches one on): emitters in a sheet above the island whose
    // local +Z points down (rain, snow) or a cloud bank with flashes inside it (thunder).
    Json cloud = Node("bg_cloud");
    Json weather = Node("ef_weather");
    Json rain = Node("ef_rain", {0, 26.0f, 0}, {90.0f, 0, 0});
    rain["components"].push_back(Particles({{"shape", "box"},
                                            {"boxSize", {70.0, 70.0, 1.0}},
                                            {"startSpeed", 24.0},
                                            {"startLifetime", 1.1},
                                            {"startSize", {0.1, 0.16}},
                                            {"startColor", {0.75, 0.85, 1.0, 0.55}},
                                            {"rateOverTime", 450.0},
                                            {"maxParticles", 700}}));
    Json snow = Node("ef_snow", {0, 22.0f, 0}, {90.0f, 0, 0});
    snow["components"].push_back(Particles({{"shape", "box"},
                                            {"boxSize", {70.0, 70.0, 1.0}},
                                            {"startSpeed", {1.6, 2.6}},
                                            {"startLifetime", 10.0},
                                            {"startSize", {0.25, 0.5}},
                                            {"startColor", {1.0, 1.0, 1.0, 0.9}},
                                            {"rateOverTime", 90.0},
                                            {"maxParticles", 1200}}));
    Json clouds = Node("ef_cloud");
    Json thunder = Node("ef_thunder", {0, 24.0f, 10.0f}, {90.0f, 0, 0});
    thunder["components"].push_back(Particles({{"shape", "box"},
                                               {"boxSize", {60.0, 24.0, 3.0}},
                                               {"duration", 30.0},
                                               {"startSpeed", 0.2},
                                               {"startLifetime", {20.0, 30.0}},
                                               {"startSize", {9.0, 15.0}},
                                               {"startColor", {0.33, 0.35, 0.4, 0.8}},
                                               {"rateOverTime", 1.5},
                                               {"bursts", {{{"time", 0.0}, {"count", 40}}}},
                                               {"maxParticles", 90}}));
    Json flash = Node("ef_thunder_light", {0, 22.0f, 10.0f}, {90.0f, 0, 0});
    flash["components"].push_back(
        Particles({{"shape", "box"},
                   {"boxSize", {44.0, 18.0, 1.0}},
                   {"duration", 4.5},
                   {"startSpeed", 0.0},
                   {"startLifetime", 0.18},
                   {"startSize", {20.0, 30.0}},
                   {"startColor", {1.0, 1.0, 0.94, 0.85}},
                   {"rateOverTime", 0.0},
                   {"bursts", {{{"time", 0.3}, {"count", 2}}, {{"time", 0.45}, {"count", 1}}}},
                   {"maxParticles", 8}}));
    for (Json* n : {&rain, &snow, &thunder, &flash})
        (*n)["active"] = false;
    Child(weather, rain);
    Child(weather, snow);
    Child(clouds, thunder);
    Child(clouds, flash);
    Child(cloud, weather);
    Child(cloud, clouds);
    Child(theme, cloud);
    // The cloud bank the first-start intro flies under; the intro hides it when it ends.
    Json introCloud = Node("ef_intro_cloud", {0, 15.0f, 0}, {90.0f, 0, 0});
    introCloud["components"].push_back(Particles({{"shape", "box"},
                                                  {"boxSize", {80.0, 80.0, 6.0}},
                                                  {"duration", 60.0},
                                                  {"startSpeed", 0.15},
                                                  {"startLifetime", {45.0, 60.0}},
                                                  {"startSize", {7.0, 13.0}},
                                                  {"startColor", {1.0, 1.0, 1.0, 0.7}},
                                                  {"rateOverTime", 0.5},
                                                  {"bursts", {{{"time", 0.0}, {"count", 60}}}},
                                                  {"maxParticles", 90},
                                                  {"randomSeed", 7}}));
    Child(theme, introCloud);

    // The stone: "bg_stone_01" under the map root. Its face changes by switching which face child is
    // active; the sphere collider is what touches and the camera hit.
    const float stoneY = terrain.Height(0.0f, 0.0f) - 0.25f;
    Json stoneRoot = Node("bg_stone_01", {0, stoneY, 0});
    Json groundNode = Node("bg_ground");
    Json mound = Node("bg_ground_003");
    mound["layer"] = kLayerStone;
    // Static: only the evolution animation scales it.
    AddMesh(mound, SaveMesh("stone_mound", BuildStoneMound(4)), "Materials/LowPoly", true);
    mound["components"].push_back(GroundEvolutionAnimation());
    Child(groundNode, mound);
    Child(stoneRoot, groundNode);
    Json stone = Node("bg_stone");
    Json faceRoot = Node("bg_stone_default"); // carries the face animator
    faceRoot["layer"] = kLayerStone;
    faceRoot["components"].push_back({{"type", "Animator"}, {"controller", "Animation/StoneFace"}});
    Json body = Node("bg_stone_default");
    body["layer"] = kLayerStone;
    const render::Mesh bodyMesh = BuildStoneBody(3);
    AddMesh(body, SaveMesh("stone_body", bodyMesh), "Materials/LowPoly");
    Json collider = Node("collider", {0, 1.75f, 0});
    collider["tag"] = "SanhoStone";
    collider["layer"] = kLayerStone;
    collider["components"].push_back({{"type", "SphereCollider"}, {"radius", 2.0}});
    Child(body, collider);
    Child(faceRoot, body);
    // Every face is active; the face animator shows one at a time by scaling the others to zero.
    Json face = Node("face");
    for (const char* f : {"idle", "blink", "happy", "surprised", "sleep"})
    {
        Json n = Node(f);
        n["layer"] = kLayerStone;
        n["transform"]["scale"] = Vec3(glm::vec3(std::string(f) == "sleep" ? 1.0f : 0.0f));
        AddMesh(n, SaveMesh(std::string("stone_face_") + f, BuildStoneFace(bodyMesh, f)),
                "Materials/LowPoly");
        Child(face, n);
    }
    Child(faceRoot, face);
    Child(stone, faceRoot);
    Child(stone, Node("pos_talk", {0, 4.6f, 0}));
    Child(stone, Node("pos_heart", {0, 2.2f, -2.4f}));
    Child(stoneRoot, stone);
    Child(map, stoneRoot);

    // Corals around the stone: each coral object holds pieces with a "pivot" at the piece's foot and a
    // "mesh" beside it (the game hangs the mesh under the pivot, which the level-up animation scales).
    // Every coral starts hidden; the game shows the owned ones.
    const CoralStyle styles[] = {
        {CoralKind::Branch, {0.98f, 0.47f, 0.56f, 1}},   {CoralKind::Fan, {0.72f, 0.46f, 0.92f, 1}},
        {CoralKind::Tube, {1.00f, 0.62f, 0.30f, 1}},     {CoralKind::Brain, {1.00f, 0.84f, 0.38f, 1}},
        {CoralKind::Staghorn, {0.32f, 0.84f, 0.76f, 1}}, {CoralKind::Branch, {1.00f, 0.70f, 0.42f, 1}},
        {CoralKind::Fan, {1.00f, 0.45f, 0.40f, 1}},      {CoralKind::Tube, {0.55f, 0.62f, 1.00f, 1}},
        {CoralKind::Brain, {0.60f, 0.86f, 0.46f, 1}},    {CoralKind::Staghorn, {0.96f, 0.55f, 0.80f, 1}},
        {CoralKind::Tube, {1.00f, 0.50f, 0.65f, 1}},     {CoralKind::Fan, {1.00f, 0.78f, 0.30f, 1}},
        {CoralKind::Branch, {0.45f, 0.70f, 1.00f, 1}},   {CoralKind::Brain, {0.95f, 0.60f, 0.45f, 1}},
        {CoralKind::Staghorn, {0.70f, 0.95f, 0.55f, 1}},
    };
    constexpr int kCorals = static_cast<int>(sizeof(styles) / sizeof(styles[0]));
    Json corals = Node("coral_main");
    Rng rng(99);
    for (int c = 0; c < kCorals; ++c)
    {
        // Fanned out behind (+Z) and beside the stone, leaving its face (-Z) open to the camera.
        const float t = (static_cast<float>(c) - 0.5f * (kCorals - 1)) * 0.33f;
        const float r = 5.5f + static_cast<float>(c % 3) * 1.6f;
        const float cx = std::sin(t) * r, cz = std::cos(t) * r;
        char cname[16];
        std::snprintf(cname, sizeof(cname), "coral_%02d", c + 1);
        Json coral = Node(cname, {cx, 0, cz});
        coral["active"] = false;
        for (int p = 0; p < 3; ++p)
        {
            const float pa = rng.Range(0.0f, 2.0f * kPi), pr = p == 0 ? 0.0f : rng.Range(0.7f, 1.1f);
            const float px = std::cos(pa) * pr, pz = std::sin(pa) * pr;
            const float groundY = terrain.Height(cx + px, cz + pz);
            float height = 1.0f;
            const float scale = p == 0 ? 1.0f : rng.Range(0.6f, 0.85f);
            const render::Mesh piece = BuildCoralPiece(styles[c].kind, styles[c].color, scale,
                                                       static_cast<std::uint64_t>(c * 10 + p + 1), height);
            char pname[24];
            std::snprintf(pname, sizeof(pname), "%s_%d", cname, p + 1);
            Json pieceNode = Node(std::string("piece_") + std::to_string(p + 1), {px, groundY, pz},
                                  {0, rng.Range(0.0f, 360.0f), 0});
            Json mesh = Node("mesh");
            mesh["layer"] = kLayerCoral;
            AddMesh(mesh, SaveMesh(pname, piece), "Materials/LowPoly", true);
            Child(pieceNode, Node("pivot"));
            Child(pieceNode, mesh);
            Child(coral, pieceNode);
        }
        Child(corals, coral);
    }
    Child(map, corals);

    // The artifacts in front of the stone, hidden until the player unlocks them (the game shows them):
    // "artifact/<obj_name>" of the artifact table, each with its model as first child.
    struct ArtifactLook
    {
        const char* name;
        CoralKind kind;
        glm::vec4 color;
        float x, z;
    };
    const ArtifactLook looks[] = {
        {"artifact_shell", CoralKind::Brain, {0.97f, 0.90f, 0.86f, 1}, 0.0f, -5.0f},
        {"artifact_lamp", CoralKind::Tube, {1.00f, 0.68f, 0.18f, 1}, -4.0f, -4.0f},
        {"artifact_tower", CoralKind::Staghorn, {0.38f, 0.74f, 0.96f, 1}, 4.0f, -4.0f},
    };
    Json artifacts = Node("artifact");
    std::uint64_t artifactSeed = 501;
    for (const ArtifactLook& look : looks)
    {
        float height = 1.0f;
        const render::Mesh shape = BuildCoralPiece(look.kind, look.color, 0.9f, artifactSeed++, height);
        Json artifact = Node(look.name, {look.x, terrain.Height(look.x, look.z), look.z});
        artifact["active"] = false;
        Json model = Node("model");
        AddMesh(model, SaveMesh(look.name, shape), "Materials/LowPoly", true);
        Child(artifact, model);
        Child(artifacts, artifact);
    }
    Child(map, artifacts);

    SaveMesh("fish_basic", BuildFish({1.0f, 0.58f, 0.25f, 1}, {1.0f, 0.82f, 0.45f, 1}, 5));
    // The fish are made from the source tables, also when writing into a scratch folder.
    gFailures += WriteFishContent(gRoot, fs::path(LUMAR_CONTENT_DIR) / "Table" / "main", gTriangles);
    gFailures += WriteAIController(gRoot, fs::path(LUMAR_CONTENT_DIR) / "Table" / "main", terrain);

    std::ofstream out(gRoot / "Prefabs" / "tankobjects" / "main" / "MainEnv.prefab.json");
    out << map.dump(1) << "\n";
    if (!out)
    {
        std::fprintf(stderr, "meshgen: cannot write the map\n");
        return 1;
    }
    std::printf("meshgen: wrote content to %s (%zu triangles)\n", gRoot.string().c_str(), gTriangles);
    return gFailures == 0 ? 0 : 1;
}
