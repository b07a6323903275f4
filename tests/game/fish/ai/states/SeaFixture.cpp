/*
 * Builds a headless sea map for tests of fish states and makes fish in it. The constructor writes
 * the animator controller to a temporary directory, loads the fish tables from the strings below,
 * creates the controller tree and at last hooks it into fishMap, where the fish find it. MakeFish
 * then assembles a fish object whose behaviour follows from its row number. The pieces are tied
 * together by names and row numbers: table rows name controllers and animator states, so renaming
 * one side alone breaks the link.
 */
#include "tests/game/fish/ai/FixtureTables.h"
#include "tests/game/fish/ai/states/SeaFixture.h"

#include <map>
#include <optional>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/base/EnumNames.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CBreachingControllerContainer.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFlyControllerContainer.h"
#include "game/fish/ai/CJumpoutControllerContainer.h"
#include "game/fish/ai/CSchoolControllerContainer.h"
#include "game/fish/ai/CWalkControllerContainer.h"
#include "game/fish/ai/CWalkControllerSet.h"
#include "game/fish/ai/flock/CPathContainer.h"
#include "game/fish/ai/flock/Lumaro_FlyChild.h"
#include "game/fish/ai/flock/Lumaro_FlyController.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/tables/CTableManager.h"
#include "game/tables/TableRandom.h"
#include "game/userdata/CUser.h"
#include "game/userdata/Fish.h"

namespace ExpansionMap::SeaTest
{
namespace
{

// The idx of a row is its FixtureFish value and also its idx in the property table; rows 1 to 6
// differ in nothing but idx and list_order, so their behaviour differs through that table. The
// controller names must match those the SeaWorld constructor registers or gives to its objects.
// Row 9 names its fly controller, "Sky", in school_controller_name.
const char* kFishTable = R"([
  {"idx": 1, "list_order": 1, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Sea",
   "movement_type": "Land_Ocean", "school_controller_name": "School", "jumpout_controller_name": "Jump"},
  {"idx": 2, "list_order": 2, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Sea",
   "movement_type": "Land_Ocean", "school_controller_name": "School", "jumpout_controller_name": "Jump"},
  {"idx": 3, "list_order": 3, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Sea",
   "movement_type": "Land_Ocean", "school_controller_name": "School", "jumpout_controller_name": "Jump"},
  {"idx": 4, "list_order": 4, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Sea",
   "movement_type": "Land_Ocean", "school_controller_name": "School", "jumpout_controller_name": "Jump"},
  {"idx": 5, "list_order": 5, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Sea",
   "movement_type": "Land_Ocean", "school_controller_name": "School", "jumpout_controller_name": "Jump"},
  {"idx": 6, "list_order": 6, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Sea",
   "movement_type": "Land_Ocean", "school_controller_name": "School", "jumpout_controller_name": "Jump"},
  {"idx": 7, "list_order": 7, "family_type": "Beaked_Whale", "size": "SMALL", "creation_place": "Sea",
   "movement_type": "Ocean", "school_controller_name": "School", "breaching_controller_name": "Breach"},
  {"idx": 8, "list_order": 8, "family_type": "Beaked_Whale", "size": "SMALL", "creation_place": "Sea",
   "movement_type": "Ocean", "school_controller_name": "School", "breaching_controller_name": "Breach"},
  {"idx": 9, "list_order": 9, "family_type": "Laridae", "size": "SMALL", "creation_place": "Fly",
   "school_controller_name": "Sky", "walking_speed": 4},
  {"idx": 10, "list_order": 10, "family_type": "Penguin", "size": "SMALL", "creation_place": "Sea",
   "movement_type": "Land_Ocean", "school_controller_name": "School", "jumpout_controller_name": "Jump"},
  {"idx": 11, "list_order": 11, "family_type": "Oceanic_Dolphin", "size": "SMALL", "creation_place": "Sea",
   "movement_type": "Ocean", "school_controller_name": "School", "breaching_controller_name": "Breach"}
])";

// Each state_ column is the weight of that state in a draw, so a row with one weight can draw only
// that state. Rows 6 and 8 have equal weights and leave the choice to the seeded random source.
// Row 11 waits 1000 s between draws, which keeps repeat draws out of a short test.
const char* kPropertyTable = R"([
  {"idx": 1, "frequency_state_change": 2, "state_swim": 10},
  {"idx": 2, "frequency_state_change": 2, "state_idle": 10},
  {"idx": 3, "frequency_state_change": 2, "state_walk": 10},
  {"idx": 4, "frequency_state_change": 2, "state_sit": 10},
  {"idx": 5, "frequency_state_change": 2, "state_breaching": 10},
  {"idx": 6, "frequency_state_change": 2, "state_swim": 10, "state_idle": 10},
  {"idx": 7, "frequency_state_change": 1, "state_breaching": 10},
  {"idx": 8, "frequency_state_change": 1, "state_swim": 10, "state_idle": 10, "state_walk": 10},
  {"idx": 9, "frequency_state_change": 0, "state_walk": 10},
  {"idx": 10, "frequency_state_change": 2, "state_idle": 10},
  {"idx": 11, "frequency_state_change": 1000, "state_swim": 10}
])";

// Every animation_name must be a state in kController. The dolphin family has two SWIM rows of
// equal chance, so a swim may play either swim or swim2.
const char* kAnimationTable = R"([
  {"family_type": "None", "ai_state": "IDLE", "chance": 1, "size": "SMALL", "animation_name": "idle"},
  {"family_type": "None", "ai_state": "MOVE", "chance": 1, "size": "SMALL", "animation_name": "walk"},
  {"family_type": "None", "ai_state": "SWIM", "chance": 1, "size": "SMALL", "animation_name": "swim"},
  {"family_type": "None", "ai_state": "JUMPOUT", "chance": 1, "size": "SMALL", "animation_name": "jumpout"},
  {"family_type": "None", "ai_state": "BREACHING", "chance": 1, "size": "SMALL", "animation_name": "breach"},
  {"family_type": "Oceanic_Dolphin", "ai_state": "SWIM", "chance": 1, "size": "SMALL", "animation_name": "swim"},
  {"family_type": "Oceanic_Dolphin", "ai_state": "SWIM", "chance": 1, "size": "SMALL", "animation_name": "swim2"}
])";

const char* kController = R"({
  "name": "SeaTest",
  "clips": [
    {"name": "idle", "length": 1, "loop": true},
    {"name": "walk", "length": 1, "loop": true},
    {"name": "swim", "length": 2, "loop": true},
    {"name": "swim2", "length": 2, "loop": true},
    {"name": "jumpout", "length": 1, "loop": false},
    {"name": "breach", "length": 2, "loop": false}
  ],
  "layers": [{"name": "Base Layer", "defaultState": "idle", "states": [
    {"name": "idle", "clip": "idle"}, {"name": "walk", "clip": "walk"}, {"name": "swim", "clip": "swim"},
    {"name": "swim2", "clip": "swim2"}, {"name": "jumpout", "clip": "jumpout"}, {"name": "breach", "clip": "breach"}]}]
})";

// The position is set after parenting and counts in world space, so it is not an offset from the
// parent; left out, it is the world origin even below a displaced parent.
lumar::GameObject& Child(const std::string& name, lumar::GameObject* parent, const glm::vec3& position = {})
{
    lumar::GameObject* object =
        lumar::GameObject::Create(name, parent != nullptr ? &parent->transform() : nullptr);
    object->transform().SetPosition(position);
    return *object;
}

// Made inactive, set up, then activated, so that Awake sees the values.
template <class T, class Setup>
T& Make(const std::string& name, lumar::GameObject* parent, const glm::vec3& position, Setup setup)
{
    lumar::GameObject& object = Child(name, parent, position);
    object.SetActive(false);
    T& component = object.AddComponent<T>();
    setup(component);
    object.SetActive(true);
    return component;
}

// The areas are half extents around the centre: School at (0, -3, 0) reaches from -10 to 10 in x
// and z and from -5 to -1 in height.
SchoolController& MakeSchool(const std::string& name, lumar::GameObject* parent, const glm::vec3& centre)
{
    return Make<SchoolController>(name, parent, centre,
                                  [](SchoolController& s)
                                  {
                                      s.areaX = 10.0f;
                                      s.areaY = 2.0f;
                                      s.areaZ = 10.0f;
                                      s._minSpeed = 2.0f;
                                      s._maxSpeed = 4.0f;
                                  });
}

} // namespace

SeaWorld::SeaWorld(float frameDelta, const glm::vec3& breachCentre) : driver_(frameDelta)
{
    lumar::anim::RegisterAnimationLoaders();
    lumar::anim::RegisterAnimationComponents();
    content_.Write("Animation/SeaTest.controller.json", kController);
    lumar::Resources::SetContentRoot(content_.path());
    const std::map<std::string, std::string> files{
        {"Table/main/main_fish", kFishTable},
        {"Table/main/main_fish_ai_property", kPropertyTable},
        {"Table/main/main_fish_animation", kAnimationTable},
    };
    tables_ = LoadFixtureTables(files);
    // The same seed for each world makes a test's draws repeat from run to run, whatever ran
    // before it.
    TableRandom::Seed(20261231u);

    user_ = &lumar::GameObject::Create("User")->AddComponent<CUser>();
    user_->Initialize(CUser::Account{});

    lumar::GameObject& root = Child("AIController", nullptr);
    map_.controller = &root.AddComponent<CAIController>();

    lumar::GameObject& schools = Child("SchoolControllers", &root);
    map_.controller->schoolControllers = &schools.AddComponent<CSchoolControllerContainer>();
    map_.school = &MakeSchool("School", &schools, {0.0f, -3.0f, 0.0f});
    map_.controller->schoolControllers->controllersByName["School"] = map_.school;

    lumar::GameObject& walks = Child("WalkControllers", &root);
    map_.controller->walkController = &walks.AddComponent<CWalkControllerContainer>();
    lumar::GameObject& step = Child("Step0", &walks);
    auto& set = step.AddComponent<CWalkControllerSet>();
    // One set at index 0, which goes with the expansion step 0 that fishMap reports at the end of
    // the constructor.
    map_.controller->walkController->controllerArray = {&set};

    lumar::GameObject& jumps = Child("Jump", &step);
    auto& jumpContainer = jumps.AddComponent<CJumpoutControllerContainer>();
    // This object is called JumpSchool; the name "Jump" from the fish table belongs to the
    // container object above it. Breach follows the same pattern.
    map_.jumpSchool = &MakeSchool("JumpSchool", &jumps, {30.0f, -2.0f, 0.0f});
    jumpContainer.schoolControllers = {map_.jumpSchool};
    set.jumpoutControllerContainer = {&jumpContainer};
    map_.way = &Child("Way", &map_.jumpSchool->gameObject());
    map_.way->AddComponent<CPathContainer>();
    // Needs map_.way, set just above. The way starts at the school's centre in x, climbs from y =
    // -1 to 2 and runs level on its last leg, from x = 34 to 36.
    SetWayOut({{30.0f, -1.0f, 0.0f}, {32.0f, 0.5f, 0.0f}, {34.0f, 2.0f, 0.0f}, {36.0f, 2.0f, 0.0f}});

    lumar::GameObject& breaches = Child("Breach", &step);
    auto& breachContainer = breaches.AddComponent<CBreachingControllerContainer>();
    map_.breachSchool = &MakeSchool("BreachSchool", &breaches, breachCentre);
    breachContainer.schoolControllers = {map_.breachSchool};
    set.breachingControllerContainer = {&breachContainer};

    lumar::GameObject& flies = Child("FlyControllers", &root);
    map_.controller->flyController = &flies.AddComponent<CFlyControllerContainer>();
    map_.sky = &Make<Lumaro_FlyController>("Sky", &flies, {0.0f, 0.0f, 0.0f},
                                           [](Lumaro_FlyController& c)
                                           {
                                               c.isChangeRandomWaypoint = false;
                                               c.currentMoveAreaPosition = {0.0f, 10.0f, 0.0f};
                                               c.moveArea = {8.0f, 2.0f, 8.0f};
                                               c.waypointArea = {2.0f, 1.0f, 2.0f};
                                           });
    map_.controller->flyController->controllersByName["Sky"] = map_.sky;

    // The hook captures a copy of this pointer, so it does not depend on the SeaWorld object
    // itself. It is set last, when the tree it hands out is complete.
    CAIController* controller = map_.controller;
    fishMap.aiController = [controller] { return controller; };
    fishMap.expansionStep = [] { return 0; };
}

SeaWorld::~SeaWorld()
{
    // The hooks and the content root are cleared before the members are destroyed, so that fishMap
    // no longer hands out the controller and Resources no longer points into the directory of
    // content_. The members then go in reverse order of declaration: tables and content before the
    // driver.
    fishMap = {};
    lumar::Resources::SetContentRoot({});
}

void SeaWorld::SetWayOut(const std::vector<glm::vec3>& points)
{
    lumar::Transform& way = map_.way->transform();
    while (way.childCount() > 0)
    {
        lumar::GameObject& old = way.GetChild(0)->gameObject();
        // Detaching is what lowers childCount and ends the loop, so this works even if Destroy
        // takes effect only later, and old points cannot mix with the new ones.
        old.transform().SetParent(nullptr);
        lumar::GameObject::Destroy(&old);
    }
    for (std::size_t i = 0; i < points.size(); ++i)
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
        Child("p" + std::to_string(i), map_.way, points[i]);
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
}

CFish& SeaWorld::MakeFish(int refFishIdx, const glm::vec3& position)
{
    lumar::GameObject& object = Child("Fish" + std::to_string(refFishIdx), nullptr, position);
    // The object stays inactive while it is put together, so its components wake at
    // SetActive(true), with the row already set and the sibling components and the model there to
    // be found. On an active object, CFish would wake before Initialize had run.
    object.SetActive(false);
    CFish& fish = object.AddComponent<CFish>();
    fish.Initialize(Fish(refFishIdx));
    object.AddComponent<SchoolChild>();
    object.AddComponent<Lumaro_WalkChild>();
    object.AddComponent<Lumaro_FlyChild>();
    object.AddComponent<lumar::nav::NavMeshAgent>();
    lumar::GameObject& model = Child("Model", &object, position);
    // The path leaves out the ending of the file written as Animation/SeaTest.controller.json and
    // is resolved under the content root set by SeaWorld.
    model.AddComponent<lumar::anim::Animator>().LoadController("Animation/SeaTest");
    model.AddComponent<lumar::render::MeshRenderer>();
    object.SetActive(true);
    fish.AddAIManager();
    return fish;
}

void RecordingState::on_message(const StateKey& message, const GameMessageArgs& args)
{
    std::string text = message.name();
    // Only for START_AI_STATE is argument 0 read as a bool; for other messages the arguments are
    // left alone and the bare name is recorded.
    if (message.Is(AIStateMessage::START_AI_STATE))
        text += GetGameMessageArg<bool>(args, 0) ? " true" : " false";
    messages.push_back(text);
}

} // namespace ExpansionMap::SeaTest
