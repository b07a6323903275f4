#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Fwd.h"

namespace ExpansionMap
{

// Object creation and placement. Every setter returns the object it was given; a missing object
// gives nullptr and changes nothing.
class OBJCreator
{
public:
    OBJCreator() = delete;

    // A copy of source, made a child of parent when one is given; nullptr without a source.
    static lumar::GameObject* CreateObject(const lumar::GameObject* source, lumar::Transform* parent);

    // The same, returning the copy's component T (nullptr when it has none).
    template <class T> static T* CreateObject(const lumar::GameObject* source, lumar::Transform* parent)
    {
        lumar::GameObject* copy = CreateObject(source, parent);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    // The same, then the local scale, and the rotation and position in local or world space.
    template <class T>
    static T* CreateObject(const lumar::GameObject* source, lumar::Transform* parent, bool isLocal,
                           const glm::vec3& pos, const glm::vec3& scale, const glm::quat& rot)
    {
        lumar::GameObject* copy = CreateObject(source, parent);
        if (copy == nullptr)
        {
            return nullptr;
        }
        SetScale(copy, scale);
        SetRotationQuaternion(copy, rot, isLocal);
        SetPosition(copy, pos, isLocal);
        return copy->GetComponent<T>();
    }

    static lumar::GameObject* SetPosition(lumar::GameObject* obj, const glm::vec3& pos, bool isLocal);
    static lumar::GameObject* SetRotationQuaternion(lumar::GameObject* obj, const glm::quat& rot,
                                                    bool isLocal);
    static lumar::GameObject* SetRotationEuler(lumar::GameObject* obj, const glm::vec3& euler, bool isLocal);
    // Always the local scale.
    static lumar::GameObject* SetScale(lumar::GameObject* obj, const glm::vec3& scale);

    // false when g is missing or not active in the hierarchy; else the position test.
    static bool IsRendering(const lumar::GameObject* g, const lumar::render::Camera* cam);
    static bool IsRendering(const lumar::Transform* t, const lumar::render::Camera* cam);
    // With the main camera when cam is missing: the point's viewport x and y lie within 0 to 1
    // (edges included) and its depth is 0 or more. false when there is no camera at all.
    static bool IsRendering(const glm::vec3& pos, const lumar::render::Camera* cam);
};

} // namespace ExpansionMap
