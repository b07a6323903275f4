#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Fwd.h"
#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

class RefCoral;

// One coral object of the map: its pieces (direct children with a "mesh" child), shown one more per
// bonus step, and the buy, level-up and bonus effects at them.
class CCoralGroup : public lumar::Component
{
public:
    // One piece: its object, its visible mesh and the pivot the mesh is hung under.
    class Group
    {
    public:
        static constexpr std::string_view KEY_ANI_LEVELUP = "LevelUp";
        static constexpr std::string_view kAnimationController = "Animation/Coral";

        // Puts the pivot at the piece's origin and the mesh under it, keeping the mesh's world pose.
        Group(lumar::GameObject& root, lumar::GameObject& mesh, lumar::Transform* pivot);

        void PlayAni_LevelUp();
        // Adds the animator with the coral controller to the piece when it has none yet.
        void SetAnimator();

        lumar::Weak<lumar::GameObject> obj_root;
        lumar::Weak<lumar::GameObject> obj_mesh;
        lumar::Weak<lumar::Transform> transform_pivot; // empty when the piece has no pivot
        lumar::Weak<lumar::anim::Animator> animator;
    };

    // Stores the coral and asks the effect manager for the buy and level-up effect pools.
    void Initialize(const RefCoral& refCoral);
    // Owned: piece i visible exactly when i <= the coral's bonus count; not owned: none visible.
    void Refresh();
    void PlayBuyEffect();
    void PlayLevelUpEffect();
    void PlayBonusUpEffect();
    // The camera flies to the target and, after a while, back to the stone.
    void CameraFocusEffect(lumar::Transform& target);

    void Awake() override;

    const RefCoral* refCoral = nullptr;
    std::vector<Group> groups; // the pieces in child order

private:
    // Collects the pieces once, when the object is active and the coral is known.
    void Setup();
    bool awake_ = false;
    bool setupDone_ = false;
};

} // namespace ExpansionMap
