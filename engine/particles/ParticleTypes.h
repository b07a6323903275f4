#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace lumar::particles
{

// A value drawn uniformly between min and max for each particle (a constant when equal).
struct MinMax
{
    float min = 0.0f;
    float max = 0.0f;
    MinMax() = default;
    MinMax(float constant) : min(constant), max(constant) {}
    MinMax(float lo, float hi) : min(lo), max(hi) {}
    float Sample(std::mt19937& rng) const;
};

enum class EmitShape
{
    Point,  // from the centre in random directions
    Sphere, // from inside a sphere, outward
    Hemisphere,
    Cone, // along local +z, spreading by angle
    Box,  // from inside a box, along local +z
};

enum class SimulationSpace
{
    Local, // particles move with the emitter
    World, // particles stay where they were born
};

struct Burst
{
    float time = 0.0f; // seconds into each cycle
    int count = 1;
};

enum class SubEmitterTrigger
{
    Birth,
    Death,
};

struct ParticleSettings;

// A child emitter that bursts at a parent particle's position when it is born or dies.
struct SubEmitterDesc
{
    SubEmitterTrigger trigger = SubEmitterTrigger::Death;
    int emitCount = 10;
    std::shared_ptr<const ParticleSettings> settings;
};

// Everything authored about an emitter.
struct ParticleSettings
{
    // Main
    float duration = 5.0f; // seconds of one emission cycle
    bool loop = true;
    float startDelay = 0.0f;
    MinMax startLifetime{5.0f};
    MinMax startSpeed{5.0f};
    MinMax startSize{1.0f};
    MinMax startRotation{0.0f}; // degrees
    glm::vec4 startColor{1.0f};
    glm::vec4 startColorMax{-1.0f}; // when x >= 0, start colours are drawn between startColor and this
    float gravityModifier = 0.0f;   // times 9.81 units/s^2 downward
    int maxParticles = 1000;
    bool playOnAwake = true;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    std::uint32_t randomSeed = 0; // 0: a fresh seed per emitter
    // Emission
    float rateOverTime = 10.0f; // particles per second
    std::vector<Burst> bursts;
    // Shape
    EmitShape shape = EmitShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f; // cone half-angle, degrees
    glm::vec3 boxSize{1.0f};
    // Over lifetime (multipliers at the end of life, linear from 1 at birth)
    glm::vec4 endColor{1.0f};
    float endSize = 1.0f;
    // Sub-emitters
    std::vector<SubEmitterDesc> subEmitters;
    // Look: the material the quads are drawn with (its shader sets the blending), and a sprite
    // sheet of tiles (counted row by row from the top left): sheetFrames tiles from sheetFirstTile
    // played sheetCycles times over a particle's life (0 frames: every tile from the first on;
    // 0 cycles: the first tile only).
    std::string material = "Materials/Particle";
    int sheetTilesX = 1;
    int sheetTilesY = 1;
    int sheetFirstTile = 0;
    int sheetFrames = 0;
    float sheetCycles = 1.0f;

    // Reads the emitter format; names follow the fields above ("startLifetime": 2 or [1, 3],
    // "startColor": [r, g, b, a], "shape": "sphere", "simulationSpace": "world",
    // "bursts": [{"time": 0, "count": 30}], "subEmitters": [{"trigger": "death", "emitCount": 5,
    // "settings": {...}}], "material": "Materials/ParticleAdditive", "textureSheet": {"tilesX": 4,
    // "tilesY": 1, "firstTile": 0, "frames": 1, "cycles": 1}). Missing fields keep their defaults; malformed
    // ones throw nlohmann::json::exception.
    static ParticleSettings FromJson(const nlohmann::ordered_json& json);
};

struct Particle
{
    glm::vec3 position{0.0f}; // in the emitter's simulation space
    glm::vec3 velocity{0.0f};
    glm::vec4 startColor{1.0f};
    float startSize = 1.0f;
    float rotation = 0.0f; // degrees
    float age = 0.0f;
    float lifetime = 1.0f;
};

// A camera-facing particle ready to draw, in world space.
struct Billboard
{
    glm::vec3 center{0.0f};
    float size = 1.0f;     // edge length
    float rotation = 0.0f; // degrees about the view axis
    glm::vec4 color{1.0f};
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f}; // x, y, width, height of the texture
};

} // namespace lumar::particles
