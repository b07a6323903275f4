/*
 * Parses small JSON prefabs, instantiates them and checks that the authored values sit in the
 * components and that start-up code has already worked from them. Three separate hierarchies go
 * through the same helper: a school with a starting area, a flock with one bird, and a path with a
 * mover on it. The component types are registered before the first prefab is built. No frame is
 * ever stepped, so the derived values checked here come out of instantiation itself.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/resources/Prefab.h"
#include "game/fish/ai/flock/BirdChild.h"
#include "game/fish/ai/flock/BirdController.h"
#include "game/fish/ai/flock/CPathContainer.h"
#include "game/fish/ai/flock/CPathMovement.h"
#include "game/fish/ai/flock/SchoolArea.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/fish/ai/flock/SchoolControllerRegistry.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{
namespace
{

// Returns null when the prefab can't be built. EXPECT_TRUE records the failure but lets the
// function go on, so each caller follows up with an ASSERT that stops before the pointer is used.
lumar::GameObject* Build(const char* text)
{
    auto prefab = lumar::resources::Prefab::FromJson(nlohmann::ordered_json::parse(text), "test");
    EXPECT_TRUE(prefab);
    return prefab ? (*prefab)->Instantiate() : nullptr;
}

TEST(SchoolBirdPathPrefabs, AuthoredFieldsReachTheComponentsBeforeTheyStart)
{
    lumar::TestDriver driver;
    TableRandom::Seed(9);
    RegisterSchoolBirdPathComponents();
    lumar::GameObject* school = Build(R"json({
      "name": "School",
      "transform": {"position": [10, -4, 0]},
      "components": [
        {"type": "SchoolController", "areaX": 8, "areaY": 2, "areaZ": 3, "_avoidance": true,
         "_avoidanceMask": 4096, "waypointCloseDistance": 1.5, "_speedCurveMultiplier": [[0, 0.5], [1, 2]]}
      ],
      "children": [
        {"name": "Start", "components": [{"type": "SchoolArea", "areaX": 1, "initialDirection": "RANDOM_UP_DOWN"}]}
      ]
    })json");
    ASSERT_NE(school, nullptr);
    auto* controller = school->GetComponent<SchoolController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_FLOAT_EQ(controller->areaX, 8.0f);
    EXPECT_TRUE(controller->_avoidance);
    EXPECT_EQ(controller->_avoidanceMask, 4096u);
    EXPECT_FLOAT_EQ(controller->waypointCloseDistance(), 1.5f);
    // Halfway between the keys (0, 0.5) and (1, 2): 0.5 + 0.5 * 1.5 = 1.25.
    EXPECT_FLOAT_EQ(controller->_speedCurveMultiplier.Evaluate(0.5f), 1.25f);
    // found at start: the area and the waypoint at the controller's position
    ASSERT_NE(controller->startingArea, nullptr);
    EXPECT_EQ(controller->startingArea->initialDirection, SchoolArea::DIRECTION::RANDOM_UP_DOWN);
    EXPECT_EQ(controller->currentWaypointPosition, glm::vec3(10.0f, -4.0f, 0.0f));

    lumar::GameObject* birds = Build(R"json({
      "name": "Birds",
      "components": [{"type": "Lumaro_BirdController", "_positionSphere": 5, "_positionSphereDepth": -1,
                      "_startPosOffset": [0, 2, 0]}],
      "children": [{"name": "Bird", "components": [{"type": "Lumaro_BirdChild", "IsFlocking": true}]}]
    })json");
    ASSERT_NE(birds, nullptr);
    auto* flock = birds->GetComponent<Lumaro_BirdController>();
    ASSERT_NE(flock, nullptr);
    // The authored depth of -1 doesn't survive the start: it is replaced by _positionSphere, which
    // is 5 here.
    EXPECT_FLOAT_EQ(flock->_positionSphereDepth, 5.0f);
    // The flock has no authored transform and so sits at the origin, which leaves just
    // _startPosOffset in the buffer.
    EXPECT_EQ(flock->_posBuffer, glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_TRUE(birds->transform().Find("Bird")->gameObject().GetComponent<Lumaro_BirdChild>()->IsFlocking);

    // Instantiating appends "(Clone)" to the root's name. The mover therefore has to name its path
    // "Way(Clone)", although the prefab calls the object "Way".
    lumar::GameObject* path = Build(R"json({
      "name": "Way",
      "components": [{"type": "CPathContainer"}],
      "children": [{"name": "P0", "transform": {"position": [0, 0, 4]}, "components": [{"type": "CPathElement"}]},
                   {"name": "Mover", "components": [{"type": "CPathMovement", "path": "Way(Clone)",
                    "speed": 2, "loopType": "none", "easeType": "linear", "autoPlay": true}]}]
    })json");
    ASSERT_NE(path, nullptr);
    auto* mover = path->transform().Find("Mover")->gameObject().GetComponent<CPathMovement>();
    ASSERT_NE(mover, nullptr);
    // The authored string has become a pointer to the container on the mover's own parent.
    EXPECT_EQ(mover->path, path->GetComponent<CPathContainer>());
    EXPECT_EQ(mover->loopType, PathLoopType::none);
    EXPECT_FLOAT_EQ(mover->speed, 2.0f);
    // the open run of one element, closed by autoPlay: own position, P0, own position
    ASSERT_EQ(mover->positions.size(), 3u);
    EXPECT_EQ(mover->positions[1], glm::vec3(0.0f, 0.0f, 4.0f));
}

} // namespace
} // namespace ExpansionMap
