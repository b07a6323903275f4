#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/base/CSingleton.h"

namespace ExpansionMap::TOVAN
{

// A typed publish-subscribe bus keyed by the event's class. A callback is known by its method:
// two callbacks of the same method on different objects count as the same one. Its log lines are
// written only while isUseDebugLog is true.
//
//   EventManager::Instance().AddHandler<Spawned>({this, &CFishView::OnSpawned});
//   EventManager::Instance().ExecuteEvent(Spawned{fishIdx});
class EventManagerBase
{
public:
    // The identity of a callback's method; empty when there is no method.
    using MethodKey = std::string;

    // A callback taking one T, made from a member function of an object or from a free function.
    template <class T> class EventDelegate
    {
    public:
        EventDelegate() = default;
        EventDelegate(void (*function)(const T&)) // NOLINT: implicit like a method group
        {
            if (function != nullptr)
            {
                call_ = [function](const T& event) { function(event); };
                method_ = "function:" + Bytes(function);
            }
        }
        template <class C> EventDelegate(C* target, void (C::*member)(const T&))
        {
            if (target != nullptr && member != nullptr)
            {
                call_ = [target, member](const T& event) { (target->*member)(event); };
                method_ = std::string(typeid(C).name()) + ":" + Bytes(member);
            }
        }

        void operator()(const T& event) const { call_(event); }
        explicit operator bool() const { return static_cast<bool>(call_); }
        const MethodKey& method() const { return method_; }

    private:
        template <class P> static std::string Bytes(const P& pointer)
        {
            std::string bytes(sizeof(P), '\0');
            std::memcpy(bytes.data(), &pointer, sizeof(P));
            return bytes;
        }

        std::function<void(const T&)> call_;
        MethodKey method_;
    };

    class EventHandlerBase
    {
    public:
        virtual ~EventHandlerBase() = default;
        virtual const std::type_info& getEventType() const = 0;
        // `objParameterData` points at the most derived object of the class `type`.
        virtual void ExecuteEvent(const void* objParameterData, const std::type_info& type) = 0;
        virtual bool IsHasEvent(const MethodKey& method) const = 0;
        // Drops the callback.
        virtual void Release() = 0;
    };

    template <class T> class EventHandler : public EventHandlerBase
    {
    public:
        explicit EventHandler(EventDelegate<T> event) : OnExecuteEvent(std::move(event)) {}

        const std::type_info& getEventType() const override { return typeid(T); }
        // Throws std::invalid_argument for a missing object or one of another class.
        void ExecuteEvent(const void* objParameterData, const std::type_info& type) override
        {
            if (objParameterData == nullptr)
                throw std::invalid_argument("event is null");
            if (type != typeid(T))
                throw std::invalid_argument(
                    fmt::format("[{}] event doesn't matched with {}", ShortName(type), FullName(typeid(T))));
            if (OnExecuteEvent)
                OnExecuteEvent(*static_cast<const T*>(objParameterData));
        }
        bool IsHasEvent(const MethodKey& method) const override
        {
            return !method.empty() && OnExecuteEvent && OnExecuteEvent.method() == method;
        }
        void Release() override { OnExecuteEvent = {}; }

        EventDelegate<T> OnExecuteEvent;
    };

    virtual ~EventManagerBase() = default;

    template <class T> void AddHandler(EventDelegate<T> event)
    {
        const std::type_index type(typeid(T));
        auto found = _dicEventHandler.find(type);
        if (found != _dicEventHandler.end() && found->second)
        {
            for (const std::shared_ptr<EventHandlerBase>& handler : *found->second)
            {
                if (handler->IsHasEvent(event.method()))
                {
                    Warning("[EventManager.AddHandler]is already exist event : " + ShortName(typeid(T)));
                    return;
                }
            }
        }
        std::unique_ptr<HandlerList>& list = _dicEventHandler[type];
        if (!list)
            list = std::make_unique<HandlerList>();
        list->push_back(std::make_shared<EventHandler<T>>(std::move(event)));
        OnAddedHandler(typeid(T));
    }

    // Calls every handler of the event's run-time class in the order added; a handler's exception
    // ends the call and reaches the caller.
    template <class T> void ExecuteEvent(const T& event)
    {
        const std::type_info& type = typeid(event);
        const void* object = &event;
        if constexpr (std::is_polymorphic_v<T>)
            object = dynamic_cast<const void*>(&event);
        auto found = _dicEventHandler.find(std::type_index(type));
        if (found == _dicEventHandler.end())
        {
            Warning("[EventManager.ExecuteEvent]none Handler:" + FullName(type));
            return;
        }
        if (!found->second)
        {
            Error("[EventManager.ExecuteEvent]listEventHandler is null.");
            return;
        }
        // The handlers held when the call began, kept alive though a handler removes them.
        const HandlerList handlers = *found->second;
        for (const std::shared_ptr<EventHandlerBase>& handler : handlers)
            handler->ExecuteEvent(object, type);
        Debug(fmt::format("[EventManager.AddHandler] event executed:{}, count:{}", ShortName(type),
                          handlers.size()));
    }

    template <class T> void RemoveHandler(EventDelegate<T> event)
    {
        RemoveHandler(typeid(T), event.method());
    }

    virtual void RemoveHandler(const std::type_info& type, const MethodKey& method);
    virtual void RemoveAllHandler(const std::type_info& type);
    bool IsExist(const std::type_info& type);
    void OnAddedHandler(const std::type_info& type);

    bool isUseDebugLog = false;

protected:
    using HandlerList = std::vector<std::shared_ptr<EventHandlerBase>>;

    static std::string ShortName(const std::type_info& type);
    static std::string FullName(const std::type_info& type);
    void Debug(const std::string& text) const;
    void Warning(const std::string& text) const;
    void Error(const std::string& text) const;

    std::map<std::type_index, std::unique_ptr<HandlerList>> _dicEventHandler;
};

// The one bus of the game, made on first use.
class EventManager : public EventManagerBase, public CSingleton<EventManager>
{
};

} // namespace ExpansionMap::TOVAN
