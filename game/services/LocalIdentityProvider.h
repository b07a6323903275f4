#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/services/ISocialIdentityProvider.h"

namespace ExpansionMap
{

// The desktop's own social identity: one secret per save folder, 32 random hex digits made on the
// first login and kept in a file only its user may read (mode 0600, in a 0700 folder). The user id
// is the secret's digest (Protocol::IdentityDigest); the secret is its proof with the game server,
// so it is never logged nor put in the login answer. Initialising and logging in answer at once;
// the logged-in state lasts for the process.
class LocalIdentityProvider : public ISocialIdentityProvider
{
public:
    // "local-identity" in the save's folder (lumar::Application::persistentDataPath()).
    static std::filesystem::path DefaultFile();
    // Where the file was kept before: $XDG_DATA_HOME/lumar/local-identity, else
    // ~/.local/share/lumar/local-identity.
    static std::filesystem::path LegacyFile();

    // A file at `legacyFile` and none at `file` is moved to `file` at the first login.
    explicit LocalIdentityProvider(std::filesystem::path file = DefaultFile(),
                                   std::filesystem::path legacyFile = LegacyFile());

    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return !secret_.empty(); }
    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onHideGame) override;
    // Reads the kept secret, or makes and keeps a new one; an unreadable or unwritable file is an
    // error answer (an existing file is never replaced). The answer carries the user id only.
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult*)> callback) override;
    void LogOut() override { secret_.clear(); }
    std::string CurrentUserId() const override;
    std::string CurrentUserProof() const override { return secret_; }

    const std::filesystem::path& file() const { return file_; }

private:
    // The kept secret, a new one, or nullopt with `error` set.
    std::optional<std::string> ReadOrCreateSecret(std::string& error) const;
    // Moves the file from its former place when it is there and not yet here; a move that fails
    // leaves it where it was, and false with `error` set.
    bool MoveFromLegacyPlace(std::string& error) const;

    std::filesystem::path file_;
    std::filesystem::path legacyFile_;
    bool initialized_ = false;
    std::string secret_;
};

} // namespace ExpansionMap
