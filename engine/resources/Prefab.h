#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/LoadResult.h"

namespace lumar
{
class GameObject;
class Transform;
} // namespace lumar

namespace lumar::resources
{
// A JSON tree of objects with components (format in engine/resources/README.md), checked on load
// and instantiated any number of times.
class Prefab
{
public:
    using Json = nlohmann::ordered_json;

    // Checks the tree's shape (names, vectors of 3 numbers, component "type" strings, children
    // arrays); ParseFailed with the offending node's path otherwise.
    static LoadResult<std::shared_ptr<Prefab>> FromJson(Json tree, std::string sourceName = "prefab");
    // Loads "<path>.prefab.json", else "<path>.json", from the content root (cached by path).
    static LoadResult<std::shared_ptr<Prefab>> Load(std::string_view path);

    // Builds the tree under `parent` (nullptr: a root of the active scene). The root is named
    // "<name>(Clone)"; the whole tree is built before any Awake runs. Unknown component types are
    // skipped with an error log. Never null.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // As Instantiate, but the root keeps the tree's own name (scene files, see Resources::BuildScene).
    GameObject* InstantiateNamed(Transform* parent = nullptr) const;

    const Json& tree() const { return tree_; }
    const std::string& sourceName() const { return sourceName_; }

private:
    GameObject* Build(Transform* parent, std::string rootName) const;
    Prefab(Json tree, std::string sourceName) : tree_(std::move(tree)), sourceName_(std::move(sourceName)) {}
    Json tree_;
    std::string sourceName_;
};
} // namespace lumar::resources
