#pragma once

#include <string>
#include <utility>

#include "engine/anim/Fwd.h"
#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "game/base/BigInteger.h"

namespace ExpansionMap
{

// The stone's view (its HUD redraws go through IProgressHud): finds the stone in the map, shows taps and
// level-ups on the HUD and the stone tab, and sets the ground's look of the evolution level.
class CStoneView : public lumar::Component
{
public:
    static constexpr const char* kHeartLabelPrefab = "UI/Effect/GetHearLabelPrefab";

    // The stone's parts under the map root; sends STONE_CREATE with the camera target and asks for the
    // tap effect pool.
    void Initialize(lumar::Transform* mapRoot);
    void LateInitialize();
    void OnTapResult(const BigInteger& tapAmount, float effect_scale_x, float effect_scale_y);
    void OnArtifactTapResult(const BigInteger& tapAmount);
    void OnStoneLevelupResult();
    void OnStoneBonusUpResult(const BigInteger& bonus);
    void OnStoneEvolutionResult(bool playAnimation);

    // The clip played (first) and the clip set at its last frame (second) for an evolution level.
    static std::pair<const char*, const char*> EvolutionClips(int evolutionLevel);

    lumar::Weak<lumar::Transform> stoneRoot;
    lumar::Weak<lumar::Transform> skillRoot;
    lumar::anim::Animation* animCoral = nullptr;
    lumar::anim::Animation* animStone = nullptr;
    lumar::Weak<lumar::Transform> cameraTargetStone;
    bool hearLabelPrefab = false; // the label resource exists
    lumar::Weak<lumar::Transform> heart_pos;

private:
    void ShowTap(const BigInteger& tapAmount, float scaleX, float scaleY);
};

} // namespace ExpansionMap
