/*
 * Keeps inactive copies of a prefab or of a live object for reuse. The constructors settle the
 * template and allocate a first batch; pop takes from the end of `objects` and push returns to it,
 * so the copy returned last is reused first. `inPool` mirrors `objects` by address so that a
 * double push is noticed quickly, and the two must change together.
 */
#include "game/frame/CGameObjectPool.h"

#include <stdexcept>

#include "engine/core/Log.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Prefab.h"

namespace ExpansionMap
{
namespace
{

std::shared_ptr<lumar::resources::Prefab> LoadTemplate(std::string_view path, bool required)
{
    auto loaded = lumar::resources::Prefab::Load(path);
    if (!loaded)
    {
        // A required template stops the construction with an exception; an optional one leaves a
        // pool that has no prefab and whose pops give null.
        if (required)
        {
            throw std::runtime_error("Invalid reousrce path : " + std::string(path));
        }
        lumar::Log::Error("object pool: no template at {}: {}", path, loaded.message());
        return nullptr;
    }
    return loaded.value();
}

// The prefab root's own name ("ef_tap" for ".../ef_tap"), as the copies are named after it.
std::string TemplateName(std::string_view path, const lumar::resources::Prefab* prefab)
{
    if (prefab != nullptr)
    {
        if (const auto it = prefab->tree().find("name"); it != prefab->tree().end() && it->is_string())
        {
            return it->get<std::string>();
        }
    }
    // Without a name in the prefab, the last part of the path serves: "effects/ef_tap" gives
    // "ef_tap", and a path without a slash is used whole.
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

CGameObjectPool::CGameObjectPool(int count_, std::string_view resource_path, lumar::Transform* parent,
                                 const lumar::GameObject* basePrefab_)
    : count(static_cast<short>(count_)), parentTransform(parent), hasParent(parent != nullptr),
      sourcePrefab(LoadTemplate(resource_path, true)),
      sourceName(TemplateName(resource_path, sourcePrefab.get())), basePrefab(basePrefab_)
{
    // A negative count would turn into a huge size in the cast, so it reserves nothing; the loop
    // in allocate then makes no copies either.
    objects.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    allocate();
}

CGameObjectPool::CGameObjectPool(int count_, std::string_view resource_path, lumar::Transform* parent)
    : count(static_cast<short>(count_)), parentTransform(parent), hasParent(parent != nullptr),
      sourcePrefab(LoadTemplate(resource_path, false)),
      sourceName(TemplateName(resource_path, sourcePrefab.get()))
{
    objects.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    allocate();
}

CGameObjectPool::CGameObjectPool(int count_, const lumar::GameObject& source, lumar::Transform* parent)
    : count(static_cast<short>(count_)), parentTransform(parent), hasParent(parent != nullptr),
      sourceObject(&source), sourceName(source.name())
{
    objects.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    allocate();
}

lumar::GameObject* CGameObjectPool::MakeCopy()
{
    auto copyTemplate = [this](lumar::Transform* parent) -> lumar::GameObject*
    {
        if (const lumar::GameObject* source = sourceObject.get())
        {
            return lumar::GameObject::Instantiate(*source, parent);
        }
        if (sourcePrefab)
        {
            return sourcePrefab->Instantiate(parent);
        }
        return nullptr;
    };

    // With a base prefab, each pooled object is a copy of that wrapper with the template's copy
    // inside, moved to the wrapper's origin. Callers get the wrapper, named like "ef_tap_base".
    if (const lumar::GameObject* wrapper = basePrefab.get())
    {
        lumar::GameObject* base = lumar::GameObject::Instantiate(*wrapper, parentTransform.get());
        base->SetName(sourceName + "_base");
        if (lumar::GameObject* inner = copyTemplate(&base->transform()))
        {
            inner->transform().SetLocalPosition(glm::vec3(0.0f));
        }
        return base;
    }
    return copyTemplate(parentTransform.get());
}

void CGameObjectPool::allocate()
{
    if (!ParentAlive())
    {
        lumar::Log::Error("object pool of {}: its parent is destroyed, nothing allocated", sourceName);
        return;
    }
    for (short i = 0; i < count; ++i)
    {
        lumar::GameObject* object = MakeCopy();
        if (object == nullptr)
        {
            lumar::Log::Error("object pool of {}: the template is gone, nothing allocated", sourceName);
            return;
        }
        // Copies wait hidden, and popping doesn't activate them: that is up to the caller.
        object->SetActive(false);
        objects.emplace_back(object);
        inPool.insert(object);
    }
}

// Discards dead entries until a live copy turns up. An entry whose reference is already null has
// no address to erase, so its old address can stay behind in inPool; push allows for that.
lumar::GameObject* CGameObjectPool::TakeTop()
{
    while (!objects.empty())
    {
        lumar::Weak<lumar::GameObject> top = objects.back();
        objects.pop_back();
        lumar::GameObject* object = top.get();
        if (object != nullptr)
        {
            inPool.erase(object);
            if (!object->isDestroyed())
            {
                return object;
            }
        }
    }
    return nullptr;
}

lumar::GameObject* CGameObjectPool::pop()
{
    // Copies destroyed from outside (with their parent, say) count as gone.
    if (lumar::GameObject* top = TakeTop())
    {
        return top;
    }
    // An empty pool grows by a whole batch: with a count of 10, the eleventh copy out makes ten
    // more, of which nine stay. With a count of 0 the result is null.
    allocate();
    return TakeTop();
}

lumar::GameObject* CGameObjectPool::pop_limited()
{
    // Never grows the pool: null means that no live copy is left.
    return TakeTop();
}

// The object is stored as it is, so the caller has to deactivate it first if it should be hidden.
void CGameObjectPool::push(lumar::GameObject* obj)
{
    if (obj == nullptr)
    {
        return;
    }
    // A known address alone doesn't prove a double push, so the list is searched for a live entry
    // before the push is ignored.
    if (!inPool.insert(obj).second)
    {
        for (const auto& entry : objects)
        {
            if (entry.get() == obj)
            {
                lumar::Log::Debug("object pool of {}: {} is in the pool already, push ignored", sourceName,
                                  obj->name());
                return;
            }
        }
        // A freed object's address was reused: this one is new to the pool.
    }
    objects.emplace_back(obj);
}

} // namespace ExpansionMap
