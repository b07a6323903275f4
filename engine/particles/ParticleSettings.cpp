/*
 * Turns an emitter's JSON object into a ParticleSettings, starting from the defaults and
 * overwriting the fields that are present. Plain values go through value() with the current field
 * as fallback, while ranges, colours and shapes go through the small readers above FromJson.
 * Sub-emitters are read by FromJson calling itself, so they nest as deep as the JSON does. Errors
 * leave as JSON exceptions, and no partly filled result is returned.
 */
#include "engine/particles/ParticleTypes.h"

#include <algorithm>

namespace lumar::particles
{
namespace
{

using Json = nlohmann::ordered_json;

// [1, 3] gives min 1 and max 3, and a bare 2 gives 2 for both. An array with fewer than two
// entries throws from at(); entries past the second are ignored.
MinMax ReadMinMax(const Json& j)
{
    if (j.is_array())
        return MinMax(j.at(0).get<float>(), j.at(1).get<float>());
    return MinMax(j.get<float>());
}

// Alpha is optional: [1, 0.5, 0] reads as (1, 0.5, 0, 1). Fewer than three entries throw.
glm::vec4 ReadColor(const Json& j)
{
    return glm::vec4(j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(),
                     j.size() > 3 ? j.at(3).get<float>() : 1.0f);
}

EmitShape ReadShape(const std::string& s)
{
    if (s == "point")
        return EmitShape::Point;
    if (s == "sphere")
        return EmitShape::Sphere;
    if (s == "hemisphere")
        return EmitShape::Hemisphere;
    if (s == "cone")
        return EmitShape::Cone;
    if (s == "box")
        return EmitShape::Box;
    // Thrown as a JSON library error so that a caller catching nlohmann::json::exception gets this
    // case along with the malformed fields.
    throw Json::other_error::create(501, "unknown emitter shape \"" + s + "\"", nullptr);
}

} // namespace

ParticleSettings ParticleSettings::FromJson(const Json& j)
{
    ParticleSettings s;
    // value() falls back only when the key is missing; a key that is present with null or another
    // wrong type throws.
    s.duration = j.value("duration", s.duration);
    s.loop = j.value("loop", s.loop);
    s.startDelay = j.value("startDelay", s.startDelay);
    if (j.contains("startLifetime"))
        s.startLifetime = ReadMinMax(j.at("startLifetime"));
    if (j.contains("startSpeed"))
        s.startSpeed = ReadMinMax(j.at("startSpeed"));
    if (j.contains("startSize"))
        s.startSize = ReadMinMax(j.at("startSize"));
    if (j.contains("startRotation"))
        s.startRotation = ReadMinMax(j.at("startRotation"));
    if (j.contains("startColor"))
        s.startColor = ReadColor(j.at("startColor"));
    if (j.contains("startColorMax"))
        s.startColorMax = ReadColor(j.at("startColorMax"));
    s.gravityModifier = j.value("gravityModifier", s.gravityModifier);
    s.maxParticles = j.value("maxParticles", s.maxParticles);
    s.playOnAwake = j.value("playOnAwake", s.playOnAwake);
    // Any string other than "world" selects Local, whereas an unknown shape throws.
    if (j.contains("simulationSpace"))
        s.simulationSpace = j.at("simulationSpace").get<std::string>() == "world" ? SimulationSpace::World
                                                                                  : SimulationSpace::Local;
    s.randomSeed = j.value("randomSeed", s.randomSeed);
    s.rateOverTime = j.value("rateOverTime", s.rateOverTime);
    // Bursts keep the order of the JSON and are not sorted by time.
    if (j.contains("bursts"))
        for (const auto& b : j.at("bursts"))
            s.bursts.push_back(Burst{b.value("time", 0.0f), b.value("count", 1)});
    if (j.contains("shape"))
        s.shape = ReadShape(j.at("shape").get<std::string>());
    s.radius = j.value("radius", s.radius);
    s.angle = j.value("angle", s.angle);
    if (j.contains("boxSize"))
    {
        const auto& b = j.at("boxSize");
        s.boxSize = glm::vec3(b.at(0).get<float>(), b.at(1).get<float>(), b.at(2).get<float>());
    }
    if (j.contains("endColor"))
        s.endColor = ReadColor(j.at("endColor"));
    s.endSize = j.value("endSize", s.endSize);
    if (j.contains("subEmitters"))
    {
        for (const auto& js : j.at("subEmitters"))
        {
            SubEmitterDesc d;
            d.trigger = js.value("trigger", std::string("death")) == "birth" ? SubEmitterTrigger::Birth
                                                                             : SubEmitterTrigger::Death;
            d.emitCount = js.value("emitCount", d.emitCount);
            // "settings" is the one required key of a sub-emitter: at() throws without it.
            d.settings = std::make_shared<ParticleSettings>(FromJson(js.at("settings")));
            s.subEmitters.push_back(std::move(d));
        }
    }
    s.material = j.value("material", s.material);
    if (j.contains("textureSheet"))
    {
        const auto& sheet = j.at("textureSheet");
        // The grid keeps at least one tile each way, so "tilesX": 0 becomes 1. Negative "frames"
        // become 0, which stands for every tile from the first on.
        s.sheetTilesX = std::max(1, sheet.value("tilesX", s.sheetTilesX));
        s.sheetTilesY = std::max(1, sheet.value("tilesY", s.sheetTilesY));
        s.sheetFirstTile = std::max(0, sheet.value("firstTile", s.sheetFirstTile));
        s.sheetFrames = std::max(0, sheet.value("frames", s.sheetFrames));
        s.sheetCycles = sheet.value("cycles", s.sheetCycles);
    }
    return s;
}

} // namespace lumar::particles
