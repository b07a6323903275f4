/*
 * Collects the pieces of one coral object, switches them by the saved bonus count and plays
 * effects at them. Initialize supplies the coral and Awake reports that the object is active;
 * whichever comes second runs Setup, and until then there are no pieces to refresh or animate.
 * Effects go out as messages to the current user, while camera flights go to the CCoralDyeManager
 * on the user's object when it is active.
 */
#include "game/progression/CCoralGroup.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/CObjectProperty.h"
#include "game/base/Service.h"
#include "game/frame/EngineUtil.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/Utility.h"
#include "game/progression/CCoralDyeManager.h"
#include "game/progression/CCoralManager.h"
#include "game/tables/RefCoral.h"
#include "game/tables/WorldEnums.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
void Send(GAME_MESSAGE message, const GameMessageArgs& args)
{
    if (CUser* user = CUser::Current())
        user->HandleMessage(message, args);
}
} // namespace

CCoralGroup::Group::Group(lumar::GameObject& root, lumar::GameObject& mesh, lumar::Transform* pivot)
    : obj_root(&root), obj_mesh(&mesh), transform_pivot(pivot)
{
    if (pivot == nullptr)
        return;
    // The pivot moves before the mesh is hung under it; afterwards, the move would carry the mesh
    // along.
    pivot->SetLocalPosition(glm::vec3(0.0f));
    // A pivot found inside the mesh itself stays where it is: the mesh cannot hang under its own child.
    if (!pivot->IsChildOf(mesh.transform()))
        mesh.transform().SetParent(pivot, true);
}

void CCoralGroup::Group::PlayAni_LevelUp()
{
    SetAnimator();
    if (lumar::anim::Animator* a = animator.get())
        a->SetTrigger(KEY_ANI_LEVELUP);
}

// An animator already on the piece is reused as it is; the controller is loaded only for one added
// here.
void CCoralGroup::Group::SetAnimator()
{
    if (animator.get() != nullptr)
        return;
    lumar::GameObject* root = obj_root.get();
    if (root == nullptr)
        return;
    lumar::anim::Animator* a = root->GetComponent<lumar::anim::Animator>();
    if (a == nullptr)
    {
        a = &root->AddComponent<lumar::anim::Animator>();
        a->LoadController(kAnimationController);
    }
    animator = a;
}

// On an active object Awake has already run without a coral, so Setup is started here; on a hidden
// one it waits for Awake.
void CCoralGroup::Initialize(const RefCoral& coral)
{
    refCoral = &coral;
    Send(GAME_MESSAGE::MAKE_EFFECT_POOL, MakeGameMessageArgs(EFFECT_TYPE::CORAL_BUY));
    Send(GAME_MESSAGE::MAKE_EFFECT_POOL, MakeGameMessageArgs(EFFECT_TYPE::CORAL_LEVELUP));
    if (awake_)
        Setup();
}

void CCoralGroup::Awake()
{
    awake_ = true;
    if (refCoral != nullptr)
        Setup();
}

void CCoralGroup::Setup()
{
    if (setupDone_)
        return;
    setupDone_ = true;
    groups.clear();
    lumar::Transform& coralObject = transform();
    // The children are read first: hanging a mesh under its pivot does not change the pieces.
    std::vector<lumar::Transform*> pieces;
    for (int i = 0; i < coralObject.childCount(); ++i)
        pieces.push_back(coralObject.GetChild(i));
    for (lumar::Transform* piece : pieces)
    {
        lumar::Transform* mesh = piece->Find("mesh");
        // Children without a mesh take no index, so piece i in Refresh counts only those with one.
        if (mesh == nullptr)
            continue;
        lumar::GameObject& meshObject = mesh->gameObject();
        auto& collider = EngineUtil::AddComponentOnce<lumar::physics::BoxCollider>(meshObject);
        collider.SetTrigger(true);
        const auto* renderer = meshObject.GetComponent<lumar::render::MeshRenderer>();
        if (const lumar::render::Mesh* shape = renderer != nullptr ? renderer->mesh() : nullptr)
        {
            // The box is fitted to the mesh: bounds from (-1, 0, -1) to (1, 2, 1) give the centre
            // (0, 1, 0) and the size (2, 2, 2).
            const lumar::render::Bounds& bounds = shape->GetBounds();
            collider.SetCenter(bounds.Center());
            collider.SetSize(bounds.max - bounds.min);
        }
        meshObject.SetTag("SanhoStone");
        EngineUtil::AddComponentOnce<CObjectProperty>(meshObject).id = refCoral->idx;
        groups.emplace_back(piece->gameObject(), meshObject, EngineUtil::FindByContainsName(piece, "pivot"));
    }
}

void CCoralGroup::Refresh()
{
    const bool owned = refCoral != nullptr && CCoralManager::IsHave(refCoral->idx);
    const Coral* coral = owned ? CCoralManager::Find(refCoral->idx) : nullptr;
    // The -1 hides every piece, as no index is that low. A bonus count of 0 shows piece 0, and a
    // count of 2 shows pieces 0 to 2.
    const int bonusCount = coral != nullptr ? coral->bonusCount : -1;
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        if (lumar::GameObject* mesh = groups[i].obj_mesh.get())
            mesh->SetActive(owned && static_cast<int>(i) <= bonusCount);
    }
}

void CCoralGroup::PlayBuyEffect()
{
    if (groups.empty())
        return;
    Group& first = groups.front();
    lumar::GameObject* mesh = first.obj_mesh.get();
    if (mesh == nullptr)
        return;
    mesh->SetActive(true);
    CameraFocusEffect(mesh->transform());
    if (first.transform_pivot.get() != nullptr)
        Send(GAME_MESSAGE::GEN_EFFECT_POOL_CORALBUY, MakeGameMessageArgs(&mesh->transform()));
}

// Pieces hidden by Refresh are skipped. The effect needs a pivot, but the animation plays without
// one.
void CCoralGroup::PlayLevelUpEffect()
{
    for (Group& piece : groups)
    {
        lumar::GameObject* mesh = piece.obj_mesh.get();
        if (mesh == nullptr || !mesh->activeInHierarchy())
            continue;
        if (piece.transform_pivot.get() != nullptr)
            Send(GAME_MESSAGE::GEN_EFFECT_POOL_CORALLEVELUP, MakeGameMessageArgs(&mesh->transform()));
        piece.PlayAni_LevelUp();
    }
}

void CCoralGroup::PlayBonusUpEffect()
{
    if (groups.empty())
        return;
    const Coral* coral = refCoral != nullptr ? CCoralManager::Find(refCoral->idx) : nullptr;
    const int bonusCount = coral != nullptr ? coral->bonusCount : 0;
    const int count = static_cast<int>(groups.size());
    // The bonus count is also the index of the piece it newly shows: with 4 pieces, a count of 2
    // picks piece 2. A count of 4 has no piece of its own, so a random one is picked; Refresh
    // already shows all of them at that count.
    const int chosen =
        bonusCount >= 0 && bonusCount < count ? bonusCount : Utility::GetRandomRange(0, count - 1);
    Group& piece = groups[static_cast<std::size_t>(chosen)];
    lumar::GameObject* mesh = piece.obj_mesh.get();
    if (mesh == nullptr)
        return;
    if (chosen == bonusCount)
        mesh->SetActive(true);
    CameraFocusEffect(mesh->transform());
    if (piece.transform_pivot.get() != nullptr)
        Send(GAME_MESSAGE::GEN_EFFECT_POOL_CORALBUY, MakeGameMessageArgs(&mesh->transform()));
}

void CCoralGroup::CameraFocusEffect(lumar::Transform& target)
{
    CoralCameraFocus focus;
    // The offset shrinks as the target lies higher: 1.4 at height 0, 0.9 at height 20, and 0 at
    // height 56.
    focus.targetOffset = glm::vec3(0.0f, 1.4f - 0.025f * target.position().y, 0.0f);
    // The flight and its return run on the set manager: this coral object is hidden and shown again
    // meanwhile.
    CUser* user = CUser::Current();
    CCoralDyeManager* runner =
        user != nullptr ? user->gameObject().GetComponent<CCoralDyeManager>() : nullptr;
    if (runner != nullptr && runner->isActiveAndEnabled())
    {
        runner->FlyTo(target, focus);
        return;
    }
    // Without an active manager the group flies the camera itself, and the return then runs on
    // this object.
    ICoralCameraFlight& camera = Service<ICoralCameraFlight>::Get();
    camera.SaveTouchEnable();
    camera.SetCameraFocus(target, focus);
    if (isActiveAndEnabled())
        StartCoroutine(CCoralDyeManager::CameraReturn());
}

} // namespace ExpansionMap
