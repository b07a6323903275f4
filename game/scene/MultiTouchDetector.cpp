#include "game/scene/MultiTouchDetector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/base/Service.h"
#include "game/progression/ITutorialState.h"

namespace ExpansionMap
{

void MultiTouchDetector::OnEnable()
{
    // Routines stop with the component, so the watch restarts each time it is enabled.
    StartCoroutine(WatchForRelease());
}

bool MultiTouchDetector::Listed(const lumar::GameObject* element) const
{
    return std::any_of(multiTouchedObjects.begin(), multiTouchedObjects.end(),
                       [element](const lumar::Weak<lumar::GameObject>& listed)
                       { return listed.get() == element; });
}

void MultiTouchDetector::Update()
{
    using lumar::platform::Input;
    if (Service<ITutorialState>::Get().IsTutorialPlaying())
        return;
    if (Input::touchCount() < 2)
        return;
    for (const lumar::platform::Touch& touch : Input::touches())
    {
        // Elements met already stay listed; the rest of this finger's hits and the other fingers are
        // still looked at, so a button reached later in the same multi-finger touch is caught too.
        for (lumar::GameObject* element : lumar::ui::EventSystem::Current().RaycastAll(touch.position))
        {
            if (Listed(element))
                continue;
            lumar::Log::Info("is MultiTouch: {}", element->name());
            multiTouchedObjects.emplace_back(element);
            OnMultiTouchBegan(element);
        }
    }
}

lumar::Routine MultiTouchDetector::WatchForRelease()
{
    while (true)
    {
        if (lumar::platform::Input::touchCount() == 0 && !multiTouchedObjects.empty())
        {
            const std::vector<lumar::Weak<lumar::GameObject>> ended = std::move(multiTouchedObjects);
            multiTouchedObjects.clear();
            for (const lumar::Weak<lumar::GameObject>& element : ended)
            {
                lumar::GameObject* object = element.get();
                OnMultiTouchEnded(object != nullptr && !object->isDestroyed() ? object : nullptr);
            }
        }
        co_await lumar::NextFrame{};
    }
}

} // namespace ExpansionMap
