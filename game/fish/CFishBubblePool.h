#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

class CFish;
class CFishBubble;
class CGameObjectPool;
class RefBubble;

// The heart-bubble objects: total_count copies of the child "effect", all made at once, and the
// bubbles out (shown or hidden). Lives on the copy of the bubble row's resource.
class CFishBubblePool : public lumar::Component
{
public:
    static constexpr const char* kTemplate = "effect";

    // Copies the row's resource under `parent` and initialises a pool on it; nullptr (logged) when the
    // resource does not load.
    static CFishBubblePool* Create(const RefBubble& refBubble, lumar::Transform* parent);

    // Makes the copies (batch total_count) and deactivates the template.
    void Initialize(const RefBubble& refBubble);
    // A bubble of `duration` seconds over the fish, unless one out is already its or none is left.
    void Refresh(CFish& fish, float duration);
    void OnHide();
    // Shows the hidden bubbles again with the time they had left; a bubble whose fish is gone (or back
    // in its pool) ends.
    void OnShow();
    // Back into the pool, under the pool object.
    void Callback_Finished(CFishBubble& bubble);
    void Callback_Hide(CFishBubble& bubble);
    // Takes the bubbles out down with the pool.
    void OnDestroy() override;

    // The bubbles out, in the order they came.
    std::vector<CFishBubble*> scripts() const;
    // Bubble objects ready to hand out.
    std::size_t Available() const;

    CFishBubblePool();
    ~CFishBubblePool() override;

private:
    // Ends the bubbles whose fish is gone or parked in its pool.
    void ReleaseStranded();

    std::unique_ptr<CGameObjectPool> pool;
    std::vector<lumar::Weak<CFishBubble>> scripts_;
};

} // namespace ExpansionMap
