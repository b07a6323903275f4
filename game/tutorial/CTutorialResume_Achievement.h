#pragma once

#include "game/tutorial/TutorialDefine.h"

namespace ExpansionMap
{
class CUser;
class CTutorialManager;

// The achievement tutorial restarts at its first scene (scenes 1 and 2; others are an error).
class CTutorialResume_Achievement : public TutorialDefine::IResume
{
public:
    CTutorialResume_Achievement(CUser& owner, CTutorialManager& tutorials) : user(&owner), manager(&tutorials)
    {
    }

    TutorialDefine::RESUME ResumeScene(int scene) override;

    CUser* user;
    CTutorialManager* manager;
};

} // namespace ExpansionMap
