#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace lumar
{
enum class Space
{
    Self,
    World
};

// Position, rotation and scale of a GameObject and its place in the hierarchy. Every
// GameObject has exactly one, made with it (never AddComponent<Transform>).
//
// Axes: +X right, +Y up, +Z forward (left-handed). Euler angles are degrees, applied
// Z, then X, then Y. World values are computed from the parent chain and cached.
class Transform : public Component
{
public:
    // Local values, relative to the parent (to the world for a root).
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& value);
    void SetLocalRotation(const glm::quat& value);
    void SetLocalScale(const glm::vec3& value);
    // Sets the given local values (a null one stays) and marks the subtree changed once.
    void SetLocalPose(const glm::vec3* position, const glm::quat* rotation, const glm::vec3* scale);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World values.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& value);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& value);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // Approximate world scale (exact without rotated, non-uniformly scaled parents).
    glm::vec3 lossyScale() const;

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    // Directions: rotation only.
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;
    // Vectors: rotation and scale.
    glm::vec3 TransformVector(const glm::vec3& localVector) const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    void Translate(const glm::vec3& offset, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space relativeTo = Space::Self);
    // Turns so that forward points at the target, keeping `worldUp` as close to up as possible.
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Hierarchy. A child follows its parent into the parent's scene.
    Transform* parent() const { return parent_; }
    // Re-parents (nullptr: to the scene root). With worldPositionStays the world position,
    // rotation and (approximately) scale are kept; otherwise the local values are.
    // Refuses (returns false) a parent that is this transform or one of its descendants.
    bool SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at index (0..childCount-1); nullptr when out of range.
    Transform* GetChild(int index) const;
    // Child by name or slash path ("a/b/c"), inactive ones included; nullptr when missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const; // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index); // clamped to the valid range
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Bumps whenever this transform's world matrix may have changed (own or ancestor change,
    // re-parenting). Followers (colliders, renderers) compare it with the value they last saw.
    std::uint64_t changeCount() const
    {
        Observe();
        return changeCount_;
    }
    // Set on every change; clear it yourself once you have followed the change.
    bool hasChanged() const
    {
        Observe();
        return hasChanged_;
    }
    void ClearChanged()
    {
        Observe();
        hasChanged_ = false;
    }

private:
    friend class GameObject;
    friend class detail::World;
    Transform() = default;
    Transform(const Transform& other);

    // A change reaches only the part of the subtree that was looked at (its change count, world
    // values or changed flag read) since its own last change: a part nobody looked at since is
    // still marked changed, and so is everything below it.
    void MarkChanged();
    void UpdateWorld() const;
    void Observe() const
    {
        if (!seen_)
            ObserveChain();
    }
    void ObserveChain() const;
    // Takes this transform off its parent (or puts it on), as far as the parent's seen count goes.
    void LeaveParentCount() const;
    void JoinParentCount() const;

    // What a change writes, side by side.
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::uint64_t changeCount_ = 1;
    mutable bool worldDirty_ = true;
    bool hasChanged_ = true;
    // Looked at since the last change; when set, so is every ancestor's.
    mutable bool seen_ = false;
    // How many children are seen: a change stops looking through the children once it has met them all.
    mutable int seenChildren_ = 0;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};
} // namespace lumar
