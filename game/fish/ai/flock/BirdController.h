#pragma once

#include "game/fish/ai/flock/BirdControllerBase.h"

namespace ExpansionMap
{

// A self-contained bird flock: birds fly towards a shared target point that moves to a random
// place of a box around the controller every _randomPositionTimer seconds.
class Lumaro_BirdController : public BirdControllerBase
{
public:
    Lumaro_BirdController() = default;
    // A copy starts with no birds.
    Lumaro_BirdController(const Lumaro_BirdController& other);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The bird's BirdChildBase joins the flock; it starts flying when its component starts.
    void AddBird(lumar::GameObject& obj) override;
    // Takes up to `amount` birds from the end of the list and destroys their objects.
    void RemoveChild(int amount) override;
    void SetFlockRandomPosition() override;
    void destroyBirds() override;

    void AdvanceFrame() override;

private:
    int advancedFrame_ = -1;
};

} // namespace ExpansionMap
