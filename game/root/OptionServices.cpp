/*
 * Carries out what the option popups ask for by passing it to the API sender, the play data
 * helper, the game root and the ads popup.
 */
#include "game/root/OptionServices.h"

#include "game/base/Service.h"
#include "game/net/CApiManager.h"
#include "game/net/CApiSender.h"
#include "game/net/ServerPlaydataUtil.h"
#include "game/root/CGameManager.h"
#include "game/root/GameServices.h"
#include "game/screens/IOptionActions.h"
#include "game/services/CPopupAdsOut.h"

namespace ExpansionMap
{
namespace
{

class OptionActionsService final : public IOptionActions
{
public:
    void LoadPlaydata(PlaydataCallback callback) override
    {
        // The callback moves into the handler, which therefore owns it until the answer comes; the
        // caller receives the play data list and not the whole answer.
        CApiSender::LoadPlaydata([callback = std::move(callback)](const Protocol::LoadPlayDataAck& ack)
                                 { callback(ack.playdataList); });
    }

    void SavePlaydata(std::function<void()> done) override
    {
        ServerPlaydataUtil::SendSaveDataReq(std::move(done));
    }

    bool IsDevServer() override
    {
        return CApiManager::Instance().CurrentServerType() == CApiManager::SERVER_TYPE::DEV;
    }

    void RestartGame() override
    {
        if (CGameManager* root = CGameManager::KeptInstance())
            root->RestartGame();
    }

    void ShowAdsOut() override { CPopupAdsOut::Show(); }
};

} // namespace

void InstallOptionServices()
{
    // Static because Install is given a pointer: the object has to outlive this call, and a
    // repeated call hands over the same one.
    static OptionActionsService optionActions;
    Service<IOptionActions>::Install(&optionActions);
}

} // namespace ExpansionMap
