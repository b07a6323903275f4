/*
 * Maps a sequence number to one of the rule objects it owns and passes the saved scene to that
 * rule. Initialize must run first: until then the rule pointers are null and every lookup ends as
 * ERROR. A rule does more than answer, since it may move the manager to another scene or open
 * menus before it returns.
 */
#include "game/tutorial/CTutorialResume.h"

#include "engine/core/Log.h"
#include "game/tutorial/CTutorialResume_Achievement.h"
#include "game/tutorial/CTutorialResume_CameraView.h"
#include "game/tutorial/CTutorialResume_Force.h"
#include "game/tutorial/CTutorialResume_HiddenFishGet.h"
#include "game/tutorial/CTutorialResume_ShopSubmenu.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

using TutorialDefine::START_CONDITION;

// Defaulted here because destroying the unique_ptr members needs the complete rule types, which
// the header only forward-declares.
CTutorialResume::CTutorialResume() = default;
CTutorialResume::~CTutorialResume() = default;

void CTutorialResume::Initialize(CUser& user, CTutorialManager& manager)
{
    user_ = &user;
    manager_ = &manager;
    resume_Force = std::make_unique<CTutorialResume_Force>(user, manager);
    resume_Achievement = std::make_unique<CTutorialResume_Achievement>(user, manager);
    resume_HiddenFishGet = std::make_unique<CTutorialResume_HiddenFishGet>(user, manager);
    resume_CameraView = std::make_unique<CTutorialResume_CameraView>(user, manager);
    resume_ShopSubmenu = std::make_unique<CTutorialResume_ShopSubmenu>(user, manager);
}

TutorialDefine::IResume* CTutorialResume::RuleOf(int seq) const
{
    // The cast has no range check; a number that matches no case leaves the switch and gets null.
    switch (static_cast<START_CONDITION>(seq))
    {
    case START_CONDITION::FORCE:
        return resume_Force.get();
    case START_CONDITION::ACHIEVEMENT:
        return resume_Achievement.get();
    case START_CONDITION::HIDDEN_FISH_GET:
        return resume_HiddenFishGet.get();
    case START_CONDITION::CAMERA_VIEW:
        return resume_CameraView.get();
    case START_CONDITION::SHOP_SUBMENU:
        return resume_ShopSubmenu.get();
    }
    return nullptr;
}

TutorialDefine::RESUME CTutorialResume::GetResumeState(int seq, int scene)
{
    TutorialDefine::IResume* rule = RuleOf(seq);
    if (rule == nullptr)
    {
        lumar::Log::Error("Tutorial Resume Failed. seq:{}, scene:{}", seq, scene);
        return TutorialDefine::RESUME::ERROR;
    }
    return rule->ResumeScene(scene);
}

} // namespace ExpansionMap
