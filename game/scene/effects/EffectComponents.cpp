/*
 * Registers the effect components under text names, most with a function that fills their settings
 * from JSON. Those functions go through Read and Vec, which keep a field's current value when its
 * key is absent, so the defaults in the class declarations are the defaults of the data too.
 * UiTween's kind and style arrive as words and are translated by KindOf and StyleOf. Values that a
 * component works out at run time are left out of the readers shown here.
 */
#include "game/scene/effects/EffectComponents.h"

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/frame/CAutoDestroyGameObject.h"
#include "game/scene/effects/AutoMove.h"
#include "game/scene/effects/Autorotate.h"
#include "game/scene/effects/CAlphAnimation.h"
#include "game/scene/effects/CAlwaysFollowTarget.h"
#include "game/scene/effects/CBillboard.h"
#include "game/scene/effects/CLifeEffectControl.h"
#include "game/scene/effects/CParticleDirectionController.h"
#include "game/scene/effects/CRotateObject.h"
#include "game/scene/effects/CSSpriteAni_ligen_nocam.h"
#include "game/scene/effects/DontRender.h"
#include "game/scene/effects/ScrollingUVs_Spinning_start_time.h"
#include "game/scene/effects/TweenRestarters.h"
#include "game/scene/effects/UiTween.h"

namespace ExpansionMap
{

namespace
{

using lumar::resources::ComponentRegistry;
using Json = ComponentRegistry::Json;

// Overwrites the leading components of a vector from a JSON array. A missing key or a value that
// is not an array returns the vector unchanged, a short array leaves the rest as passed in, and
// extra entries are ignored: [5, 6] over (1, 2, 3) gives (5, 6, 3).
template <int N> glm::vec<N, float> Vec(const Json& j, const char* key, glm::vec<N, float> value)
{
    if (const auto it = j.find(key); it != j.end() && it->is_array())
        for (int i = 0; i < N && i < static_cast<int>(it->size()); ++i)
            value[i] = (*it)[static_cast<std::size_t>(i)].get<float>();
    return value;
}

// Passes the field's own value as the fallback, so an absent key assigns it back to itself. The
// key must match the JSON spelling exactly.
template <class T> void Read(const Json& j, const char* key, T& value)
{
    value = j.value(key, value);
}

// Looks the word up by exact, case-sensitive comparison, so "alpha" does not match "Alpha". An
// unknown word is logged and treated as Position, which keeps the component usable. A new kind
// needs an entry in this table before data can name it.
UiTween::Kind KindOf(const std::string& name)
{
    static const std::pair<const char*, UiTween::Kind> kNames[] = {
        {"Alpha", UiTween::Kind::Alpha},       {"Color", UiTween::Kind::Color},
        {"Position", UiTween::Kind::Position}, {"Rotation", UiTween::Kind::Rotation},
        {"Scale", UiTween::Kind::Scale},       {"Transform", UiTween::Kind::Transform},
    };
    for (const auto& [text, kind] : kNames)
        if (name == text)
            return kind;
    lumar::Log::Warning("UiTween: unknown kind \"{}\", Position used", name);
    return UiTween::Kind::Position;
}

// Any word other than the two tested here, "Once" included, gives Once, and unlike KindOf it logs
// nothing.
UiTween::Style StyleOf(const std::string& name)
{
    if (name == "Loop")
        return UiTween::Style::Loop;
    if (name == "PingPong")
        return UiTween::Style::PingPong;
    return UiTween::Style::Once;
}

} // namespace

// The strings are the names data refers to and are independent of the C++ class names: renaming a
// class leaves the data valid, while changing a string does not.
void RegisterEffectComponents()
{
    ComponentRegistry::Register<ScrollingUVs_Spinning_start_time>(
        "ScrollingUVs_Spinning_start_time",
        [](ScrollingUVs_Spinning_start_time& c, const Json& j)
        {
            Read(j, "rotation_forward", c.rotation_forward);
            Read(j, "rotation_right", c.rotation_right);
            Read(j, "rotation_up", c.rotation_up);
            Read(j, "materialIndex", c.materialIndex);
            // Vec returns a new value instead of writing in place, so its result must be assigned
            // back, unlike with Read.
            c.uvAnimationRate = Vec<2>(j, "uvAnimationRate", c.uvAnimationRate);
            Read(j, "textureName", c.textureName);
            Read(j, "speed", c.speed);
            Read(j, "m_begin_time", c.m_begin_time);
        });
    ComponentRegistry::Register<CSSpriteAni_ligen_nocam>("CSSpriteAni_ligen_nocam",
                                                         [](CSSpriteAni_ligen_nocam& c, const Json& j)
                                                         {
                                                             Read(j, "uvAnimationTileX", c.uvAnimationTileX);
                                                             Read(j, "uvAnimationTileY", c.uvAnimationTileY);
                                                             Read(j, "framesPerSecond", c.framesPerSecond);
                                                             Read(j, "m_bLoop", c.m_bLoop);
                                                             // The start time, the current tile and the original
                                                             // position are not read, since the component sets
                                                             // them itself while running.
                                                             Read(j, "m_begin_time", c.m_begin_time);
                                                         });
    ComponentRegistry::Register<CAlphAnimation>("CAlphAnimation",
                                                [](CAlphAnimation& c, const Json& j)
                                                {
                                                    // The two lists are read separately and may differ
                                                    // in length; playback uses as many pairs as the
                                                    // shorter one holds.
                                                    Read(j, "time", c.time);
                                                    Read(j, "alpha", c.alpha);
                                                    Read(j, "loop", c.loop);
                                                    // use_tintcolor is not read because Run overwrites
                                                    // it on each enable from the material's properties.
                                                    Read(j, "materialIndex", c.materialIndex);
                                                });
    ComponentRegistry::Register<Autorotate>("Autorotate",
                                            [](Autorotate& c, const Json& j)
                                            {
                                                // Degrees per second for each axis; giving just [0,
                                                // 90] sets x and y and leaves z at its default.
                                                c.rotationSpeed = Vec<3>(j, "rotationSpeed", c.rotationSpeed);
                                                Read(j, "localSpace", c.localSpace);
                                            });
    ComponentRegistry::Register<AutoMove>("AutoMove",
                                          [](AutoMove& c, const Json& j)
                                          {
                                              Read(j, "rotSpeed", c.rotSpeed);
                                              // range has no key, as Start copies speed into it.
                                              Read(j, "speed", c.speed);
                                          });
    ComponentRegistry::Register<CRotateObject>("CRotateObject",
                                               [](CRotateObject& c, const Json& j)
                                               {
                                                   // An axis given in part mixes with the default (0,
                                                   // 1, 0): [1] yields (1, 1, 0), so all three numbers
                                                   // are needed for a plain x axis.
                                                   c.axis = Vec<3>(j, "axis", c.axis);
                                                   Read(j, "speed", c.speed);
                                               });
    // Registered without a reader, since the camera is looked up in Start.
    ComponentRegistry::Register<CBillboard>("CBillboard");
    // Only the flag comes from JSON. With it false, target has to be set by code, or the object
    // does not follow anything.
    ComponentRegistry::Register<CAlwaysFollowTarget>(
        "CAlwaysFollowTarget",
        [](CAlwaysFollowTarget& c, const Json& j) { Read(j, "isFollowMainCamera", c.isFollowMainCamera); });
    // Takes no settings: the particle system is looked up on the object when it is first needed.
    ComponentRegistry::Register<CParticleDirectionController>("CParticleDirectionController");
    ComponentRegistry::Register<DontRender>("DontRender");
    ComponentRegistry::Register<UiTween>("UiTween",
                                         [](UiTween& c, const Json& j)
                                         {
                                             // The enum fields are converted only when their key
                                             // is present. Calling KindOf or StyleOf with an empty
                                             // word instead would replace the default kind or
                                             // style with the fallback.
                                             if (j.contains("kind"))
                                                 c.kind = KindOf(j.at("kind").get<std::string>());
                                             if (j.contains("style"))
                                                 c.style = StyleOf(j.at("style").get<std::string>());
                                             if (j.contains("ease"))
                                                 c.ease =
                                                     lumar::ui::EaseFromName(j.at("ease").get<std::string>());
                                             // All kinds share the same four-number ends, so data
                                             // may give fewer numbers, and the remaining
                                             // components keep their defaults.
                                             c.from = Vec<4>(j, "from", c.from);
                                             c.to = Vec<4>(j, "to", c.to);
                                             Read(j, "duration", c.duration);
                                             Read(j, "delay", c.delay);
                                             Read(j, "ignoreTimeScale", c.ignoreTimeScale);
                                         });
    // These six are registered by name alone and get no settings from JSON here.
    ComponentRegistry::Register<TweenA>("TweenA");
    ComponentRegistry::Register<TweenC>("TweenC");
    ComponentRegistry::Register<TweenP>("TweenP");
    ComponentRegistry::Register<TweenR>("TweenR");
    ComponentRegistry::Register<TweenS>("TweenS");
    ComponentRegistry::Register<TweenT>("TweenT");
    ComponentRegistry::Register<CAutoDestroyGameObject>("CAutoDestroyGameObject",
                                                        [](CAutoDestroyGameObject& c, const Json& j)
                                                        { Read(j, "duration", c.duration); });
    ComponentRegistry::Register<CLifeEffectControl>("CLifeEffectControl",
                                                    [](CLifeEffectControl& c, const Json& j)
                                                    {
                                                        // The end points, start time and arc depth are
                                                        // absent because SetTarget fills them; until it is
                                                        // called, Update leaves the object in place.
                                                        Read(j, "journeyTime", c.journeyTime);
                                                        Read(j, "isRelicSound", c.isRelicSound);
                                                    });
}

} // namespace ExpansionMap
