/*
 * Carries the panel's blur and shadow controls to the scene objects that own the settings. The
 * target is looked up on each call and no pointer is kept, so without a target a handler changes
 * nothing in the scene. Blur handlers change a setting and then refresh the backdrop, while shadow
 * handlers make a single call.
 */
#include "game/devtools/GameTestPanel.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/scene/BlurBackdrop.h"
#include "game/scene/CustomShadowMap.h"

namespace ExpansionMap::TestPanel
{
namespace
{
StaticBlur* Backdrop()
{
    return lumar::GameObject::FindObjectOfType<StaticBlur>(true);
}

// A new snapshot with the changed settings.
void RefreshBackdrop(StaticBlur& blur)
{
    // The order leaves the backdrop enabled, even if it was disabled before.
    blur.SetEnabled(false);
    blur.SetEnabled(true);
}

CustomShadowMapRoot* Shadows()
{
    return CustomShadowMapRoot::KeptInstance();
}
} // namespace

void GameTestPanel::OnClickToggleUIBlurGauss()
{
    if (StaticBlur* blur = Backdrop())
        RefreshBackdrop(*blur);
}

float GameTestPanel::OnBlurSizeChanged(float slider)
{
    // A slider of 0.8 gives 0.40 and the label "B 0.40"; 1.7 is held at 1 and gives 0.50. The
    // label is written before the lookup, so it changes without a backdrop too.
    const float size = std::clamp(slider, 0.0f, 1.0f) * 0.5f;
    blurSizeLabel = fmt::format("B {:.2f}", size);
    if (StaticBlur* blur = Backdrop())
    {
        if (lumar::render::Material* material = blur->BlurMat())
            material->SetFloat("_BlurSize", size);
        RefreshBackdrop(*blur);
    }
    return size;
}

// A slider of 0.5 gives 15 and "S 15.00"; 0.02 gives 0.6, which is cut to 0 and raised to 1.
int GameTestPanel::OnBlurSamplingSizeChanged(float slider)
{
    // Zero would divide the screen size by nothing.
    const int size = std::max(1, static_cast<int>(std::clamp(slider, 0.0f, 1.0f) * 30.0f));
    blurSamplingLabel = fmt::format("S {:.2f}", static_cast<float>(size));
    if (StaticBlur* blur = Backdrop())
    {
        blur->ChangeSamplingSize(size);
        RefreshBackdrop(*blur);
    }
    return size;
}

void GameTestPanel::OnBlurModeDot()
{
    if (StaticBlur* blur = Backdrop())
    {
        // Set before the refresh, so that the new snapshot is made with it.
        blur->ChangeFilterMode(lumar::render::FilterMode::Point);
        RefreshBackdrop(*blur);
    }
}

void GameTestPanel::OnBlurModeBlur()
{
    if (StaticBlur* blur = Backdrop())
    {
        blur->ChangeFilterMode(lumar::render::FilterMode::Bilinear);
        RefreshBackdrop(*blur);
    }
}

void GameTestPanel::OnStrength(float strength)
{
    if (CustomShadowMapRoot* shadows = Shadows())
        shadows->ChangeStrength(strength);
}

void GameTestPanel::OnShadowFiltering(int filtering)
{
    // The clamp keeps the cast within the four filterings: 7 becomes 3 and -1 becomes 0.
    if (CustomShadowMapRoot* shadows = Shadows())
        shadows->ChangeFiltering(static_cast<GenerateDepthTexture::FILTERING>(std::clamp(filtering, 0, 3)));
}

void GameTestPanel::OnChangeFar(float far)
{
    if (CustomShadowMapRoot* shadows = Shadows())
        shadows->ChangeFar(far);
}

void GameTestPanel::OnShadowSize(int size)
{
    if (CustomShadowMapRoot* shadows = Shadows())
        shadows->ResizeTexture(size);
}

void GameTestPanel::OnClickToggleShadow(bool on)
{
    // Acts on the blur-texture maker's object, not on the shadow map root used by the handlers
    // above.
    if (MakeBlurTexture* maker = MakeBlurTexture::KeptInstance())
        maker->gameObject().SetActive(on);
}

int GameTestPanel::OnClickShadowSkip()
{
    MakeBlurTexture* maker = MakeBlurTexture::KeptInstance();
    // The label keeps its last text in this case.
    if (maker == nullptr)
        return -1;
    const int count = maker->IncreaseFrameSkip();
    shadowSkipLabel = std::to_string(count);
    return count;
}

} // namespace ExpansionMap::TestPanel
