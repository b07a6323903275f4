#pragma once

#include "game/tutorial/TutorialDefine.h"

namespace ExpansionMap
{
class CUser;
class CTutorialManager;

// Where the first-play tutorial restarts: the saved scene, with the menus it needs opened first.
class CTutorialResume_Force : public TutorialDefine::IResume
{
public:
    CTutorialResume_Force(CUser& owner, CTutorialManager& tutorials) : user(&owner), manager(&tutorials) {}

    TutorialDefine::RESUME ResumeScene(int scene) override;

    CUser* user;
    CTutorialManager* manager;
};

} // namespace ExpansionMap
