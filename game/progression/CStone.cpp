/*
 * Binds the stone's scene object to its saved record and plays its face animations. Creation adds
 * the component and hands it the record, while Awake looks up the talk anchor and the face
 * animator by path. Animation calls pass through that animator reference and do nothing while it
 * is empty.
 */
#include "game/progression/CStone.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/economy/Stone.h"
#include "game/frame/CObjectProperty.h"
#include "game/frame/EngineUtil.h"

namespace ExpansionMap
{

CStone* CStone::Create(Stone& stoneData, lumar::Transform& transform)
{
    CStone& stone = transform.gameObject().AddComponent<CStone>();
    // Initialize uses the record and the tagged child, not the references found in Awake.
    stone.Initialize(stoneData);
    return &stone;
}

void CStone::Awake()
{
    pos_talk_ = transform().Find(kTalkAnchorPath);
    lumar::Transform* face = transform().Find(kFacePath);
    animator_face_ = face != nullptr ? face->gameObject().GetComponent<lumar::anim::Animator>() : nullptr;
}

void CStone::Initialize(Stone& record)
{
    stoneData = &record;
    auto* tagged =
        EngineUtil::FindComponentInChildWithTag<lumar::Transform>(&gameObject(), "SanhoStone", true);
    if (tagged != nullptr)
        EngineUtil::AddComponentOnce<CObjectProperty>(tagged->gameObject()).id = record.idx;
}

void CStone::IncreaseLevel(int addedLevel)
{
    // Without a record the request is dropped; otherwise the levels go straight into the saved
    // stone.
    if (stoneData != nullptr)
        stoneData->IncreaseLevel(addedLevel);
}

void CStone::PlayAnimationRandomFace(int number)
{
    switch (number)
    {
    case 1:
        FireFace(KEY_FACE_RANDOM_01);
        break;
    case 2:
        FireFace(KEY_FACE_RANDOM_02);
        break;
    case 3:
        FireFace(KEY_FACE_RANDOM_03);
        break;
    default:
        break;
    }
}

void CStone::PlayAnimationTap()
{
    FireFace(KEY_FACE_TAP);
}

void CStone::PlayAnimationWakeUp()
{
    // A bool rather than a trigger like the other faces; this class never sets it back to false.
    if (lumar::anim::Animator* face = animator_face_.get())
        face->SetBool(KEY_FACE_WAKEUP, true);
}

void CStone::FireFace(std::string_view trigger)
{
    if (lumar::anim::Animator* face = animator_face_.get())
        face->SetTrigger(trigger);
}

} // namespace ExpansionMap
