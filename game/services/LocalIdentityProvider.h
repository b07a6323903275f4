#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/services/ISocialIdentityProvider.h"

namespace ExpansionMap
{

// The desktop's own social identity: one account id per user of the machine, 32 random hex digits
// made on the first login and kept in a file only that user may read (mode 0600, in a 0700 folder).
// The id works as a credential with the game server, so it is never logged; the raw login answer
// carries it under "token", which the logs mask. Initialising and logging in answer at once; the
// logged-in state lasts for the process.
class LocalIdentityProvider : public ISocialIdentityProvider
{
public:
    // $XDG_DATA_HOME/lumar/local-identity, else ~/.local/share/lumar/local-identity.
    static std::filesystem::path DefaultFile();

    explicit LocalIdentityProvider(std::filesystem::path file = DefaultFile());

    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return !userId_.empty(); }
    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onHideGame) override;
    // Reads the kept id, or makes and keeps a new one; an unreadable or unwritable file is an error
    // answer (an existing file is never replaced).
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult*)> callback) override;
    void LogOut() override { userId_.clear(); }
    std::string CurrentUserId() const override { return userId_; }

    const std::filesystem::path& file() const { return file_; }

private:
    // The kept id, a new one, or nullopt with `error` set.
    std::optional<std::string> ReadOrCreateId(std::string& error) const;

    std::filesystem::path file_;
    bool initialized_ = false;
    std::string userId_;
};

} // namespace ExpansionMap
