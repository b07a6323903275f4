#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace lumar
{
class GameObject;
class Transform;
namespace anim
{
class Animation;
}
} // namespace lumar

namespace ExpansionMap::Artifact
{

class CModel;

// The artifact's object in the environment ("MainEnv(Clone)/artifact/<obj_name>"): shown once the
// artifact is unlocked, with the idle and level-up clips of its level on its first child's animation.
class CArtifactObject : public lumar::Component
{
public:
    static constexpr const char* kObjectPathPattern = "MainEnv(Clone)/artifact/{}";
    // The path below the map's parent of that object name.
    static std::string GetObjectTransformPath(std::string_view subPath);

    // Takes the first child's animation and switches its automatic play off.
    void Initialize();
    void SetModel(CModel* linked);
    // Shown at a level above 0; hidden at the next frame at level 0.
    void Refresh();
    void HideSelf();
    void PlayIDLEAnimation();
    // The level-up scene on the artifact manager, when the object is shown.
    void PlayLevelUpAnimation();
    void OnChangedLevel() { PlayLevelUpAnimation(); }
    // Queues the level row's level-up clip; its length in seconds (0 without one).
    float QueueLevelUpClip();
    // A new copy of the animated child (the caller owns it); nullptr without one.
    lumar::GameObject* GetCloneObject(lumar::Transform* parent) const;

    CModel* model = nullptr;
    lumar::anim::Animation* anim = nullptr;
};

} // namespace ExpansionMap::Artifact
