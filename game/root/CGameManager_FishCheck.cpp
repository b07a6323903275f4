// The game root's check of the fish resources: every fish row's prefab, its school controller names
// on the map's AI controller, and the animations its animator controller needs.
#include "game/root/CGameManager.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/tables/CTableManager.h"
#include "game/tables/FishEnums.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAnimation.h"

namespace ExpansionMap
{

namespace
{

// Every object name of a prefab tree, the root included.
void CollectNames(const lumar::resources::Prefab::Json& node, std::set<std::string>& names)
{
    if (!node.is_object())
    {
        return;
    }
    names.insert(node.value("name", std::string("GameObject")));
    if (auto children = node.find("children"); children != node.end() && children->is_array())
    {
        for (const auto& child : *children)
        {
            CollectNames(child, names);
        }
    }
}

// The first object of a prefab tree that carries an Animator, and that animator's controller resource.
const lumar::resources::Prefab::Json* FindAnimator(const lumar::resources::Prefab::Json& node,
                                                   std::string& controller)
{
    if (!node.is_object())
    {
        return nullptr;
    }
    if (auto components = node.find("components"); components != node.end() && components->is_array())
    {
        for (const auto& c : *components)
        {
            if (c.is_object() && c.value("type", std::string()) == "Animator")
            {
                controller = c.value("controller", std::string());
                return &node;
            }
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
    {
        for (const auto& child : *children)
        {
            if (const auto* found = FindAnimator(child, controller); found != nullptr)
            {
                return found;
            }
        }
    }
    return nullptr;
}

// The child paths below `node` ("Model", "Model/body", ...), as clip curves name them.
void CollectPaths(const lumar::resources::Prefab::Json& node, const std::string& prefix,
                  std::set<std::string>& paths)
{
    if (auto children = node.find("children"); children != node.end() && children->is_array())
    {
        for (const auto& child : *children)
        {
            if (!child.is_object())
            {
                continue;
            }
            const std::string name = child.value("name", std::string("GameObject"));
            const std::string path = prefix.empty() ? name : prefix + "/" + name;
            paths.insert(path);
            CollectPaths(child, path, paths);
        }
    }
}

// The animation names a fish can be asked to play: per behaviour its family's rows for its size,
// else those of family None.
std::vector<std::string> NeededAnimationNames(const RefFish& fish)
{
    std::vector<std::string> names;
    for (const auto& [state, stateName] : EnumNames<ANIMAL_AI_STATE>::kNames)
    {
        auto rows = RefFishAnimation::FindAnmationNames(fish.family_type, fish.size, state);
        if (rows.empty())
        {
            rows = RefFishAnimation::FindAnmationNames(FISH_FAMILY_TYPE::None, fish.size, state);
        }
        for (const RefFishAnimation* row : rows)
        {
            if (std::find(names.begin(), names.end(), row->animation_name) == names.end())
            {
                names.push_back(row->animation_name);
            }
        }
    }
    return names;
}

// The fish idx list of a report line: "1003, 1006".
std::string JoinIdx(const std::vector<int32_t>& idx)
{
    std::string text;
    for (int32_t i : idx)
    {
        text += (text.empty() ? "" : ", ") + std::to_string(i);
    }
    return text;
}

// The child of `node` with that object name, or null.
const lumar::resources::Prefab::Json* FindChild(const lumar::resources::Prefab::Json& node,
                                                std::string_view name)
{
    if (auto children = node.find("children"); children != node.end() && children->is_array())
    {
        for (const auto& child : *children)
        {
            if (child.is_object() && child.value("name", std::string("GameObject")) == name)
            {
                return &child;
            }
        }
    }
    return nullptr;
}

// Every object name below `node` (not its own), leaving out the subtrees of the children named in `skip`.
std::set<std::string> NamesBelow(const lumar::resources::Prefab::Json* node,
                                 std::initializer_list<std::string_view> skip = {})
{
    std::set<std::string> names;
    if (node == nullptr)
    {
        return names;
    }
    if (auto children = node->find("children"); children != node->end() && children->is_array())
    {
        for (const auto& child : *children)
        {
            const std::string name =
                child.is_object() ? child.value("name", std::string("GameObject")) : std::string();
            if (std::find(skip.begin(), skip.end(), name) == skip.end())
            {
                CollectNames(child, names);
            }
        }
    }
    return names;
}

// The names the container children of `node` bear (their own names only).
std::set<std::string> ChildNames(const lumar::resources::Prefab::Json* node)
{
    std::set<std::string> names;
    if (node == nullptr)
    {
        return names;
    }
    if (auto children = node->find("children"); children != node->end() && children->is_array())
    {
        for (const auto& child : *children)
        {
            if (child.is_object())
            {
                names.insert(child.value("name", std::string("GameObject")));
            }
        }
    }
    return names;
}

bool IsFlying(FISH_MOVEMENT_TYPE type)
{
    return type == FISH_MOVEMENT_TYPE::Land_Fly || type == FISH_MOVEMENT_TYPE::Land_Fly_Surface;
}

// One expansion step's set of walk controllers: the names each kind of lookup finds in it.
struct WalkSetNames
{
    std::string name;
    std::set<std::string> places;     // fixed walk controllers and diving-point containers
    std::set<std::string> jumpouts;   // containers under "JumpoutControllers"
    std::set<std::string> breachings; // containers under "BreachingControllers"
};

// Controllers and diving points named in the fish table that the map's AI controller lacks: schools
// under "SchoolControllers" (flying fish: "FlyControllers"), the rest in every expansion step's set
// under "WalkControllers" (a step without the name falls back to a random place or none).
std::string ValidateFishControllerNames(const std::vector<RefFish>& fishes,
                                        const std::string& aiControllerPath)
{
    enum class Where
    {
        Schools,
        Flocks,
        Places,
        Jumpouts,
        Breachings
    };
    // (column, name) -> where it is looked up and the fish that name it, in table order.
    std::map<std::pair<std::string, std::string>, std::pair<Where, std::vector<int32_t>>> named;
    for (const RefFish& fish : fishes)
    {
        const Where school = IsFlying(fish.movement_type) ? Where::Flocks : Where::Schools;
        const std::tuple<const char*, const std::string*, Where> columns[] = {
            {"fixed_walk_controller_name", &fish.fixed_walk_controller_name, Where::Places},
            {"school_controller_name", &fish.school_controller_name, school},
            {"jumpout_controller_name", &fish.jumpout_controller_name, Where::Jumpouts},
            {"breaching_controller_name", &fish.breaching_controller_name, Where::Breachings},
            {"divingpoint_name", &fish.divingpoint_name, Where::Places}};
        for (const auto& [column, name, where] : columns)
        {
            if (!name->empty())
            {
                auto& entry = named[{column, *name}];
                entry.first = where;
                entry.second.push_back(fish.idx);
            }
        }
    }
    if (named.empty())
    {
        return {};
    }
    auto controller = lumar::resources::Prefab::Load(aiControllerPath);
    if (!controller)
    {
        return fmt::format("not found AI controller : path [{}]\n\n", aiControllerPath);
    }
    const lumar::resources::Prefab::Json& tree = controller.value()->tree();
    const std::set<std::string> schools = NamesBelow(FindChild(tree, "SchoolControllers"));
    const std::set<std::string> flocks = NamesBelow(FindChild(tree, "FlyControllers"));
    std::vector<WalkSetNames> sets;
    if (const auto* walk = FindChild(tree, "WalkControllers"); walk != nullptr)
    {
        for (const auto& set : walk->value("children", lumar::resources::Prefab::Json::array()))
        {
            // The navigation-mesh builder sits beside the sets and holds nothing.
            if (!set.is_object() || set.value("children", lumar::resources::Prefab::Json::array()).empty())
            {
                continue;
            }
            sets.push_back({set.value("name", std::string("GameObject")),
                            NamesBelow(&set, {"JumpoutControllers", "BreachingControllers"}),
                            ChildNames(FindChild(set, "JumpoutControllers")),
                            ChildNames(FindChild(set, "BreachingControllers"))});
        }
    }

    std::string report;
    for (const auto& [key, entry] : named)
    {
        const auto& [column, name] = key;
        const auto& [where, idx] = entry;
        std::string missingIn;
        if (where == Where::Schools || where == Where::Flocks)
        {
            const std::set<std::string>& found = where == Where::Schools ? schools : flocks;
            if (found.count(name) == 0)
            {
                missingIn = where == Where::Schools ? "SchoolControllers" : "FlyControllers";
            }
        }
        else if (sets.empty())
        {
            missingIn = "WalkControllers";
        }
        else
        {
            for (const WalkSetNames& set : sets)
            {
                const std::set<std::string>& found = where == Where::Jumpouts     ? set.jumpouts
                                                     : where == Where::Breachings ? set.breachings
                                                                                  : set.places;
                if (found.count(name) == 0)
                {
                    missingIn += (missingIn.empty() ? "" : ", ") + set.name;
                }
            }
        }
        if (!missingIn.empty())
        {
            report += fmt::format("not found {} : name [{}], in [{}], fish idx [{}]\n\n", column, name,
                                  missingIn, JoinIdx(idx));
        }
    }
    return report;
}

// Animation names of the animation table that a fish's animator controller has no state for.
std::string ValidateFishAnimations(const std::vector<RefFish>& fishes)
{
    lumar::anim::RegisterAnimationLoaders();
    // (controller, name) -> the fish that need it; controllers that do not load, likewise.
    std::map<std::pair<std::string, std::string>, std::vector<int32_t>> missing, withoutClip;
    // (controller, name, part path) -> the fish whose model lacks a part that clip moves.
    std::map<std::tuple<std::string, std::string, std::string>, std::vector<int32_t>> missingParts;
    std::map<std::string, std::vector<int32_t>> unloadable;
    std::string report;
    for (const RefFish& fish : fishes)
    {
        auto prefab = lumar::resources::Prefab::Load(fish.resource);
        if (!prefab)
        {
            continue; // reported as a missing template
        }
        std::string path;
        const auto* animated = FindAnimator(prefab.value()->tree(), path);
        if (animated == nullptr || path.empty())
        {
            report += fmt::format("no animator : idx [{}], path [{}]\n\n", fish.idx, fish.resource);
            continue;
        }
        auto controller = lumar::Resources::Load<lumar::anim::AnimatorController>(path);
        if (!controller || controller.value()->layers.empty())
        {
            unloadable[path].push_back(fish.idx);
            continue;
        }
        std::set<std::string> parts;
        CollectPaths(*animated, "", parts);
        const lumar::anim::AnimatorLayerDesc& layer = controller.value()->layers.front();
        for (const std::string& name : NeededAnimationNames(fish))
        {
            const int index = layer.FindState(std::string_view(name));
            if (index < 0)
            {
                missing[{path, name}].push_back(fish.idx);
                continue;
            }
            const lumar::anim::ClipPtr& clip = layer.states[static_cast<std::size_t>(index)].clip;
            if (clip == nullptr)
            {
                withoutClip[{path, name}].push_back(fish.idx);
                continue;
            }
            std::set<std::string> reported;
            for (const lumar::anim::TransformCurve& curve : clip->curves)
            {
                if (!curve.path.empty() && parts.count(curve.path) == 0 && reported.insert(curve.path).second)
                {
                    missingParts[{path, name, curve.path}].push_back(fish.idx);
                }
            }
        }
    }
    for (const auto& [path, idx] : unloadable)
    {
        report +=
            fmt::format("not found animator controller : path [{}], fish idx [{}]\n\n", path, JoinIdx(idx));
    }
    for (const auto& [key, idx] : missing)
    {
        report += fmt::format("missing animation : controller [{}], name [{}], fish idx [{}]\n\n", key.first,
                              key.second, JoinIdx(idx));
    }
    for (const auto& [key, idx] : withoutClip)
    {
        report += fmt::format("missing clip : controller [{}], name [{}], fish idx [{}]\n\n", key.first,
                              key.second, JoinIdx(idx));
    }
    for (const auto& [key, idx] : missingParts)
    {
        report += fmt::format("missing clip part : controller [{}], name [{}], path [{}], fish idx [{}]\n\n",
                              std::get<0>(key), std::get<1>(key), std::get<2>(key), JoinIdx(idx));
    }
    return report;
}

} // namespace

std::string CGameManager::ValidateFishes()
{
    std::string report;
    const CTableManager* tables = CTableManager::Instance();
    if (tables != nullptr)
    {
        for (const RefFish& fish : tables->fishes)
        {
            if (!lumar::Resources::Exists(fish.resource))
            {
                report += fmt::format("not found fish : idx [{}], path [{}], text {}\n\n", fish.idx,
                                      fish.resource, fish.textcode_name);
            }
        }
        report += ValidateFishControllerNames(
            tables->fishes, fmt::format("AI/{}/navmesh/AIController", EnumName(currentMapCode)));
        report += ValidateFishAnimations(tables->fishes);
    }
    lumar::Log::Info("------------------------");
    lumar::Log::Info("[Validate Fish]");
    lumar::Log::Info("{}", report);
    lumar::Log::Info("------------------------");
    return report;
}

} // namespace ExpansionMap
