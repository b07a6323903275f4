/*
 * Reports this build's fixed version and compares it with one stored server entry shared by the
 * whole program.
 */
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

void ClientVersion::SetLatestVersion(const RefClientVersion& version)
{
    latestVersion = version;
}

const std::optional<RefClientVersion>& ClientVersion::GetLatestVersion()
{
    return latestVersion;
}

void ClientVersion::ClearLatestVersion()
{
    latestVersion.reset();
}

bool ClientVersion::HasNewUpdate()
{
    // Codes alone decide: against this build's 120, a stored 121 gives true, 120 gives false, and
    // nothing stored gives false.
    return latestVersion.has_value() && GetVersionCode() < latestVersion->version_code;
}

} // namespace ExpansionMap
