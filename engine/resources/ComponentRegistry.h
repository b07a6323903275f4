#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace lumar::resources
{
// Maps prefab component type names to the C++ types that build them.
//
//   ComponentRegistry::Register<CSpinner>("CSpinner", [](CSpinner& c, const nlohmann::ordered_json& j) {
//       c.speed = j.value("speed", c.speed);
//   });
//
// The field reader runs after the component is added and before its Awake; an exception from it
// is logged with the type and object name and the component keeps its defaults.
class ComponentRegistry
{
public:
    using Json = nlohmann::ordered_json;
    // Adds the component to the object and reads its fields.
    using Factory = std::function<Component*(GameObject& target, const Json& fields)>;

    template <class T>
    static void Register(std::string typeName, std::function<void(T&, const Json&)> readFields = {})
    {
        RegisterFactory(
            std::move(typeName),
            [readFields = std::move(readFields)](GameObject& target, const Json& fields) -> Component*
            {
                T& c = target.AddComponent<T>();
                if (readFields)
                    readFields(c, fields);
                return &c;
            });
    }
    static void RegisterFactory(std::string typeName, Factory factory);
    static bool IsRegistered(std::string_view typeName);
    // The factory for the name; nullptr when unknown.
    static const Factory* Find(std::string_view typeName);
    static std::vector<std::string> TypeNames();
    static void Unregister(std::string_view typeName);
};
} // namespace lumar::resources
