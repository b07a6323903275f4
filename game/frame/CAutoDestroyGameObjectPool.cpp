/*
 * Lends out pooled copies and takes them back when their timers finish. Pop records a copy in
 * usedList and points its timer's callback at OnFinished, which strikes it off the list, hides it
 * and pushes it into the pool. The list holds weak references, because copies can be destroyed
 * while in use.
 */
#include "game/frame/CAutoDestroyGameObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/frame/CGameObjectPool.h"
#include "game/frame/CObjectTimer.h"

namespace ExpansionMap
{

// Defined here, where CGameObjectPool is a complete type, as the unique_ptr member needs that to
// delete it.
CAutoDestroyGameObjectPool::CAutoDestroyGameObjectPool() = default;
CAutoDestroyGameObjectPool::~CAutoDestroyGameObjectPool() = default;

void CAutoDestroyGameObjectPool::Initialize(short count, const lumar::GameObject& source,
                                            lumar::Transform* parent, bool isLimitInitialCount_)
{
    initialCount = count;
    pool = std::make_unique<CGameObjectPool>(count, source, parent);
    usedList.clear();
    isLimitInitialCount = isLimitInitialCount_;
}

void CAutoDestroyGameObjectPool::DropDestroyed()
{
    std::erase_if(usedList,
                  [](const lumar::Weak<lumar::GameObject>& entry)
                  {
                      const lumar::GameObject* object = entry.get();
                      return object == nullptr || object->isDestroyed();
                  });
}

lumar::GameObject* CAutoDestroyGameObjectPool::Pop(float duration)
{
    if (!pool)
        return nullptr;
    // Must come before the limit check: destroyed copies would count as in use, and the front
    // entry could be null when its timer is looked up.
    DropDestroyed();
    // With initialCount 3 and three copies in use, a fourth request ends the front one. The check
    // for an empty list matters when initialCount is 0, where 0 >= 0 would lead to reading a
    // missing front.
    if (isLimitInitialCount && !usedList.empty() && static_cast<int>(usedList.size()) >= initialCount)
    {
        lumar::GameObject* oldest = usedList.front().get();
        if (auto* timer = oldest->GetComponent<CObjectTimer>())
            timer->ForceStop();
        else
            OnFinished(oldest);
    }
    lumar::GameObject* object = pool->pop();
    if (object == nullptr)
        return nullptr;
    usedList.emplace_back(object);
    auto* timer = object->GetComponent<CObjectTimer>();
    // A copy that has been out before still has its timer, which gets a new duration and callback.
    if (timer == nullptr)
        timer = &object->AddComponent<CObjectTimer>();
    timer->duration = duration;
    // The timer sits on the copy and can outlive this component, so the callback holds a weak
    // reference and does nothing once the pool's owner is gone.
    lumar::Weak<CAutoDestroyGameObjectPool> self(this);
    timer->callbackFinished = [self](lumar::GameObject* finished)
    {
        if (CAutoDestroyGameObjectPool* owner = self.get(); owner != nullptr && !owner->isDestroyed())
            owner->OnFinished(finished);
    };
    return object;
}

void CAutoDestroyGameObjectPool::OnFinished(lumar::GameObject* object)
{
    if (object == nullptr)
        return;
    const auto it =
        std::find_if(usedList.begin(), usedList.end(),
                     [object](const lumar::Weak<lumar::GameObject>& entry) { return entry.get() == object; });
    // A copy no longer listed, such as one lent before a second Initialize, is still hidden and
    // pushed into the present pool.
    if (it != usedList.end())
        usedList.erase(it);
    object->SetActive(false);
    if (pool)
        pool->push(object);
}

std::deque<lumar::GameObject*> CAutoDestroyGameObjectPool::used() const
{
    std::deque<lumar::GameObject*> live;
    for (const auto& entry : usedList)
    {
        if (lumar::GameObject* object = entry.get(); object != nullptr && !object->isDestroyed())
            live.push_back(object);
    }
    return live;
}

} // namespace ExpansionMap
