/*
 * Decides at game entry whether the absence reward is checked or just marked as handled. Two
 * message handlers on the user share one flag: the first sets it, the second reads it, so
 * ON_ENTER_GAME_WITHOUT_TUTORIAL must arrive before CHECK_TIMING_CONTROL to count.
 */
#include "game/root/standin/EntryAbsenceStep.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CAbsenceRewardManager.h"
#include "game/progression/CTimingControlManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap::standin
{

void AttachEntryAbsenceStep(CUser& user)
{
    // Shared ownership, because both handlers outlive this function. The flag is never reset, so
    // later timing checks still see it set.
    auto withoutTutorial = std::make_shared<bool>(false);
    lumar::Weak<CUser> owner(&user);
    user.RegisterMessageHandler(GAME_MESSAGE::ON_ENTER_GAME_WITHOUT_TUTORIAL,
                                [withoutTutorial](const GameMessageArgs&) { *withoutTutorial = true; });
    user.RegisterMessageHandler(
        GAME_MESSAGE::CHECK_TIMING_CONTROL,
        [owner, withoutTutorial](const GameMessageArgs&)
        {
            CUser* player = owner.get();
            // Looked up at message time, so a CTimingControlManager added after attaching still
            // takes over this step.
            if (player == nullptr || player->gameObject().GetComponent<CTimingControlManager>())
                return;
            auto* absence = player->gameObject().GetComponent<CAbsenceRewardManager>();
            if (absence == nullptr)
                return;
            if (*withoutTutorial)
                absence->OnCheck();
            else
                absence->OnWithTutorial();
        });
}

} // namespace ExpansionMap::standin
