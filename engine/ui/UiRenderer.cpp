/*
 * Turns the collected UI graphics into triangles and draws them with OpenGL. BuildDrawList lets
 * each graphic append vertices in pixels to a DrawList, and GlUiRenderer::Draw uploads that list
 * in one go and issues one draw call for each batch. TextureFor maps a batch's texture description
 * to a GL texture, creating and caching atlas textures as they are needed. The renderer's
 * constructor, Draw and destructor all need the GL context to be current.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiGraph.h"

#include <epoxy/gl.h>
#include "engine/core/Log.h"

#include <cmath>
#include <cstddef>

namespace lumar::ui
{

void BuildDrawList(DrawList& out)
{
    out.Clear();
    // Nothing moves while the list is built: each transform's placement is worked out once.
    const RectMemoScope memo;
    for (const DrawEntry& e : CollectDrawOrder())
    {
        const float scale = e.canvas->scaleFactor();
        Rect clip;
        // Masks are in canvas units, the output in pixels: at scale 2 a clip from 10 to 50 becomes
        // 20 to 100. The context only points to this local, so the pointer is good for the
        // duration of Populate.
        if (e.clipped)
            clip = {e.clip.min * scale, e.clip.max * scale};
        GraphicContext context{out, scale, e.alpha, e.clipped ? &clip : nullptr};
        e.graphic->Populate(context);
    }
}

namespace
{

// Maps pixels to clip space: on a 1920 wide screen x = 0 gives -1, 960 gives 0 and 1920 gives 1. Y
// is not flipped, so it grows upwards, which matches the origin glScissor uses.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Glyph textures have a red channel only, so with uCoverage set red scales the alpha and the
// vertex supplies the colour. Other textures are multiplied by the vertex colour.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uCoverage;
out vec4 fragColor;
void main()
{
    vec4 t = texture(uTexture, vUv);
    fragColor = uCoverage == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

// Returns 0 after logging the compiler's message, and the constructor stops on that.
GLuint Compile(GLenum type, const char* source)
{
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("failed to compile the UI shader: {}", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint MakeTexture(int w, int h, GLenum format, const void* pixels)
{
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows are tightly packed. With GL's default alignment of 4, a one-byte-per-pixel row 5 pixels
    // wide would be read as 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, w, h, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    // There are no mipmaps, and the default minifying filter needs them; without this setting the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

} // namespace

GlUiRenderer::GlUiRenderer()
{
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragment);
    if (!vs || !fs)
        return;
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL keeps attached shaders until the program is deleted, so the names can be given up now.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
    {
        Log::Error("failed to link the UI shader");
        glDeleteProgram(program);
        // Draw and the destructor test program first, so zero turns both into no-ops.
        program = 0;
        return;
    }
    locScreen = glGetUniformLocation(program, "uScreen");
    locTexture = glGetUniformLocation(program, "uTexture");
    locCoverage = glGetUniformLocation(program, "uCoverage");
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The vertex array records these pointers together with vbo, so Draw only has to bind it.
    // Locations 0, 1 and 2 must match the layout in kVertex.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    // White times the vertex colour is the vertex colour, so untextured shapes can use the same
    // shader.
    const unsigned char whitePixel[4] = {255, 255, 255, 255};
    white = MakeTexture(1, 1, GL_RGBA, whitePixel);
}

GlUiRenderer::~GlUiRenderer()
{
    // Buffers and textures are created only after a successful link, so without a program there is
    // nothing to delete.
    if (!program)
        return;
    for (auto& [atlas, tex] : pages)
        glDeleteTextures(1, &tex);
    glDeleteTextures(1, &white);
    if (glyphs)
        glDeleteTextures(1, &glyphs);
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
}

std::uint32_t GlUiRenderer::TextureFor(const UiTexture& texture, bool& coverage)
{
    coverage = false;
    switch (texture.kind)
    {
    case UiTexture::Kind::White:
        return white;
    case UiTexture::Kind::Raw:
    {
        const std::uint32_t id = texture.texture != nullptr
                                     ? render::Renderer::Get().NativeTextureId(*texture.texture)
                                     : texture.rawId;
        return id != 0 ? id : white;
    }
    case UiTexture::Kind::Atlas:
    {
        if (!texture.atlas)
            return white;
        // An atlas is uploaded on first use and found by its address afterwards; the texture lives
        // until the renderer is destroyed.
        auto it = pages.find(texture.atlas);
        if (it != pages.end())
            return it->second;
        const GLuint t = MakeTexture(texture.atlas->Width(), texture.atlas->Height(), GL_RGBA,
                                     texture.atlas->Pixels().data());
        pages.emplace(texture.atlas, t);
        return t;
    }
    case UiTexture::Kind::Glyph:
    {
        coverage = true;
        const auto& atlas = text::FontLibrary::Shared().Atlas();
        // A new height needs a new texture, as the storage size changes. If only the revision
        // differs, the pixels are replaced in place below.
        if (!glyphs || glyphHeight != atlas.Height())
        {
            if (glyphs)
                glDeleteTextures(1, &glyphs);
            glyphs = MakeTexture(atlas.Width(), atlas.Height(), GL_RED, atlas.Pixels().data());
            glyphHeight = atlas.Height();
            glyphRevision = atlas.Revision();
        }
        else if (glyphRevision != atlas.Revision())
        {
            glBindTexture(GL_TEXTURE_2D, glyphs);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas.Width(), atlas.Height(), GL_RED, GL_UNSIGNED_BYTE,
                            atlas.Pixels().data());
            glyphRevision = atlas.Revision();
        }
        return glyphs;
    }
    }
    return white;
}

void GlUiRenderer::Draw(const DrawList& list, int width, int height)
{
    if (!program || list.Vertices().empty() || width <= 0 || height <= 0)
        return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses GL_ONE as its source factor so that coverage adds up correctly in the target: 0.5
    // drawn over 0 leaves 0.5, not 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glUniform2f(locScreen, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(locTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(UiVertex)),
                 list.Vertices().data(), GL_STREAM_DRAW);
    // Depth testing is off, so the batch order alone decides what covers what.
    for (const UiBatch& b : list.Batches())
    {
        bool coverage = false;
        const GLuint tex = TextureFor(b.texture, coverage);
        // Must follow TextureFor, which may have bound another texture while uploading.
        glBindTexture(GL_TEXTURE_2D, tex);
        glUniform1i(locCoverage, coverage ? 1 : 0);
        if (b.clipped)
        {
            glEnable(GL_SCISSOR_TEST);
            // Rounds outwards so partly covered pixels stay visible: 10.2 to 20.5 gives x = 10 and
            // a width of 11.
            const int x = static_cast<int>(std::floor(b.clip.min.x));
            const int y = static_cast<int>(std::floor(b.clip.min.y));
            glScissor(x, y, static_cast<int>(std::ceil(b.clip.max.x)) - x,
                      static_cast<int>(std::ceil(b.clip.max.y)) - y);
        }
        else
        {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.firstVertex), static_cast<GLsizei>(b.vertexCount));
    }
    // Scissor, blending, program and vertex array are reset; the viewport, depth test and culling
    // stay as Draw set them.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_BLEND);
}

} // namespace lumar::ui
