/*
 * Checks a JSON object tree once and then builds game objects from it as often as asked. Load
 * registers a prefab loader with Resources on first use; that loader parses the file and passes
 * the tree to FromJson, which runs Check over every node. Both Instantiate variants go through
 * Build, which creates an inactive root, lets BuildTree fill it recursively, and only then applies
 * the tree's own active flag. BuildTree leans on the checks already made and does not repeat them.
 */
#include "engine/resources/Prefab.h"

#include <fstream>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

namespace lumar::resources
{
namespace
{
using Json = Prefab::Json;

// Exactly three numbers; whole numbers count as well as fractions.
bool IsVector3(const Json& v)
{
    if (!v.is_array() || v.size() != 3)
        return false;
    for (const auto& x : v)
        if (!x.is_number())
            return false;
    return true;
}

// A missing key arrives here as a null Json, fails the test and yields the fallback, so absent and
// malformed vectors are treated alike.
glm::vec3 ToVector3(const Json& v, glm::vec3 fallback)
{
    if (!IsVector3(v))
        return fallback;
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// Empty when the node is well formed; otherwise what is wrong and where.
std::string Check(const Json& node, const std::string& where)
{
    if (!node.is_object())
        return where + ": not an object";
    // The node is const, and operator[] on an absent key of a const Json is undefined behaviour,
    // so each keyed lookup in this function is guarded by contains.
    if (node.contains("name") && !node["name"].is_string())
        return where + ": \"name\" is not a string";
    if (node.contains("active") && !node["active"].is_boolean())
        return where + ": \"active\" is not true or false";
    if (node.contains("tag") && !node["tag"].is_string())
        return where + ": \"tag\" is not a string";
    if (node.contains("layer"))
    {
        const Json& layer = node["layer"];
        // The integer test comes first, so 2.5 is refused instead of being cut to 2 by get<int>.
        if (!layer.is_number_integer() || layer.get<int>() < 0 || layer.get<int>() > 31)
            return where + ": \"layer\" is not a whole number 0-31";
    }
    if (node.contains("transform"))
    {
        const Json& t = node["transform"];
        if (!t.is_object())
            return where + ": \"transform\" is not an object";
        for (const char* key : {"position", "rotation", "scale"})
            if (t.contains(key) && !IsVector3(t[key]))
                return where + ": transform \"" + key + "\" is not [x, y, z]";
    }
    if (node.contains("components"))
    {
        const Json& list = node["components"];
        if (!list.is_array())
            return where + ": \"components\" is not an array";
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            // Only the shape is checked here. A type name nobody registered passes and is dealt
            // with in BuildTree.
            if (!list[i].is_object() || !list[i].contains("type") || !list[i]["type"].is_string())
                return where + "/components[" + std::to_string(i) + "]: needs a \"type\" string";
            if (list[i].contains("enabled") && !list[i]["enabled"].is_boolean())
                return where + "/components[" + std::to_string(i) + "]: \"enabled\" is not true or false";
        }
    }
    if (node.contains("children"))
    {
        const Json& list = node["children"];
        if (!list.is_array())
            return where + ": \"children\" is not an array";
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            const Json& child = list[i];
            // Labels the child for error messages: its name if it has a usable one, otherwise its
            // index. A third child without a name under "Env" is reported as "Env/children[2]".
            std::string name = child.is_object() && child.contains("name") && child["name"].is_string()
                                   ? child["name"].get<std::string>()
                                   : "children[" + std::to_string(i) + "]";
            // Depth first, stopping at the first fault, so the message describes a single node.
            if (std::string error = Check(child, where + "/" + name); !error.empty())
                return error;
        }
    }
    return {};
}

// Fills an object that already exists; its name and active flag are the caller's job. The node
// must have passed Check, because value() throws when a key is present with the wrong type.
void BuildTree(const Json& node, GameObject& object, const std::string& source)
{
    object.SetTag(node.value("tag", std::string("Untagged")));
    object.SetLayer(node.value("layer", 0));
    // Without a "transform" the object keeps the transform it was created with. With one, each
    // missing part is set to its default: zero position and rotation, scale 1.
    if (auto t = node.find("transform"); t != node.end())
    {
        Transform& tr = object.transform();
        tr.SetLocalPosition(ToVector3(t->value("position", Json()), glm::vec3(0.0f)));
        tr.SetLocalEulerAngles(ToVector3(t->value("rotation", Json()), glm::vec3(0.0f)));
        tr.SetLocalScale(ToVector3(t->value("scale", Json()), glm::vec3(1.0f)));
    }
    if (auto list = node.find("components"); list != node.end())
    {
        for (const Json& entry : *list)
        {
            const std::string type = entry["type"].get<std::string>();
            const ComponentRegistry::Factory* factory = ComponentRegistry::Find(type);
            if (!factory)
            {
                Log::Error("prefab {}: unknown component type {} on '{}'; skipped", source, type,
                           object.name());
                continue;
            }
            // A throwing field reader costs only this entry; the remaining components and the
            // children are still built.
            try
            {
                // The factory gets the whole entry, including "type" and "enabled", not just the
                // component's own fields.
                Component* component = (*factory)(object, entry);
                if (component != nullptr && entry.contains("enabled"))
                    component->SetEnabled(entry["enabled"].get<bool>());
            }
            catch (const std::exception& e)
            {
                Log::Error("prefab {}: fields of {} on '{}' not read: {}", source, type, object.name(),
                           e.what());
            }
        }
    }
    if (auto list = node.find("children"); list != node.end())
    {
        for (const Json& childNode : *list)
        {
            // Children are attached on creation, so they sit under the still inactive root while
            // their own components are added.
            GameObject* child =
                GameObject::Create(childNode.value("name", std::string("GameObject")), &object.transform());
            child->SetActive(childNode.value("active", true));
            BuildTree(childNode, *child, source);
        }
    }
}
} // namespace

LoadResult<std::shared_ptr<Prefab>> Prefab::FromJson(Json tree, std::string sourceName)
{
    using R = LoadResult<std::shared_ptr<Prefab>>;
    // The constructor is private and called only below, so no Prefab exists whose tree has not
    // passed Check. The source name starts the node path in the message.
    if (std::string error = Check(tree, sourceName); !error.empty())
        return R::Failure(LoadError::ParseFailed, "bad prefab " + error);
    // make_shared could not reach the private constructor, hence the plain new.
    return std::shared_ptr<Prefab>(new Prefab(std::move(tree), std::move(sourceName)));
}

LoadResult<std::shared_ptr<Prefab>> Prefab::Load(std::string_view path)
{
    // Once is enough: the loader stays registered when the content root changes, and registering
    // again would drop the prefabs already cached.
    static bool registered = false;
    if (!registered)
    {
        registered = true;
        Resources::RegisterLoader<Prefab>(
            {".prefab.json", ".json"},
            [](const std::filesystem::path& file) -> LoadResult<std::shared_ptr<Prefab>>
            {
                // Read through LoadJson's parser by path relative to the root.
                std::error_code ec;
                // The path relative to the root serves for messages and as the prefab's source
                // name. With the error code overload a failure gives an empty path instead of an
                // exception.
                auto relative =
                    std::filesystem::relative(file, Resources::ContentRoot(), ec).generic_string();
                // The longer ending must be tried first; otherwise "Env.prefab.json" would become
                // "Env.prefab" instead of "Env".
                for (const char* ext : {".prefab.json", ".json"})
                {
                    const std::string e = ext;
                    if (relative.size() > e.size() &&
                        relative.compare(relative.size() - e.size(), e.size(), e) == 0)
                    {
                        relative.resize(relative.size() - e.size());
                        break;
                    }
                }
                std::ifstream in(file, std::ios::binary);
                Json tree;
                try
                {
                    tree = Json::parse(in);
                }
                catch (const nlohmann::json::exception& e)
                {
                    return LoadResult<std::shared_ptr<Prefab>>::Failure(
                        LoadError::ParseFailed, "prefab " + relative + " is not valid JSON: " + e.what());
                }
                return FromJson(std::move(tree), relative);
            });
    }
    return Resources::Load<Prefab>(path);
}

GameObject* Prefab::Instantiate(Transform* parent) const
{
    return Build(parent, tree_.value("name", std::string("GameObject")) + "(Clone)");
}

GameObject* Prefab::InstantiateNamed(Transform* parent) const
{
    return Build(parent, tree_.value("name", std::string("GameObject")));
}

// Only reads the stored tree, so one prefab can be built many times. The two public variants
// differ just in the root name they pass.
GameObject* Prefab::Build(Transform* parent, std::string rootName) const
{
    GameObject* root = GameObject::Create(std::move(rootName), parent);
    root->SetActive(false); // the whole tree is built before any Awake runs
    BuildTree(tree_, *root, sourceName_);
    // Applied last: true or a missing flag activates the finished tree, while false leaves it
    // inactive.
    root->SetActive(tree_.value("active", true));
    return root;
}
} // namespace lumar::resources
