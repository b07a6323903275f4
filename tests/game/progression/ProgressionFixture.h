/*
 * Gives progression tests a ready player: it creates the quiet services, then a user object with a
 * main map, and lets a test attach the manager it wants. Messages named in Watch are stored in
 * sent, which CountSent and ArgsOf read back. Watch has to come before the action under test, as
 * earlier messages are not recorded.
 */
#pragma once

#include <any>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "game/base/BigInteger.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/userdata/CUser.h"
#include "tests/game/progression/ProgressionFakes.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap::ProgressionTest
{

// The shipped formula table with some values replaced, as the text of "Table/main/main_formula".
inline std::string FormulaWith(const std::map<std::string, double>& values)
{
    // If the table cannot be opened the text stays empty, and the JSON parser throws on it.
    std::ifstream in(std::string(LUMAR_CONTENT_DIR) + "/Table/main/main_formula.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json rows = nlohmann::json::parse(text.str());
    for (auto& row : rows)
    {
        // Only rows already in the table are changed; a key without a row is ignored and adds
        // nothing.
        auto it = values.find(row["key"].get<std::string>());
        if (it != values.end())
            row["value"] = it->second;
    }
    return rows.dump();
}

// The shipped tables (some replaced), a pinned clock, a frame driver and a fresh player object.
class ProgressionFixture : public UserDataTest::RecordTest
{
protected:
    QuietProgressionServices progressionServices;

    struct Sent
    {
        GAME_MESSAGE message;
        GameMessageArgs args;
    };

    void SetUp() override
    {
        RecordTest::SetUp();
        MakeUser();
    }

    // A second call points user at a new object, while handlers set by Watch stay with the earlier
    // one.
    void MakeUser()
    {
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
    }

    template <class T> T& Attach()
    {
        T& manager = user->gameObject().AddComponent<T>();
        manager.Initialize(*user);
        return manager;
    }

    // Records every later send of these messages, in order.
    void Watch(std::initializer_list<GAME_MESSAGE> messages)
    {
        for (GAME_MESSAGE message : messages)
            user->RegisterMessageHandler(message,
                                         [this, message](const GameMessageArgs& args) {
                                             // The message is captured by value because the loop
                                             // variable is gone when the handler runs. The
                                             // arguments are copied into the list.
                                             sent.push_back({message, args});
                                         });
    }
    int CountSent(GAME_MESSAGE message) const
    {
        int count = 0;
        for (const Sent& s : sent)
            count += s.message == message ? 1 : 0;
        return count;
    }
    std::vector<GameMessageArgs> ArgsOf(GAME_MESSAGE message) const
    {
        std::vector<GameMessageArgs> list;
        for (const Sent& s : sent)
            if (s.message == message)
                list.push_back(s.args);
        return list;
    }

    // Returns a reference into the user's data, so a test can set the balance directly.
    BigInteger& Vitality() { return user->userData().vitality.currentVitality; }

    lumar::TestDriver driver;
    CUser* user = nullptr;
    std::vector<Sent> sent;
};

} // namespace ExpansionMap::ProgressionTest
