#pragma once

// Private to the GL backend sources.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

#include "engine/render/GpuResource.h"
#include "engine/render/Shader.h"

namespace lumar::render
{

class Material;
class Mesh;
class RenderTexture;
class TextureBase;

// Shared by the backend and every GPU resource it made, so a resource that outlives the context frees
// nothing.
struct GlContextState
{
    bool alive = true;
    GLuint screenFbo = 0;
    GLuint screenColor = 0;
    GLuint screenDepth = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    GLuint whiteTexture = 0;
    GLuint blitVao = 0;
    GLuint copyProgram = 0;
    std::vector<const std::string*> boundScratch; // sampler names set by the current draw
    int targetWidth = 1;
    int targetHeight = 1;
    // Per-instance object matrices of instanced draws (object-to-world, world-to-object per instance).
    GLuint instanceVbo = 0;
    std::vector<glm::mat4> instanceScratch;
};

struct GlMesh final : GpuResource
{
    std::shared_ptr<GlContextState> ctx;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    std::size_t vertexCapacity = 0, indexCapacity = 0;
    ~GlMesh() override;
};

struct GlTexture final : GpuResource
{
    std::shared_ptr<GlContextState> ctx;
    GLuint texture = 0;
    ~GlTexture() override;
};

struct GlRenderTarget final : GpuResource
{
    std::shared_ptr<GlContextState> ctx;
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    ~GlRenderTarget() override;
};

struct GlProgram final : GpuResource
{
    std::shared_ptr<GlContextState> ctx;
    GLuint program = 0;
    bool valid = false;
    std::unordered_map<std::string, GLint> locations;
    std::vector<std::pair<std::string, GLint>> samplers;
    std::vector<GLint> placements; // the "<sampler>_ST" uniforms the program has
    GLint Location(const std::string& uniformName);
    ~GlProgram() override;
};

// Compiles (once per keyword set, plain or instanced) the program of a pass; invalid programs are logged
// once and kept.
GlProgram& ProgramFor(const std::shared_ptr<GlContextState>& ctx, const Shader& shader, int pass,
                      const std::set<std::string>& materialKeywords, bool instanced = false);
GLuint CompileProgram(const std::string& label, const std::string& vertex, const std::string& fragment,
                      std::string* error);
// GL texture name of any texture (uploading or creating it as needed).
GLuint TextureName(const std::shared_ptr<GlContextState>& ctx, const TextureBase& texture);
GlRenderTarget& TargetFor(const std::shared_ptr<GlContextState>& ctx, RenderTexture& texture);

} // namespace lumar::render
