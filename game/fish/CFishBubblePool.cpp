/*
 * Hands out a fixed stock of bubble objects and takes them back. A hand-out adds a new CFishBubble
 * to a popped object and lists it in scripts_; finishing undoes both, whereas hiding keeps the
 * object out and listed. Bubbles hang on fish while they are out and can vanish with them, so the
 * list holds weak references and is swept before a hand-out or a show.
 */
#include "game/fish/CFishBubblePool.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/fish/CFishBubble.h"
#include "game/fish/ai/CFish.h"
#include "game/frame/CGameObjectPool.h"
#include "game/tables/RefBubble.h"

namespace ExpansionMap
{

CFishBubblePool::CFishBubblePool() = default;
CFishBubblePool::~CFishBubblePool() = default;

CFishBubblePool* CFishBubblePool::Create(const RefBubble& refBubble, lumar::Transform* parent)
{
    lumar::GameObject* object = lumar::Resources::Instantiate(refBubble.resource, parent);
    if (object == nullptr)
    {
        lumar::Log::Error("heart bubbles: cannot load {}", refBubble.resource);
        return nullptr;
    }
    CFishBubblePool& created = object->AddComponent<CFishBubblePool>();
    created.Initialize(refBubble);
    return &created;
}

void CFishBubblePool::Initialize(const RefBubble& refBubble)
{
    scripts_.clear();
    lumar::Transform* found = transform().Find(kTemplate);
    if (found == nullptr)
    {
        lumar::Log::Error("heart bubbles {}: no template \"{}\"", name(), kTemplate);
        // Without a pool, Refresh does nothing and Available reports 0.
        pool.reset();
        return;
    }
    pool = std::make_unique<CGameObjectPool>(std::max<int>(refBubble.total_count, 0), found->gameObject(),
                                             &transform());
    found->gameObject().SetActive(false);
}

std::size_t CFishBubblePool::Available() const
{
    return pool != nullptr ? pool->size() : 0;
}

// Returns a copy of the live pointers, so callers can finish bubbles, which erases from scripts_,
// while they loop over the result.
std::vector<CFishBubble*> CFishBubblePool::scripts() const
{
    std::vector<CFishBubble*> out;
    out.reserve(scripts_.size());
    for (const lumar::Weak<CFishBubble>& bubble : scripts_)
        if (bubble.get() != nullptr)
            out.push_back(bubble.get());
    return out;
}

void CFishBubblePool::Refresh(CFish& fish, float duration)
{
    if (pool == nullptr)
        return;
    // Must come first: the loop below dereferences each entry without a null test, and an object
    // freed here can be handed out again at once.
    ReleaseStranded();
    for (const lumar::Weak<CFishBubble>& bubble : scripts_)
        if (bubble->fish.get() == &fish)
            return;
    lumar::GameObject* object = pool->pop_limited();
    if (object == nullptr)
        return;
    CFishBubble& bubble = object->AddComponent<CFishBubble>();
    scripts_.emplace_back(&bubble);
    bubble.OnRefresh(
        fish, duration, [this](CFishBubble& done) { Callback_Finished(done); },
        [this](CFishBubble& hidden) { Callback_Hide(hidden); });
}

void CFishBubblePool::OnHide()
{
    for (CFishBubble* bubble : scripts())
        bubble->OnHide();
}

void CFishBubblePool::OnShow()
{
    ReleaseStranded();
    for (CFishBubble* bubble : scripts())
        bubble->OnShow();
}

void CFishBubblePool::ReleaseStranded()
{
    // A bubble taken down with its fish's object no longer counts.
    std::erase_if(scripts_, [](const lumar::Weak<CFishBubble>& bubble) { return bubble.get() == nullptr; });
    // A fish gone back to its pool would keep its bubble, timer stopped, until that model is reused.
    for (CFishBubble* bubble : scripts())
    {
        const CFish* owner = bubble->fish.get();
        if (owner == nullptr || !owner->gameObject().activeInHierarchy())
            Callback_Finished(*bubble);
    }
}

void CFishBubblePool::Callback_Finished(CFishBubble& bubble)
{
    std::erase_if(scripts_, [&bubble](const lumar::Weak<CFishBubble>& out) { return out.get() == &bubble; });
    lumar::GameObject& object = bubble.gameObject();
    // Deactivate before the fish is reset: the bubble's OnDisable needs the fish to remove its
    // state handler.
    object.SetActive(false);
    bubble.fish.reset();
    // Off the fish, so a fish that goes away does not take the pooled object with it.
    object.transform().SetParent(&transform(), false);
    // Only the component goes; the object is reused, and the next hand-out gives it a new
    // component with fresh state.
    lumar::GameObject::Destroy(&bubble);
    if (pool != nullptr)
        pool->push(&object);
}

// Nothing to give back: a hidden bubble keeps its fish, its list entry and its remaining time, so
// that fish gets no second bubble meanwhile.
void CFishBubblePool::Callback_Hide(CFishBubble& /*bubble*/) {}

void CFishBubblePool::OnDestroy()
{
    // The bubbles out hang on fish, outside this object; they must not call back into it.
    for (CFishBubble* bubble : scripts())
    {
        // Both callbacks capture this pool, so they are cleared before the objects are destroyed.
        bubble->callback_finish = nullptr;
        bubble->callback_hide = nullptr;
        lumar::GameObject::Destroy(&bubble->gameObject());
    }
    scripts_.clear();
}

} // namespace ExpansionMap
