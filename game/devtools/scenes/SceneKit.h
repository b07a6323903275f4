#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Fwd.h"

namespace lumar::render
{
class Camera;
class Material;
class Mesh;
} // namespace lumar::render

namespace ExpansionMap
{

class CFish;
class CFishResourceManager;

// What the test scenes build in code: a camera looking at a point, a sun, plain boxes and fish.
namespace SceneKit
{
// The engine's component types that content objects name (several registrations are harmless).
void RegisterComponents();
// A camera tagged as the main one (the first call registers the component types).
lumar::render::Camera& AddCamera(const glm::vec3& position, const glm::vec3& lookAt);
void AddSun();
// A unit cube centred on its origin (made once, shared).
std::shared_ptr<lumar::render::Mesh> CubeMesh();
// A box object drawn with the material (the content's low-poly material when null).
lumar::GameObject* AddBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                          std::shared_ptr<lumar::render::Material> material = nullptr,
                          lumar::Transform* parent = nullptr);
// Runs `call` once every object the scene setup made is awake (a scene's objects wake only after
// its setup): joins of children to controllers, first plays.
void OnStart(std::function<void()> call);
// The fish pools of the scene, made on first use on an object of their own.
CFishResourceManager& FishPools();
// A fish of that table row from the pools, with its record, rows and animation player but no
// behaviour machine, so a tester can hand it to a controller itself; null when the row or its model
// is missing.
CFish* AddFish(int refFishIdx, const glm::vec3& position, lumar::Transform* parent = nullptr);
} // namespace SceneKit

} // namespace ExpansionMap
