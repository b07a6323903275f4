#pragma once

#include <optional>
#include <string>

#include "game/tables/RefClientVersion.h"

namespace ExpansionMap
{

// This build's version and the newest version the server announced.
class ClientVersion
{
public:
    ClientVersion() = delete;

    static inline const std::string BUILD_TYPE = "GLOBAL";
    static inline const std::string DUMMY_VERSION_NAME = "1.0.17";
    static constexpr int DUMMY_VERSION_CODE = 120;
    static inline const std::string ANDROID_VERSION_NAME = "1.0.17";
    static constexpr int ANDROID_VERSION_CODE = 120;
    static inline const std::string IOS_VERSION_NAME = "1.0.17";
    static constexpr int IOS_VERSION_CODE = 120;

    static std::string GetBuildType();
    // The code and name of this platform (the dummy pair on the desktop).
    static int GetVersionCode();
    static std::string GetVersionName();
    // "1.0.17 - 120".
    static std::string GetVersionNameWithCode();

    // The version check stores the server's latest entry for this build type (a copy is kept).
    static void SetLatestVersion(const RefClientVersion& version);
    // The stored entry; none before the version check stored one.
    static const std::optional<RefClientVersion>& GetLatestVersion();
    // Forgets the stored version.
    static void ClearLatestVersion();
    // True when a latest version is stored and this build's code is smaller than its version_code.
    static bool HasNewUpdate();

private:
    static inline std::optional<RefClientVersion> latestVersion;
};

} // namespace ExpansionMap
