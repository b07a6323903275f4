#pragma once

#include <deque>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

class CGameObjectPool;

// A pool of copies of one object whose copies go back by themselves: each copy handed out gets a
// CObjectTimer and returns (hidden) when its time of game seconds is over. With the count limited,
// asking for one more copy than the initial count ends the oldest copy in use at once.
class CAutoDestroyGameObjectPool : public lumar::Component
{
public:
    CAutoDestroyGameObjectPool();
    ~CAutoDestroyGameObjectPool() override;

    // Makes `count` inactive copies of `source` under `parent` and forgets earlier copies in use.
    void Initialize(short count, const lumar::GameObject& source, lumar::Transform* parent,
                    bool isLimitInitialCount);
    // A copy that returns after `duration` seconds of game time once it is activated; the caller
    // places and activates it. Null before Initialize or when no copy can be made.
    lumar::GameObject* Pop(float duration);
    // Takes a copy out of use: hidden and back in the pool.
    void OnFinished(lumar::GameObject* object);

    // Copies in use, oldest first (copies destroyed from outside dropped).
    std::deque<lumar::GameObject*> used() const;

    bool isLimitInitialCount = false;
    int initialCount = 0;

private:
    void DropDestroyed();

    std::deque<lumar::Weak<lumar::GameObject>> usedList;
    std::unique_ptr<CGameObjectPool> pool;
};

} // namespace ExpansionMap
