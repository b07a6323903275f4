#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace lumar
{
// A non-owning reference to a scene object or component that turns null once the object
// has been freed (after its OnDestroy). Use it for any pointer kept across frames to an
// object that someone else may destroy.
template <class T> class Weak
{
public:
    Weak() = default;
    Weak(T* object) : ptr_(object)
    {
        if (object)
        {
            token_ = static_cast<const Object*>(object)->lifeToken_;
        }
    }

    // The object, or nullptr when it has been freed or was never set.
    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Weak(); }

    friend bool operator==(const Weak& a, const Weak& b) { return a.get() == b.get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const bool> token_;
};
} // namespace lumar
