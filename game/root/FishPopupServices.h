#pragma once

#include "game/screens/fish/IFishPopupServices.h"

namespace ExpansionMap
{

// The fish unlocked popup's needs: the server client's offline state, the tutorial manager's
// hidden-fish tutorial and the entry-popup step message.
class FishPopupServicesService final : public IFishPopupServices
{
public:
    bool IsOffline() override;
    bool IsNeedToPlayHiddenFishTutorial() override;
    void StartTutorial() override;
    void SendNextTimingControl() override;
};

} // namespace ExpansionMap
