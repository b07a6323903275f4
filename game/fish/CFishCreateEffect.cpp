/*
 * Plays the effect of a fish being created: a sphere grows with a slight overshoot while sparks
 * start at random points and are aimed at the fish position. Initialize must run first, since it
 * finds the parts and builds the spark pool. OnPlayTween starts the growth, Update advances it on
 * game time and turns the water effect on at the end, and ShowHitEffect sends out one spark per
 * call. Deactivating the object stops the growth and returns the sparks to the pool.
 */
#include "game/fish/CFishCreateEffect.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/base/Service.h"
#include "game/fish/ISparkFlights.h"
#include "game/frame/CGameObjectPool.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{

namespace
{
glm::vec3 ReadVec3(const nlohmann::ordered_json& j, const char* key, glm::vec3 value)
{
    // A missing key keeps the given value, and a single number fills all three axes: 0.5 becomes
    // (0.5, 0.5, 0.5). An array needs at least three elements, because at() throws past the end.
    if (!j.contains(key))
        return value;
    const auto& a = j.at(key);
    if (a.is_number())
        return glm::vec3(a.get<float>());
    return glm::vec3(a.at(0).get<float>(), a.at(1).get<float>(), a.at(2).get<float>());
}

// A uniform point inside the unit sphere (rejection from the cube around it).
glm::vec3 InsideUnitSphere()
{
    for (;;)
    {
        const glm::vec3 p(TableRandom::RangeFloat(-1.0f, 1.0f), TableRandom::RangeFloat(-1.0f, 1.0f),
                          TableRandom::RangeFloat(-1.0f, 1.0f));
        // The sphere fills about 52% of the cube, so a point takes about two draws on average.
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

// Ease out with a small overshoot, as the sphere pops in.
float EaseOutBack(float t)
{
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.0f;
    // Runs from 0 at t = 0 to exactly 1 at t = 1, passing about 1.09 at t = 0.5 and peaking near
    // 1.1 at t = 0.58.
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}
} // namespace

void CFishCreateEffect::RegisterComponent()
{
    using Json = lumar::resources::ComponentRegistry::Json;
    lumar::resources::ComponentRegistry::Register<CFishCreateEffect>(
        "CFishCreateEffect",
        [](CFishCreateEffect& c, const Json& j)
        {
            c.hitEffectPath = j.value("hitEffect", c.hitEffectPath);
            if (j.contains("lifeMaterial"))
            {
                const std::string path = j.at("lifeMaterial").get<std::string>();
                c.lifeMaterial = lumar::render::Material::Load(path);
                if (c.lifeMaterial == nullptr)
                    lumar::Log::Error("fish create effect: no life material {}", path);
            }
            c.scaleFrom = ReadVec3(j, "scaleFrom", c.scaleFrom);
            c.scaleTo = ReadVec3(j, "scaleTo", c.scaleTo);
            c.scaleSeconds = j.value("scaleSeconds", c.scaleSeconds);
        });
}

// Copies the settings only. The found children, the spark pool and the running tween belong to the
// other object, so a copy needs its own Initialize.
CFishCreateEffect::CFishCreateEffect(const CFishCreateEffect& other)
    : lumar::Component(other), hitEffectPath(other.hitEffectPath), lifeMaterial(other.lifeMaterial),
      scaleFrom(other.scaleFrom), scaleTo(other.scaleTo), scaleSeconds(other.scaleSeconds)
{
}

CFishCreateEffect::~CFishCreateEffect() = default;

void CFishCreateEffect::Initialize()
{
    gameObject().SetActive(false);
    const auto find = [this](const char* path)
    {
        lumar::Transform* found = transform().Find(path);
        if (found == nullptr)
            lumar::Log::Error("fish create effect {}: no child {}", name(), path);
        return found;
    };
    // A child that is not found leaves its reference empty, which the later methods test before
    // use.
    effectPos_ = find(kCameraPos);
    fishGetTransform_ = find(kFishGet);
    sphere_ = find(kSphere);
    holdFishTransform_ = find(kFishPosition);
    lumar::Transform* water = find(kWaterEffect);
    waterEffect_ = water != nullptr ? &water->gameObject() : nullptr;

    lumar::Transform* spark = transform().Find(hitEffectPath);
    hitEffectTemplate_ = spark != nullptr ? &spark->gameObject() : nullptr;
    if (spark == nullptr)
        lumar::Log::Error("fish create effect {}: no hit-spark template {}", name(), hitEffectPath);
    else
    {
        spark->gameObject().SetActive(false);
        poolHitEffect_ =
            std::make_unique<CGameObjectPool>(kHitEffectBatch, spark->gameObject(), &transform());
    }
    liveEffects_.clear();
}

void CFishCreateEffect::ShowCreateEffect()
{
    gameObject().SetActive(true);
}

void CFishCreateEffect::HideCreateEffect()
{
    gameObject().SetActive(false);
}

void CFishCreateEffect::OnPlayTween()
{
    if (waterEffect_.get() != nullptr)
        waterEffect_->SetActive(false);
    // Resetting the elapsed time lets a call during a running tween start it over.
    tweenElapsed_ = 0.0f;
    tweening_ = true;
    // Applied at once, so the sphere does not keep its previous size until the next Update.
    if (sphere_.get() != nullptr)
        sphere_->SetLocalScale(scaleFrom);
}

void CFishCreateEffect::EndScale()
{
    if (waterEffect_.get() != nullptr)
        waterEffect_->SetActive(true);
}

void CFishCreateEffect::Update()
{
    if (!tweening_)
        return;
    tweenElapsed_ += lumar::Time::deltaTime();
    // A duration of zero or less counts as finished, which avoids the division and ends the tween
    // on the next Update.
    const float t = scaleSeconds > 0.0f ? std::min(tweenElapsed_ / scaleSeconds, 1.0f) : 1.0f;
    if (sphere_.get() != nullptr)
        sphere_->SetLocalScale(scaleFrom + (scaleTo - scaleFrom) * EaseOutBack(t));
    if (t >= 1.0f)
    {
        // Cleared before EndScale, so the end step runs once per tween.
        tweening_ = false;
        EndScale();
    }
}

void CFishCreateEffect::ShowHitEffect()
{
    if (poolHitEffect_ == nullptr)
        return;
    lumar::GameObject* spark = poolHitEffect_->pop();
    if (spark == nullptr)
        return;
    // Position and target are set before activation, so the spark does not appear at the place of
    // its last use.
    spark->transform().SetLocalPosition(InsideUnitSphere());
    if (holdFishTransform_.get() != nullptr)
        Service<ISparkFlights>::Get().AimSpark(*spark, *holdFishTransform_);
    spark->SetActive(true);
    liveEffects_.emplace_back(spark);
}

void CFishCreateEffect::OnDisable()
{
    // A tween cut off here skips EndScale, so the water effect stays off; the next OnPlayTween
    // sets the sphere back to its start scale.
    tweening_ = false;
    // Initialize deactivates the object before it builds the pool, so this can be reached without
    // one.
    if (poolHitEffect_ == nullptr)
        return;
    for (const lumar::Weak<lumar::GameObject>& spark : liveEffects_)
    {
        // A spark destroyed in the meantime cannot go back to the pool and is passed over.
        if (spark.get() == nullptr)
            continue;
        spark->SetActive(false);
        poolHitEffect_->push(spark.get());
    }
    liveEffects_.clear();
}

} // namespace ExpansionMap
