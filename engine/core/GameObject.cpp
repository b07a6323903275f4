/*
 * Builds, copies, finds and destroys scene objects, leaving activation and actual removal to the
 * World. Creation goes through the World, and components enter through AttachComponent, which
 * wires them up before any callback can run. Lookups share one depth-first walk, Visit, which
 * VisitAll applies to the roots of the loaded scenes and then to the persistent scene. Two rules
 * hold throughout: components_ and cloners_ match index by index, and the Transform sits at index
 * 0.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace lumar
{
namespace
{
// One count for the whole process: followers compare it with the value they last saw, so a change
// on one object makes them all look again.
std::uint64_t edits = 0;
} // namespace

std::uint64_t GameObject::editCount()
{
    return edits;
}

void GameObject::NoteEdit()
{
    ++edits;
}

GameObject::GameObject(std::string name) : name_(std::move(name))
{
    auto t = std::unique_ptr<Transform>(new Transform());
    t->gameObject_ = this;
    t->transform_ = t.get();
    transform_ = t.get();
    components_.push_back(std::move(t));
    // The Transform has no cloner; the null entry keeps both vectors aligned.
    cloners_.push_back(nullptr);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    return detail::World::Get().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent)
{
    auto& world = detail::World::Get();
    auto cloneInto = [](const GameObject& source, GameObject& target)
    {
        target.tag_ = source.tag_;
        target.layer_ = source.layer_;
        // Starts at 1 because CreateObject has already given the target its own Transform.
        for (std::size_t i = 1; i < source.components_.size(); ++i)
        {
            const Component& c = *source.components_[i];
            if (c.destroyed_)
                continue;
            detail::ComponentCloner cloner = source.cloners_[i];
            // AddComponent stores a null cloner for types that cannot be copy constructed.
            if (!cloner)
            {
                Log::Warning("Instantiate: {} cannot be copied and is left out",
                             detail::World::Describe(c, "component"));
                continue;
            }
            target.AttachComponent(cloner(c), c.frameFlags_, cloner);
        }
    };
    GameObject* root = world.CreateObject(original.name_ + "(Clone)", parent);
    root->activeSelf_ = false; // the whole tree is built before any Awake
    Transform& t = *root->transform_;
    // An original at local x 2 under a plain parent at x 10 gets local x 2 under a new parent, but
    // x 12 at the root, where it keeps its world place.
    if (parent)
    {
        t.SetLocalPosition(original.transform_->localPosition());
        t.SetLocalRotation(original.transform_->localRotation());
    }
    else
    {
        t.SetLocalPosition(original.transform_->position());
        t.SetLocalRotation(original.transform_->rotation());
    }
    t.SetLocalScale(original.transform_->localScale());
    cloneInto(original, *root);

    // Children, breadth by breadth, copying local values.
    std::vector<std::pair<const GameObject*, GameObject*>> pending{{&original, root}};
    while (!pending.empty())
    {
        // Pairs are taken from the back, so with children B and C, both are copied first, then C's
        // children before B's. Sibling order is kept by the inner loop.
        auto [from, to] = pending.back();
        pending.pop_back();
        // Works on a copy of the list, since CreateObject can add to the original's own children
        // when the clone is placed inside the original's tree.
        const std::vector<Transform*> children = from->transform_->children_;
        for (Transform* child : children)
        {
            const GameObject& src = child->gameObject();
            // Skipping root keeps a clone placed inside its original from being copied into itself
            // without end.
            if (src.destroyed_ || &src == root)
                continue;
            GameObject* copy = world.CreateObject(src.name_, to->transform_);
            // Written directly, not through SetActive: nothing may wake while the root is
            // inactive.
            copy->activeSelf_ = src.activeSelf_;
            copy->transform_->SetLocalPosition(child->localPosition());
            copy->transform_->SetLocalRotation(child->localRotation());
            copy->transform_->SetLocalScale(child->localScale());
            cloneInto(src, *copy);
            pending.emplace_back(&src, copy);
        }
    }
    // Activates the finished tree in one go. For an inactive original this changes nothing, and
    // the clone stays asleep.
    root->SetActive(original.activeSelf_);
    return root;
}

void GameObject::Destroy(GameObject* object, float delaySeconds)
{
    if (!object || object->destroyed_)
        return;
    auto& world = detail::World::Get();
    // At time 10 a delay of 2.5 is due at 12.5. The entry holds a Weak because other code may
    // destroy the object before then.
    if (delaySeconds > 0.0f)
        world.delayed.push_back({Weak<GameObject>(object), {}, world.time + delaySeconds});
    else
        world.MarkDestroyed(*object);
}

void GameObject::Destroy(Component* component, float delaySeconds)
{
    if (!component || component->destroyed_)
        return;
    // transform_ and each component's transform_ point to it, so it has to live as long as the
    // object.
    if (dynamic_cast<Transform*>(component))
    {
        Log::Error("Destroy: the Transform of '{}' cannot be removed", component->name());
        return;
    }
    auto& world = detail::World::Get();
    if (delaySeconds > 0.0f)
        world.delayed.push_back({{}, Weak<Component>(component), world.time + delaySeconds});
    else
        world.MarkDestroyed(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object)
{
    if (!object || object->destroyed_)
        return;
    auto& world = detail::World::Get();
    // Given a child, the whole tree moves, since a scene lists only roots.
    Transform& root = object->transform_->root();
    GameObject& rootObject = root.gameObject();
    if (rootObject.scene_ == world.persistentScene.get())
        return;
    // Leaves the old root list before joining the new one, so the tree is never listed in two
    // scenes.
    if (rootObject.scene_)
        detail::World::RemoveRoot(*rootObject.scene_, root);
    world.persistentScene->roots_.push_back(&root);
    world.SetSubtreeScene(root, world.persistentScene.get());
}

bool GameObject::Visit(bool includeInactive, const std::function<bool(GameObject&)>& visit) const
{
    // Checks the ancestors once. Below this point activeSelf_ is enough, because the walk does not
    // descend past an inactive object.
    if (destroyed_ || (!includeInactive && !activeInHierarchy()))
        return false;
    std::vector<const Transform*> stack{transform_};
    while (!stack.empty())
    {
        const Transform* t = stack.back();
        stack.pop_back();
        GameObject& g = t->gameObject();
        if (g.destroyed_ || (!includeInactive && !g.activeSelf_))
            continue;
        if (visit(g))
            return true;
        // Pushed in reverse so that the first child is popped first. The list is read after visit,
        // so children added by the visit are walked too.
        for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it)
            stack.push_back(*it);
    }
    return false;
}

void GameObject::VisitAll(bool includeInactive, const std::function<bool(GameObject&)>& visit)
{
    auto& world = detail::World::Get();
    auto visitScene = [&](const Scene& scene)
    {
        // An index, unlike an iterator, stays usable if a visit adds a root.
        for (std::size_t i = 0; i < scene.roots_.size(); ++i)
            if (scene.roots_[i]->gameObject().Visit(includeInactive, visit))
                return true;
        return false;
    };
    for (auto& scene : world.scenes)
        if (visitScene(*scene))
            return;
    visitScene(*world.persistentScene);
}

GameObject* GameObject::Find(std::string_view nameOrPath)
{
    GameObject* result = nullptr;
    // A slash ties the search to the roots: "/Boot" matches only a root, while "Boot" matches at
    // any depth.
    if (nameOrPath.find('/') != std::string_view::npos)
    {
        std::string_view path = nameOrPath;
        if (path.front() == '/')
            path.remove_prefix(1);
        auto slash = path.find('/');
        // "a/b/c" splits into the root name "a" and the rest "b/c", which is looked up below that
        // root.
        std::string_view first = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        auto& world = detail::World::Get();
        auto search = [&](const Scene& scene)
        {
            for (Transform* root : scene.roots_)
            {
                GameObject& g = root->gameObject();
                // Roots may share a name, so a path missing under one is still tried under the
                // next.
                if (g.name_ != first || g.destroyed_ || !g.activeSelf_)
                    continue;
                Transform* t = rest.empty() ? root : root->Find(rest);
                // The root was checked, but an object further down the path may be inactive or
                // destroyed.
                if (t && t->gameObject().activeInHierarchy() && !t->gameObject().destroyed_)
                {
                    result = &t->gameObject();
                    return true;
                }
            }
            return false;
        };
        for (auto& scene : world.scenes)
            if (search(*scene))
                return result;
        search(*world.persistentScene);
        return result;
    }
    VisitAll(false, [&](GameObject& g) { return g.name_ == nameOrPath ? (result = &g, true) : false; });
    return result;
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    GameObject* result = nullptr;
    VisitAll(false, [&](GameObject& g) { return g.tag_ == tag ? (result = &g, true) : false; });
    return result;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> result;
    VisitAll(false,
             [&](GameObject& g)
             {
                 if (g.tag_ == tag)
                     result.push_back(&g);
                 // Returning false keeps the walk going, so every match is collected.
                 return false;
             });
    return result;
}

void GameObject::SetLayer(int value)
{
    const int layer = std::clamp(value, 0, 31);
    // Compares after clamping: setting 40 on an object already at layer 31 is no edit.
    if (layer != layer_)
        NoteEdit();
    layer_ = layer;
}

bool GameObject::activeInHierarchy() const
{
    // Nothing is cached, so each call climbs to the root and costs more the deeper the object
    // lies.
    for (const Transform* t = transform_; t; t = t->parent_)
        if (!t->gameObject().activeSelf_)
            return false;
    return true;
}

void GameObject::SetActive(bool value)
{
    if (activeSelf_ == value)
        return;
    const bool parentActive = !transform_->parent_ || transform_->parent_->gameObject().activeInHierarchy();
    activeSelf_ = value;
    // Under an inactive ancestor the object's effective state does not change, so only its own
    // flag is stored and no callbacks run.
    if (!parentActive)
        return;
    auto& world = detail::World::Get();
    if (value)
        world.ActivateTree(*this);
    else
        world.DeactivateTree(*this);
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component, std::uint8_t frameFlags,
                                       detail::ComponentCloner cloner)
{
    Component& c = *component;
    // The links must be set before EnableComponent, because Awake may use gameObject() and
    // transform().
    c.gameObject_ = this;
    c.transform_ = transform_;
    c.frameFlags_ = frameFlags;
    components_.push_back(std::move(component));
    cloners_.push_back(cloner);
    NoteEdit();
    // On a destroyed object the component is born destroyed: it is not enabled and GetComponent
    // skips it, yet the caller still gets a valid reference.
    if (destroyed_)
        c.destroyed_ = true;
    else if (activeInHierarchy())
        detail::World::Get().EnableComponent(c);
    return c;
}
} // namespace lumar
