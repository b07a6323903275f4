/*
 * Builds and owns one object per tutorial sequence and finds them by number. Initialize creates
 * each object and runs its own Initialize straight away, which binds its scenes to the manager, so
 * the manager passed in must be ready to accept actions. Before that call, every lookup gives
 * null.
 */
#include "game/tutorial/CTutorialSequenceController.h"

#include "game/tutorial/CTutorialSequence_Achievement.h"
#include "game/tutorial/CTutorialSequence_CameraView.h"
#include "game/tutorial/CTutorialSequence_Force.h"
#include "game/tutorial/CTutorialSequence_HiddenFishGet.h"
#include "game/tutorial/CTutorialSequence_ShopSubmenu.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

CTutorialSequenceController::CTutorialSequenceController() = default;
CTutorialSequenceController::~CTutorialSequenceController() = default;

// Initializes the object while its concrete type is known, then hands it over as a base pointer.
// Deleting it through that pointer works because CTutorialSequence has a virtual destructor.
template <class T>
std::unique_ptr<CTutorialSequence> CTutorialSequenceController::Create(CUser& user, CTutorialManager& manager)
{
    auto sequence = std::make_unique<T>();
    sequence->Initialize(user, manager);
    return sequence;
}

void CTutorialSequenceController::Initialize(CUser& user, CTutorialManager& manager)
{
    user_ = &user;
    manager_ = &manager;
    seq_Force = Create<CTutorialSequence_Force>(user, manager);
    seq_Achievement = Create<CTutorialSequence_Achievement>(user, manager);
    seq_HiddenFishGet = Create<CTutorialSequence_HiddenFishGet>(user, manager);
    seq_CameraView = Create<CTutorialSequence_CameraView>(user, manager);
    seq_ShopSubmenu = Create<CTutorialSequence_ShopSubmenu>(user, manager);
}

CTutorialSequence* CTutorialSequenceController::SequenceOf(int seq) const
{
    // The case labels come from the classes themselves, so two sequences sharing a kSeq would fail
    // to compile here.
    switch (seq)
    {
    case CTutorialSequence_Force::kSeq:
        return seq_Force.get();
    case CTutorialSequence_Achievement::kSeq:
        return seq_Achievement.get();
    case CTutorialSequence_HiddenFishGet::kSeq:
        return seq_HiddenFishGet.get();
    case CTutorialSequence_CameraView::kSeq:
        return seq_CameraView.get();
    case CTutorialSequence_ShopSubmenu::kSeq:
        return seq_ShopSubmenu.get();
    default:
        return nullptr;
    }
}

} // namespace ExpansionMap
