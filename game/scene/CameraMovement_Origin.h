#pragma once

#include "game/scene/CameraMovementBase.h"

namespace ExpansionMap
{

// The free camera rig on its own base object, driving itself every frame: touch gestures (with
// mobileMovement), then desktop ones (with editorMovement). The desktop drag holds the ground under the
// pointer like the one-finger drag, with its own anchor, while the primary button is held and no finger
// is down.
class CameraMovement_Origin : public CameraMovementBase
{
public:
    void Start() override;
    void Update() override;

    float smoot = 0.04f; // speed factor of every gesture
};

} // namespace ExpansionMap
