#pragma once

// Forward declarations of the particle systems; include the full header where a type is used.
namespace lumar::particles
{
class ParticleSystem;
} // namespace lumar::particles
