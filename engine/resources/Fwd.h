#pragma once

// Forward declarations of resources, prefabs and the component registry; include the full header where a type
// is used.
namespace lumar::resources
{
class ComponentRegistry;
class Prefab;
class Resources;
} // namespace lumar::resources
