#pragma once

#include <string>

#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class FishUnlockManagement;
class RefFishUnlockCondition;
class UnlockAction;

// The condition texts of the fish unlock conditions, with the current player's progress, for the fish
// cells, the hidden-fish panel and the fish popups. Texts come from the shared localisation table;
// without a current player every progress is 0.
class CFishUnlockUtil
{
public:
    CFishUnlockUtil() = delete;

    // The stored progress record of the condition (the first with its identity); nullptr when none.
    static const UnlockAction* FindProgress(const RefFishUnlockCondition& condition,
                                            const FishUnlockManagement& management);
    // The current player's progress for the condition, capped at its amount; 0 without a record.
    static int GetProgress(const RefFishUnlockCondition& condition);

    static std::string GetConditionText(const RefFishUnlockCondition& condition);
    // The localised text of the condition's type with its arguments; a type that has no text gives
    // a red "Invalid condition type" line, a missing coral or skill a red line naming the id, and the
    // four booster-only photo and video types the empty text.
    static std::string GetConditionTextWithProgress(const RefFishUnlockCondition& condition, int progress);

    // Rich text on, and the condition text with the current progress.
    static void RefreshConditionText(lumar::ui::Text& label, const RefFishUnlockCondition& condition);
    // Activates the label and shows the "comes with an offer" text of event fish.
    static void RefreshEventFishText(lumar::ui::Text& label);

    // The name key of an object of photo conditions: the default stone, else the coral of that idx,
    // else the photo object of that idx; empty when none is.
    static std::string GetObjectNameTextCode(int objectId);
    // The localised name of the condition's fish target: its fish, else its class, else its family,
    // else its movement type; empty when it names none.
    static std::string GetTargetNameAboutFish(const RefFishUnlockCondition& condition);
};

} // namespace ExpansionMap
