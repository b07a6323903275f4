/*
 * Prepares a scene in which single fish are spawned and the messages around their creation
 * checked. SetUp swaps in the small tables written here, fills a temporary content root with
 * copied game files and a test model, registers the component types, then makes the user and the
 * fish pools. Tests spawn fish from those pools, set owned amounts with Own, and read recorded
 * messages back through SentMessages and Count. TearDown resets shared state that would outlive
 * the fixture, such as the effect flag and the content root.
 */
#include "tests/game/fish/FishSceneFixture.h"

#include <filesystem>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Localization.h"
#include "game/fish/CFishBubbleManager.h"
#include "game/fish/CFishCreateEffect.h"
#include "game/fish/CFishCreationView.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishResourceManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/TableRandom.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishManagement.h"

namespace ExpansionMap::FishSceneTest
{
namespace
{

// The rows share one model and differ in creation place (Land, Sea or Fly) and currency (HEART,
// PEARL or CASH). Row 12 has both distances at 0 while row 14 leaves them out, so a zero and an
// absent column can be tested separately.
const char* kFishTable = R"([
  {"idx": 11, "list_order": 1, "family_type": "Penguin", "size": "SMALL", "resource": "Fish/scene_fish",
   "movement_type": "Land", "creation_place": "Land", "purchase_currency": "HEART", "textcode_name": "fish_land",
   "icon": "IC_Fish_land", "creation_distance": 5.0, "target_distance": 6.0, "ingame_scale": 1.0},
  {"idx": 12, "list_order": 2, "family_type": "Penguin", "size": "SMALL", "resource": "Fish/scene_fish",
   "movement_type": "Ocean", "creation_place": "Sea", "purchase_currency": "HEART", "textcode_name": "fish_sea",
   "icon": "IC_Fish_sea", "creation_distance": 0, "target_distance": 0, "ingame_scale": 1.0},
  {"idx": 13, "list_order": 3, "family_type": "Penguin", "size": "SMALL", "resource": "Fish/scene_fish",
   "movement_type": "Land_Fly", "creation_place": "Fly", "purchase_currency": "PEARL", "textcode_name": "fish_sky",
   "icon": "IC_Fish_sky", "creation_distance": 9.0, "target_distance": 8.0, "ingame_scale": 1.0},
  {"idx": 14, "list_order": 4, "family_type": "Penguin", "size": "SMALL", "resource": "Fish/scene_fish",
   "movement_type": "Ocean", "creation_place": "Sea", "purchase_currency": "CASH", "textcode_name": "fish_cash",
   "icon": "IC_Fish_cash", "ingame_scale": 1.0}
])";

// Animation names have to match the states in kController, which has just idle and swim; MOVE
// therefore shares idle with IDLE.
const char* kAnimationTable = R"([
  {"family_type": "None", "ai_state": "IDLE", "chance": 1, "size": "SMALL", "animation_name": "idle"},
  {"family_type": "None", "ai_state": "MOVE", "chance": 1, "size": "SMALL", "animation_name": "idle"},
  {"family_type": "None", "ai_state": "SWIM", "chance": 1, "size": "SMALL", "animation_name": "swim"}
])";

// The resource is a path without its extension. The prefab itself is copied through kShippedFiles,
// so a different resource needs its files added there.
const char* kBubbleTable = R"([
  {"idx": 1, "resource": "Prefabs/effect/HeartBubble", "total_count": 2, "interval": 8.0, "duration": 12.0,
   "multiple": 8.0, "is_default": 1}
])";

const char* kController = R"({
  "name": "SceneFish",
  "clips": [{"name": "idle", "length": 1, "loop": true}, {"name": "swim", "length": 2, "loop": true}],
  "layers": [{"name": "Base Layer", "defaultState": "idle", "states": [
    {"name": "idle", "clip": "idle"}, {"name": "swim", "clip": "swim"}]}]
})";

// The Animator sits on the root and the renderer on the Body child. The anchors hang below Body at
// different heights, 2 for land and 1 for water, so the position of a bubble tells which one was
// used.
const char* kModel = R"({
  "name": "scene_fish",
  "components": [{"type": "Animator", "controller": "Animation/SceneFish"}],
  "children": [
    {"name": "Body", "components": [{"type": "MeshRenderer", "materials": ["Materials/LowPoly", "Materials/Unlit"]}],
     "children": [
      {"name": "bubble_land", "transform": {"position": [0, 2, 0]}},
      {"name": "bubble_water", "transform": {"position": [0, 1, 0]}}]}
  ]
})";

const char* kTexts = "Key,English\n"
                     "textlog_fishcreate,{0} has joined!\n"
                     "fish_land,Pebble\n"
                     "bubble_touchlog,Heart: {0}\n"
                     "popup_giftbox_vatality,{0} vitality\n";

// The game's own files the scene and the bubbles load.
const char* kShippedFiles[] = {
    "Prefabs/effect/FishCreation/prefabs/FishCreateEffect.prefab.json",
    "Prefabs/effect/HeartBubble.prefab.json",
    "Prefabs/tankobjects/main/CreationArea.prefab.json",
    "Materials/FishLife.mat.json",
    "Materials/ParticleAdditive.mat.json",
    "Materials/LowPoly.mat.json",
    "Materials/Unlit.mat.json",
    "Shaders/LifeGlow.shader",
    "Shaders/LowPoly.shader",
    "Shaders/Unlit.shader",
    "Shaders/ParticleAdditive.shader",
    "Textures/fx_sheet.png",
};

// Messages outside this list are not recorded, so Count returns 0 for them even when they were
// sent.
constexpr GAME_MESSAGE kRecorded[] = {
    GAME_MESSAGE::DISABLE_UI,
    GAME_MESSAGE::ENABLE_UI,
    GAME_MESSAGE::START_CREATE_FISH,
    GAME_MESSAGE::FINISH_CREATE_FISH,
    GAME_MESSAGE::BTN_VIEW_ACTIVE,
    GAME_MESSAGE::KEEP_RESTORE_INAPP,
    GAME_MESSAGE::CHECK_CONDITION_RATEUS,
    GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION,
    GAME_MESSAGE::FISH_UNLOCK_ACTION,
};

} // namespace

void FishSceneTest::SetUp()
{
    RecordTest::SetUp();
    UseTables({{"Table/main/main_fish", kFishTable},
               {"Table/main/main_fish_animation", kAnimationTable},
               {"Table/main/main_bubble", kBubbleTable}});
    TableRandom::Seed(7);

    const std::filesystem::path shipped = lumar::Resources::ContentRoot();
    for (const char* file : kShippedFiles)
    {
        const std::filesystem::path target = content.path() / file;
        // copy_file does not create missing directories, so the parents are made first. A listed
        // file that is absent from the shipped content throws here, and the test fails in setup.
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(shipped / file, target, std::filesystem::copy_options::overwrite_existing);
    }
    content.Write("Animation/SceneFish.controller.json", kController);
    content.Write("Fish/scene_fish.prefab.json", kModel);
    lumar::Resources::SetContentRoot(content.path());

    // The model names its components by type, such as Animator and MeshRenderer, so registration
    // comes before any fish is spawned.
    lumar::anim::RegisterAnimationLoaders();
    lumar::anim::RegisterAnimationComponents();
    lumar::physics::RegisterPhysicsComponents();
    lumar::render::RegisterRenderTypes();
    lumar::particles::RegisterParticleComponents();
    CFishCreateEffect::RegisterComponent();
    lumar::ui::Localization::Shared().LoadCsv(kTexts);

    // The flag is static, so a value left by an earlier test would carry over; it is set here and
    // again in TearDown.
    CFishCreationView::IsPlayCreationEffect = false;

    user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
    user->Initialize(CUser::Account{});
    for (GAME_MESSAGE message : kRecorded)
        user->RegisterMessageHandler(message,
                                     [this, message](const GameMessageArgs& args) {
                                         sent.push_back({message, args});
                                     });
    auto* poolObject = lumar::GameObject::Create("FishPools");
    pools = &poolObject->AddComponent<CFishResourceManager>();
    pools->Initialize(5, "");
}

void FishSceneTest::TearDown()
{
    fakes.Clear();
    CFishCreationView::IsPlayCreationEffect = false;
    lumar::ui::Localization::Shared().LoadCsv("Key,English\n");
    lumar::Resources::SetContentRoot({});
    RecordTest::TearDown();
}

CFish& FishSceneTest::SpawnFish(int idx)
{
    // idx has to be a row of kFishTable, 11 to 14.
    CFish* fish = CFish::Create(*pools, *RefFish::Find(idx), nullptr);
    EXPECT_NE(fish, nullptr) << idx;
    return *fish;
}

void FishSceneTest::Own(int idx, int count)
{
    FishInventory& inventory = user->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL)->fishInventory;
    // Old slots of this fish go first, so the call sets the amount instead of adding to it:
    // Own(11, 5) followed by Own(11, 2) leaves 2, and a count of 0 leaves none.
    std::erase_if(inventory.fishes, [idx](const FishTankSlot& slot) { return slot.refFishIdx == idx; });
    if (count > 0)
        inventory.Add(*RefFish::Find(idx), count);
}

std::vector<GAME_MESSAGE> FishSceneTest::SentMessages() const
{
    // Repeats are kept and the order is that of arrival, so a test can compare the whole sequence.
    std::vector<GAME_MESSAGE> messages;
    for (const Sent& s : sent)
        messages.push_back(s.message);
    return messages;
}

int FishSceneTest::Count(GAME_MESSAGE message) const
{
    int count = 0;
    for (const Sent& s : sent)
        count += s.message == message ? 1 : 0;
    return count;
}

} // namespace ExpansionMap::FishSceneTest
