/*
 * Builds and frees the GL objects behind shader passes, textures and render targets, on first use.
 * ProgramFor, TextureName and TargetFor share one pattern: look at the GPU resource the pass or
 * texture holds, return it while it still fits, otherwise build or refill it and keep it there.
 * Whether it fits depends on the context state it was made with, plus the keyword set, version or
 * size. These calls need a current GL context, and the destructors check the shared alive flag
 * before touching GL.
 */
#include "engine/render/GlBackend_local.h"

#include <set>
#include <sstream>

#include "engine/core/Log.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace lumar::render
{

GlMesh::~GlMesh()
{
    if (!ctx || !ctx->alive)
        return;
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
}

GlTexture::~GlTexture()
{
    if (ctx && ctx->alive)
        glDeleteTextures(1, &texture);
}

GlRenderTarget::~GlRenderTarget()
{
    if (!ctx || !ctx->alive)
        return;
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &color);
    // Stays 0 for a target without depth bits; GL ignores that name.
    glDeleteRenderbuffers(1, &depth);
}

GlProgram::~GlProgram()
{
    if (ctx && ctx->alive && program)
        glDeleteProgram(program);
}

// Asks GL once per name and keeps the answer, including -1 for a uniform the program lacks, so
// absent names are not queried again. The glUniform calls ignore location -1.
GLint GlProgram::Location(const std::string& uniformName)
{
    auto it = locations.find(uniformName);
    if (it != locations.end())
        return it->second;
    const GLint loc = glGetUniformLocation(program, uniformName.c_str());
    locations.emplace(uniformName, loc);
    return loc;
}

namespace
{

// Returns the shader's name, or 0 after writing the log, prefixed with the stage, to error. The
// failed shader is deleted here, so the caller only cleans up stages that compiled.
GLuint CompileStage(GLenum stage, const std::string& source, std::string* error)
{
    const GLuint s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof(log) - 1, nullptr, log);
        if (error)
            *error = std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

} // namespace

// Returns 0 if a stage or the link fails, with that step's log in error. The failing paths delete
// the shaders and program made so far.
GLuint CompileProgram(const std::string& label, const std::string& vertex, const std::string& fragment,
                      std::string* error)
{
    const GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex, error);
    if (!vs)
        return 0;
    const GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs)
    {
        glDeleteShader(vs);
        return 0;
    }
    const GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Attribute slots take effect at link time, so they must be set before glLinkProgram. Fixed
    // slots let one vertex layout serve any program built here.
    glBindAttribLocation(p, 0, "a_Position");
    glBindAttribLocation(p, 1, "a_Normal");
    glBindAttribLocation(p, 2, "a_Color");
    glBindAttribLocation(p, 3, "a_UV");
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof(log) - 1, nullptr, log);
        if (error)
            *error = std::string("link: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    (void)label;
    return p;
}

// The key follows the order of shader.keywords, so it does not matter whether the material or the
// global set turned a keyword on. With A and B on, an instanced draw uses "INSTANCING;A;B;".
// Keywords the shader does not list make no variant. pass must be a valid index into
// shader.passes.
GlProgram& ProgramFor(const std::shared_ptr<GlContextState>& ctx, const Shader& shader, int pass,
                      const std::set<std::string>& materialKeywords, bool instanced)
{
    const ShaderPass& sp = shader.passes[pass];
    std::string key = instanced ? "INSTANCING;" : "";
    std::string defines = instanced ? "#define INSTANCING 1\n" : "";
    const auto& globalKeywords = Shader::GlobalKeywords();
    for (const std::string& k : shader.keywords)
    {
        if (materialKeywords.count(k) || globalKeywords.count(k))
        {
            key += k + ";";
            defines += "#define " + k + " 1\n";
        }
    }
    auto& slot = sp.programs[key];
    // A program from another context is rebuilt, since its name means nothing in this one. Failed
    // programs pass this test too, which keeps a broken shader from being compiled and logged on
    // each call.
    if (slot && static_cast<GlProgram&>(*slot).ctx == ctx)
        return static_cast<GlProgram&>(*slot);
    auto prog = std::make_unique<GlProgram>();
    prog->ctx = ctx;
    // GLSL wants #version first, so the defines follow it, ahead of the prelude and source that
    // can test them. The #line reset makes error lines count from the pass's own source.
    const std::string head = std::string("#version 330 core\n") + defines;
    const std::string vs = head + "#define VERTEX 1\n" + kShaderPrelude + "#line 1\n" + sp.vertexSource;
    const std::string fs = head + "#define FRAGMENT 1\n" + kShaderPrelude + "#line 1\n" + sp.fragmentSource;
    std::string error;
    prog->program = CompileProgram(shader.name, vs, fs, &error);
    prog->valid = prog->program != 0;
    if (!prog->valid)
        Log::Error("shader {} pass {} [{}] failed to build: {}", shader.name, pass, key, error);
    else
    {
        GLint count = 0;
        glGetProgramiv(prog->program, GL_ACTIVE_UNIFORMS, &count);
        for (GLint i = 0; i < count; ++i)
        {
            char uname[256] = {};
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(prog->program, static_cast<GLuint>(i), sizeof(uname) - 1, nullptr, &size,
                               &type, uname);
            if (type == GL_SAMPLER_2D)
                prog->samplers.emplace_back(uname, glGetUniformLocation(prog->program, uname));
        }
        // Missing uniforms (-1) are dropped, so placements can be shorter than samplers and the
        // two do not match by index.
        for (const auto& [sname, loc] : prog->samplers)
            if (GLint st = glGetUniformLocation(prog->program, (sname + "_ST").c_str()); st >= 0)
                prog->placements.push_back(st);
    }
    slot = std::move(prog);
    return static_cast<GlProgram&>(*slot);
}

namespace
{

// Acts on the texture currently bound to target. The mipmap filters are used only with mipmaps,
// because GL treats a texture lacking its mip levels as incomplete under them. Trilinear without
// mipmaps becomes plain linear.
void ApplySampling(GLenum target, FilterMode filter, WrapMode wrap, bool mipmaps)
{
    const GLint mag = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint min = mag;
    if (mipmaps)
        min = filter == FilterMode::Point       ? GL_NEAREST_MIPMAP_NEAREST
              : filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                                                : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, mag);
    const GLint w = wrap == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(target, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, w);
}

} // namespace

GlRenderTarget& TargetFor(const std::shared_ptr<GlContextState>& ctx, RenderTexture& texture)
{
    // A resize from 256x256 to 512x512 fails this test and builds a new target; storing that one
    // destroys the old, so do not keep the returned reference across a resize.
    auto* existing = dynamic_cast<GlRenderTarget*>(texture.gpu.get());
    if (existing && existing->ctx == ctx && existing->width == texture.Width() &&
        existing->height == texture.Height())
        return *existing;
    // Creating the target must not change what the caller is drawing into.
    GLint previousFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    auto rt = std::make_unique<GlRenderTarget>();
    rt->ctx = ctx;
    rt->width = texture.Width();
    rt->height = texture.Height();
    glGenTextures(1, &rt->color);
    glBindTexture(GL_TEXTURE_2D, rt->color);
    switch (texture.Format())
    {
    case RenderTextureFormat::R8:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, rt->width, rt->height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        break;
    case RenderTextureFormat::RGB565:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB565, rt->width, rt->height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                     nullptr);
        break;
    default:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt->width, rt->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        break;
    }
    ApplySampling(GL_TEXTURE_2D, texture.filterMode, texture.wrapMode, false);
    glGenFramebuffers(1, &rt->fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, rt->fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, rt->color, 0);
    // Zero depth bits means no depth attachment. Up to 16 bits picks the 16-bit format, anything
    // more the 24-bit one.
    if (texture.DepthBits() > 0)
    {
        glGenRenderbuffers(1, &rt->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, rt->depth);
        glRenderbufferStorage(GL_RENDERBUFFER,
                              texture.DepthBits() <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                              rt->width, rt->height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rt->depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("render texture {} ({}x{}) is incomplete", texture.name, rt->width, rt->height);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
    auto* raw = rt.get();
    texture.gpu = std::move(rt);
    return *raw;
}

// A render texture gives its color attachment, a Texture2D with pixels its uploaded copy, and
// anything else, including an empty image, the white texture. An upload or a new target leaves its
// texture bound to the active unit.
GLuint TextureName(const std::shared_ptr<GlContextState>& ctx, const TextureBase& texture)
{
    if (auto* rtex = dynamic_cast<const RenderTexture*>(&texture))
        return TargetFor(ctx, const_cast<RenderTexture&>(*rtex)).color;
    auto* tex2d = dynamic_cast<const Texture2D*>(&texture);
    if (!tex2d || tex2d->image.Empty())
        return ctx->whiteTexture;
    auto* gl = dynamic_cast<GlTexture*>(tex2d->gpu.get());
    if (gl && gl->ctx != ctx)
    {
        // The version alone cannot tell that the copy belongs to another context, so it is dropped
        // first.
        tex2d->gpu.reset();
        gl = nullptr;
    }
    if (gl && gl->version == tex2d->Version())
        return gl->texture;
    if (!gl)
    {
        auto made = std::make_unique<GlTexture>();
        made->ctx = ctx;
        glGenTextures(1, &made->texture);
        gl = made.get();
        tex2d->gpu = std::move(made);
    }
    glBindTexture(GL_TEXTURE_2D, gl->texture);
    // Rows are packed without padding. An RGB row 5 pixels wide takes 15 bytes, while GL's default
    // alignment of 4 would step 16 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const Image& img = tex2d->image;
    // Images are stored top row first; GL wants the bottom row first, so uv (0,0) is the bottom left.
    Image flipped = img;
    flipped.FlipVertically();
    const GLenum fmt = img.channels == 3 ? GL_RGB : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, img.channels == 3 ? GL_RGB8 : GL_RGBA8, img.width, img.height, 0, fmt,
                 GL_UNSIGNED_BYTE, flipped.pixels.data());
    if (tex2d->mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    ApplySampling(GL_TEXTURE_2D, tex2d->filterMode, tex2d->wrapMode, tex2d->mipmaps);
    gl->version = tex2d->Version();
    return gl->texture;
}

} // namespace lumar::render
