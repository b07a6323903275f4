#pragma once

#include "game/tutorial/TutorialDefine.h"

namespace ExpansionMap
{
class CUser;
class CTutorialManager;

// The shop sub-menu tutorial always restarts at its first scene.
class CTutorialResume_ShopSubmenu : public TutorialDefine::IResume
{
public:
    CTutorialResume_ShopSubmenu(CUser& owner, CTutorialManager& tutorials) : user(&owner), manager(&tutorials)
    {
    }

    TutorialDefine::RESUME ResumeScene(int scene) override;

    CUser* user;
    CTutorialManager* manager;
};

} // namespace ExpansionMap
