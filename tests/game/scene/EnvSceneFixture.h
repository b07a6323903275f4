#pragma once

#include <memory>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace ExpansionMap::EnvTest
{

// The object at `path` under `root`, made (with the objects on the way) when missing.
inline lumar::GameObject& MakePath(lumar::GameObject& root, std::string_view path)
{
    lumar::Transform* at = &root.transform();
    while (!path.empty())
    {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        lumar::Transform* next = at->Find(name);
        at = next != nullptr ? next : &lumar::GameObject::Create(std::string(name), at)->transform();
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at->gameObject();
}

// A material with one colour and one number.
inline std::shared_ptr<lumar::render::Material> Look(const char* name, glm::vec4 color, float number)
{
    auto m = std::make_shared<lumar::render::Material>();
    m->name = name;
    m->SetColor("_Color", color);
    m->SetFloat("_Wave", number);
    return m;
}

} // namespace ExpansionMap::EnvTest
