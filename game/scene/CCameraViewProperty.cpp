/*
 * Turns a camera view state into the preset object that holds its distance, field of view and clip
 * planes. Create registers JSON readers for the camera components and then instantiates the map's
 * prefab; the root's reader stores child paths, which Awake turns into weak references. GetTarget
 * picks among those references by state, and for the stone, menu and level-up views also by the
 * stone's evolution level. The result can be null, so callers have to check it.
 */
#include "game/scene/CCameraViewProperty.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/base/Service.h"
#include "game/scene/CCameraManager.h"
#include "game/scene/ICameraScreens.h"
#include "game/scene/UltimateOrbitCamera.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
using Json = lumar::resources::ComponentRegistry::Json;

// A key that is absent or null leaves the field as it was, so the default in the class declaration
// holds for whatever a prefab omits.
template <class T> void Read(const Json& json, const char* key, T& field)
{
    if (auto it = json.find(key); it != json.end() && !it->is_null())
        field = it->get<T>();
}

// A missing key or a value that is not an array gives an empty list, for which ByLevel later
// returns null.
std::vector<std::string> Paths(const Json& json, const char* key)
{
    std::vector<std::string> out;
    if (auto it = json.find(key); it != json.end() && it->is_array())
        for (const auto& item : *it)
            out.push_back(item.get<std::string>());
    return out;
}

// An empty path counts as no preset and gives an empty reference without a log. A path that leads
// nowhere, or to an object without the component, is logged and gives an empty reference too.
lumar::Weak<CCameraProperty> Resolve(const lumar::Transform& root, const std::string& path)
{
    if (path.empty())
        return {};
    lumar::Transform* found = root.Find(path);
    CCameraProperty* property =
        found != nullptr ? found->gameObject().GetComponent<CCameraProperty>() : nullptr;
    if (property == nullptr)
        lumar::Log::Error("camera presets: no CCameraProperty at {}", path);
    return property;
}

void ReadOrbitCamera(UltimateOrbitCamera& c, const Json& j)
{
    Read(j, "distance", c.distance);
    Read(j, "maxDistance", c.maxDistance);
    Read(j, "minDistance", c.minDistance);
    Read(j, "initialAngleX", c.initialAngleX);
    Read(j, "initialAngleY", c.initialAngleY);
    Read(j, "invertAxisX", c.invertAxisX);
    Read(j, "invertAxisY", c.invertAxisY);
    Read(j, "invertAxisZoom", c.invertAxisZoom);
    Read(j, "xSpeed", c.xSpeed);
    Read(j, "ySpeed", c.ySpeed);
    Read(j, "xSpeed_2fingerMobile", c.xSpeed_2fingerMobile);
    Read(j, "ySpeed_2fingerMobile", c.ySpeed_2fingerMobile);
    Read(j, "zoomSpeed", c.zoomSpeed);
    Read(j, "dampeningX", c.dampeningX);
    Read(j, "dampeningY", c.dampeningY);
    Read(j, "smoothingZoom", c.smoothingZoom);
    Read(j, "limitY", c.limitY);
    Read(j, "yMinLimit", c.yMinLimit);
    Read(j, "yMaxLimit", c.yMaxLimit);
    Read(j, "yLimitOffset", c.yLimitOffset);
    Read(j, "limitX", c.limitX);
    Read(j, "xMinLimit", c.xMinLimit);
    Read(j, "xMaxLimit", c.xMaxLimit);
    Read(j, "xLimitOffset", c.xLimitOffset);
    Read(j, "autoRotateSpeed", c.autoRotateSpeed);
    Read(j, "autoRotateReverse", c.autoRotateReverse);
    Read(j, "collisionRadius", c.collisionRadius);
    Read(j, "addforce_distance", c.addforce_distance);
    Read(j, "holdtime_target", c.holdtime_target);
}
} // namespace

// Each type is checked by itself, so repeated calls from Create register nothing twice.
void CCameraViewProperty::RegisterComponents()
{
    using lumar::resources::ComponentRegistry;
    if (!ComponentRegistry::IsRegistered("CCameraProperty"))
        ComponentRegistry::Register<CCameraProperty>("CCameraProperty",
                                                     [](CCameraProperty& p, const Json& j)
                                                     {
                                                         Read(j, "fieldOfView", p.fieldOfView);
                                                         Read(j, "nearClip", p.nearClip);
                                                         Read(j, "farClip", p.farClip);
                                                         Read(j, "distance", p.distance);
                                                     });
    if (!ComponentRegistry::IsRegistered("CCameraViewProperty"))
        ComponentRegistry::Register<CCameraViewProperty>(
            "CCameraViewProperty",
            [](CCameraViewProperty& v, const Json& j)
            {
                v.normalPaths = Paths(j, "normalPropertiesByStep");
                v.menuPaths = Paths(j, "menuPropertiesByStep");
                v.levelupPaths = Paths(j, "levelupPropertiesByStep");
                v.artifactPaths = Paths(j, "artifactPropertiesByKind");
                Read(j, "photoPropertie", v.photoPath);
                Read(j, "introProperty", v.introPath);
            });
    if (!ComponentRegistry::IsRegistered("UltimateOrbitCamera"))
        ComponentRegistry::Register<UltimateOrbitCamera>("UltimateOrbitCamera", &ReadOrbitCamera);
}

CCameraViewProperty* CCameraViewProperty::Create(MAP_CODE mapCode, lumar::Transform* parent)
{
    RegisterComponents();
    const std::string path =
        std::string("Prefabs/tankobjects/") + std::string(EnumName(mapCode)) + "/CameraProperty";
    lumar::GameObject* object = lumar::Resources::Instantiate(path, parent);
    CCameraViewProperty* made = object != nullptr ? object->GetComponent<CCameraViewProperty>() : nullptr;
    if (made == nullptr)
    {
        lumar::Log::Error("camera presets: cannot make {}", path);
        // The caller gets null and could not reach an instance that lacks the component, so it is
        // destroyed here and not left under parent.
        if (object != nullptr)
            lumar::GameObject::Destroy(object);
    }
    return made;
}

void CCameraViewProperty::Awake()
{
    const lumar::Transform& root = transform();
    auto resolveAll = [&root](const std::vector<std::string>& paths)
    {
        std::vector<lumar::Weak<CCameraProperty>> out;
        // An unresolved path still adds an empty reference, so later entries keep their index. If
        // the second of three paths is wrong, level 1 gives null and level 2 still reads index 2.
        for (const std::string& p : paths)
            out.push_back(Resolve(root, p));
        return out;
    };
    normalPropertiesByStep = resolveAll(normalPaths);
    menuPropertiesByStep = resolveAll(menuPaths);
    levelupPropertiesByStep = resolveAll(levelupPaths);
    artifactPropertiesByKind = resolveAll(artifactPaths);
    photoPropertie = Resolve(root, photoPath);
    introProperty = Resolve(root, introPath);
}

int CCameraViewProperty::evolutionLevel()
{
    CUser* user = CUser::Current();
    return user != nullptr && !user->isDestroyed() ? user->userData().stone.evolutionLevel : 0;
}

bool CCameraViewProperty::MenuOpen()
{
    return Service<ICameraScreens>::Get().IsMenuOpen();
}

CCameraProperty* CCameraViewProperty::ByLevel(const std::vector<lumar::Weak<CCameraProperty>>& list,
                                              const char* listName)
{
    if (list.empty())
        return nullptr;
    // A negative level is raised to 0 and one past the end falls to the last entry: with 3
    // entries, level -1 reads index 0 and level 5 reads index 2.
    int level = std::max(0, evolutionLevel());
    if (level >= static_cast<int>(list.size()))
    {
        // The level lists share this flag, so after the first clamp on this object a clamp in
        // another list is not logged either.
        if (!clampLogged_)
        {
            lumar::Log::Error(
                "camera presets: evolution level {} past the end of {} ({} entries); the last is used", level,
                listName, list.size());
            clampLogged_ = true;
        }
        level = static_cast<int>(list.size()) - 1;
    }
    return list[static_cast<size_t>(level)].get();
}

CCameraProperty* CCameraViewProperty::GetTarget(VIEW_TARGET state)
{
    // Unlike the level lists, this one is not clamped: an index past the end gives null and not
    // the preset of another kind.
    auto kind = [this](size_t index) -> CCameraProperty*
    { return index < artifactPropertiesByKind.size() ? artifactPropertiesByKind[index].get() : nullptr; };
    switch (state)
    {
    case VIEW_TARGET::STONE:
        // The menu is asked at the moment of the call, so the same state can give another preset
        // later. MENU_ON and MENU_OFF pick their list whatever the menu does.
        return MenuOpen() ? ByLevel(menuPropertiesByStep, "menuPropertiesByStep")
                          : ByLevel(normalPropertiesByStep, "normalPropertiesByStep");
    case VIEW_TARGET::MENU_ON:
        return ByLevel(menuPropertiesByStep, "menuPropertiesByStep");
    case VIEW_TARGET::MENU_OFF:
        return ByLevel(normalPropertiesByStep, "normalPropertiesByStep");
    case VIEW_TARGET::LEVELUP:
        return ByLevel(levelupPropertiesByStep, "levelupPropertiesByStep");
    case VIEW_TARGET::INTRO:
        return introProperty.get();
    case VIEW_TARGET::PHOTO:
        return photoPropertie.get();
    case VIEW_TARGET::ARTIFACT_SHELL:
        // The list's order differs from the enum's: states 5, 6 and 7 read entries 2, 0 and 1, so
        // the index does not follow from the state's number.
        return kind(2);
    case VIEW_TARGET::ARTIFACT_GRAPE:
        return kind(0);
    case VIEW_TARGET::ARTIFACT_TOWER:
        return kind(1);
    }
    // Every enumerator returns above, so control gets here just for a number cast to the enum,
    // such as 9.
    throw std::invalid_argument("Invalid CAMERA_STATE!");
}

} // namespace ExpansionMap
