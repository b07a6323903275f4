// The coral sets: the owned corals shown with as many pieces as their bonus count, the buy, level-up
// and bonus effects at the pieces, and the camera flight to a piece and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/economy/Coral.h"
#include "game/frame/CObjectProperty.h"
#include "game/progression/CActionManager.h"
#include "game/progression/CCoralDye.h"
#include "game/progression/CCoralDyeManager.h"
#include "game/progression/CCoralGroup.h"
#include "game/progression/CCoralManager.h"
#include "game/tables/RefCoral.h"
#include "game/tables/WorldEnums.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{

// Bonus count 2 is the first that shows a whole coral, since a count of n shows n + 1 pieces.
constexpr int kPieces = 3;

// Runs the dye manager against a small scene built in code. The service hooks write what they
// receive into the fields below, so a test acts through Start or a user message and then compares
// those records with the pieces that are active. Corals a test wants at start-up have to be owned
// before Start, because that call builds the sets and shows what the user data holds at that
// moment.
class CCoralDyeManagerTests : public ProgressionTest::ProgressionFixture
{
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        BuildCoralRoot();
        // Reads coralRoot when it is called, so the hook may be installed without regard to when
        // the root is built, but coralRoot must not be null by the time a manager asks for it.
        progressionServices.coralSetViews.findCoralRoot = [this] { return &coralRoot->transform(); };
        // The four flight hooks append to one list, so a single comparison checks which calls
        // came, how often and in what order.
        progressionServices.coralCameraFlight.saveTouchEnable = [this] { camera.push_back("save"); };
        progressionServices.coralCameraFlight.setCameraFocus =
            [this](lumar::Transform& target, const CoralCameraFocus& focus)
        {
            camera.push_back("focus");
            focusTarget = &target;
            lastFocus = focus;
        };
        progressionServices.coralCameraFlight.focusStoneView = [this] { camera.push_back("stone"); };
        progressionServices.coralCameraFlight.loadTouchEnable = [this] { camera.push_back("load"); };
        progressionServices.effectSounds.playEffectSound = [this](std::string_view s)
        { sounds.emplace_back(s); };
        progressionServices.coralSetViews.onCoralCreateResult = [this] { ++createResults; };
    }

    // "coral_main" with one object per coral row (coral_01 ..), each with pieces that hold a pivot and
    // a mesh; every object active, as a map template may have them.
    void BuildCoralRoot()
    {
        coralRoot = lumar::GameObject::Create("coral_main");
        for (const RefCoral& row : RefCoral::FindAll())
        {
            lumar::GameObject* coral = lumar::GameObject::Create(row.resource, &coralRoot->transform());
            for (int p = 0; p < kPieces; ++p)
            {
                lumar::GameObject* piece =
                    lumar::GameObject::Create("piece_" + std::to_string(p + 1), &coral->transform());
                // The pieces stand at x = 0, 1 and 2, so their transforms differ and a mix-up
                // between pieces shows in world positions.
                piece->transform().SetLocalPosition({static_cast<float>(p), 0.0f, 0.0f});
                // The pivot starts 2 above the piece and the mesh 0.5 above it. With different
                // heights a test can tell that start-up moved the pivot to the piece's origin and
                // yet left the mesh in place.
                lumar::GameObject::Create("pivot", &piece->transform())
                    ->transform()
                    .SetLocalPosition({0, 2, 0});
                lumar::GameObject* mesh = lumar::GameObject::Create("mesh", &piece->transform());
                mesh->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
            }
        }
    }

    // Attaches the managers on first use and returns the same one afterwards. The action and coral
    // managers go on first: the purchase test sends BUY_CORAL, and it is the coral manager that
    // turns this into an owned coral.
    CCoralDyeManager& Dyes()
    {
        if (dyes == nullptr)
        {
            Attach<CActionManager>();
            Attach<CCoralManager>();
            dyes = &Attach<CCoralDyeManager>();
        }
        return *dyes;
    }
    void Start() { Dyes().CreateUserCoralDyes(user->userData().coralDyeInventory); }
    // Writes the record straight into the user data at level 1, so level and bonus count need not
    // agree. The scene does not change until the manager shows the corals again or handles a
    // message.
    void Own(int idx, int bonusCount) { user->userData().corals.emplace_back(idx, 1, bonusCount); }

    // Dereferences both lookups, so idx needs a table row and its object must still hang under the
    // root. A test that destroys the object can't call this for it afterwards.
    lumar::GameObject& CoralObject(int idx)
    {
        return coralRoot->transform().Find(RefCoral::Find(idx)->resource)->gameObject();
    }
    // Goes through the group's own reference instead of a child name, because start-up moves the
    // mesh from the piece to the pivot. BuildCoralRoot adds no CCoralGroup, so this works only
    // after Start, and at() throws when the coral has fewer pieces.
    lumar::GameObject& Mesh(int idx, int piece)
    {
        return *GroupOf(idx).groups.at(static_cast<std::size_t>(piece)).obj_mesh.get();
    }
    CCoralGroup& GroupOf(int idx) { return *CoralObject(idx).GetComponent<CCoralGroup>(); }
    // A piece counts as shown when the coral and the mesh are both active up through their
    // parents, so it does not matter at which level the manager hides it. An inactive coral yields
    // false without looking at its meshes.
    std::vector<bool> Shown(int idx)
    {
        std::vector<bool> shown;
        for (int p = 0; p < kPieces; ++p)
            shown.push_back(CoralObject(idx).activeInHierarchy() && Mesh(idx, p).activeInHierarchy());
        return shown;
    }
    // Argument 0 of these effect messages is the transform the effect plays at. The message has to
    // be passed to Watch before the action under test.
    std::vector<lumar::Transform*> EffectTargets(GAME_MESSAGE message)
    {
        std::vector<lumar::Transform*> targets;
        for (const GameMessageArgs& args : ArgsOf(message))
            targets.push_back(GetGameMessageArg<lumar::Transform*>(args, 0));
        return targets;
    }

    lumar::GameObject* coralRoot = nullptr;
    CCoralDyeManager* dyes = nullptr;
    std::vector<std::string> camera;
    lumar::Transform* focusTarget = nullptr;
    CoralCameraFocus lastFocus;
    std::vector<std::string> sounds;
    int createResults = 0;
};

// The number of shown pieces is the bonus count plus one, capped at three: 0 shows one piece, 1
// shows two, and 2, 3 and 9 show all three.
TEST_F(CCoralDyeManagerTests, AnOwnedCoralShowsOnePieceMorePerBonusStep)
{
    struct Case
    {
        int bonusCount;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {0, {true, false, false}}, {1, {true, true, false}}, {2, {true, true, true}},
        {3, {true, true, true}},   {9, {true, true, true}},
    };
    Start();
    for (const Case& c : cases)
    {
        user->userData().corals.clear();
        Own(101, c.bonusCount);
        // Hiding first makes each case start from nothing shown, so its pieces come from its own
        // record and not from the case before.
        Dyes().HideAllCorals();
        Dyes().ShowCorals(Dyes().GetCurrentCoralDye());
        EXPECT_EQ(Shown(101), c.shown) << "bonus count " << c.bonusCount;
    }
}

TEST_F(CCoralDyeManagerTests, CoralsThatAreNotOwnedAreInactiveAfterStartUp)
{
    // Owned in the opposite order to their numbers, so each coral has to be matched by idx: 103
    // must get one piece and 101 two.
    Own(103, 0);
    Own(101, 1);
    Start();
    for (const RefCoral& row : RefCoral::FindAll())
    {
        const bool owned = row.idx == 101 || row.idx == 103;
        EXPECT_EQ(CoralObject(row.idx).activeSelf(), owned) << row.resource;
    }
    EXPECT_EQ(Shown(103), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Shown(101), (std::vector<bool>{true, true, false}));
    // The same records give the same picture after a restart.
    const std::vector<Coral> saved = user->userData().corals;
    // With the records gone and the corals hidden, the picture can only come back from the
    // restored records.
    user->userData().corals.clear();
    Dyes().HideAllCorals();
    user->userData().corals = saved;
    Dyes().ShowCorals(Dyes().GetCurrentCoralDye());
    EXPECT_EQ(Shown(101), (std::vector<bool>{true, true, false}));
}

TEST_F(CCoralDyeManagerTests, APieceIsMarkedForTouchesAndItsMeshHangsUnderThePivotWhereItWas)
{
    Own(101, 2);
    lumar::Transform& piece = *CoralObject(101).transform().GetChild(1);
    // Taken before Start, because start-up hangs the mesh under the pivot and the old position
    // could not be read afterwards.
    const glm::vec3 meshWorld = piece.Find("mesh")->position();
    Start();
    const CCoralGroup::Group& group = GroupOf(101).groups.at(1);
    lumar::GameObject& mesh = *group.obj_mesh.get();
    ASSERT_NE(group.transform_pivot.get(), nullptr);
    EXPECT_EQ(group.transform_pivot->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(mesh.transform().parent(), group.transform_pivot.get());
    // The mesh gets a new parent whose own position also changed, so its world position is
    // recomputed in floats and compared with a small tolerance.
    EXPECT_NEAR(glm::distance(mesh.transform().position(), meshWorld), 0.0f, 1e-5f);
    EXPECT_EQ(mesh.tag(), "SanhoStone");
    ASSERT_NE(mesh.GetComponent<CObjectProperty>(), nullptr);
    // The id is the coral's idx and not the piece number: the second piece carries 101.
    EXPECT_EQ(mesh.GetComponent<CObjectProperty>()->id, 101);
    ASSERT_NE(mesh.GetComponent<lumar::physics::BoxCollider>(), nullptr);
    EXPECT_TRUE(mesh.GetComponent<lumar::physics::BoxCollider>()->isTrigger());
    EXPECT_EQ(GroupOf(101).groups.size(), static_cast<std::size_t>(kPieces));
}

TEST_F(CCoralDyeManagerTests, BuyingRevealsTheFirstPieceAndFliesTheCameraThereAndBackAfterThreeSeconds)
{
    Start();
    Watch({GAME_MESSAGE::GEN_EFFECT_POOL_CORALBUY, GAME_MESSAGE::MAKE_EFFECT_POOL});
    // Exactly the price, so the purchase must also go through when nothing is left over.
    Vitality() = RefCoral::Find(101)->initialCost;
    // The test sends just the buy message. The revealed piece, the effect and the flight must all
    // follow from it, with no call to ShowCorals here.
    user->HandleMessage(GAME_MESSAGE::BUY_CORAL, MakeGameMessageArgs(RefCoral::Find(101), std::any(0)));
    ASSERT_TRUE(CCoralManager::IsHave(101));
    EXPECT_EQ(Shown(101), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(createResults, 1);
    EXPECT_EQ(EffectTargets(GAME_MESSAGE::GEN_EFFECT_POOL_CORALBUY),
              std::vector<lumar::Transform*>{&Mesh(101, 0).transform()});
    EXPECT_EQ(camera, (std::vector<std::string>{"save", "focus"}));
    EXPECT_EQ(focusTarget, &Mesh(101, 0).transform());
    EXPECT_EQ(lastFocus.targetDistance, 20.0f);
    // The offset falls as the piece stands higher. For a mesh at height 0.5 it is 1.4 - 0.025 *
    // 0.5 = 1.3875.
    EXPECT_NEAR(lastFocus.targetOffset.y, 1.4f - 0.025f * Mesh(101, 0).transform().position().y, 1e-6f);

    // Stops at 2.9 s and then goes to 3.1 s, which brackets the three-second return and leaves
    // room for rounding in the summed 0.1 s steps.
    driver.AdvanceTime(2.9f, 0.1f);
    EXPECT_EQ(camera.size(), 2u);
    driver.AdvanceTime(0.2f, 0.1f);
    EXPECT_EQ(camera, (std::vector<std::string>{"save", "focus", "stone", "load"}));
}

TEST_F(CCoralDyeManagerTests, ALevelUpEffectPlaysOnEveryVisiblePieceAndOnNoHiddenOne)
{
    Own(101, 1);
    Start();
    Watch({GAME_MESSAGE::GEN_EFFECT_POOL_CORALLEVELUP});
    user->HandleMessage(GAME_MESSAGE::CORAL_LEVELUP_EFFECT, MakeGameMessageArgs(RefCoral::Find(101)));
    EXPECT_EQ(EffectTargets(GAME_MESSAGE::GEN_EFFECT_POOL_CORALLEVELUP),
              (std::vector<lumar::Transform*>{&Mesh(101, 0).transform(), &Mesh(101, 1).transform()}));
    // Bonus count 1 shows pieces 0 and 1, so those two have an animator after the effect and piece
    // 2 has none. A level-up also leaves the camera alone, unlike a purchase or a bonus step.
    const auto& pieces = GroupOf(101).groups;
    for (int p = 0; p < kPieces; ++p)
        EXPECT_EQ(pieces[static_cast<std::size_t>(p)].animator.get() != nullptr, p < 2) << "piece " << p;
    EXPECT_TRUE(camera.empty());
}

TEST_F(CCoralDyeManagerTests, ABonusStepRevealsTheNextPieceOrFliesToARandomOneBeyondTheLast)
{
    struct Case
    {
        int bonusCount; // after the bonus step
        int revealed;   // the piece flown to; -1: any
    };
    // Counts 1 and 2 uncover the piece with that index. From 3 on there is no such piece, as the
    // last index is 2, so the target is a random one of the three and the case can't name it.
    const Case cases[] = {{1, 1}, {2, 2}, {3, -1}, {6, -1}};
    Own(101, 0);
    Start();
    Watch({GAME_MESSAGE::GEN_EFFECT_POOL_CORALBUY});
    for (const Case& c : cases)
    {
        sent.clear();
        camera.clear();
        sounds.clear();
        // The message carries just the table row, so the handler takes the count from the owned
        // record, which must hold the new value before the message is sent.
        CCoralManager::Find(101)->bonusCount = c.bonusCount;
        user->HandleMessage(GAME_MESSAGE::CORAL_BUNUSUP_EFFECT, MakeGameMessageArgs(RefCoral::Find(101)));
        const std::string where = "bonus count " + std::to_string(c.bonusCount);
        ASSERT_NE(focusTarget, nullptr) << where;
        if (c.revealed >= 0)
            EXPECT_EQ(focusTarget, &Mesh(101, c.revealed).transform()) << where;
        else
            EXPECT_EQ(focusTarget->gameObject().name(), "mesh") << where;
        // Ties the effect to the camera: both must pick the same piece, which matters most in the
        // random cases where the piece itself is not known.
        EXPECT_EQ(EffectTargets(GAME_MESSAGE::GEN_EFFECT_POOL_CORALBUY),
                  std::vector<lumar::Transform*>{focusTarget})
            << where;
        std::vector<bool> expected;
        for (int p = 0; p < kPieces; ++p)
            expected.push_back(p <= c.bonusCount);
        EXPECT_EQ(Shown(101), expected) << where;
        EXPECT_EQ(sounds, std::vector<std::string>{"bonusup"}) << where;
    }
}

// A flight while another is under way: the touch setting is remembered once (the first flight's), and
// the camera comes back once, three seconds after the last flight.
TEST_F(CCoralDyeManagerTests, AFlightDuringAnotherKeepsTheFirstTouchSettingAndReturnsOnceAfterTheLast)
{
    Own(101, 0);
    Start();
    // Raises the stored count before each message, as a real bonus step would: the first two calls
    // uncover pieces 1 and 2, and the third finds none left and flies to a random one.
    auto bonusFlight = [this]
    {
        CCoralManager::Find(101)->bonusCount += 1;
        user->HandleMessage(GAME_MESSAGE::CORAL_BUNUSUP_EFFECT, MakeGameMessageArgs(RefCoral::Find(101)));
    };
    camera.clear();
    bonusFlight();
    driver.AdvanceTime(2.0f, 0.1f);
    bonusFlight();
    EXPECT_EQ(camera, (std::vector<std::string>{"save", "focus", "focus"}));
    driver.AdvanceTime(2.0f, 0.1f); // three seconds after the first, one after the second
    EXPECT_EQ(camera.size(), 3u) << "the first flight's return cut the second short";
    // The second flight began at 2.0 s, so its return is due at 5.0 s. The clock stood at 4.0 s
    // with no return, and this brings it to 5.2 s.
    driver.AdvanceTime(1.2f, 0.1f);
    EXPECT_EQ(camera, (std::vector<std::string>{"save", "focus", "focus", "stone", "load"}));
    // Runs well past both due times to show that no second return is still waiting.
    driver.AdvanceTime(4.0f, 0.1f);
    EXPECT_EQ(camera.size(), 5u);

    camera.clear();
    bonusFlight(); // a later flight remembers the setting again
    EXPECT_EQ(camera, (std::vector<std::string>{"save", "focus"}));
}

TEST_F(CCoralDyeManagerTests, SetsThatAreMissingOrBuiltTwiceAreLoggedAndChangeNothing)
{
    lumar::testing::LogCapture logs;
    Own(101, 0);
    // The coral is not owned, so its absence must cost no more than a log line while 101 still
    // shows. The frame after it lets the destruction finish before the set is built.
    lumar::GameObject::Destroy(&CoralObject(115));
    driver.Step(1);
    Start();
    EXPECT_TRUE(logs.Contains("Cannot find coral. name : coral_15"));
    EXPECT_EQ(Shown(101), (std::vector<bool>{true, false, false}));

    const int current = user->userData().coralDyeInventory.currentDyeRefId;
    // Start has already built the current set, so buying it again must be refused and leave a
    // single CCoralDye on the root.
    user->HandleMessage(GAME_MESSAGE::BUY_CORAL_SET, MakeGameMessageArgs(current));
    EXPECT_TRUE(logs.Contains("Already exist coral dye. refCoralDyeId : " + std::to_string(current)));
    EXPECT_EQ(coralRoot->GetComponents<CCoralDye>().size(), 1u);

    // The other dye row was never built: the shown corals stay.
    user->userData().coralDyeInventory.currentDyeRefId = current == 1 ? 2 : 1;
    // The message has no arguments: the manager reads the wanted set from currentDyeRefId, which
    // therefore has to change first.
    user->HandleMessage(GAME_MESSAGE::CHANGE_CORAL_SET);
    EXPECT_TRUE(logs.Contains("No coral dye set!!! refCoralDye id : " +
                              std::to_string(user->userData().coralDyeInventory.currentDyeRefId)));
    EXPECT_EQ(Shown(101), (std::vector<bool>{true, false, false}));
    // Built now, it shares the coral objects with the first set.
    user->HandleMessage(GAME_MESSAGE::BUY_CORAL_SET,
                        MakeGameMessageArgs(user->userData().coralDyeInventory.currentDyeRefId));
    EXPECT_EQ(coralRoot->GetComponents<CCoralDye>().size(), 2u);
}

TEST_F(CCoralDyeManagerTests, ACoralObjectWithoutPiecesOrPivotsStillShowsAndPlaysWithoutEffects)
{
    lumar::GameObject& empty = CoralObject(102);
    // Always takes child 0, because detaching a child moves the next one up. SetParent shrinks
    // childCount at once, which ends the loop.
    while (empty.transform().childCount() > 0)
        empty.transform().GetChild(0)->SetParent(nullptr);
    lumar::GameObject::Destroy(&CoralObject(101).transform().GetChild(0)->Find("pivot")->gameObject());
    driver.Step(1);
    Own(101, 0);
    Own(102, 0);
    Start();
    Watch({GAME_MESSAGE::GEN_EFFECT_POOL_CORALBUY, GAME_MESSAGE::GEN_EFFECT_POOL_CORALLEVELUP});
    EXPECT_TRUE(GroupOf(102).groups.empty());
    EXPECT_TRUE(CoralObject(102).activeSelf());
    // This message carries the coral's idx, while the two effect messages below carry a pointer to
    // its table row.
    user->HandleMessage(GAME_MESSAGE::BUY_AFTER_CORAL, MakeGameMessageArgs(102));
    user->HandleMessage(GAME_MESSAGE::CORAL_BUNUSUP_EFFECT, MakeGameMessageArgs(RefCoral::Find(102)));
    user->HandleMessage(GAME_MESSAGE::CORAL_LEVELUP_EFFECT, MakeGameMessageArgs(RefCoral::Find(101)));
    EXPECT_TRUE(sent.empty()); // 102 has no piece, 101's first piece no pivot
    EXPECT_EQ(Shown(101), (std::vector<bool>{true, false, false}));
    // Losing the pivot suppresses the effect message for that piece but not its animation, so the
    // animator is still there.
    EXPECT_NE(GroupOf(101).groups.at(0).animator.get(), nullptr);
}

} // namespace
} // namespace ExpansionMap
