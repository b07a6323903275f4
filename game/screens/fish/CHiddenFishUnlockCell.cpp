/*
 * Finds its label in Awake and lets CFishUnlockUtil write the condition's text into it; without
 * the label, Refresh does nothing.
 */
#include "game/screens/fish/CHiddenFishUnlockCell.h"

#include "engine/ui/Text.h"
#include "game/fish/CFishUnlockUtil.h"

namespace ExpansionMap
{

void CHiddenFishUnlockCell::Awake()
{
    textCondition = Get<lumar::ui::Text>("BG_SubText/Text");
}

void CHiddenFishUnlockCell::Refresh(const RefFishUnlockCondition& condition)
{
    if (textCondition != nullptr)
        CFishUnlockUtil::RefreshConditionText(*textCondition, condition);
}

} // namespace ExpansionMap
