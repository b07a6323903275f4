#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/net/CApiRequest.h"
#include "game/protocol/Messages.h"
#include "game/services/IGameServicesIdentity.h"

namespace ExpansionMap
{

// Signs the player in to the game server with the platform's game-services identity: the
// tester's id file in a developer build, else the signed-in game-services user, else (the sign-in
// failed once in this process, or there is no sign-in) an empty platform id. Errors of the login
// request never reach the callback; they go to CApiManager's error callbacks.
class GameServerUtil
{
public:
    GameServerUtil() = delete;

    using Owner = CApiRequest::REQUEST_OWNER;
    using LoginCallback = std::function<void(const Protocol::LoginAck&)>;

    // Set when the game-services sign-in failed; from then on every login of this process sends an
    // empty platform id without asking the platform again.
    static inline bool isGamecenterLoginFailed = false;

    // LoginFromEditor in a developer build (PlatformUtil::IsEditor), else LoginFromDevice. An
    // exception on the way is shown in the developer error overlay and the login goes on with an
    // empty platform id and nickname.
    static void LoginToGameServer(Owner requestOwner, LoginCallback callback);
    // The tester's id ("testid.txt", without the white space around it) as the secret of the
    // platform id: its digest as platform id, the id as proof; no nickname.
    static void LoginFromEditor(Owner requestOwner, LoginCallback callback);
    // The game-services user, signing in first when nobody is signed in.
    static void LoginFromDevice(Owner requestOwner, LoginCallback callback);
    // Sends the login with this device's platform type and `idProof`, the secret of a non-empty
    // platform id. A nickname that cannot be written as JSON text is sent empty with
    // is_nickname_error 1.
    static void SendLogin(const std::string& platform_id, const std::optional<std::string>& nickname,
                          Owner requestOwner, LoginCallback callback, std::string idProof = {});

    // The game-services sign-in in use (by default DesktopGameServicesIdentity).
    static IGameServicesIdentity& Identity();
    // Replaces it (tests, another platform); null goes back to the desktop one.
    static void SetIdentity(std::unique_ptr<IGameServicesIdentity> identity);

private:
    static std::unique_ptr<IGameServicesIdentity>& IdentitySlot();
};

} // namespace ExpansionMap
