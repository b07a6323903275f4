/*
 * Keeps one process-wide table from component type names to the factories that build them, which
 * prefab building looks up by name.
 */
#include "engine/resources/ComponentRegistry.h"

#include <map>

namespace lumar::resources
{
namespace
{
// Built on first use, so registering from another file's static initializer works. std::less<>
// lets find take a string_view without making a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories()
{
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}
} // namespace

void ComponentRegistry::RegisterFactory(std::string typeName, Factory factory)
{
    // Registering a name again replaces its factory.
    Factories()[std::move(typeName)] = std::move(factory);
}

bool ComponentRegistry::IsRegistered(std::string_view typeName)
{
    return Find(typeName) != nullptr;
}

// The pointer leads into the table, so it must not be used after Unregister removes that name.
const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view typeName)
{
    auto& factories = Factories();
    auto it = factories.find(typeName);
    return it == factories.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::TypeNames()
{
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories())
        names.push_back(name);
    return names;
}

void ComponentRegistry::Unregister(std::string_view typeName)
{
    auto& factories = Factories();
    if (auto it = factories.find(typeName); it != factories.end())
        factories.erase(it);
}
} // namespace lumar::resources
