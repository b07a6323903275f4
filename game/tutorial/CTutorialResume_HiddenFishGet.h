#pragma once

#include "game/tutorial/TutorialDefine.h"

namespace ExpansionMap
{
class CUser;
class CTutorialManager;

// The hidden-fish tutorial restarts at its first scene (scenes 1 and 2; others are an error).
class CTutorialResume_HiddenFishGet : public TutorialDefine::IResume
{
public:
    CTutorialResume_HiddenFishGet(CUser& owner, CTutorialManager& tutorials)
        : user(&owner), manager(&tutorials)
    {
    }

    TutorialDefine::RESUME ResumeScene(int scene) override;

    CUser* user;
    CTutorialManager* manager;
};

} // namespace ExpansionMap
