/*
 * Shows one unlock condition as a text line with a check icon tinted by completion. Initialize
 * looks up the icon and label and has to run before Refresh, which redraws both from the condition
 * and the current user's stored progress. A missing icon or label is skipped.
 */
#include "game/fish/CFishUnlockConditionSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/fish/CFishUnlockUtil.h"
#include "game/fish/IUiSprites.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/userdata/CUser.h"
#include "game/userdata/UnlockAction.h"

namespace ExpansionMap
{

namespace
{
// Scales 8-bit channels to the 0 to 1 range: 255 becomes 1.0 and 51 becomes 0.2.
glm::vec4 Unit(glm::u8vec4 c)
{
    return glm::vec4(c) / 255.0f;
}
} // namespace

void CFishUnlockConditionSlot::Initialize()
{
    lumar::Transform* icon = transform().Find("CheckBox/Icon");
    spriteUnlockState = icon != nullptr ? icon->gameObject().GetComponent<lumar::ui::Image>() : nullptr;
    labelCondition = GetComponent<lumar::ui::Text>();
}

void CFishUnlockConditionSlot::Refresh(const RefFishUnlockCondition& condition)
{
    SetUnlockSprite(condition);
    if (labelCondition != nullptr)
        CFishUnlockUtil::RefreshConditionText(*labelCondition, condition);
}

void CFishUnlockConditionSlot::SetUnlockSprite(const RefFishUnlockCondition& condition)
{
    if (spriteUnlockState == nullptr)
        return;
    CUser* user = CUser::Current();
    const UnlockAction* stored =
        user != nullptr ? CFishUnlockUtil::FindProgress(condition, user->userData().unlockManagement)
                        : nullptr;
    // No user or no stored progress counts as incomplete. Reaching the amount is enough: 5 of 5 is
    // complete.
    const bool complete = stored != nullptr && stored->progress >= condition.amount;

    spriteUnlockState->SetSprite(Service<IUiSprites>::Get().GetSprite(kCheckSprite));
    if (const lumar::ui::Sprite* sprite = spriteUnlockState->sprite())
        if (auto* rect = spriteUnlockState->gameObject().GetComponent<lumar::ui::RectTransform>())
            rect->SetSizeDelta(sprite->size());
    // Both states share one sprite, so this tint alone tells them apart.
    spriteUnlockState->color = Unit(complete ? kColorComplete : kColorIncomplete);
}

} // namespace ExpansionMap
