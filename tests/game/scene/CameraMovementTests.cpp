/*
 * Plays touch and mouse gestures to two forms of a camera rig above flat ground and checks where
 * the base, rotor, tilter and camera end up. Input is injected or queued first, a driver step then
 * reads it, and the owned form is ticked by hand after that step while the origin form runs inside
 * it. Build() must come before any gesture, as it replaces the rig and the pointers the checks
 * read. Expected values are mostly worked out from pixels scaled by a 1920 by 1080 screen. The
 * last test loads a rig from a prefab instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Prefab.h"
#include "game/scene/CameraMovement.h"
#include "game/scene/CameraMovement_Origin.h"

namespace ExpansionMap
{
namespace
{

using lumar::platform::Input;
using lumar::platform::Touch;
using lumar::platform::TouchPhase;

// A layer number, not a mask: the rigs and ray casts take 1u << 8, which is 256, the value the
// prefab test writes out.
constexpr int kGroundLayer = 8;

enum class Form
{
    Owned,  // CameraMovement, ticked by its owner
    Origin, // CameraMovement_Origin on the base
};

const char* Name(Form form)
{
    return form == Form::Owned ? "CameraMovement" : "CameraMovement_Origin";
}

Touch Finger(int id, glm::vec2 position, glm::vec2 delta)
{
    Touch t;
    t.fingerId = id;
    t.position = position;
    t.deltaPosition = delta;
    // The phase follows from the delta, so a finger made here is never just pressed or lifted.
    // Tests that need a press or release queue events instead.
    t.phase = delta == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    return t;
}

// Pitch of a transform's forward axis below the horizon, degrees.
float Pitch(const lumar::Transform& t)
{
    // Measured from the local rotation, so the rotor's yaw has no part in it. A tilter at 45
    // degrees has the forward axis (0, -0.71, 0.71), and atan2(0.71, 0.71) gives 45; looking
    // straight down the horizontal length is 0 and atan2 still gives 90.
    const glm::vec3 f = t.localRotation() * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(-f.y, std::sqrt(f.x * f.x + f.z * f.z)));
}

// A rig over a flat ground: base at the origin, rotor, tilter pitched 45 degrees down, the camera 50
// units back along the tilter's depth axis.
class CameraMovementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Input state is static and outlives a test, so it is cleared here and again in
        // TearDown().
        Input::Reset();
        inputHook = Input::AttachToEngine(driver.engine());
        ground = lumar::GameObject::Create("Ground");
        ground->SetLayer(kGroundLayer);
        ground->AddComponent<lumar::physics::BoxCollider>().SetSize({2000, 1, 2000});
        // The box is 1 high and centred at -0.5, which puts its top face at height 0, level with
        // the rig's base.
        ground->transform().SetPosition({0, -0.5f, 0});
    }
    void TearDown() override
    {
        // The rig goes first and a step lets the destruction finish while the input hook is still
        // attached. The hook is removed before the driver member, and its engine with it, is
        // destroyed.
        if (base != nullptr)
            lumar::GameObject::Destroy(&base->gameObject());
        driver.Step(1);
        driver.engine().RemoveFrameHook(inputHook);
        Input::Reset();
    }

    CameraMovementBase& Build(Form form)
    {
        if (base != nullptr)
        {
            // A plain driver step, not Frame(), finishes the destruction: owned still points at
            // the old component here, and Frame() would tick it.
            lumar::GameObject::Destroy(&base->gameObject());
            driver.Step(1);
        }
        lumar::GameObject* b = lumar::GameObject::Create("Rig");
        base = &b->transform();
        rotor = &lumar::GameObject::Create("Rotor", base)->transform();
        tilter = &lumar::GameObject::Create("Tilter", rotor)->transform();
        tilter->SetLocalEulerAngles({45, 0, 0});
        lumar::GameObject* c = lumar::GameObject::Create("Camera", tilter);
        c->transform().SetLocalPosition({0, 0, -50});
        cam = &c->AddComponent<lumar::render::Camera>();
        // Cleared for both forms. If it kept its value, an origin rig built after an owned one
        // would have Frame() ticking a destroyed component.
        owned = nullptr;
        if (form == Form::Owned)
        {
            owned = &b->AddComponent<CameraMovement>();
            owned->Initialize(*base, *rotor, *tilter, *cam);
            rig = owned;
        }
        else
        {
            // The origin form takes its parts as fields, which have to be filled before the first
            // frame starts the component. The owned form gets them through Initialize().
            auto& origin = b->AddComponent<CameraMovement_Origin>();
            origin.cam = cam;
            origin.rotor = rotor;
            origin.tilter = tilter;
            rig = &origin;
        }
        rig->terrainLayer = 1u << kGroundLayer;
        // The "Y" bounds limit the base along world z, since the rig moves on the ground plane.
        // They are wide here so that the bounds matter just where a test narrows them.
        rig->minXpos = rig->minYpos = -500.0f;
        rig->maxXpos = rig->maxYpos = 500.0f;
        // A frame without touches lets the new rig start up before the first gesture, so start-up
        // work does not mix with the movement being measured.
        Frame({});
        return *rig;
    }

    // One frame; the owner ticks the owned form after input is read.
    void Frame()
    {
        driver.Step(1);
        if (owned != nullptr)
            owned->Tick();
    }
    void Frame(std::vector<Touch> touches)
    {
        Input::InjectTouches(std::move(touches));
        Frame();
    }

    // Picks the expected value for the form under test; the trailing underscore keeps the
    // parameter apart from the member owned.
    float Factor(Form form, float owned_, float origin) const
    {
        return form == Form::Owned ? owned_ : origin;
    }

    // Where the ray through a screen point meets the ground.
    glm::vec3 GroundUnder(glm::vec2 screen) const
    {
        const lumar::render::Ray ray = cam->ScreenPointToRay(screen);
        lumar::physics::Physics::SyncTransforms();
        // A miss returns NaN. Comparisons such as "less than" are false for NaN, so a ray that
        // leaves the ground fails the distance checks instead of passing by chance.
        auto hit = lumar::physics::Physics::Raycast({ray.origin, ray.direction}, lumar::physics::kInfinity,
                                                    1u << kGroundLayer);
        return hit ? hit->point : glm::vec3(NAN);
    }

    lumar::TestDriver driver;
    int inputHook = 0;
    lumar::GameObject* ground = nullptr;
    lumar::Transform* base = nullptr;
    lumar::Transform* rotor = nullptr;
    lumar::Transform* tilter = nullptr;
    lumar::render::Camera* cam = nullptr;
    CameraMovementBase* rig = nullptr;
    CameraMovement* owned = nullptr;
};

// Two fingers spread or close horizontally by `change` pixels in one frame.
TEST_F(CameraMovementTest, APinchZoomsOnlyPastTheDeadZoneAndWithinTheZoomLimits)
{
    struct Case
    {
        std::string name;
        float minMovement;
        float spread; // pixels the fingers move apart (negative: together)
        float dy;     // vertical movement of both fingers
        bool zooms;
    };
    // The finger distance changes by the whole spread, half on each side: 12 pixels take it from
    // 300 to 312. The dead zone is exclusive, so exactly 10 does nothing. In the last row the
    // distance also changes by 12 with no dead zone, but the large vertical movement keeps it from
    // counting as a pinch.
    const std::vector<Case> cases = {
        {"spread past the dead zone", 10.0f, 12.0f, 0.0f, true},
        {"closed past the dead zone", 10.0f, -12.0f, 0.0f, true},
        {"spread within the dead zone", 10.0f, 8.0f, 0.0f, false},
        {"spread exactly the dead zone", 10.0f, 10.0f, 0.0f, false},
        {"no dead zone, half a pixel", 0.0f, 0.5f, 0.0f, true},
        {"no change", 0.0f, 0.0f, 0.0f, false},
        {"both fingers sweeping far vertically", 0.0f, 12.0f, 1000.0f, false},
    };
    const float h = static_cast<float>(lumar::platform::Screen::height());
    for (Form form : {Form::Owned, Form::Origin})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(Name(form)) + ": " + c.name);
            CameraMovementBase& r = Build(form);
            r.minMovement = c.minMovement;
            // The camera sits at a negative local z, so a positive change brings it nearer to the
            // tilter.
            const float before = cam->transform().localPosition().z;
            const glm::vec2 left(400, 900), right(700, 900);
            const glm::vec2 d(c.spread / 2.0f, c.dy);
            // Each position already includes its delta, as a real touch reports it. Taking the
            // delta away gives left and right again, so the previous distance is 300 in every
            // case.
            Frame({Finger(1, left - glm::vec2(d.x, -d.y), {-d.x, d.y}), Finger(2, right + d, d)});
            const float moved = cam->transform().localPosition().z - before;
            if (!c.zooms)
            {
                EXPECT_FLOAT_EQ(moved, 0.0f);
                continue;
            }
            // The owned form moves four times as far for the same pinch. At a height of 1920, 12
            // pixels become 6.75, giving 1.08 for the owned form and 0.27 for the origin form,
            // each times mobileZoomSpeed.
            const float s = Factor(form, 0.16f, 0.04f);
            EXPECT_NEAR(moved, c.spread / h * 1080.0f * s * r.mobileZoomSpeed, 1e-4f) << "spreading zooms in";
        }

    // However far the pinch, the camera stays between -maxZoom and -minZoom.
    struct Pinch
    {
        float from, to; // finger distance before and after the frame
        float depth;
    };
    // The same touches are repeated for 20 frames, each reporting a change of 2900 pixels, so the
    // limit must hold under repeated overshoot. The pinch ends exactly on the limit, unlike the
    // wheel further down.
    for (const Pinch& p : {Pinch{100, 3000, -30}, Pinch{3000, 100, -100}})
    {
        SCOPED_TRACE(testing::Message() << "pinch " << p.from << " to " << p.to);
        Build(Form::Origin);
        const float half = (p.to - p.from) / 2.0f;
        for (int i = 0; i < 20; ++i)
            Frame(
                {Finger(1, {540 - p.to / 2, 900}, {-half, 0}), Finger(2, {540 + p.to / 2, 900}, {half, 0})});
        EXPECT_FLOAT_EQ(cam->transform().localPosition().z, p.depth);
    }
}

// Both fingers up or down tilt; whatever the swipes, the pitch stays between 30 and 90 degrees, and the
// first tilt goes on from the rig's own pitch.
TEST_F(CameraMovementTest, TheTilterPitchStaysWithinThirtyAndNinetyDegrees)
{
    struct Case
    {
        std::string name;
        std::vector<float> swipes; // per frame vertical movement of both fingers, pixels
    };
    // The runs are long enough to reach a limit and push on against it, and the mixed one then has
    // to leave it again. The single huge steps would cross the whole range in one frame if the
    // pitch were not held.
    const std::vector<Case> cases = {
        {"long swipe up", std::vector<float>(200, 40.0f)},
        {"long swipe down", std::vector<float>(200, -40.0f)},
        {"up, then down, then up",
         []
         {
             std::vector<float> v(100, 60.0f);
             v.insert(v.end(), 150, -60.0f);
             v.insert(v.end(), 150, 60.0f);
             return v;
         }()},
        {"huge single steps", {3000.0f, -3000.0f, 3000.0f, -3000.0f}},
    };
    for (Form form : {Form::Owned, Form::Origin})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(Name(form)) + ": " + c.name);
            Build(form);
            glm::vec2 a(400, 500), b(700, 500);
            float low = 1e9f, high = -1e9f;
            for (float dy : c.swipes)
            {
                // Position and delta advance together, since a rig could work from either. The
                // fingers leave the screen on long swipes, which injected touches allow.
                a.y += dy;
                b.y += dy;
                Frame({Finger(1, a, {0, dy}), Finger(2, b, {0, dy})});
                const float pitch = Pitch(*tilter);
                // The extremes are taken after each frame, so an overshoot that a later frame
                // corrects is still caught.
                low = std::min(low, pitch);
                high = std::max(high, pitch);
            }
            EXPECT_GE(low, 30.0f - 1e-3f);
            EXPECT_LE(high, 90.0f + 1e-3f);
            // Without this check a rig that ignored the swipes would pass, as 45 lies inside the
            // limits.
            EXPECT_NE(Pitch(*tilter), 45.0f) << "the swipes tilted";
        }

    // A small tilt from 45 degrees stays near 45 instead of jumping to a limit.
    Build(Form::Origin);
    Frame({Finger(1, {400, 500}, {0, 5}), Finger(2, {700, 500}, {0, 5})});
    Frame({Finger(1, {400, 505}, {0, 5}), Finger(2, {700, 505}, {0, 5})});
    // Both frames report 5 pixels, yet one frame's worth of tilt is expected: 5 / 1920 * 1080 is
    // 2.8125, times 0.16 is 0.45, leaving 44.55. Fingers going up lower the pitch.
    EXPECT_NEAR(Pitch(*tilter), 45.0f - 4.0f * 0.04f * (5.0f / 1920.0f * 1080.0f), 1e-3f);
}

// Fingers moving opposite ways vertically turn the rotor; the sign follows which finger goes up.
TEST_F(CameraMovementTest, OppositeVerticalMovesTurnTheRotor)
{
    struct Case
    {
        std::string name;
        float leftDy, rightDy;
        float sign; // of the turn; 0: none
    };
    const std::vector<Case> cases = {
        {"left up, right down", 10.0f, -10.0f, -1.0f},
        {"left up, right still", 10.0f, 0.0f, -1.0f},
        {"left down, right up", -10.0f, 10.0f, 1.0f},
        {"left still, right up", 0.0f, 10.0f, 1.0f},
        {"both up", 10.0f, 10.0f, 0.0f},
        {"both still", 0.0f, 0.0f, 0.0f},
    };
    // Each case runs with the touches in both orders and must give the same turn, so left and
    // right have to come from the finger positions, not from their place in the list.
    for (const Case& c : cases)
        for (bool leftFirst : {true, false})
        {
            SCOPED_TRACE(c.name + (leftFirst ? ", left finger first" : ", right finger first"));
            CameraMovementBase& r = Build(Form::Origin);
            const Touch left = Finger(1, {300, 800}, {0, c.leftDy});
            const Touch right = Finger(2, {800, 800}, {0, c.rightDy});
            Frame(leftFirst ? std::vector<Touch>{left, right} : std::vector<Touch>{right, left});
            // glm::yaw is an arcsine and reads at most 90 degrees either way, so the expected turn
            // has to stay below that.
            const float yaw = glm::degrees(glm::yaw(rotor->localRotation()));
            // The two movements add up whatever their direction: 10 up and 10 down make 20 pixels,
            // scaled to 11.25, times 0.04 is 0.45 degrees per unit of mobileRotSpeed. One still
            // finger halves it.
            const float want = c.sign * (std::abs(c.leftDy) + std::abs(c.rightDy)) / 1920.0f * 1080.0f *
                               0.04f * r.mobileRotSpeed;
            EXPECT_NEAR(yaw, want, 1e-4f);
        }
}

// One finger holds the ground under it: after the finger moves, the base follows until the grabbed
// point is back under the finger, within the bounds and at height 0.
TEST_F(CameraMovementTest, AOneFingerDragBringsTheGrabbedGroundBackUnderTheFinger)
{
    const glm::vec2 start(540, 960);
    for (Form form : {Form::Owned, Form::Origin})
        for (glm::vec2 move : {glm::vec2(150, 0), glm::vec2(0, -200), glm::vec2(-120, 90)})
        {
            SCOPED_TRACE(testing::Message() << Name(form) << " move " << move.x << "," << move.y);
            Build(form);
            // Taken before the press, while the rig is at rest; it is a fixed world point that the
            // later distances are measured against.
            const glm::vec3 grabbed = GroundUnder(start);
            Input::QueueFingerDown(1, start);
            // The press gets a frame of its own, so the ground is grabbed at the start point
            // before the finger moves on.
            Frame();
            Input::QueueFingerMove(1, start + move);
            Frame();
            float last = glm::distance(GroundUnder(start + move), grabbed);
            // The finger now rests while the base catches up over several frames. The distance may
            // not grow from one frame to the next, which rules out overshoot and swinging.
            for (int i = 0; i < 60; ++i)
            {
                Frame();
                const float now = glm::distance(GroundUnder(start + move), grabbed);
                EXPECT_LE(now, last + 0.02f) << "frame " << i; // ray casts jitter by millimetres
                last = now;
            }
            EXPECT_LT(last, 0.05f);
            // Shows that the small distance came from moving the rig, not from a drag too short to
            // notice.
            EXPECT_GT(glm::length(base->position()), 1.0f) << "the base followed the finger";
            EXPECT_FLOAT_EQ(base->position().y, 0.0f);
            Input::QueueFingerUp(1, start + move);
            Frame();
            Frame();
            EXPECT_TRUE(rig->scanOldRay);
        }

    // The bounds hold the base however far the drag goes.
    CameraMovementBase& r = Build(Form::Origin);
    // Narrow and uneven in x, so mixing up the two axes or the two ends would show. The drag of
    // 900 by 1700 pixels asks for far more than these bounds allow.
    r.minXpos = -2.0f;
    r.maxXpos = 3.0f;
    r.minYpos = -1.0f;
    r.maxYpos = 1.0f;
    Input::QueueFingerDown(1, {100, 100});
    Frame();
    Input::QueueFingerMove(1, {1000, 1800});
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_GE(base->position().x, -2.0f);
    EXPECT_LE(base->position().x, 3.0f);
    EXPECT_GE(base->position().z, -1.0f);
    EXPECT_LE(base->position().z, 1.0f);
}

// The mouse drives the desktop gestures, never the touch ones.
TEST_F(CameraMovementTest, DesktopGesturesFollowTheMouseButtonsAndWheel)
{
    // Wheel: a step of editorZoomSpeed per frame, stopping once past a limit.
    CameraMovementBase& r = Build(Form::Origin);
    // The wheel tests before it moves and does not cut the step short. From -50 in steps of 4, the
    // thirteenth starts at -98 and lands on -102, and the remaining three do nothing.
    std::vector<float> depths;
    for (int i = 0; i < 16; ++i)
    {
        Input::QueueWheel({0, -1});
        Frame();
        depths.push_back(cam->transform().localPosition().z);
    }
    EXPECT_NEAR(depths[0], -54.0f, 1e-3f);
    EXPECT_NEAR(depths.back(), -102.0f, 1e-3f) << "the last step starts above -maxZoom";
    // From -102 it takes 18 steps of 4 to reach -30 exactly; the other 12 are refused there.
    for (int i = 0; i < 30; ++i)
    {
        Input::QueueWheel({0, 1});
        Frame();
    }
    EXPECT_NEAR(cam->transform().localPosition().z, -30.0f, 1e-3f) << "the last step starts below -minZoom";

    // Secondary button: pointer y tilts within the limits, pointer x turns the rotor.
    Input::QueueMouseMove({500, 500});
    Frame();
    Input::QueueMouseButton(1, true, {500, 500});
    Frame();
    float low = 1e9f, high = -1e9f;
    glm::vec2 p(500, 500);
    // Vertically the pointer goes 1000 pixels up and back, to try both tilt limits, while
    // horizontally it gains 1 pixel a frame. The expected turn therefore adds up 40 equal steps.
    for (int i = 0; i < 40; ++i)
    {
        p += glm::vec2(1, i < 20 ? 50 : -50);
        Input::QueueMouseMove(p);
        Frame();
        low = std::min(low, Pitch(*tilter));
        high = std::max(high, Pitch(*tilter));
    }
    EXPECT_GE(low, 30.0f - 1e-3f);
    EXPECT_LE(high, 90.0f + 1e-3f);
    EXPECT_NEAR(glm::degrees(glm::yaw(rotor->localRotation())),
                40 * 1 * 0.1f * 0.04f * r.editorRotSpeed * 100.0f, 1e-2f);
    Input::QueueMouseButton(1, false, p);
    Frame();

    // Primary button on the owned form: the base moves against the pointer, in viewport units.
    Build(Form::Owned);
    Input::QueueMouseButton(0, true, {500, 500});
    Frame();
    Input::QueueMouseMove({608, 308});
    Frame();
    // The pointer moves 108 right and 192 down, a tenth of the screen each way. The base goes the
    // other way by 0.1 * 2 * 7, so x is -1.4 and z is 1.4, all in one frame.
    const glm::vec3 want(-108.0f / 1080.0f * 2.0f * 7.0f, 0.0f, 192.0f / 1920.0f * 2.0f * 7.0f);
    EXPECT_NEAR(glm::distance(base->position(), want), 0.0f, 1e-4f);
    EXPECT_EQ(rig->scanOldRay, true) << "the mouse is no finger for the touch drag";
    Input::QueueMouseButton(0, false, {608, 308});
    Frame();

    // Primary button on the origin form: it holds the ground under the pointer like a finger.
    Build(Form::Origin);
    // Same measure as in the finger drag: this form needs time to catch up, hence the 60 frames,
    // where the owned form got there in one.
    const glm::vec3 grabbed = GroundUnder({540, 960});
    Input::QueueMouseButton(0, true, {540, 960});
    Frame();
    Input::QueueMouseMove({640, 1000});
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_LT(glm::distance(GroundUnder({640, 1000}), grabbed), 0.05f);
    Input::QueueMouseButton(0, false, {640, 1000});
    Frame();
    // The mouse drag keeps its own flag and grab point, apart from those of the touch drag, and
    // both are back at rest one frame after the release.
    EXPECT_TRUE(rig->editorScanOldRay);
    EXPECT_EQ(rig->editorOldRayPos, glm::vec3(0.0f));
}

// A scene's rig from a prefab: fields read, cam / rotor / tilter found by child path at start.
TEST_F(CameraMovementTest, APrefabRigFindsItsPartsAndReadsItsFields)
{
    // The component types must be registered before the prefab is built, because the tree names
    // them by string.
    lumar::render::RegisterRenderTypes();
    CameraMovement::RegisterComponents();
    const auto tree = lumar::resources::Prefab::Json::parse(R"({
        "name": "MapRig",
        "components": [{"type": "CameraMovement_Origin", "smoot": 0.1, "minZoom": 20, "maxRot": 80,
                        "terrainLayer": 256, "cam": "Rotor/Tilter/Cam", "rotor": "Rotor", "tilter": "Rotor/Tilter"}],
        "children": [{"name": "Rotor", "children": [{"name": "Tilter", "transform": {"rotation": [60, 0, 0]},
            "children": [{"name": "Cam", "transform": {"position": [0, 0, -40]}, "components": [{"type": "Camera"}]}]}]}]
    })");
    auto prefab = lumar::resources::Prefab::FromJson(tree);
    ASSERT_TRUE(prefab.ok());
    lumar::GameObject* rigObject = prefab.value()->Instantiate();
    // Build() is not used here, so base is set by hand; TearDown() destroys the rig through it.
    base = &rigObject->transform();
    // The child paths are resolved when the component starts, which needs a frame to run.
    driver.Step(1);
    auto* origin = rigObject->GetComponent<CameraMovement_Origin>();
    ASSERT_NE(origin, nullptr);
    EXPECT_FLOAT_EQ(origin->smoot, 0.1f);
    EXPECT_FLOAT_EQ(origin->minZoom, 20.0f);
    EXPECT_FLOAT_EQ(origin->maxRot, 80.0f);
    EXPECT_EQ(origin->terrainLayer, 256u);
    EXPECT_EQ(origin->rotorTransform(), base->Find("Rotor"));
    EXPECT_EQ(origin->tilterTransform(), base->Find("Rotor/Tilter"));
    ASSERT_NE(origin->camera(), nullptr);
    EXPECT_EQ(&origin->camera()->transform(), base->Find("Rotor/Tilter/Cam"));
    // rotX has the opposite sign to the tilter's x angle: 60 degrees down is stored as -60.
    EXPECT_NEAR(origin->rotX, -60.0f, 1e-3f) << "the tilt starts from the tilter's pitch";
    EXPECT_TRUE(lumar::resources::ComponentRegistry::IsRegistered("CameraMovement"));
}

} // namespace
} // namespace ExpansionMap
