#pragma once

// Forward declarations of the nav mesh, its builder and agents; include the full header where a type is used.
namespace lumar::nav
{
class NavMesh;
class NavMeshAgent;
class NavMeshBuilder;
struct NavMeshHit;
struct NavMeshPath;
class NavMeshPiece;
class Navigation;
} // namespace lumar::nav
