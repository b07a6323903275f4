#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "game/services/CUserIAPManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishManagement.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap
{
namespace
{
using Reason = CUserIAPManager::VERIFY_REASON;

RefShopPackageReward Reward(REWARD_TYPE type, int idx)
{
    RefShopPackageReward r;
    r.reward_type = type;
    r.reward_idx = idx;
    return r;
}

class CUserIAPManagerTests : public UserDataTest::RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        lumar::GameObject* object = lumar::GameObject::Create("User");
        user = &object->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
        iap = &object->AddComponent<CUserIAPManager>();
        iap->Initialize(*user);
        owned = &RefFish::FindAll().at(0);
        user->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL)->fishInventory.Add(*owned, 1);
    }

    lumar::TestDriver driver;
    CUser* user = nullptr;
    CUserIAPManager* iap = nullptr;
    const RefFish* owned = nullptr;
};

TEST(CUserIAPManagerStores, StoreNamesMapToPlatformTypesExactly)
{
    const std::vector<std::pair<std::string, int>> cases{
        {"GooglePlay", 1}, {"AppleAppStore", 2}, {"SamsungApps", 5}, {"googleplay", 0}, {"", 0}, {"fake", 0}};
    for (const auto& [name, type] : cases)
        EXPECT_EQ(CUserIAPManager::GetInappPlatformType(name), type) << name;
}

TEST_F(CUserIAPManagerTests, APackageSkipsOnlyTheCharactersAlreadyOwned)
{
    const int other = RefFish::FindAll().at(1).idx;
    const RefShopPackageReward pearls = Reward(REWARD_TYPE::PEARL, 0);
    const RefShopPackageReward ownedFish = Reward(REWARD_TYPE::CHARACTER, owned->idx);
    const RefShopPackageReward newFish = Reward(REWARD_TYPE::CHARACTER, other);
    const RefShopPackageReward booster = Reward(REWARD_TYPE::BOOSTER, 1);
    const std::vector<const RefShopPackageReward*> rows{&pearls, &ownedFish, &newFish, &booster};
    struct Case
    {
        Reason reason;
        std::vector<const RefShopPackageReward*> granted;
    };
    const std::vector<Case> cases{
        {Reason::PURCHASE, {&pearls, &newFish, &booster}},
        {Reason::RESTORE, {&newFish}}, // a restore grants only characters
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.reason));
        EXPECT_EQ(iap->WithoutOwnedCharacters(CUserIAPManager::FilterByVerifyReason(rows, c.reason)),
                  c.granted);
    }
    EXPECT_TRUE(iap->IsAlreadyHaveCharacter(rows)) << "the first character row is owned";
    EXPECT_FALSE(iap->IsAlreadyHaveCharacter({&pearls, &newFish}));
    EXPECT_FALSE(iap->IsAlreadyHaveCharacter({&pearls}));
}

} // namespace
} // namespace ExpansionMap
