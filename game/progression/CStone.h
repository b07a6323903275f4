#pragma once

#include <string_view>

#include "engine/anim/Fwd.h"
#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

class Stone;

// The map's stone object: plays the face animations and carries the talk anchor.
class CStone : public lumar::Component
{
public:
    static constexpr std::string_view kTalkAnchorPath = "bg_stone/pos_talk";
    static constexpr std::string_view kFacePath = "bg_stone/bg_stone_default";
    static constexpr std::string_view KEY_FACE_RANDOM_01 = "random01";
    static constexpr std::string_view KEY_FACE_RANDOM_02 = "random02";
    static constexpr std::string_view KEY_FACE_RANDOM_03 = "random03";
    static constexpr std::string_view KEY_FACE_TAP = "tap";
    static constexpr std::string_view KEY_FACE_WAKEUP = "wakeup";

    // Adds a CStone to the transform's object (the stone root) and initialises it on the record.
    static CStone* Create(Stone& stoneData, lumar::Transform& transform);

    // Keeps the record and marks the first child tagged "SanhoStone" with the stone's idx.
    void Initialize(Stone& stoneData);
    void IncreaseLevel(int addedLevel);
    // Face 1, 2 or 3; any other number plays nothing.
    void PlayAnimationRandomFace(int number);
    void PlayAnimationTap();
    void PlayAnimationWakeUp();

    // The talk anchor "bg_stone/pos_talk"; nullptr when the object has none.
    lumar::Transform* pos_talk() const { return pos_talk_.get(); }
    lumar::anim::Animator* animator_face() const { return animator_face_.get(); }

    void Awake() override;

    Stone* stoneData = nullptr; // the saved record, owned by the player's records

private:
    void FireFace(std::string_view trigger);

    lumar::Weak<lumar::Transform> pos_talk_;
    lumar::Weak<lumar::anim::Animator> animator_face_;
};

} // namespace ExpansionMap
