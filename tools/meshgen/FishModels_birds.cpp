/*
 * Builds low-poly bird models out of separately placed part meshes and supplies their animation
 * clips by name. One builder and clip function pair covers birds that go on two legs, upright or
 * with a level body; the other covers birds that fly. The builders record leg length, and for the
 * first pair the upright flag, in the Model, and the clip functions read them back, so the model
 * must be built before its clips. Poses address parts by the names given to MakePart, such as
 * "wing_l", so a renamed part needs its clip keys renamed too. Angles are in degrees, y points up,
 * z forward, and positive x is the left side.
 */
#include "tools/meshgen/FishModels_local.h"

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

// Standing and flying birds.
namespace lumar::meshgen::fish
{

// Picks between two sets of proportions with kUpright: a tall body with hanging flippers, or a
// long level body with a flat bill. The same rng is handed to each blob in turn, so adding or
// reordering blobs shifts the random values the later ones get.
Model StandingBird(const Look& l, Rng& rng)
{
    Model m;
    m.motion = Motion::Biped;
    const bool upright = (l.features & kUpright) != 0;
    m.upright = upright;
    const float leg = upright ? 0.12f : 0.15f;
    // Only the body's position includes this height. The other parts are placed without it, and
    // topY and bodyCenter add it back.
    m.legLength = leg;
    const glm::vec3 radii = upright ? glm::vec3(0.25f, 0.35f, 0.23f) : glm::vec3(0.2f, 0.16f, 0.3f);
    const glm::vec3 center = upright ? glm::vec3(0, 0.32f, 0) : glm::vec3(0, 0.13f, 0.0f);
    render::Mesh body = BlobMesh(center, radii, 5, 8, l.main, rng);
    // Pale front.
    Paint(
        body, [&](glm::vec3 c) { return upright ? c.z > 0.06f : c.y < center.y - 0.03f; }, l.belly);
    // Painting has to be finished here, because the mesh is moved into the part and must not be
    // read afterwards.
    m.parts.push_back(MakePart("body", "body", {0, leg, 0}, std::move(body)));

    MeshBuilder head;
    const glm::vec3 neck = upright ? glm::vec3(0, 0.64f, 0.0f) : glm::vec3(0, 0.22f, 0.22f);
    const float hr = upright ? 0.15f : 0.11f;
    head.Blob({0, hr * 0.6f, hr * 0.3f}, glm::vec3(hr), 4, 6, upright ? l.main : l.dark, 0.02f, rng, 0.05f);
    if (upright) // the beak
        head.Cone({0, hr * 0.5f, hr * 1.1f}, {0, hr * 0.35f, hr * 2.3f}, 0.05f, 4, l.accent);
    else
    {
        // The flat bill tapers in thickness as well as width: the top and bottom faces are 0.03
        // apart at z0 and 0.01 apart at z1. The side faces reuse the same corner heights, so a
        // change to one face must be repeated in its neighbours or gaps open.
        const float y = hr * 0.45f, z0 = hr * 1.0f, z1 = hr * 2.2f;
        head.Quad({-0.05f, y, z0}, {0.05f, y, z0}, {0.045f, y - 0.01f, z1}, {-0.045f, y - 0.01f, z1},
                  l.accent, {0, 1, 0});
        head.Quad({-0.05f, y - 0.03f, z0}, {0.05f, y - 0.03f, z0}, {0.045f, y - 0.02f, z1},
                  {-0.045f, y - 0.02f, z1}, l.accent, {0, -1, 0});
        head.Quad({0.05f, y, z0}, {0.05f, y - 0.03f, z0}, {0.045f, y - 0.02f, z1}, {0.045f, y - 0.01f, z1},
                  l.accent, {1, 0, 0});
        head.Quad({-0.05f, y, z0}, {-0.05f, y - 0.03f, z0}, {-0.045f, y - 0.02f, z1},
                  {-0.045f, y - 0.01f, z1}, l.accent, {-1, 0, 0});
    }
    Eyes(head, {hr * 0.62f, hr * 0.8f, hr * 0.95f}, hr * 0.22f);
    m.parts.push_back(MakePart("head", "head", neck, head.Take()));

    // Flippers or folded wings along the sides.
    for (float side : {1.0f, -1.0f})
    {
        // Each wing is modelled around its shoulder, the point it turns about. The upright flipper
        // is centred 0.17 below it with a 0.2 radius, so it reaches from 0.03 above to 0.37 below;
        // the other wing extends mostly backwards.
        MeshBuilder wing;
        if (upright)
            wing.Blob({side * 0.02f, -0.17f, 0}, {0.035f, 0.2f, 0.08f}, 3, 5, l.main, 0.0f, rng, 0.04f);
        else
            wing.Blob({0, 0, -0.1f}, {0.04f, 0.09f, 0.2f}, 3, 5, l.main * 0.85f + l.dark * 0.15f, 0.0f, rng,
                      0.04f);
        const glm::vec3 shoulder =
            upright ? glm::vec3(side * 0.24f, 0.5f, 0) : glm::vec3(side * 0.18f, 0.19f, 0.06f);
        m.parts.push_back(
            MakePart(side > 0 ? "wing_l" : "wing_r", side > 0 ? "wing_l" : "wing_r", shoulder, wing.Take()));
    }
    // Both legs use identical geometry and share the name "leg", while the wings have a name per
    // side. The length passed to Leg is the leg height plus the pivot's height on the body, 0.12 +
    // 0.02 when upright, so the foot still reaches the ground; change the two offsets together.
    for (float side : {1.0f, -1.0f})
        m.parts.push_back(MakePart(side > 0 ? "leg_l" : "leg_r", "leg",
                                   {side * 0.09f, upright ? 0.02f : 0.04f, 0.02f},
                                   Leg(leg + (upright ? 0.02f : 0.04f), 0.03f, l.accent, l.accent, true)));
    MeshBuilder tail;
    tail.Cone({0, 0, 0}, upright ? glm::vec3(0, -0.08f, -0.14f) : glm::vec3(0, 0.08f, -0.14f), 0.06f, 4,
              l.main);
    m.parts.push_back(MakePart(
        "tail", "tail", upright ? glm::vec3(0, 0.1f, -0.18f) : glm::vec3(0, 0.17f, -0.27f), tail.Take()));
    m.bodyCenter = glm::vec3(0, leg, 0) + center;
    m.halfHeight = radii.y;
    // Measured from the ground: 0.12 + 0.64 + 0.24 = 1.0 for an upright bird, and 0.15 + 0.22 +
    // 0.176 = 0.546 for a level one.
    m.topY = leg + neck.y + hr * 1.6f;
    m.pelvisRadius = std::max(radii.x, std::max(radii.y, radii.z)) * 0.9f;
    return m;
}

// Feature flags change the head, beak and wing span, while girth scales the body's width and
// height but not its length. The wings are modelled spread out flat, and the rest rotation and
// scale at the end fold them.
Model FlyingBird(const Look& l, Rng& rng)
{
    Model m;
    m.motion = Motion::Flyer;
    const float g = l.girth;
    const float leg = 0.13f * l.legs;
    m.legLength = leg;
    const glm::vec3 radii(0.12f * g, 0.12f * g, 0.27f);
    // The centre is one vertical radius up, so the underside of the ellipsoid stays level with the
    // body part's origin at any girth, and a wider bird does not sink onto its legs.
    const glm::vec3 center(0, 0.12f * g, 0);
    render::Mesh body = BlobMesh(center, radii, 4, 7, l.main, rng);
    Paint(
        body, [&](glm::vec3 c) { return c.y < center.y - 0.04f * g; }, l.belly);
    m.parts.push_back(MakePart("body", "body", {0, leg, 0}, std::move(body)));

    MeshBuilder head;
    const float hr = 0.095f * (l.features & kFaceDisc ? 1.3f : 1.0f);
    // The blend weights add up to 1, which keeps the mix within the range of its two colours.
    const glm::vec4 headColor =
        l.features & kPaleHead ? l.belly * 0.3f + C(0.95f, 0.92f, 0.85f) * 0.7f : l.main;
    head.Blob({0, hr * 0.5f, hr * 0.3f}, glm::vec3(hr), 4, 6, headColor, 0.02f, rng, 0.04f);
    if (l.features & kFaceDisc)
        head.Disc({0, hr * 0.5f, hr * 1.2f}, {0, 0, 1}, hr * 0.8f, hr * 0.7f, 7, l.belly, {1, 0, 0});
    const float beakLen = l.features & kBigBeak ? 0.16f : 0.12f;
    const float beakRad = l.features & kBigBeak ? 0.05f : 0.028f;
    const glm::vec3 beakBase(0, hr * 0.4f, hr * 1.15f);
    // The cone stays straight, so a hooked beak is just a steeper one: its tip drops 0.05 instead
    // of 0.01 over the same length.
    glm::vec3 beakTip = beakBase + glm::vec3(0, l.features & kHookBeak ? -0.05f : -0.01f, beakLen);
    head.Cone(beakBase, beakTip, beakRad, 4, l.accent);
    if (l.features & kEarTufts)
        for (float side : {1.0f, -1.0f})
            head.Cone({side * hr * 0.5f, hr * 1.3f, hr * 0.2f}, {side * hr * 0.8f, hr * 2.1f, 0}, 0.03f, 3,
                      l.dark);
    Eyes(head, {hr * 0.6f, hr * 0.7f, hr * (l.features & kFaceDisc ? 1.05f : 0.85f)}, hr * 0.24f,
         l.features & kFaceDisc ? l.accent : C(0.08f, 0.08f, 0.1f));
    const glm::vec3 neck(0, center.y + radii.y * 0.75f, radii.z * 0.78f);
    m.parts.push_back(MakePart("head", "head", neck, head.Take()));

    const float span = l.features & kLongWings ? 0.85f : 0.55f;
    for (float side : {1.0f, -1.0f})
    {
        MeshBuilder wing;
        // The inner panel runs from the shoulder to half the span, and the outer triangle narrows
        // from its edge c-d to the tip. With long wings that is 0.425 and 0.85 along x, mirrored
        // by side.
        const glm::vec3 a(0, 0, 0.08f), b(0, 0, -0.12f), c(side * span * 0.5f, 0, -0.15f),
            d(side * span * 0.5f, 0, 0.07f), tip(side * span, 0, -0.12f);
        // The upper and under faces use the same corners but different colours, so the panel is
        // laid twice with opposite facing directions. TwoSided takes a single colour, which is
        // enough for the wing tip.
        wing.Quad(a, b, c, d, l.main * 0.8f + l.dark * 0.2f, {0, 1, 0});
        wing.Quad(a, b, c, d, l.belly, {0, -1, 0});
        TwoSided(wing, d, c, tip, l.dark);
        m.parts.push_back(MakePart(side > 0 ? "wing_l" : "wing_r", side > 0 ? "wing_l" : "wing_r",
                                   {side * radii.x * 0.8f, center.y + radii.y * 0.55f, 0.05f}, wing.Take()));
    }
    for (float side : {1.0f, -1.0f})
        m.parts.push_back(
            MakePart(side > 0 ? "leg_l" : "leg_r", "leg", {side * 0.05f, 0.03f, 0.02f},
                     Leg(leg + 0.03f, 0.02f, C(0.95f, 0.65f, 0.3f) * 0.5f + l.accent * 0.5f, l.dark, false)));
    MeshBuilder tail;
    TwoSided(tail, {0, 0, 0}, {0.07f, 0, -0.2f}, {-0.07f, 0, -0.2f}, l.main * 0.8f + l.dark * 0.2f);
    m.parts.push_back(MakePart("tail", "tail", {0, center.y + 0.03f, -radii.z * 0.85f}, tail.Take()));
    m.bodyCenter = glm::vec3(0, leg, 0) + center;
    m.halfHeight = radii.y;
    m.topY = leg + neck.y + hr * 1.8f;
    m.pelvisRadius = radii.z * 0.8f;
    // Wings rest folded back along the body.
    m.restRotation["wing_l"] = {0, 80, -8};
    m.restRotation["wing_r"] = {0, -80, 8};
    // Folded, a wing is shorter: its tip ends just past the tail.
    const float folded = std::min(1.0f, 0.36f / span);
    // Only x, the wing's length, is scaled. A span of 0.85 gives about 0.42 and a span of 0.55
    // about 0.65, so both fold to a length of 0.36. Clips that open the wings have to set the
    // scale back to 1.
    m.restScale["wing_l"] = {folded, 1, 1};
    m.restScale["wing_r"] = {folded, 1, 1};
    return m;
}

// Compares the name with each known clip in turn and builds the match from the model's leg length
// and upright flag. Looping clips use whole multiples of the phase a, in radians, so the pose
// after a full turn equals the first one.
ClipDef BipedClip(const Model& m, const std::string& name)
{
    const float leg = m.legLength;
    const float flapOut = 55.0f;
    const bool up = m.upright;
    // Lying forward in the water: the head turns back up to look ahead.
    const Pose swimBase = Pose{}
                              .R("body", {up ? 82.0f : 0.0f, 0, 0})
                              .R("head", {up ? -70.0f : -10.0f, 0, 0})
                              .R("leg_l", {70, 0, 0})
                              .R("leg_r", {70, 0, 0})
                              .M(up ? glm::vec3(0, 0.1f, -0.3f) : glm::vec3(0, -0.05f, 0));
    if (name == "idle_01")
        return Cycle(name, 2.0f, 2,
                     [&](float a)
                     {
                         // The term 1 - cos(a) runs from 0 to 2 and back, so the breath starts and
                         // ends at rest; the head dips by up to 12 degrees and the body sinks by
                         // up to 0.024.
                         return Pose{}
                             .M({0, -0.012f * (1 - std::cos(a)), 0})
                             .R("head", {6 * (1 - std::cos(a)), 0, 0})
                             .R("wing_l", {0, 0, 4 * (1 - std::cos(a))})
                             .R("wing_r", {0, 0, -4 * (1 - std::cos(a))});
                     });
    if (name == "idle_02")
        return Cycle(
            name, 3.0f, 4,
            [&](float a) {
                return Pose{}.R("head", {-5 * Sin(a * 2), 45 * Sin(a), 0}).R("body", {0, 8 * Sin(a), 0});
            });
    if (name == "idle_flap")
        return Cycle(name, 1.6f, 4,
                     [&](float a)
                     {
                         // Doubling the phase gives two flaps per loop, each opening the wings
                         // from 10 to 65 degrees. The right wing takes the negated angle as its
                         // mirror image.
                         const float w = 10 + flapOut * 0.5f * (1 - std::cos(a * 2));
                         return Pose{}
                             .R("wing_l", {0, 0, w})
                             .R("wing_r", {0, 0, -w})
                             .R("head", {-15, 0, 0})
                             .M({0, 0.02f * (1 - std::cos(a * 2)), 0});
                     });
    if (name == "walk")
        return Cycle(name, up ? 0.9f : 0.7f, 4,
                     [&](float a)
                     {
                         // The legs swing in opposite phase. The body is highest when they pass
                         // each other and lowest at full stride, because |cos(a)| peaks where
                         // sin(a) is zero. Both wings add 6 * Sin(a) with the same sign, so they
                         // sway together: at the peak the left is 20 degrees out and the right
                         // only 8.
                         return Pose{}
                             .R("leg_l", {28 * Sin(a), 0, 0})
                             .R("leg_r", {-28 * Sin(a), 0, 0})
                             .R("body", {up ? 0.0f : 6.0f, 0, (up ? 10.0f : 5.0f) * Sin(a)})
                             .R("wing_l", {0, 0, 14 + 6 * Sin(a)})
                             .R("wing_r", {0, 0, -14 + 6 * Sin(a)})
                             .M({0, 0.02f * std::abs(std::cos(a)), 0});
                     });
    // The drop is a fraction of the leg length, so the pose follows the model's proportions as the
    // legs fold forward.
    if (name == "sit")
        return ClipDef{name, 1.2f, false, {}}
            .K(0, Pose{})
            .K(0.5f, Pose{}.M({0, -leg * 0.5f, 0}).R("leg_l", {-40, 0, 0}).R("leg_r", {-40, 0, 0}))
            .K(1.2f, Pose{}
                         .M({0, -leg * 0.85f, 0})
                         .R("body", {up ? -8.0f : 0.0f, 0, 0})
                         .R("leg_l", {-80, 0, 0})
                         .R("leg_r", {-80, 0, 0})
                         .R("head", {8, 0, 0}));
    // Ends on swimBase, the pose the swim clips are built around, so the body and legs carry over
    // into swimming without a jump.
    if (name == "dive")
        return ClipDef{name, 1.0f, false, {}}
            .K(0, Pose{})
            .K(0.3f, Pose{}
                         .M({0, -0.05f, 0})
                         .R("body", {-8, 0, 0})
                         .R("wing_l", {0, 0, 35})
                         .R("wing_r", {0, 0, -35}))
            .K(0.65f, Pose{}
                          .M({0, 0.05f, 0.1f})
                          .R("body", {55, 0, 0})
                          .R("head", {-30, 0, 0})
                          .R("leg_l", {50, 0, 0})
                          .R("leg_r", {50, 0, 0}))
            .K(1.0f, swimBase);
    if (name == "swim" || name == "swim_071")
    {
        const float len = name == "swim" ? 1.1f : 1.8f;
        return Cycle(name, len, 4,
                     [&](float a)
                     {
                         Pose p = swimBase;
                         // An upright bird rows with its flippers, from -25 to 65 degrees. A level
                         // one keeps its wings between 7 and 17 and leaves the paddling to the
                         // legs.
                         const float w = up ? 20 + 45 * Sin(a) : 12 + 5 * Sin(a);
                         p.R("wing_l", {0, 0, w}).R("wing_r", {0, 0, -w});
                         // The 70 is the leg angle of swimBase, used as the midpoint of a stroke
                         // from 55 to 85 degrees; change both together.
                         p.R("leg_l", {70 + 15 * Sin(a), 0, 0}).R("leg_r", {70 - 15 * Sin(a), 0, 0});
                         p.R("tail", {8 * Sin(a), 0, 0});
                         return p;
                     });
    }
    // Starts in the swimming pose and finishes in the standing one, so it carries the bird out of
    // the water and onto its feet.
    if (name == "jump")
        return ClipDef{name, 1.2f, false, {}}
            .K(0, swimBase)
            .K(0.4f, Pose{}
                         .M({0, 0.3f, 0.1f})
                         .R("body", {up ? 25.0f : 0.0f, 0, 0})
                         .R("wing_l", {0, 0, 70})
                         .R("wing_r", {0, 0, -70})
                         .R("leg_l", {30, 0, 0})
                         .R("leg_r", {30, 0, 0}))
            .K(0.8f,
               Pose{}.M({0, 0.04f, 0}).R("body", {-6, 0, 0}).R("wing_l", {0, 0, 35}).R("wing_r", {0, 0, -35}))
            .K(1.2f, Pose{});
    if (name == "breaching_064")
        return Leap(0.6f, 3.0f, 1.8f, 20.0f);
    // A name that matched no branch gets a clip of zero length with no keys.
    return ClipDef{"", 0.0f, false, {}};
}

// Answers to the same clip names as BipedClip, but has to deal with wings that are folded at rest:
// clips that beat them go through spread, and the others leave them folded or start from the rest
// angles.
ClipDef FlyerClip(const Model& m, const std::string& name)
{
    const float leg = m.legLength;
    // An empty pose is the folded one, since the folding is kept in the model's restRotation and
    // restScale.
    const Pose folded;
    // Opens both wings from one pair of angles, mirrored for the right side. Setting the scale to
    // 1 undoes the shortening in restScale; without it the wings would beat at their folded
    // length.
    const auto spread = [](float flap, float sweep)
    {
        return Pose{}
            .R("wing_l", {0, sweep, flap})
            .R("wing_r", {0, -sweep, -flap})
            .S("wing_l", glm::vec3(1))
            .S("wing_r", glm::vec3(1));
    };
    if (name == "idle_01")
        return Cycle(name, 2.0f, 2,
                     [&](float a)
                     {
                         return Pose{}
                             .M({0, -0.01f * (1 - std::cos(a)), 0})
                             .R("head", {8 * (1 - std::cos(a)), 0, 0})
                             .R("tail", {-6 * (1 - std::cos(a)), 0, 0});
                     });
    if (name == "idle_02")
        return Cycle(
            name, 3.0f, 4,
            [&](float a)
            {
                Pose p;
                p.R("head", {0, 50 * Sin(a), 8 * Sin(a * 2)});
                const float ruffle = 6 * (1 - std::cos(a * 2));
                // Starts from the 80 and -8 degrees of restRotation, so the loop begins folded;
                // keep the numbers equal. At the largest ruffle, 12, the left wing reaches 68 and
                // 4.
                p.R("wing_l", {0, 80 - ruffle, -8 + ruffle}).R("wing_r", {0, -80 + ruffle, 8 - ruffle});
                return p;
            });
    if (name == "idle_flap")
        return Cycle(name, 1.4f, 4,
                     [&](float a)
                     {
                         Pose p = spread(25 + 35 * Sin(a * 2), 0);
                         p.R("head", {-12, 0, 0});
                         return p;
                     });
    if (name == "walk")
        // In the air: wings beat, legs tucked back, the body rising on the down-stroke.
        return Cycle(
            name, 0.55f, 4,
            [&](float a)
            {
                // The wings go from 35 degrees up at the start to 45 down at half the loop.
                Pose p = spread(-5 + 40 * std::cos(a), 0);
                p.R("leg_l", {70, 0, 0}).R("leg_r", {70, 0, 0}).R("body", {-4 + 3 * std::cos(a), 0, 0});
                p.R("tail", {-5, 0, 0}).R("head", {4 - 3 * std::cos(a), 0, 0});
                // Opposite in sign to the flap: the body is 0.025 low with the wings raised and
                // 0.025 high once they have been pressed down.
                p.M({0, -0.025f * std::cos(a), 0});
                return p;
            });
    if (name == "sit")
        return ClipDef{name, 1.2f, false, {}}
            .K(0, folded)
            .K(0.5f, Pose{}.M({0, -leg * 0.4f, 0}).R("leg_l", {-35, 0, 0}).R("leg_r", {-35, 0, 0}))
            .K(1.2f, Pose{}
                         .M({0, -leg * 0.8f, 0})
                         .R("leg_l", {-80, 0, 0})
                         .R("leg_r", {-80, 0, 0})
                         .R("head", {10, 0, 0})
                         .R("tail", {-10, 0, 0}));
    // The wings open upwards, sweep back by 40 degrees, about half way to the folded 80, and are
    // left out of the last key so that they close for the entry.
    if (name == "dive")
        return ClipDef{name, 1.0f, false, {}}
            .K(0, folded)
            .K(0.35f, spread(50, 0).R("body", {-15, 0, 0}).M({0, 0.05f, 0}))
            .K(0.7f, spread(20, 40).R("body", {50, 0, 0}).R("leg_l", {70, 0, 0}).R("leg_r", {70, 0, 0}))
            .K(1.0f, Pose{}
                         .R("body", {60, 0, 0})
                         .R("head", {10, 0, 0})
                         .R("leg_l", {80, 0, 0})
                         .R("leg_r", {80, 0, 0}));
    if (name == "swim" || name == "swim_071")
        // Afloat: legs paddle under the water line.
        return Cycle(name, name == "swim" ? 1.0f : 1.6f, 4,
                     [&](float a)
                     {
                         // Sinking by 0.9 of the leg length brings the body down to the water and
                         // keeps a bob of 0.01 either way. The legs paddle in opposite phase
                         // between -5 and 65 degrees.
                         return Pose{}
                             .M({0, -leg * 0.9f + 0.01f * Sin(a), 0})
                             .R("leg_l", {30 + 35 * Sin(a), 0, 0})
                             .R("leg_r", {30 - 35 * Sin(a), 0, 0})
                             .R("body", {2 * Sin(a * 2), 0, 0})
                             .R("tail", {-10, 0, 0});
                     });
    // Crouches by a share of the leg length, rises to 0.2 with the wings at 60 degrees, and has
    // them slightly below level on the way down before they fold on landing.
    if (name == "jump")
        return ClipDef{name, 1.2f, false, {}}
            .K(0, Pose{}.M({0, -leg * 0.6f, 0}))
            .K(0.35f, spread(60, 0).M({0, 0.2f, 0.05f}).R("leg_l", {40, 0, 0}).R("leg_r", {40, 0, 0}))
            .K(0.7f, spread(-10, 0).M({0, 0.12f, 0.1f}))
            .K(1.2f, folded);
    if (name == "breaching_064")
        return Leap(0.5f, 3.0f, 1.8f, 0.0f);
    return ClipDef{"", 0.0f, false, {}};
}

} // namespace lumar::meshgen::fish
