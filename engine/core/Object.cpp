/*
 * Gives each object, copies included, a fresh id from an atomic counter starting at 1 and its own
 * life token, and counts destructions.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace lumar
{
namespace
{
std::atomic<std::uint64_t> nextInstanceId{1};
std::atomic<std::uint64_t> freed{0};
} // namespace

Object::Object() : instanceId_(nextInstanceId++), lifeToken_(std::make_shared<const bool>(true)) {}

Object::Object(const Object&) : Object() {}

Object::~Object()
{
    freed.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t Object::freedCount()
{
    return freed.load(std::memory_order_relaxed);
}
} // namespace lumar
