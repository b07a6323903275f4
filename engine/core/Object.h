#pragma once

#include <cstdint>
#include <memory>

namespace lumar
{
template <class T> class Weak;

// Base of everything that lives in a scene (game objects and components). Gives a
// process-unique instance id and the life token that Weak<T> watches.
class Object
{
public:
    virtual ~Object();

    // Unique for the life of the process; never reused.
    std::uint64_t instanceId() const { return instanceId_; }

    // How many objects have been freed in this process so far. While it stays the same, a pointer
    // checked earlier still points to a live object.
    static std::uint64_t freedCount();

protected:
    Object();
    // A copy is a new object: new id, new life token.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }

private:
    template <class T> friend class Weak;
    std::uint64_t instanceId_;
    std::shared_ptr<const bool> lifeToken_;
};
} // namespace lumar
