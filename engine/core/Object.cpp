#include "engine/core/Object.h"

#include <atomic>

namespace lumar
{
namespace
{
std::atomic<std::uint64_t> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId++), lifeToken_(std::make_shared<const bool>(true)) {}

Object::Object(const Object&) : Object() {}

Object::~Object() = default;
} // namespace lumar
