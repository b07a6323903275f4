#pragma once

#include <memory>

#include "engine/core/Weak.h"
#include "game/tutorial/TutorialDefine.h"

namespace ExpansionMap
{
class CUser;
class CTutorialManager;
class CTutorialResume_Force;
class CTutorialResume_Achievement;
class CTutorialResume_HiddenFishGet;
class CTutorialResume_CameraView;
class CTutorialResume_ShopSubmenu;

// Picks the resume rule of a sequence and asks it where an interrupted run restarts.
class CTutorialResume
{
public:
    CTutorialResume();
    ~CTutorialResume();
    CTutorialResume(const CTutorialResume&) = delete;
    CTutorialResume& operator=(const CTutorialResume&) = delete;

    // Creates the five rules with the player and the manager.
    void Initialize(CUser& user, CTutorialManager& manager);
    // The rule's answer for `scene` of `seq`; ERROR (logged) for a sequence without a rule.
    TutorialDefine::RESUME GetResumeState(int seq, int scene);

    // The rule of a sequence; null for an unknown one.
    TutorialDefine::IResume* RuleOf(int seq) const;

    std::unique_ptr<CTutorialResume_Force> resume_Force;
    std::unique_ptr<CTutorialResume_Achievement> resume_Achievement;
    std::unique_ptr<CTutorialResume_HiddenFishGet> resume_HiddenFishGet;
    std::unique_ptr<CTutorialResume_CameraView> resume_CameraView;
    std::unique_ptr<CTutorialResume_ShopSubmenu> resume_ShopSubmenu;

private:
    lumar::Weak<CUser> user_;
    CTutorialManager* manager_ = nullptr;
};

} // namespace ExpansionMap
