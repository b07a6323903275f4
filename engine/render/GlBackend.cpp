/*
 * Draws meshes and full-screen passes with OpenGL into an off-screen buffer or a render texture,
 * then copies the screen buffer to the window. A frame runs BeginFrame, then SetTarget, Clear and
 * the draws or blits, then Present. Draw and DrawInstanced both go through Prepare, which uploads
 * the mesh, picks the program and sets pass state and uniforms. The shared GlContextState holds
 * the screen buffer, fallback texture and scratch lists, and meshes keep a pointer to it so that
 * data from an earlier context can be recognised.
 */
#include "engine/render/GlBackend.h"

#include <cstddef>
#include <cstdint>

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include "engine/core/Log.h"

#include "engine/render/GlBackend_local.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace lumar::render
{

namespace
{

// Makes one oversized triangle from the vertex index, with no vertex buffer. Indices 0, 1, 2 give
// p = (0,0), (2,0), (0,2), so the corners are (-1,-1), (3,-1), (-1,3). The part inside the screen
// has v_UV from 0 to 1. The winding is counter-clockwise, which this backend treats as a back
// face.
const char* const kBlitVertex = R"(#version 330 core
out vec2 v_UV;
void main()
{
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    v_UV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kCopyFragment = R"(#version 330 core
in vec2 v_UV;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_UV); }
)";

void UploadMesh(const std::shared_ptr<GlContextState>& ctx, const Mesh& mesh, GlMesh*& out)
{
    auto* gl = dynamic_cast<GlMesh*>(mesh.gpu.get());
    if (gl && gl->ctx != ctx)
    {
        mesh.gpu.reset(); // made by an earlier context
        gl = nullptr;
    }
    if (gl && gl->version == mesh.Version())
    {
        out = gl;
        return;
    }
    if (!gl)
    {
        auto made = std::make_unique<GlMesh>();
        made->ctx = ctx;
        glGenVertexArrays(1, &made->vao);
        glGenBuffers(1, &made->vbo);
        glGenBuffers(1, &made->ibo);
        glBindVertexArray(made->vao);
        glBindBuffer(GL_ARRAY_BUFFER, made->vbo);
        // The vertex array records the index buffer bound while it is current, so this has to
        // follow glBindVertexArray. Draws then bind only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made->ibo);
        const GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(0);
        // Locations 0 to 3 are position, normal, colour and uv. Shaders must use the same numbers,
        // and DrawInstanced puts its matrices from 4 upwards.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        gl = made.get();
        mesh.gpu = std::move(made);
    }
    glBindVertexArray(gl->vao);
    // Unlike the index buffer, the GL_ARRAY_BUFFER binding is not part of the vertex array and
    // must be set again before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, gl->vbo);
    const std::size_t vbytes = mesh.vertices.size() * sizeof(Vertex);
    const std::size_t ibytes = mesh.indices.size() * sizeof(std::uint32_t);
    // Storage grows but never shrinks. After 100 vertices, a version with 60 overwrites the first
    // 60 in place, and one with 120 reallocates.
    if (mesh.vertices.size() > gl->vertexCapacity)
    {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbytes), mesh.vertices.data(), GL_DYNAMIC_DRAW);
        gl->vertexCapacity = mesh.vertices.size();
    }
    else
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), mesh.vertices.data());
    if (mesh.indices.size() > gl->indexCapacity)
    {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ibytes), mesh.indices.data(),
                     GL_DYNAMIC_DRAW);
        gl->indexCapacity = mesh.indices.size();
    }
    else
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), mesh.indices.data());
    // Taken from the mesh rather than the capacity, so old indices left beyond the new end are not
    // drawn.
    gl->indexCount = static_cast<GLsizei>(mesh.indices.size());
    gl->version = mesh.Version();
    out = gl;
}

// Sets blending, depth and culling in full for each pass. GL state persists between draws, so a
// setting skipped here would be inherited from the previous pass, an overlay or a blit.
void ApplyPassState(const ShaderPass& pass)
{
    if (pass.blend == BlendMode::Off)
        glDisable(GL_BLEND);
    else
    {
        glEnable(GL_BLEND);
        // Alpha gets its own factors so that it accumulates coverage. Source alpha 0.5 over a
        // target alpha of 1 gives 0.5 + 1 * 0.5 = 1; using the colour factors for it would give
        // 0.75 and leave an opaque target partly transparent.
        if (pass.blend == BlendMode::Alpha)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    }
    glDepthMask(pass.zWrite ? GL_TRUE : GL_FALSE);
    // Stays enabled even for Always, because GL writes no depth while the depth test is off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(pass.zTest == DepthTest::Always ? GL_ALWAYS : GL_LEQUAL);
    glFrontFace(GL_CW); // overlay code may have changed it
    if (pass.cull == CullMode::Off)
        glDisable(GL_CULL_FACE);
    else
    {
        glEnable(GL_CULL_FACE);
        glCullFace(pass.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    }
}

// Copies a property block into the current program, which must already be in use. Names the
// program lacks are skipped. The unit counter runs on from call to call, so when two blocks set
// the same texture each gets its own unit and the sampler ends up pointing at the later one.
void SetBlock(GlProgram& prog, const PropertyBlock& block, const std::shared_ptr<GlContextState>& ctx,
              int& unit, std::vector<const std::string*>& boundSamplers)
{
    for (const auto& [key, v] : block.floats)
        if (GLint loc = prog.Location(key); loc >= 0)
            glUniform1f(loc, v);
    for (const auto& [key, v] : block.colors)
        if (GLint loc = prog.Location(key); loc >= 0)
            glUniform4fv(loc, 1, glm::value_ptr(v));
    for (const auto& [key, v] : block.vectors)
        if (GLint loc = prog.Location(key); loc >= 0)
            glUniform4fv(loc, 1, glm::value_ptr(v));
    for (const auto& [key, v] : block.matrices)
        if (GLint loc = prog.Location(key); loc >= 0)
            glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(v));
    for (const auto& [key, tex] : block.textures)
    {
        const GLint loc = prog.Location(key);
        if (loc < 0)
            continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        // A null texture entry shows as white and still counts as bound.
        glBindTexture(GL_TEXTURE_2D, tex ? TextureName(ctx, *tex) : ctx->whiteTexture);
        glUniform1i(loc, unit);
        // A 256 x 128 texture gives (1/256, 1/128, 256, 128): the size of a texel in uv, then the
        // size in pixels.
        if (GLint ts = prog.Location(key + "_TexelSize"); ts >= 0 && tex)
            glUniform4f(ts, 1.0f / tex->Width(), 1.0f / tex->Height(), static_cast<float>(tex->Width()),
                        static_cast<float>(tex->Height()));
        // Stores the address of the block's own key, not a copy, so the list is valid only while
        // the block keeps that entry.
        boundSamplers.push_back(&key);
        ++unit;
    }
}

// Every sampler's placement "<name>_ST" (scale x, y, offset x, y) starts as the whole texture; a
// material's own vector of that name, set after this, moves it.
void ResetTexturePlacements(GlProgram& prog)
{
    // Uniforms keep their values in the program between draws, so without this reset a material
    // with no placement would inherit the one set by the previous material.
    for (GLint st : prog.placements)
        glUniform4f(st, 1.0f, 1.0f, 0.0f, 0.0f);
}

// Binds white to every sampler nothing else set, so an unset texture reads as white.
void BindDefaultSamplers(GlProgram& prog, const std::shared_ptr<GlContextState>& ctx, int& unit,
                         const std::vector<const std::string*>& bound)
{
    for (const auto& [sname, loc] : prog.samplers)
    {
        bool isBound = false;
        for (const std::string* b : bound)
            if (*b == sname)
                isBound = true;
        if (isBound || loc < 0)
            continue;
        // An unset sampler would keep the unit number of an earlier draw and read whatever texture
        // is bound there now.
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, ctx->whiteTexture);
        glUniform1i(loc, unit);
        ++unit;
    }
}

} // namespace

// Creates the objects that exist for the backend's whole life: the white texture, the empty vertex
// array and the copy program. The screen buffer waits for BeginFrame, which knows the size, and
// the instance buffer for the first instanced draw.
GlBackend::GlBackend() : state(std::make_shared<GlContextState>())
{
    glGenTextures(1, &state->whiteTexture);
    glBindTexture(GL_TEXTURE_2D, state->whiteTexture);
    const unsigned char white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The core profile refuses to draw without a bound vertex array, even when the shader reads no
    // attributes, so blits use this empty one.
    glGenVertexArrays(1, &state->blitVao);
    std::string error;
    state->copyProgram = CompileProgram("copy", kBlitVertex, kCopyFragment, &error);
    // Construction carries on after a failure; only blits without a material shader use this
    // program.
    if (!state->copyProgram)
        Log::Error("render: copy program failed: {}", error);
    glFrontFace(GL_CW);
}

// GL ignores the name 0 in these calls, so objects that were never created need no check.
GlBackend::~GlBackend()
{
    glDeleteFramebuffers(1, &state->screenFbo);
    glDeleteTextures(1, &state->screenColor);
    glDeleteRenderbuffers(1, &state->screenDepth);
    glDeleteTextures(1, &state->whiteTexture);
    glDeleteVertexArrays(1, &state->blitVao);
    glDeleteProgram(state->copyProgram);
    glDeleteBuffers(1, &state->instanceVbo);
    // Meshes hold shared pointers to this state and can outlive the backend; the flag tells such
    // holders that the context's objects are gone.
    state->alive = false;
}

std::string GlBackend::DeviceName() const
{
    // glGetString returns null on error, and a std::string must not be built from null.
    const auto* s = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return s ? s : "";
}

// Makes sure the off-screen screen buffer has the requested size. When the size is unchanged it
// returns at once, leaving the previous picture in place, so clearing is up to the caller. A new
// size deletes and rebuilds all three objects.
void GlBackend::BeginFrame(int screenWidth, int screenHeight)
{
    if (state->screenFbo && state->screenWidth == screenWidth && state->screenHeight == screenHeight)
        return;
    glDeleteFramebuffers(1, &state->screenFbo);
    glDeleteTextures(1, &state->screenColor);
    glDeleteRenderbuffers(1, &state->screenDepth);
    state->screenWidth = screenWidth;
    state->screenHeight = screenHeight;
    glGenTextures(1, &state->screenColor);
    glBindTexture(GL_TEXTURE_2D, state->screenColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, screenWidth, screenHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &state->screenDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, state->screenDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, screenWidth, screenHeight);
    glGenFramebuffers(1, &state->screenFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, state->screenFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, state->screenColor, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              state->screenDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("render: screen buffer {}x{} is incomplete", screenWidth, screenHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Binds a render texture, or the screen buffer for null, and limits drawing to the viewport
// rectangle. Call it before Clear and the draws, which act on whatever is bound.
void GlBackend::SetTarget(RenderTexture* target, const PixelRect& viewport)
{
    if (target)
    {
        GlRenderTarget& rt = TargetFor(state, *target);
        glBindFramebuffer(GL_FRAMEBUFFER, rt.fbo);
        state->targetWidth = rt.width;
        state->targetHeight = rt.height;
    }
    else
    {
        glBindFramebuffer(GL_FRAMEBUFFER, state->screenFbo);
        state->targetWidth = state->screenWidth;
        state->targetHeight = state->screenHeight;
    }
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y),
               static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
    // glClear ignores the viewport but obeys the scissor rectangle, so this keeps a camera
    // covering half the screen from clearing the other half.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y),
              static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
}

void GlBackend::Clear(bool color, bool depth, const glm::vec4& clearColor)
{
    GLbitfield bits = 0;
    if (color)
    {
        glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth)
    {
        // glClear obeys the depth mask as well. After a pass with zWrite off the depth would
        // otherwise stay uncleared; the next ApplyPassState sets the mask again.
        glDepthMask(GL_TRUE);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (bits)
        glClear(bits);
}

// Does everything a draw needs except the model matrices and the draw call. The order decides who
// wins when names collide: placement defaults, then globals, then the material, then the view's
// values. On success gl points to the uploaded mesh; on null the caller must not draw.
GlProgram* GlBackend::Prepare(const Mesh& mesh, const Material& material, const Shader& shader, int pass,
                              const ViewUniforms& view, bool instanced, GlMesh*& gl)
{
    // Rejecting a bad pass here also protects the passes[pass] access below.
    if (pass < 0 || pass >= static_cast<int>(shader.passes.size()) || mesh.indices.empty())
        return nullptr;
    GlProgram& prog = ProgramFor(state, shader, pass, material.Keywords(), instanced);
    if (!prog.valid)
        return nullptr;
    UploadMesh(state, mesh, gl);
    // glUniform calls act on the program in use, so this must come before all the setters below.
    glUseProgram(prog.program);
    ApplyPassState(shader.passes[pass]);
    int unit = 0;
    // One list is reused so that draws need not allocate. It has to be cleared because its
    // pointers refer to the previous draw's property names.
    auto& bound = state->boundScratch;
    bound.clear();
    ResetTexturePlacements(prog);
    SetBlock(prog, Shader::Globals(), state, unit, bound);
    SetBlock(prog, material.Properties(), state, unit, bound);
    BindDefaultSamplers(prog, state, unit, bound);
    // Matrices act on column vectors, so the view is applied first and the projection second.
    const glm::mat4 vp = view.proj * view.view;
    auto setMat = [&](const char* n, const glm::mat4& m)
    {
        if (GLint loc = prog.Location(n); loc >= 0)
            glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(m));
    };
    auto setVec = [&](const char* n, const glm::vec4& v)
    {
        if (GLint loc = prog.Location(n); loc >= 0)
            glUniform4fv(loc, 1, glm::value_ptr(v));
    };
    setMat("_MatrixV", view.view);
    setMat("_MatrixP", view.proj);
    setMat("_MatrixVP", vp);
    setVec("_Time", view.time);
    if (GLint loc = prog.Location("_WorldSpaceCameraPos"); loc >= 0)
        glUniform3fv(loc, 1, glm::value_ptr(view.cameraPosition));
    setVec("_LightDirection", view.lightDirection);
    setVec("_LightColor", view.lightColor);
    setVec("_AmbientColor", view.ambientColor);
    setVec("_ScreenParams", view.screenParams);
    return &prog;
}

void GlBackend::Draw(const Mesh& mesh, const Material& material, const Shader& shader, int pass,
                     const ViewUniforms& view, const glm::mat4& model)
{
    GlMesh* gl = nullptr;
    GlProgram* prog = Prepare(mesh, material, shader, pass, view, false, gl);
    if (!prog)
        return;
    if (GLint loc = prog->Location("_Object2World"); loc >= 0)
        glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(model));
    // The inverse is computed only for programs that use it.
    if (GLint loc = prog->Location("_World2Object"); loc >= 0)
        glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(glm::inverse(model)));
    glBindVertexArray(gl->vao);
    glDrawElements(GL_TRIANGLES, gl->indexCount, GL_UNSIGNED_INT, nullptr);
}

// Draws count copies of a mesh in one call, reading each copy's matrices from a per-instance
// buffer instead of uniforms. The pass is checked first because ProgramFor is called here before
// Prepare makes its own check.
void GlBackend::DrawInstanced(const Mesh& mesh, const Material& material, const Shader& shader, int pass,
                              const ViewUniforms& view, const glm::mat4* models, int count)
{
    if (count <= 0 || pass < 0 || pass >= static_cast<int>(shader.passes.size()))
        return;
    if (!ProgramFor(state, shader, pass, material.Keywords(), true).valid)
    {
        // The failure is logged once; the objects still show, one call each.
        RenderBackend::DrawInstanced(mesh, material, shader, pass, view, models, count);
        return;
    }
    GlMesh* gl = nullptr;
    GlProgram* prog = Prepare(mesh, material, shader, pass, view, true, gl);
    if (!prog)
        return;
    // Two matrices per instance: object-to-world, then its inverse (the same values Draw sets as uniforms).
    auto& data = state->instanceScratch;
    data.clear();
    for (int i = 0; i < count; ++i)
    {
        data.push_back(models[i]);
        data.push_back(glm::inverse(models[i]));
    }
    if (!state->instanceVbo)
        glGenBuffers(1, &state->instanceVbo);
    // Must follow Prepare, which can leave the mesh's vertex buffer bound. glVertexAttribPointer
    // below records whichever buffer is bound at the time.
    glBindBuffer(GL_ARRAY_BUFFER, state->instanceVbo);
    // Fresh storage each draw, so a draw the GPU has not finished keeps its own matrices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(glm::mat4)), data.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(gl->vao);
    // A matrix attribute takes one location per column, so locations 4 to 7 hold object-to-world
    // and 8 to 11 its inverse. For c = 5 that is location 9 at byte 5 * 16 = 80, the second column
    // of the inverse. The stride is 2 * 64 = 128 bytes.
    constexpr GLuint kFirst = 4, kColumns = 8;
    const GLsizei stride = 2 * sizeof(glm::mat4);
    for (GLuint c = 0; c < kColumns; ++c)
    {
        glEnableVertexAttribArray(kFirst + c);
        glVertexAttribPointer(kFirst + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(static_cast<std::uintptr_t>(c) * sizeof(glm::vec4)));
        // Divisor 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(kFirst + c, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, gl->indexCount, GL_UNSIGNED_INT, nullptr, count);
    // The mesh's vertex array serves plain draws too: leave it as it was.
    for (GLuint c = 0; c < kColumns; ++c)
    {
        glVertexAttribDivisor(kFirst + c, 0);
        glDisableVertexAttribArray(kFirst + c);
    }
}

// Draws src over the whole of dst, or over the screen buffer when dst is null. A material with a
// shader supplies the program; otherwise the plain copy program runs. A null src reads as white.
void GlBackend::Blit(const TextureBase* src, RenderTexture* dst, const Material* material, int pass)
{
    PixelRect full;
    if (dst)
    {
        full.width = static_cast<float>(dst->Width());
        full.height = static_cast<float>(dst->Height());
    }
    else
    {
        full.width = static_cast<float>(state->screenWidth);
        full.height = static_cast<float>(state->screenHeight);
    }
    SetTarget(dst, full);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    GLuint program = state->copyProgram;
    GlProgram* prog = nullptr;
    if (material && material->shader && !material->shader->passes.empty())
    {
        const Shader& shader = *material->shader;
        // Clamps the pass to the valid range: with two passes, -1 becomes 0 and 7 becomes 1.
        const int p = pass < 0 ? 0 : std::min(pass, static_cast<int>(shader.passes.size()) - 1);
        prog = &ProgramFor(state, shader, p, material->Keywords());
        if (!prog->valid)
            return;
        program = prog->program;
        glUseProgram(program);
        ApplyPassState(shader.passes[p]);
        // ApplyPassState has just turned depth testing on and perhaps culling too. The triangle is
        // a back face here, so back-face culling would remove it, and old depth could hide it. The
        // pass's blend mode stays in force.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
    }
    else
        glUseProgram(program);
    int unit = 0;
    auto& bound = state->boundScratch;
    bound.clear();
    if (prog)
    {
        ResetTexturePlacements(*prog);
        SetBlock(*prog, Shader::Globals(), state, unit, bound);
        SetBlock(*prog, material->Properties(), state, unit, bound);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    // Set after the material's properties, so src takes precedence over a _MainTex of the
    // material's own.
    glBindTexture(GL_TEXTURE_2D, src ? TextureName(state, *src) : state->whiteTexture);
    const GLint loc = prog ? prog->Location("_MainTex") : glGetUniformLocation(program, "_MainTex");
    if (loc >= 0)
        glUniform1i(loc, unit);
    if (prog && src)
        if (GLint ts = prog->Location("_MainTex_TexelSize"); ts >= 0)
            glUniform4f(ts, 1.0f / src->Width(), 1.0f / src->Height(), static_cast<float>(src->Width()),
                        static_cast<float>(src->Height()));
    ++unit;
    // Static because the bound list keeps a pointer to it, which stays in the scratch list after
    // this call returns.
    static const std::string kMainTex = "_MainTex";
    // Marks the source as bound; BindDefaultSamplers would otherwise replace it with white.
    bound.push_back(&kMainTex);
    if (prog)
        BindDefaultSamplers(*prog, state, unit, bound);
    glBindVertexArray(state->blitVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
}

// Reads a rectangle of a render texture, or of the screen buffer for null, into a new image. x and
// y count from the bottom left, as GL does.
Image GlBackend::ReadPixels(RenderTexture* source, int x, int y, int w, int h, bool alpha)
{
    if (source)
        glBindFramebuffer(GL_READ_FRAMEBUFFER, TargetFor(state, *source).fbo);
    else
        glBindFramebuffer(GL_READ_FRAMEBUFFER, state->screenFbo);
    // Desktop GL converts every colour format to RGB or RGBA bytes on reading, so a picture without
    // alpha is read as RGB straight away (no second buffer of the full size).
    Image image(w, h, alpha ? 4 : 3);
    // GL pads rows to 4 bytes by default. An RGB row 5 pixels wide is 15 bytes and would be
    // stepped as 16, skewing the picture and running past the tightly packed buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, alpha ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the bottom row first; the flip puts the top row first.
    image.FlipVertically();
    return image;
}

std::uint32_t GlBackend::NativeTextureId(const TextureBase& texture)
{
    return TextureName(state, texture);
}

// Prepares the screen buffer for 2D overlay drawing: full area, no depth test or culling, alpha
// blending on. Nothing is restored afterwards, since SetTarget turns the scissor back on and
// ApplyPassState sets the rest before the next mesh draw.
void GlBackend::BindScreenForOverlay(int width, int height)
{
    glBindFramebuffer(GL_FRAMEBUFFER, state->screenFbo);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
}

// Copies the finished screen buffer into the window, scaling when the sizes differ.
void GlBackend::Present(int windowWidth, int windowHeight)
{
    // The scissor also clips glBlitFramebuffer, so a rectangle left by the last camera would cut
    // the picture.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, state->screenFbo);
    // Framebuffer 0 is the window's own.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    // The blit covers the whole window: no clear of the window first.
    const bool same = windowWidth == state->screenWidth && windowHeight == state->screenHeight;
    // Equal sizes copy pixel for pixel with GL_NEAREST; otherwise GL_LINEAR smooths the scaling.
    glBlitFramebuffer(0, 0, state->screenWidth, state->screenHeight, 0, 0, windowWidth, windowHeight,
                      GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
    // Rebinds the screen buffer so that later GL calls do not draw into the window by accident.
    glBindFramebuffer(GL_FRAMEBUFFER, state->screenFbo);
}

} // namespace lumar::render
