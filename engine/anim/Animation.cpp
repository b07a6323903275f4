/*
 * Steps legacy clip playback as a component and teaches the resource and prefab registries how to
 * build clips, controllers and both animation components. Enabling registers the component with
 * the shared frame hook, which then calls Step: playback advances, a pose is sampled into the
 * thread's scratch buffer, and that pose is written to the transforms through this object's bone
 * cache. The loaders turn file text into shared clips or controllers, and a controller's clip
 * references go back through Resources.
 */
#include "engine/anim/Animation.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/anim/AnimationSystem_local.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

namespace lumar::anim
{
namespace
{
// The cast is sound because Animation::OnEnable registers this callback with an Animation as its
// owner.
void StepAnimation(Component* c, float dt)
{
    static_cast<Animation*>(c)->Step(dt);
}

// `ok` reports whether the file opened, which tells an unreadable file from an empty one; both
// give an empty string.
std::string ReadFile(const std::filesystem::path& file, bool& ok)
{
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
} // namespace

// Rebuilds the states one by one, carrying over speed and wrap mode but setting no play time. The
// bone cache starts empty, because the source's entries point at the source's own transforms.
Animation::Animation(const Animation& other) : Component(other), playAutomatically(other.playAutomatically)
{
    for (const LegacyState& s : other.playback_.states())
    {
        playback_.AddClip(s.clip, s.name);
        LegacyState* mine = playback_.GetState(s.name);
        mine->speed = s.speed;
        mine->wrapMode = s.wrapMode;
    }
    // Set after the loop, so the source's choice stands whatever adding the clips did.
    playback_.defaultClip = other.playback_.defaultClip;
}

void Animation::OnEnable()
{
    detail::Track(this, StepAnimation);
    if (playAutomatically && !playback_.defaultClip.empty())
        playback_.Play();
}

void Animation::OnDisable()
{
    detail::Untrack(this);
}

void Animation::OnDestroy()
{
    // The frame hook keeps a raw owner pointer, so it must be gone before the component is.
    detail::Untrack(this);
}

bool Animation::LoadClip(std::string_view path, std::string name)
{
    // The loaders must be registered before the first Load; later calls return at once.
    RegisterAnimationLoaders();
    auto r = Resources::Load<AnimationClip>(path);
    if (!r)
    {
        Log::Error("failed to load animation clip {}: {}", path, r.message());
        return false;
    }
    playback_.AddClip(r.value(), std::move(name));
    return true;
}

void Animation::Sample()
{
    // The buffer is shared by every animated object on the thread, so nothing else may sample
    // between these calls.
    std::vector<PoseValue>& pose = detail::PoseScratch();
    playback_.SamplePose(pose);
    detail::ApplyPose(transform(), pose, bones_);
}

void Animation::Step(float dt)
{
    // With nothing playing, the transforms are left untouched, so other code may move them; a
    // direct Sample call still writes a pose.
    if (!playback_.isPlaying())
        return;
    playback_.Update(dt);
    Sample();
}

void RegisterAnimationLoaders()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Resources::RegisterLoader<AnimationClip>(
        {".anim.json", ".json"},
        [](const std::filesystem::path& file) -> resources::LoadResult<std::shared_ptr<AnimationClip>>
        {
            bool ok = false;
            const std::string text = ReadFile(file, ok);
            // A file that could not be opened and one that does not parse both become nullopt and
            // end in the same failure.
            auto clip = ok ? AnimationClip::Parse(text, file.string()) : std::nullopt;
            if (!clip)
                return resources::LoadResult<std::shared_ptr<AnimationClip>>::Failure(
                    resources::LoadError::ParseFailed, "not an animation clip: " + file.string());
            // Two stems remove the double extension: "swim.anim.json" becomes "swim.anim", then
            // "swim". A plain "swim.json" also gives "swim".
            if (clip->name.empty())
                clip->name = file.stem().stem().string();
            return std::make_shared<AnimationClip>(std::move(*clip));
        });
    Resources::RegisterLoader<AnimatorController>(
        {".controller.json", ".json"},
        [](const std::filesystem::path& file) -> resources::LoadResult<std::shared_ptr<AnimatorController>>
        {
            bool ok = false;
            const std::string text = ReadFile(file, ok);
            // Controllers name their clips by resource path. A clip that fails to load resolves to
            // null here instead of failing the whole controller at this point.
            auto resolve = [](const std::string& ref) -> ClipPtr
            {
                auto r = Resources::Load<AnimationClip>(ref);
                return r ? ClipPtr(r.value()) : nullptr;
            };
            auto c = ok ? AnimatorController::Parse(text, file.string(), resolve) : std::nullopt;
            if (!c)
                return resources::LoadResult<std::shared_ptr<AnimatorController>>::Failure(
                    resources::LoadError::ParseFailed, "not an animator controller: " + file.string());
            return std::make_shared<AnimatorController>(std::move(*c));
        });
}

void RegisterAnimationComponents()
{
    using resources::ComponentRegistry;
    using Json = ComponentRegistry::Json;
    ComponentRegistry::Register<Animator>(
        "Animator",
        [](Animator& a, const Json& j)
        {
            if (auto it = j.find("controller"); it != j.end() && it->is_string())
                a.LoadController(it->get<std::string>());
            // The current value is the fallback, so a missing field leaves the component as it
            // was.
            a.applyRootMotion = j.value("applyRootMotion", a.applyRootMotion);
            a.SetSpeed(j.value("speed", a.speed()));
            if (j.value("updateMode", std::string()) == "UnscaledTime")
                a.updateMode = AnimatorUpdateMode::UnscaledTime;
        });
    ComponentRegistry::Register<Animation>("Animation",
                                           [](Animation& a, const Json& j)
                                           {
                                               // Entries that are not strings are skipped, and a
                                               // clip that fails to load is logged without stopping
                                               // the rest.
                                               if (auto it = j.find("clips"); it != j.end() && it->is_array())
                                                   for (const auto& c : *it)
                                                       if (c.is_string())
                                                           a.LoadClip(c.get<std::string>());
                                               if (auto it = j.find("clip"); it != j.end() && it->is_string())
                                                   a.clip() = it->get<std::string>();
                                               a.playAutomatically =
                                                   j.value("playAutomatically", a.playAutomatically);
                                           });
}

} // namespace lumar::anim
