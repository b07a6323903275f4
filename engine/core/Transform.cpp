/*
 * Stores each object's pose relative to its parent and derives the world pose on demand. Setters
 * change local values and call MarkChanged, which makes the cached world matrix and rotation
 * stale; world getters go through UpdateWorld, which rebuilds them from the parent's. The seen_
 * flags and seenChildren_ counts record whose world pose was read since its last change, so a
 * change visits only those descendants. Links between parents, children and scene roots are
 * changed in SetParent, which must keep these counts balanced.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace lumar
{
namespace
{
glm::quat FromEuler(const glm::vec3& degrees)
{
    const glm::vec3 r = glm::radians(degrees);
    // Applied to a vector, the rightmost factor acts first: roll about z, then pitch about x, then
    // yaw about y. ToEuler depends on exactly this order.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

float Wrap360(float degrees)
{
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 below. Values within
    // 0.0005 of a full turn become 0, so rounding noise around zero does not show up as almost
    // 360.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f)
        d += 360.0f;
    if (d >= 359.9995f)
        d = 0.0f;
    return d;
}

// Inverse of FromEuler (rotation = Ry * Rx * Rz); degrees in [0, 360).
glm::vec3 ToEuler(const glm::quat& q)
{
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q)); // m[column][row]
    // In this rotation order the element equals minus the sine of the pitch. Rounding can push it
    // just past 1, where asin would return NaN, hence the clamp.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    if (std::abs(sx) < 0.99999f)
    {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    else
    {
        // With the pitch at 90 degrees up or down, yaw and roll turn about the same axis and
        // cannot be told apart. Roll is set to 0 and yaw takes the whole turn: (90, 30, 10) comes
        // back as (90, 20, 0), which is the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}
} // namespace

// Takes only the local pose and the Component part. Parent, children, cached world values and seen
// counts are not taken from the source, since they describe its place in the hierarchy.
Transform::Transform(const Transform& other)
    : Component(other), localPosition_(other.localPosition_), localRotation_(other.localRotation_),
      localScale_(other.localScale_)
{
}

void Transform::MarkChanged()
{
    ++changeCount_;
    hasChanged_ = true;
    worldDirty_ = true;
    // A part looked at has its parent looked at too: below a part nobody looked at, none was.
    if (!seen_)
        return;
    // Must come before seen_ is cleared, because LeaveParentCount does nothing for a part that is
    // not seen.
    LeaveParentCount();
    seen_ = false;
    for (Transform* child : children_)
    {
        // Each marked child lowers this count through LeaveParentCount, so the loop ends early.
        // With 100 children of which the first two were seen, it stops at the third.
        if (seenChildren_ == 0)
            break;
        if (child->seen_)
            child->MarkChanged();
    }
}

void Transform::ObserveChain() const
{
    // Stops at the first ancestor already seen, as everything above it is seen too. The flag is
    // set before joining because JoinParentCount tests it.
    for (const Transform* t = this; t != nullptr && !t->seen_; t = t->parent_)
    {
        t->seen_ = true;
        t->JoinParentCount();
    }
}

void Transform::LeaveParentCount() const
{
    if (seen_ && parent_)
        --parent_->seenChildren_;
}

void Transform::JoinParentCount() const
{
    if (seen_ && parent_)
        ++parent_->seenChildren_;
}

void Transform::UpdateWorld() const
{
    Observe();
    if (!worldDirty_)
        return;
    // Translate * rotate * scale, written out: the rotation's columns scaled, the position last.
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    glm::mat4 local(1.0f);
    local[0] = glm::vec4(r[0] * localScale_.x, 0.0f);
    local[1] = glm::vec4(r[1] * localScale_.y, 0.0f);
    local[2] = glm::vec4(r[2] * localScale_.z, 0.0f);
    local[3] = glm::vec4(localPosition_, 1.0f);
    if (parent_)
    {
        // Asking the parent for its matrix updates the parent first, so a stale chain is rebuilt
        // from the top down. The rotation is combined separately, because a matrix that includes
        // scale no longer yields it directly.
        world_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = parent_->rotation() * localRotation_;
    }
    else
    {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
}

void Transform::SetLocalPosition(const glm::vec3& value)
{
    localPosition_ = value;
    MarkChanged();
}

void Transform::SetLocalRotation(const glm::quat& value)
{
    // Normalising keeps repeated small rotations from drifting away from unit length, which would
    // distort the matrix built from the quaternion.
    localRotation_ = glm::normalize(value);
    MarkChanged();
}

void Transform::SetLocalScale(const glm::vec3& value)
{
    localScale_ = value;
    MarkChanged();
}

// A null pointer leaves that part as it is. Several parts changed together cost one MarkChanged
// call and raise the change count by one.
void Transform::SetLocalPose(const glm::vec3* position, const glm::quat* rotation, const glm::vec3* scale)
{
    if (position != nullptr)
        localPosition_ = *position;
    if (rotation != nullptr)
        localRotation_ = glm::normalize(*rotation);
    if (scale != nullptr)
        localScale_ = *scale;
    MarkChanged();
}

glm::vec3 Transform::localEulerAngles() const
{
    return ToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees)
{
    SetLocalRotation(FromEuler(degrees));
}

glm::vec3 Transform::position() const
{
    return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(const glm::vec3& value)
{
    if (parent_)
        SetLocalPosition(glm::vec3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(value, 1.0f)));
    else
        SetLocalPosition(value);
}

glm::quat Transform::rotation() const
{
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& value)
{
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // wanted value, in that order.
    if (parent_)
        SetLocalRotation(glm::inverse(parent_->rotation()) * value);
    else
        SetLocalRotation(value);
}

glm::vec3 Transform::eulerAngles() const
{
    return ToEuler(rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees)
{
    SetRotation(FromEuler(degrees));
}

glm::vec3 Transform::lossyScale() const
{
    // Multiplies the scales per axis up the chain and ignores rotation between levels, so it is
    // only approximate when a rotated child sits under an unevenly scaled parent. It is not
    // cached; each call walks to the root.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

// Returns a reference to the cache, whose content changes when the matrix is rebuilt. Copy it if
// the old value is needed after a change.
const glm::mat4& Transform::localToWorldMatrix() const
{
    UpdateWorld();
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const
{
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const
{
    return glm::vec3(localToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const
{
    return glm::vec3(worldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const
{
    return rotation() * localDirection;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const
{
    return glm::inverse(rotation()) * worldDirection;
}

glm::vec3 Transform::TransformVector(const glm::vec3& localVector) const
{
    // The zero as fourth component leaves out translation but keeps scale, whereas
    // TransformDirection applies rotation alone and keeps the length.
    return glm::vec3(localToWorldMatrix() * glm::vec4(localVector, 0.0f));
}

glm::vec3 Transform::forward() const
{
    return rotation() * glm::vec3(0, 0, 1);
}

glm::vec3 Transform::right() const
{
    return rotation() * glm::vec3(1, 0, 0);
}

glm::vec3 Transform::up() const
{
    return rotation() * glm::vec3(0, 1, 0);
}

void Transform::Translate(const glm::vec3& offset, Space relativeTo)
{
    // In Self space the offset is rotated but not scaled, so (0, 0, 1) moves one world unit
    // forward at any scale.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo)
{
    const glm::quat q = FromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, multiplying on the left about
    // the world's axes.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space relativeTo)
{
    // A zero axis has no direction and normalising it would give NaN, so the rotation is left
    // alone.
    if (glm::length(axis) <= 0.0f)
        return;
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp)
{
    glm::vec3 direction = worldTarget - position();
    if (glm::length(direction) < 1e-6f)
        return;
    direction = glm::normalize(direction);
    glm::vec3 up = worldUp;
    // An up vector that is zero or parallel to the view direction cannot fix the roll. World y
    // replaces it unless the view itself is close to vertical, in which case z does: looking
    // straight up gives direction.y = 1 and picks z.
    if (glm::length(glm::cross(direction, up)) < 1e-6f)
        up = std::abs(direction.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(direction, glm::normalize(up)));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp)
{
    LookAt(target.position(), worldUp);
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    if (newParent == parent_)
        return true;
    // Prevents a cycle, which would make the walks up the parent chain endless. IsChildOf counts
    // the object itself, so parenting to itself is refused too.
    if (newParent && newParent->IsChildOf(*this))
        return false;
    GameObject& self = gameObject();
    // Activity and world pose must be read before any link changes, as they depend on the old
    // parent.
    const bool wasActive = self.activeInHierarchy();
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    auto& world = detail::World::Get();
    // Leaves the old parent's count while parent_ still points to it, and joins the new one after
    // the switch. MarkChanged below then clears seen_ and takes this part out of the new count
    // again.
    LeaveParentCount();
    if (parent_)
    {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    else if (self.scene_)
    {
        detail::World::RemoveRoot(*self.scene_, *this);
    }
    parent_ = newParent;
    JoinParentCount();
    // A child takes its new parent's scene, and a part that becomes a root stays in the scene it
    // was in.
    Scene* scene = newParent ? newParent->gameObject().scene_ : self.scene_;
    if (!scene)
        scene = world.CreationScene();
    if (newParent)
        newParent->children_.push_back(this);
    else
        scene->roots_.push_back(this);
    if (scene != self.scene_)
        world.SetSubtreeScene(*this, scene);

    if (worldPositionStays)
    {
        if (newParent)
        {
            localPosition_ =
                glm::vec3(glm::inverse(newParent->localToWorldMatrix()) * glm::vec4(worldPos, 1.0f));
            localRotation_ = glm::normalize(glm::inverse(newParent->rotation()) * worldRot);
            // Divides the old world scale by the new parent's: 6 under a parent of 2 becomes 3. An
            // axis where the parent's scale is 0 gets 0 instead of a division by zero.
            const glm::vec3 ps = newParent->lossyScale();
            localScale_ =
                glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0.0f, ps.y != 0 ? worldScale.y / ps.y : 0.0f,
                          ps.z != 0 ? worldScale.z / ps.z : 0.0f);
        }
        else
        {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    MarkChanged();

    const bool isActive = self.activeInHierarchy();
    // Comes last, so the switch happens with the new parent, scene and pose in place. Nothing runs
    // if the move leaves the effective state unchanged.
    if (wasActive != isActive)
    {
        if (isActive)
            world.ActivateTree(self);
        else
            world.DeactivateTree(self);
    }
    return true;
}

Transform& Transform::root()
{
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty())
    {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/A//B" equals "A/B". An empty path ends at the starting
        // object and yields null.
        if (part.empty())
            continue;
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
        {
            // The first living child with the name is taken for good. If two children are called A
            // and only the second has a B, "A/B" is not found.
            if (child->gameObject().name() == part && !child->gameObject().isDestroyed())
            {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

int Transform::GetSiblingIndex() const
{
    const std::vector<Transform*>& list = parent_ ? parent_->children_ : gameObject().scene()->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index)
{
    std::vector<Transform*>& list = parent_ ? parent_->children_ : gameObject().scene()->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end())
        return;
    // Removing first makes the index mean the final position: in A, B, C, moving A to 2 leaves B,
    // C and inserts it at the end. Indexes out of range are clamped, so -1 means first.
    list.erase(it);
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, this);
}

void Transform::SetAsFirstSibling()
{
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling()
{
    // Relies on the clamp in SetSiblingIndex to turn the largest int into the end of the list.
    SetSiblingIndex(std::numeric_limits<int>::max());
}
} // namespace lumar
