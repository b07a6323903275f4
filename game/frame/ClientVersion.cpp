#include "game/frame/ClientVersion.h"

namespace ExpansionMap
{

std::string ClientVersion::GetBuildType()
{
    return BUILD_TYPE;
}

int ClientVersion::GetVersionCode()
{
    return DUMMY_VERSION_CODE;
}

std::string ClientVersion::GetVersionName()
{
    return DUMMY_VERSION_NAME;
}

std::string ClientVersion::GetVersionNameWithCode()
{
    return GetVersionName() + " - " + std::to_string(GetVersionCode());
}

void ClientVersion::SetLatestVersionCode(int versionCode)
{
    latestVersionCode = versionCode;
}

std::optional<int> ClientVersion::GetLatestVersionCode()
{
    return latestVersionCode;
}

void ClientVersion::ClearLatestVersion()
{
    latestVersionCode.reset();
}

bool ClientVersion::HasNewUpdate()
{
    return latestVersionCode.has_value() && GetVersionCode() < *latestVersionCode;
}

} // namespace ExpansionMap
