#pragma once

#include <initializer_list>
#include <string_view>

namespace lumar::render
{

// The scene's named layers (a GameObject's layer is 0..31; a culling mask has one bit per layer).
//   0 Default, 1 TransparentFX, 2 Ignore Raycast, 4 Water, 5 UI, 8 NavMesh, 9 CameraEffect,
//   10 CustomShadowCaster, 11 Fish, 12 Stone, 13 Coral
namespace Layers
{
constexpr int kDefault = 0;
constexpr int kTransparentFX = 1;
constexpr int kIgnoreRaycast = 2;
constexpr int kWater = 4;
constexpr int kUI = 5;
constexpr int kNavMesh = 8; // walkable ground: sea floor and island
constexpr int kCameraEffect = 9;
constexpr int kCustomShadowCaster = 10;
constexpr int kFish = 11;
constexpr int kStone = 12;
constexpr int kCoral = 13;
constexpr unsigned kEverything = 0xFFFFFFFFu;

// Layer number of a name; -1 when unknown.
int NameToLayer(std::string_view name);
// Name of a layer; empty when it has none.
std::string_view LayerToName(int layer);
// Mask with the bits of the named layers (unknown names add nothing).
unsigned GetMask(std::initializer_list<std::string_view> names);
} // namespace Layers

} // namespace lumar::render
