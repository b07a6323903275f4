#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "game/base/BigInteger.h"

namespace ExpansionMap
{

// The main HUD's redraws and the toasts the progress views (CStoneView, CCoralView) ask for; each
// does nothing while the registry has no HUD or no notification pool.
class IProgressHud
{
public:
    static constexpr std::string_view kServiceName = "IProgressHud";
    virtual ~IProgressHud() = default;

    // The HUD total, after taps, payments and level-ups.
    virtual void RefreshVitality() = 0;
    // Income per second, after coral purchases and level-ups.
    virtual void RefreshVitalitySec() = 0;
    virtual void EffectVitalitySec() = 0;
    // Income per tap, after stone level-ups.
    virtual void RefreshVitalityTap() = 0;
    virtual void EffectVitalityTap() = 0;
    // The fish count, after a coral purchase.
    virtual void RefreshFish() = 0;
    virtual void EffectFish() = 0;
    // A coral's income payment.
    virtual void EffectVitalityGet(const BigInteger& vitality) = 0;
    // A common toast (30 x 30 icon).
    virtual void ShowToast(const std::string& text, const std::string& icon) = 0;
    // The tapped amount as a vitality label at a world point, with the tap's scale.
    virtual void ShowTapLabel(const std::string& amount, const glm::vec3& world, float scaleX,
                              float scaleY) = 0;
    // Whether the photo popup is open (no tap effects then).
    virtual bool IsPhotoPopupOpen() = 0;
};

} // namespace ExpansionMap
