#pragma once

namespace lumar::render
{

// Backend-owned GPU copy of a mesh, texture or render texture. The CPU object holds it and
// destroys it with itself; the backend checks the version to know when to upload again.
class GpuResource
{
public:
    virtual ~GpuResource() = default;
    unsigned long long version = 0;
};

} // namespace lumar::render
