#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Fwd.h"

namespace ExpansionMap
{

// Plays a sprite sheet of uvAnimationTileX x uvAnimationTileY tiles (rows from the top) on the
// "_MainTex" of its renderer's own material, m_begin_time seconds of game time after each enable.
// Without m_bLoop the renderer goes off once the last tile has had its time.
class CSSpriteAni_ligen_nocam : public lumar::Component
{
public:
    void Awake() override;
    void OnEnable() override;

    // Shows the renderer and plays from m_fTime on.
    void play();
    // Shows the tile due at the current game time.
    void calc_frame();
    // Parks the object out of sight (height 10000), renderer off, routines stopped.
    void stop();

    int uvAnimationTileX = 24;
    int uvAnimationTileY = 1;
    float framesPerSecond = 10.0f;
    bool m_bLoop = true;
    float m_init_time = 0.0f;
    float m_begin_time = 0.0f; // s of game time
    int m_nIndex = 0;          // tile shown last
    float m_fTime = 0.0f;      // game time the sheet started at
    lumar::render::Camera* gui_cam = nullptr;
    glm::vec3 original_position{0.0f};

private:
    lumar::Routine Begin(bool first);
    lumar::Routine Animate();
    void SetRendererEnabled(bool on);

    lumar::render::MeshRenderer* renderer = nullptr;
    bool started = false;
};

} // namespace ExpansionMap
