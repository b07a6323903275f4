#pragma once

// Forward declarations of cameras, lights, meshes, materials and the renderer; include the full header where
// a type is used.
namespace lumar::render
{
class Camera;
struct Image;
class Light;
class LowPolyWater;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class RenderTexture;
class Renderer;
class Shader;
class Skybox;
} // namespace lumar::render
