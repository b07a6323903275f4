/*
 * Shows tiles of a sprite sheet by shifting and scaling the texture on the renderer's own
 * material. Enabling starts Begin, which waits with the renderer off, sets the start time and
 * hands over to Animate; that calls calc_frame once per frame. The tile follows from elapsed time,
 * so slow frames skip tiles instead of slowing playback.
 */
#include "game/scene/effects/CSSpriteAni_ligen_nocam.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/scene/effects/EffectMath.h"

namespace ExpansionMap
{

namespace
{
constexpr const char* kTexture = "_MainTex";
constexpr float kParkedHeight = 10000.0f;
} // namespace

void CSSpriteAni_ligen_nocam::Awake()
{
    gui_cam = lumar::render::Camera::main();
    original_position = transform().position();
    renderer = GetComponent<lumar::render::MeshRenderer>();
}

void CSSpriteAni_ligen_nocam::OnEnable()
{
    // Ends routines still running from before, so two do not drive the sheet together.
    StopAllCoroutines();
    StartCoroutine(Begin(!started));
    started = true;
}

void CSSpriteAni_ligen_nocam::SetRendererEnabled(bool on)
{
    if (renderer != nullptr)
        renderer->SetEnabled(on);
}

lumar::Routine CSSpriteAni_ligen_nocam::Begin(bool first)
{
    SetRendererEnabled(false);
    co_await lumar::WaitForSeconds{m_begin_time};
    m_fTime = lumar::Time::time();
    if (first)
    {
        m_init_time = m_fTime;
        // Sets the first tile before the renderer is shown.
        calc_frame();
    }
    SetRendererEnabled(true);
    co_await Animate();
}

void CSSpriteAni_ligen_nocam::play()
{
    // Leaves m_fTime alone, so playback resumes at the tile due by now, not at the first.
    SetRendererEnabled(true);
    StopAllCoroutines();
    StartCoroutine(Animate());
}

lumar::Routine CSSpriteAni_ligen_nocam::Animate()
{
    while (true)
    {
        calc_frame();
        co_await lumar::NextFrame{};
    }
}

void CSSpriteAni_ligen_nocam::calc_frame()
{
    // Tile counts below 1 become 1, which keeps the divisions and remainders below valid.
    const int tilesX = uvAnimationTileX > 0 ? uvAnimationTileX : 1;
    const int tilesY = uvAnimationTileY > 0 ? uvAnimationTileY : 1;
    const int tiles = tilesX * tilesY;
    // A hair over the exact product, so a tile's start time shows that tile despite float rounding.
    const double elapsed = lumar::Time::timeAsDouble() - static_cast<double>(m_fTime);
    int index = static_cast<int>(std::floor(elapsed * static_cast<double>(framesPerSecond) + 1e-4));
    // Adding tiles before the second remainder keeps a negative index in range: -1 of 24 becomes
    // 23.
    if (m_bLoop)
        index = ((index % tiles) + tiles) % tiles;
    else if (index > tiles - 1)
    {
        SetRendererEnabled(false);
        return;
    }
    if (index < 0)
        index = 0;
    m_nIndex = index;
    const glm::vec2 size(1.0f / static_cast<float>(tilesX), 1.0f / static_cast<float>(tilesY));
    const int column = index % tilesX;
    const int row = index / tilesX;
    // Texture v runs upward while rows count from the top. On a 4 x 2 sheet, index 5 is column 1,
    // row 1, giving offset (0.25, 0).
    const glm::vec2 offset(static_cast<float>(column) * size.x,
                           1.0f - size.y - static_cast<float>(row) * size.y);
    if (auto material = EffectMath::OwnMaterial(renderer, 0))
    {
        EffectMath::SetTextureOffset(*material, kTexture, offset);
        EffectMath::SetTextureScale(*material, kTexture, size);
    }
}

void CSSpriteAni_ligen_nocam::stop()
{
    transform().SetPosition(glm::vec3(original_position.x, kParkedHeight, original_position.z));
    SetRendererEnabled(false);
    StopAllCoroutines();
}

} // namespace ExpansionMap
