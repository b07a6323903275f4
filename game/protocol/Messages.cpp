/*
 * Filters received mail and answers version questions from the server's rows. Neither version
 * method sorts, so both depend on the list's order.
 */
#include "game/protocol/Messages.h"

#include <algorithm>

namespace ExpansionMap::Protocol
{
void GetListMailAck::ValidateVitality()
{
    std::erase_if(mails, [](const UserMailBox& mail)
                  { return mail.IsVitality() && !BigInteger::ValidateAlphabetFormat(mail.quantity_string); });
}

bool VersionCheckAck::isNeedToForceUpdate(const std::string& buildType, int32_t clientVersionCode) const
{
    // The first row sets the newest code whatever its build type; an empty list forces nothing.
    if (versionList.empty() || clientVersionCode >= versionList.front().version_code)
        return false;
    // With newest 120, client 110 passes only if a row pairs 110 with its build type.
    const bool listed =
        std::any_of(versionList.begin(), versionList.end(),
                    [&](const RefClientVersion& row)
                    { return row.build_type == buildType && row.version_code == clientVersionCode; });
    return !listed;
}

const RefClientVersion* VersionCheckAck::GetLatestVersion(const std::string& buildType) const
{
    auto it = std::find_if(versionList.begin(), versionList.end(),
                           [&](const RefClientVersion& row) { return row.build_type == buildType; });
    // Points into versionList, so changing that list can invalidate it.
    return it == versionList.end() ? nullptr : &*it;
}

} // namespace ExpansionMap::Protocol
