#pragma once

#include <string>

#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class CFishResourceManager;
class RefFish;

// The turning 3D model of a character fish in the shop's package page and view popups: a pool of one
// model on the owner, a drag-to-turn area ("<icon>/ModelTouchArea") over a slowly turning container
// ("<icon>/ModelTouchArea/ModelContainer") drawn into the raw image "<icon>/ModelView".
class ShopFishPreview
{
public:
    // Finds or adds the pieces under `icon` of the owner.
    void Setup(lumar::GameObject& owner, const std::string& icon);
    // Shows the fish's model at `management_scale` x `scale`, facing the viewer; the fallback icon
    // shows the fish's sprite instead when it has no model. False without a model.
    bool Show(const RefFish& fish, float scale, lumar::ui::Image* fallbackIcon);
    // Returns the model to the pool.
    void Clear();

    lumar::GameObject* modelTouchArea = nullptr;
    lumar::GameObject* modelContainer = nullptr;
    CFishResourceManager* fishResourcePool = nullptr;
};

} // namespace ExpansionMap
