#pragma once

#include <functional>
#include <string_view>

#include "game/protocol/Messages.h"

namespace ExpansionMap
{
class RefArtifact;
}

namespace ExpansionMap::Artifact
{

// What the artifact manager sets off on the floors above: the pearl payment, the screens, the HUD,
// sounds, the camera of the level-up scene and the server copy of the save.
class IArtifactViews
{
public:
    static constexpr std::string_view kServiceName = "IArtifactViews";
    virtual ~IArtifactViews() = default;

    // The pearl spending confirmation, then the server's payment; onPaid runs at most once, with the
    // server's success answer (never on cancel or failure).
    virtual void ShowCashPayment(const Protocol::CashPaymentReq& request, int cost,
                                 std::function<void(const Protocol::CashPaymentAck&)> onPaid) = 0;
    // The dialog that offers the pearl shop when the player holds too few pearls.
    virtual void ShowPearlGuide() = 0;
    // Closes the level-up popup (its confirm sent the level-up).
    virtual void HideLevelUpPopup() = 0;
    // The HUD's income per tap and per second, drawn again.
    virtual void RefreshIncomes() = 0;
    // A toast with the localised format `textKey` ({0} the artifact's name) and the artifact's icon.
    virtual void ShowPurchaseToast(std::string_view textKey, const RefArtifact& artifact) = 0;
    // One of the audio manager's clips ("appear", "notification").
    virtual void PlayEffectSound(std::string_view clip) = 0;
    // Sends the play data to the server, so that a paid change outlives a restart that loads it.
    virtual void SavePlayDataToServer() = 0;
    // The level-up scene's start: camera touch remembered and off, the bare default screen, the camera
    // on the preset `viewTarget` (CCameraViewProperty::VIEW_TARGET) in the orbit-animation mode.
    virtual void BeginLevelUpScene(int viewTarget) = 0;
    // Its end: the main screen again, the camera back on the stone, camera touch restored.
    virtual void EndLevelUpScene() = 0;
};

} // namespace ExpansionMap::Artifact
