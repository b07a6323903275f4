#pragma once

#include "game/tutorial/TutorialDefine.h"

namespace ExpansionMap
{
class CUser;
class CTutorialManager;

// The camera-view tutorial always restarts at its first scene.
class CTutorialResume_CameraView : public TutorialDefine::IResume
{
public:
    CTutorialResume_CameraView(CUser& owner, CTutorialManager& tutorials) : user(&owner), manager(&tutorials)
    {
    }

    TutorialDefine::RESUME ResumeScene(int scene) override;

    CUser* user;
    CTutorialManager* manager;
};

} // namespace ExpansionMap
