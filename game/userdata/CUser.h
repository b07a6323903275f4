#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "game/frame/MessageHandlerRegistry.h"
#include "game/protocol/Records.h"
#include "game/tables/MapCode.h"
#include "game/tables/SharedEnums.h"
#include "game/userdata/OptionData.h"
#include "game/userdata/SaveText.h"
#include "game/userdata/SharingData.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap
{

// The player object: the account, the current map's root record, the shared record, the options and
// the game-message handler registry. Save(false) marks a pending write that happens once, after every
// other piece of frame work; Save(true) writes at once.
class CUser : public lumar::Component
{
public:
    using Account = Protocol::Account;

    // The player object the records' static lookups read; nullptr when there is none.
    static CUser* Current();
    // Whether the current player's account is a tester (roles 1 and 99).
    static bool IsTesterAccount();

    // Keeps the account, clears the pending save and empties the registry.
    void Initialize(const Account& account);
    void UpdateAccount(const Account& account);
    // Loads the map's and the shared records and the options, repairs them, and for the cheat role
    // (99) unlocks every fish and sets the maximum vitality.
    void CreateUser(MAP_CODE mapCode);
    void CreateMapData(MAP_CODE mapCode);
    void CreateSharingData();
    void InitializeRuntimeData();
    void SetDefaultData();

    void Save(bool isImmediately);
    // Writes both records to the preferences store in one transaction and flushes it; clears the
    // pending save. A failed write is logged with the store and the reason; the records stay in memory
    // and the next save writes them again.
    void SaveToFile();
    // From now on nothing of this player object reaches the store (a cloud load replaced the save and
    // the game restarts); AllowSaves ends it when the replacement did not happen.
    void BlockSavesUntilRestart();
    void AllowSaves() { savesBlocked_ = false; }
    bool savesBlocked() const { return savesBlocked_; }
    // Pretty-printed JSON with a four-space indent.
    template <class T> static std::string Serialize(const T& data) { return PrettySaveText(data.ToJson()); }

    MessageHandlerRegistry::HandlerId RegisterMessageHandler(GAME_MESSAGE message,
                                                             GameMessageHandler callback)
    {
        return handlers.RegisterMessageHandler(message, std::move(callback));
    }
    bool UnregisterMessageHandler(GAME_MESSAGE message, MessageHandlerRegistry::HandlerId id)
    {
        return handlers.UnregisterMessageHandler(message, id);
    }
    void HandleMessage(GAME_MESSAGE message, const GameMessageArgs& args = EmptyGameMessageArgs())
    {
        handlers.HandleMessage(message, args);
    }
    const MessageHandlerRegistry& registry() const { return handlers; }

    // Rewards are granted by their own features; the player object takes none itself.
    void TakeReward(REWARD_TYPE /*rewardType*/, int /*rewardValue*/) {}

    MAP_CODE currentMapCode() const { return currentMapCode_; }
    const Account& account() const { return account_; }
    // The server client sets the pearl balance and role from its acknowledgements.
    Account& account() { return account_; }
    UserData& userData() { return userData_; }
    SharingData& sharingData() { return sharingData_; }
    OptionData& optionData() { return *optionData_; }
    bool dirtyflagToSave() const { return dirtyflagToSave_; }
    const std::string& userdataKey() const { return userdataKey_; }
    // Writes made so far (for the save-batching checks of the flow tests).
    int writeCount() const { return writeCount_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyAccount(const Account& account);

    MAP_CODE currentMapCode_ = MAP_CODE::main;
    Account account_;
    UserData userData_;
    SharingData sharingData_;
    std::unique_ptr<OptionData> optionData_;
    MessageHandlerRegistry handlers;
    bool dirtyflagToSave_ = false;
    bool savesBlocked_ = false;
    std::string userdataKey_;
    int writeCount_ = 0;
    int endFrameHook_ = 0;
};

} // namespace ExpansionMap
