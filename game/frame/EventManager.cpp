/*
 * Removes handlers from the event bus, answers whether an event class has an entry, and supplies
 * its type names and logging. Handlers sit in one list per event class, and a class loses its map
 * entry once its last handler goes. The templates in the header add to and run the same lists.
 */
#include "game/frame/EventManager.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "game/base/TypeName.h"

namespace ExpansionMap::TOVAN
{

void EventManagerBase::RemoveHandler(const std::type_info& type, const MethodKey& method)
{
    auto found = _dicEventHandler.find(std::type_index(type));
    if (found == _dicEventHandler.end())
    {
        Error("[EventManager.RemoveHandler]none event:" + ShortName(type));
        return;
    }
    bool removed = false;
    if (found->second)
    {
        HandlerList& list = *found->second;
        // Walking backwards keeps the remaining indices valid: with three handlers, erasing index
        // 1 shifts only index 2, already visited.
        for (std::size_t i = list.size(); i-- > 0;)
        {
            if (!list[i]->IsHasEvent(method))
                continue;
            Debug("[EventManager.RemoveHandler] event removed: " + ShortName(type));
            // ExecuteEvent iterates over a copy of the list, so erasing alone would not stop a
            // call in progress; the emptied handler does nothing when its turn comes.
            list[i]->Release();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    }
    if (!removed)
        Error("[EventManager.RemoveHandler]this event is not registered:" + ShortName(type));
    if (!found->second || found->second->empty())
        _dicEventHandler.erase(found);
}

void EventManagerBase::RemoveAllHandler(const std::type_info& type)
{
    auto found = _dicEventHandler.find(std::type_index(type));
    if (found == _dicEventHandler.end())
    {
        Error("[EventManager.RemoveHandler]none event:" + ShortName(type));
        return;
    }
    // The list is detached and its entry erased before the handlers are released, so the map no
    // longer holds it by then.
    std::unique_ptr<HandlerList> list = std::move(found->second);
    _dicEventHandler.erase(found);
    if (list)
    {
        for (const std::shared_ptr<EventHandlerBase>& handler : *list)
            handler->Release();
        list->clear();
    }
}

bool EventManagerBase::IsExist(const std::type_info& type)
{
    const bool exists = _dicEventHandler.count(std::type_index(type)) != 0;
    Debug(std::string("[EventManager.IsExist]:") + (exists ? "True" : "False"));
    return exists;
}

void EventManagerBase::OnAddedHandler(const std::type_info& type)
{
    Debug("[EventManager.AddHandler] event added:" + ShortName(type));
}

std::string EventManagerBase::ShortName(const std::type_info& type)
{
    return UnqualifiedTypeName(type);
}

std::string EventManagerBase::FullName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    // The demangler's buffer comes from malloc and must be freed here; on failure the pointer is
    // null, which free accepts.
    std::free(demangled);
    return name;
}

void EventManagerBase::Debug(const std::string& text) const
{
    // The flag gates output only; callers have already built the text.
    if (isUseDebugLog)
        lumar::Log::Info("{}", text);
}

void EventManagerBase::Warning(const std::string& text) const
{
    if (isUseDebugLog)
        lumar::Log::Warning("{}", text);
}

void EventManagerBase::Error(const std::string& text) const
{
    if (isUseDebugLog)
        lumar::Log::Error("{}", text);
}

} // namespace ExpansionMap::TOVAN
