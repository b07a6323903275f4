#pragma once

#include <string_view>

namespace ExpansionMap::Artifact
{
class CModel;
}

namespace ExpansionMap
{

// The popups that the artifact cells open (feature screens).
class IArtifactPopups
{
public:
    static constexpr std::string_view kServiceName = "IArtifactPopups";
    virtual ~IArtifactPopups() = default;

    // The artifact popup for unlocking `model`.
    virtual void ShowUnlockPopup(Artifact::CModel& model) = 0;
    // The level-up popup of `model`, whose confirm sends LEVELUP_ARTIFACT (currency, idx, cost).
    virtual void ShowLevelUpPopup(const Artifact::CModel& model) = 0;
};

} // namespace ExpansionMap
