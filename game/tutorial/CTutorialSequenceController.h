#pragma once

#include <memory>

#include "engine/core/Weak.h"

namespace ExpansionMap
{
class CUser;
class CTutorialManager;
class CTutorialSequence;

// Holds the five sequences; creating them binds their scene actions to the manager.
class CTutorialSequenceController
{
public:
    CTutorialSequenceController();
    ~CTutorialSequenceController();
    CTutorialSequenceController(const CTutorialSequenceController&) = delete;
    CTutorialSequenceController& operator=(const CTutorialSequenceController&) = delete;

    // Creates and initialises Force, Achievement, HiddenFishGet, CameraView and ShopSubmenu in order.
    void Initialize(CUser& user, CTutorialManager& manager);

    // The sequence of `seq`; null for an unknown one.
    CTutorialSequence* SequenceOf(int seq) const;

    std::unique_ptr<CTutorialSequence> seq_Force;
    std::unique_ptr<CTutorialSequence> seq_Achievement;
    std::unique_ptr<CTutorialSequence> seq_HiddenFishGet;
    std::unique_ptr<CTutorialSequence> seq_CameraView;
    std::unique_ptr<CTutorialSequence> seq_ShopSubmenu;

private:
    template <class T> std::unique_ptr<CTutorialSequence> Create(CUser& user, CTutorialManager& manager);

    lumar::Weak<CUser> user_;
    CTutorialManager* manager_ = nullptr;
};

} // namespace ExpansionMap
