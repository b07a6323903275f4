/*
 * Builds a small game world in which tests drive CFishManager and check which fish are live and
 * what messages are sent. SetUp prepares content, a user and a fish view; a test then fills the
 * fish records through Original() or Copy() and calls Manager(), which creates the manager on
 * first use. Messages are recorded only once Watch has been called, into one list that ArgsOf
 * filters. LiveIdx and LiveCount read the manager pointer directly, so Manager() has to run before
 * them.
 */
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/resources/Resources.h"
#include "game/fish/CFishManager.h"
#include "game/fish/CFishView.h"
#include "game/fish/ai/CFish.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/TableRandom.h"
#include "game/userdata/CUser.h"
#include "tests/game/fish/FishFakes.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap::FishTest
{

// The shipped tables, a content root that sees the shipped content with a small model for every
// fish row and the fish base, a frame driver, a fresh player object, a fish view, and do-nothing
// fakes of the fish interfaces for the test's lifetime.
class FishManagerFixture : public UserDataTest::RecordTest
{
protected:
    FishFakes fakes;

    struct Sent
    {
        GAME_MESSAGE message;
        GameMessageArgs args;
    };

    void SetUp() override
    {
        // The base goes first because UseFishContent reads the tables. The content root is
        // redirected before the user and the view are made, so whatever they load comes from it.
        RecordTest::SetUp();
        UseFishContent();
        TableRandom::Seed(7);
        MakeUser();
        view = &lumar::GameObject::Create("GameManager")->AddComponent<CFishView>();
        fakes.fishView.fishView = [this] { return view; };
    }
    void TearDown() override
    {
        // The hook set in SetUp captures this and hands out view, so it is dropped before the base
        // teardown.
        fakes.Clear();
        lumar::Resources::SetContentRoot({});
        RecordTest::TearDown();
    }

    // Every entry of the shipped content, plus "AI/fish/*" and "AI/common/AIBase_Penguin" models
    // made here (each with the four anchors).
    void UseFishContent()
    {
        namespace fs = std::filesystem;
        // Read before the root is redirected below, since the links have to point at the shipped
        // directory.
        const fs::path shipped = lumar::Resources::ContentRoot();
        // AI is left out because the models are written under it: through a link, those writes
        // would land in the shipped content instead of the temporary directory.
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "AI")
                fs::create_directory_symlink(entry.path(), content.path() / entry.path().filename());
        const std::string anchors = R"([{"name": "bubble_land"}, {"name": "bubble_water"},
                                        {"name": "target_land"}, {"name": "target_water"}])";
        content.Write("AI/common/AIBase_Penguin.prefab.json", R"({"name": "AIBase_Penguin"})");
        for (const RefFish& fish : tables->fishes)
        {
            // Only the last path part names the model: a resource AI/fish/x is written to
            // AI/fish/x.prefab.json with the name x.
            const std::string name = fs::path(fish.resource).filename().string();
            content.Write(fish.resource + ".prefab.json",
                          R"({"name": ")" + name + R"(", "children": )" + anchors + "}");
        }
        lumar::Resources::SetContentRoot(content.path());
    }

    void MakeUser()
    {
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
    }

    CFishManager& Manager()
    {
        // Later calls return the same manager without initializing it again, so records that have
        // to exist at initialization are filled before the first call.
        if (manager == nullptr)
        {
            manager = &user->gameObject().AddComponent<CFishManager>();
            manager->Initialize(*user);
        }
        return *manager;
    }

    // Records every later send of these messages, in order.
    void Watch(std::initializer_list<GAME_MESSAGE> messages)
    {
        for (GAME_MESSAGE message : messages)
            user->RegisterMessageHandler(message,
                                         [this, message](const GameMessageArgs& args) {
                                             // The handler outlives the loop, so it holds its own
                                             // copy of message.
                                             sent.push_back({message, args});
                                         });
    }
    std::vector<GameMessageArgs> ArgsOf(GAME_MESSAGE message) const
    {
        std::vector<GameMessageArgs> list;
        for (const Sent& s : sent)
            if (s.message == message)
                list.push_back(s.args);
        return list;
    }

    FishManagement& Original() { return *user->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL); }
    FishManagement& Copy()
    {
        // The temporary record is made only when there is none, so a second call keeps the edits
        // made through the first.
        if (user->userData().GetFishManagement(USERDATA_TYPE::COPY) == nullptr)
            user->userData().MakeTempData();
        return *user->userData().GetFishManagement(USERDATA_TYPE::COPY);
    }
    FishTank& ActiveTank(FishManagement& management)
    {
        return *management.tankInventory.GetCurrentActivatedTank();
    }
    // Owned and placed in the activated tank of the record.
    void Own(FishManagement& management, int idx, int count)
    {
        for (int i = 0; i < count; ++i)
            management.CreateNewFish(Row(idx));
    }
    // Owned, not placed.
    void Hold(FishManagement& management, int idx, int count)
    {
        // On failure ASSERT_TRUE leaves only this helper; the calling test goes on with the
        // failure recorded.
        ASSERT_TRUE(management.fishInventory.Add(Row(idx), count).ok());
    }

    static const RefFish& Row(int idx)
    {
        const RefFish* row = RefFish::Find(idx);
        EXPECT_NE(row, nullptr) << "fish " << idx;
        return *row;
    }
    // The idx of the live fish, in list order.
    std::vector<int> LiveIdx() const
    {
        std::vector<int> list;
        for (const CFish* fish : manager->liveFishes)
            list.push_back(fish->refFish()->idx);
        return list;
    }
    int LiveCount(int idx) const
    {
        // With live fish 1037, 1038 and 1037, LiveCount(1037) gives 2 and LiveCount(1041) gives 0.
        int n = 0;
        for (const CFish* fish : manager->liveFishes)
            n += fish->refFish()->idx == idx ? 1 : 0;
        return n;
    }

    lumar::testing::TempDir content;
    lumar::TestDriver driver;
    CUser* user = nullptr;
    CFishManager* manager = nullptr;
    CFishView* view = nullptr;
    std::vector<Sent> sent;
};

} // namespace ExpansionMap::FishTest
