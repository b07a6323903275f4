/*
 * Builds four-legged land animals and seals from a Look, and supplies the clips that move them.
 * The builders size the parts from the girth, pick ears, horns, tusks, spots and tails by feature
 * flags, and place each part by a pivot in the body's space, with +z towards the head and +x on
 * the side named left. The clip functions address those parts by name and return a ClipDef with an
 * empty name for a clip they don't have. The quadruped's clips also read the leg length stored in
 * its Model, so crouching and wading depths fit short and long legs alike.
 */
#include "tools/meshgen/FishModels_local.h"

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

// Four-legged land animals and seals.
namespace lumar::meshgen::fish
{

Model Quadruped(const Look& l, Rng& rng, bool large)
{
    Model m;
    m.motion = Motion::Quadruped;
    const float g = l.girth;
    // The Look's factor scales a base length of 0.3 for large animals and 0.11 for small ones; the
    // clips read the result back through legLength.
    const float leg = (large ? 0.3f : 0.11f) * l.legs;
    m.legLength = leg;
    const glm::vec3 radii(0.16f * g, 0.15f * g, 0.42f);
    // Together with the hips at -0.08 * g and legs of leg + 0.02 * g, this height puts the feet
    // exactly at y 0: leg + 0.1g - 0.08g - leg - 0.02g = 0. Change any of the three and the others
    // must follow.
    const float bodyY = leg + 0.1f * g;
    render::Mesh body = BlobMesh({0, 0, 0}, radii, 5, 7, l.main, rng);
    Paint(
        body, [&](glm::vec3 c) { return c.y < -0.07f * g; }, l.belly);
    m.parts.push_back(MakePart("body", "body", {0, bodyY, 0}, std::move(body)));

    MeshBuilder head;
    const float hs = large ? 0.75f : 1.0f;
    // Small animals get relatively bigger heads: at girth 1 the half width is 0.12 * 1.1 = 0.132,
    // against 0.12 * 0.75 = 0.09 for large ones.
    const glm::vec3 hr = glm::vec3(0.12f, 0.11f, 0.14f) * g * hs * (large ? 1.0f : 1.1f);
    // Skull, muzzle and nose are placed in multiples of hr from the neck pivot, so they keep their
    // proportions at any head size.
    head.Blob({0, hr.y * 0.6f, hr.z * 0.7f}, hr, 4, 6, l.main, 0.02f, rng, 0.04f);
    head.Blob({0, hr.y * 0.35f, hr.z * 1.75f}, hr * glm::vec3(0.6f, 0.55f, 0.55f), 3, 5, l.belly, 0.0f, rng,
              0.03f);
    head.Blob({0, hr.y * 0.5f, hr.z * 2.25f}, glm::vec3(hr.x * 0.22f), 2, 4, l.dark, 0.0f, rng, 0.0f);
    Eyes(head, {hr.x * 0.62f, hr.y * 1.05f, hr.z * 1.3f}, hr.x * 0.2f);
    // Runs once per side, with s mirroring x. The feature tests are independent, so a Look may
    // combine several of them.
    for (float s : {1.0f, -1.0f})
    {
        if (l.features & kRoundEars)
            head.Blob({s * hr.x * 0.7f, hr.y * 1.55f, hr.z * 0.4f},
                      glm::vec3(hr.x * 0.3f, hr.x * 0.3f, hr.x * 0.15f), 2, 5, l.main, 0.0f, rng, 0.0f);
        if (l.features & kLongEars)
        {
            head.Prism({s * hr.x * 0.35f, hr.y * 1.3f, hr.z * 0.4f},
                       {s * hr.x * 0.6f, hr.y * 4.0f, hr.z * 0.05f}, 0.04f, 0.028f, 4, l.main);
            // The dark tip starts where the ear ends, with the same position and the same 0.028
            // radius; move both together or a gap opens.
            head.Cone({s * hr.x * 0.6f, hr.y * 4.0f, hr.z * 0.05f}, {s * hr.x * 0.65f, hr.y * 4.4f, 0},
                      0.028f, 4, l.dark);
        }
        if (l.features & kPointedEars)
            head.Cone({s * hr.x * 0.55f, hr.y * 1.3f, hr.z * 0.4f},
                      {s * hr.x * 0.8f, hr.y * 2.3f, hr.z * 0.25f}, hr.x * 0.28f, 3, l.main);
        if (l.features & kAntlers)
        {
            // The beam goes from base to mid to top, with one tine leaving at mid and another just
            // below top. These lengths are absolute, so unlike the ears the antlers don't grow
            // with the head.
            const glm::vec3 base(s * hr.x * 0.4f, hr.y * 1.5f, hr.z * 0.5f);
            const glm::vec3 mid = base + glm::vec3(s * 0.08f, 0.22f, -0.04f);
            const glm::vec3 top = mid + glm::vec3(s * 0.06f, 0.2f, -0.06f);
            head.Prism(base, mid, 0.02f, 0.017f, 3, l.accent);
            head.Prism(mid, top, 0.017f, 0.01f, 3, l.accent);
            head.Prism(mid, mid + glm::vec3(s * -0.02f, 0.13f, 0.1f), 0.014f, 0.008f, 3, l.accent);
            head.Prism(top - glm::vec3(s * 0.03f, 0.08f, -0.03f), top + glm::vec3(s * 0.12f, 0.02f, 0.02f),
                       0.012f, 0.006f, 3, l.accent);
        }
        if (l.features & kHorns)
        {
            const glm::vec3 base(s * hr.x * 0.5f, hr.y * 1.35f, hr.z * 0.5f);
            head.Prism(base, base + glm::vec3(s * 0.12f, -0.02f, 0.0f), 0.045f, 0.035f, 4, l.accent);
            // Continues the horn from the end of the first piece, at the same point and radius,
            // and bends it down and forward.
            head.Cone(base + glm::vec3(s * 0.12f, -0.02f, 0.0f), base + glm::vec3(s * 0.17f, -0.12f, 0.06f),
                      0.035f, 4, l.accent);
        }
    }
    const glm::vec3 neck(0, 0.08f * g, radii.z * 0.82f);
    m.parts.push_back(MakePart("head", "head", neck, head.Take()));

    const float lr = (large ? 0.05f : 0.04f) * g;
    const char* names[] = {"leg_fl", "leg_fr", "leg_bl", "leg_br"};
    // The order must match names: front left, front right, back left, back right.
    const glm::vec3 hips[] = {{0.1f * g, -0.08f * g, 0.26f},
                              {-0.1f * g, -0.08f * g, 0.26f},
                              {0.1f * g, -0.08f * g, -0.26f},
                              {-0.1f * g, -0.08f * g, -0.26f}};
    // All four legs share the mesh "leg", so they must have the same length, radius and colours;
    // only name and pivot vary.
    for (int i = 0; i < 4; ++i)
        m.parts.push_back(
            MakePart(names[i], "leg", hips[i], Leg(leg + 0.02f * g, lr, l.main, l.dark, false)));

    // The first matching flag wins, in the order long, bushy, puff. Without a flag a short plain
    // tail is built, so the "tail" part that the clips rotate exists for every quadruped.
    MeshBuilder tail;
    if (l.features & kLongTail)
        tail.Prism({0, 0, 0}, {0, -0.06f, -0.42f}, 0.06f * g, 0.015f, 5, l.main);
    else if (l.features & kBushyTail)
    {
        tail.Prism({0, -0.02f, 0.02f}, {0, 0.1f, -0.08f}, 0.04f, 0.035f, 5, l.main);
        tail.Blob({0, 0.13f, -0.1f}, {0.05f, 0.07f, 0.06f}, 3, 5, l.belly, 0.05f, rng, 0.05f);
    }
    else if (l.features & kPuffTail)
        tail.Blob({0, 0.02f, -0.03f}, glm::vec3(0.07f), 3, 5, l.belly, 0.05f, rng, 0.03f);
    else
        tail.Prism({0, 0, 0}, {0, -0.05f, -0.15f}, 0.03f * g, 0.01f, 4, l.main);
    // The pivot sits at 92 percent of the body's half length, so the tail's root is sunk into the
    // rump and shows no gap when it turns.
    m.parts.push_back(MakePart("tail", "tail", {0, 0.05f * g, -radii.z * 0.92f}, tail.Take()));
    m.bodyCenter = {0, bodyY, 0};
    m.halfHeight = radii.y;
    // The 4.4 is the height factor of the long ears' tips above, so it has to change with them.
    // Long ears are tested before antlers.
    m.topY = bodyY + neck.y + hr.y * (l.features & kLongEars ? 4.4f : l.features & kAntlers ? 3.5f : 1.9f);
    // The length term gives 0.42 * 0.6 = 0.252 whatever the girth; the body's height takes over
    // only above a girth of 1.68.
    m.pelvisRadius = std::max(radii.y, radii.z * 0.6f);
    return m;
}

Model SealLike(const Look& l, Rng& rng)
{
    Model m;
    m.motion = Motion::Seal;
    const float g = l.girth;
    const glm::vec3 radii(0.18f * g, 0.15f * g, 0.44f);
    // The body is centred 0.04 behind its pivot, an offset that bodyCenter repeats below.
    render::Mesh body = BlobMesh({0, 0, -0.04f}, radii, 5, 8, l.main, rng);
    Paint(
        body, [&](glm::vec3 c) { return c.y < -0.06f * g; }, l.belly);
    if (l.features & kSpots)
    {
        // A generator of its own with a fixed seed puts the spots in the same places on every
        // build and leaves the caller's rng untouched, so the flag doesn't alter the shapes built
        // afterwards.
        Rng spots(17);
        std::vector<glm::vec3> at;
        for (int i = 0; i < 5; ++i)
            at.push_back({spots.Range(-0.2f, 0.2f), 0.12f * g, spots.Range(-0.3f, 0.25f)});
        Paint(
            body,
            [&](glm::vec3 c)
            {
                // A face is recoloured when its centre lies within 0.06 of a spot seen from above.
                // The height test keeps the spots off the lower half, which a test on x and z
                // alone would also colour.
                for (const glm::vec3& p : at)
                    if (glm::length(glm::vec2(c.x - p.x, c.z - p.z)) < 0.06f && c.y > 0.02f)
                        return true;
                return false;
            },
            l.accent);
    }
    // Slightly less than the body's half height, so the belly dips about 0.0075 * g below y 0 and
    // the seal rests on the ground rather than touching it at a point.
    const float bodyY = radii.y * 0.95f;
    m.parts.push_back(MakePart("body", "body", {0, bodyY, 0}, std::move(body)));

    MeshBuilder head;
    const float hr = 0.12f * g;
    head.Blob({0, hr * 0.7f, hr * 0.5f}, glm::vec3(hr, hr * 0.95f, hr * 1.05f), 4, 6, l.main, 0.02f, rng,
              0.04f);
    head.Blob({0, hr * 0.45f, hr * 1.4f}, glm::vec3(hr * 0.6f, hr * 0.45f, hr * 0.5f), 3, 5, l.belly, 0.0f,
              rng, 0.02f);
    head.Blob({0, hr * 0.62f, hr * 1.85f}, glm::vec3(hr * 0.16f), 2, 4, l.dark, 0.0f, rng, 0.0f);
    Eyes(head, {hr * 0.55f, hr * 1.05f, hr * 1.05f}, hr * 0.25f);
    if (l.features & kTusks)
        for (float s : {1.0f, -1.0f})
            head.Cone({s * hr * 0.3f, hr * 0.15f, hr * 1.55f}, {s * hr * 0.35f, -hr * 1.6f, hr * 1.75f},
                      0.025f, 4, l.accent);
    const glm::vec3 neck(0, 0.06f * g, radii.z * 0.72f);
    m.parts.push_back(MakePart("head", "head", neck, head.Take()));

    for (float s : {1.0f, -1.0f})
    {
        MeshBuilder fin;
        // The flipper lies off to the side of its pivot, so a rotation swings it from the
        // shoulder. The colour weights add up to 1, which also keeps an alpha of 1.
        fin.Blob({s * 0.07f, -0.05f, -0.03f}, {0.08f, 0.02f, 0.05f}, 3, 5, l.main * 0.8f + l.dark * 0.2f,
                 0.0f, rng, 0.03f);
        m.parts.push_back(MakePart(s > 0 ? "fin_l" : "fin_r", s > 0 ? "fin_l" : "fin_r",
                                   {s * radii.x * 0.75f, -0.05f * g, 0.18f}, fin.Take()));
    }
    MeshBuilder tail;
    // Both lobes go into one builder and become a single part, so they turn together.
    for (float s : {1.0f, -1.0f})
    {
        TwoSided(tail, {0, 0, 0}, {s * 0.12f * g, -0.01f, -0.18f}, {s * 0.02f, 0.0f, -0.2f},
                 l.main * 0.75f + l.dark * 0.25f);
        tail.Blob({s * 0.03f, 0, -0.05f}, {0.04f, 0.03f, 0.07f}, 2, 4, l.main, 0.0f, rng, 0.02f);
    }
    // The body ends at z -0.04 - 0.44 = -0.48, so this pivot at -0.46 keeps the root just inside
    // it.
    m.parts.push_back(MakePart("tail", "tail", {0, -0.04f * g, -radii.z - 0.02f}, tail.Take()));
    m.bodyCenter = {0, bodyY, -0.04f};
    m.halfHeight = radii.y;
    // The skull's top is at hr * (0.7 + 0.95) = 1.65 * hr above the neck, so 1.7 just clears it.
    m.topY = bodyY + neck.y + hr * 1.7f;
    m.pelvisRadius = std::max(radii.y * 1.2f, radii.z * 0.55f);
    return m;
}

ClipDef QuadrupedClip(const Model& m, const std::string& name)
{
    const float leg = m.legLength;
    // A trot: diagonal legs swing together and the two pairs oppose each other. At phase pi / 2
    // and amp 28, front left and back right are at 28 degrees while the other two are at -28. Only
    // the legs are set, so callers can add head, tail and body.
    const auto gait = [&](float a, float amp)
    {
        return Pose{}
            .R("leg_fl", {amp * Sin(a), 0, 0})
            .R("leg_br", {amp * Sin(a), 0, 0})
            .R("leg_fr", {-amp * Sin(a), 0, 0})
            .R("leg_bl", {-amp * Sin(a), 0, 0});
    };
    if (name == "idle_01")
        return Cycle(name, 2.2f, 2,
                     [&](float a)
                     {
                         return Pose{}
                             .M({0, -0.008f * (1 - std::cos(a)), 0})
                             .R("head", {5 * (1 - std::cos(a)), 0, 0})
                             .R("tail", {0, 12 * Sin(a), 0});
                     });
    // The keys fall on quarter turns, where the head goes from level to 28 degrees of pitch and 38
    // of yaw, back to level, then to the same pitch on the other side.
    if (name == "idle_02" || name == "idle_flap")
        return Cycle(name, 3.2f, 4,
                     [&](float a)
                     {
                         return Pose{}
                             .R("head", {14 + 14 * Sin(a * 2 - kPi / 2), 38 * Sin(a), 0})
                             .R("tail", {0, 20 * Sin(a * 2), 0});
                     });
    // Long-legged animals take slower strides, 1 second instead of 0.6. The choice follows the leg
    // length, not the large flag, so the Look's leg factor can tip it.
    if (name == "walk")
        return Cycle(name, leg > 0.2f ? 1.0f : 0.6f, 4,
                     [&](float a)
                     {
                         Pose p = gait(a, 28);
                         // The absolute value lifts the body twice per cycle, once for each
                         // diagonal pair's stride.
                         p.M({0, 0.012f * std::abs(Sin(a)), 0})
                             .R("head", {4 * std::cos(a * 2), 0, 0})
                             .R("tail", {0, 10 * Sin(a), 0})
                             .R("body", {0, 0, 2 * Sin(a)});
                         return p;
                     });
    // Legs hang under the body and inherit its pitch, so the front legs' 24 degrees cancel the
    // body's -24 and leave them upright. The drop follows the leg length: 0.55 * 0.11 is about
    // 0.06 for a small animal, 0.165 for a large one.
    if (name == "sit")
        return ClipDef{name, 1.2f, false, {}}
            .K(0, Pose{})
            .K(0.5f, Pose{}
                         .M({0, -leg * 0.3f, 0})
                         .R("body", {-10, 0, 0})
                         .R("leg_bl", {-40, 0, 0})
                         .R("leg_br", {-40, 0, 0}))
            .K(1.2f, Pose{}
                         .M({0, -leg * 0.55f, -0.04f})
                         .R("body", {-24, 0, 0})
                         .R("leg_bl", {-75, 0, 0})
                         .R("leg_br", {-75, 0, 0})
                         .R("leg_fl", {24, 0, 0})
                         .R("leg_fr", {24, 0, 0})
                         .R("head", {-10, 0, 0})
                         .R("tail", {20, 0, 0}));
    // Crouches, then stretches out with front and back legs swung 60 degrees in opposite
    // directions, then drops forward with the legs no longer stretched.
    if (name == "dive")
        return ClipDef{name, 1.0f, false, {}}
            .K(0, Pose{})
            .K(0.35f, Pose{}
                          .M({0, -leg * 0.3f, 0})
                          .R("body", {8, 0, 0})
                          .R("leg_fl", {-20, 0, 0})
                          .R("leg_fr", {-20, 0, 0}))
            .K(0.7f, Pose{}
                         .M({0, 0.05f, 0.15f})
                         .R("body", {30, 0, 0})
                         .R("leg_fl", {-60, 0, 0})
                         .R("leg_fr", {-60, 0, 0})
                         .R("leg_bl", {60, 0, 0})
                         .R("leg_br", {60, 0, 0}))
            .K(1.0f, Pose{}.M({0, -leg * 0.6f, 0.2f}).R("body", {20, 0, 0}).R("head", {-15, 0, 0}));
    if (name == "swim" || name == "swim_071")
        return Cycle(
            name, name == "swim" ? 1.0f : 1.6f, 4,
            [&](float a)
            {
                Pose p = gait(a, 40);
                // Sinks the body by most of the leg length plus 0.05, about 0.15 for legs of 0.11
                // and 0.32 for legs of 0.3, while the legs paddle with a wider swing than on land.
                p.M({0, -leg * 0.9f - 0.05f, 0}).R("head", {-18, 0, 0}).R("tail", {0, 14 * Sin(a), 0});
                return p;
            });
    // Starts lowered by 0.9 of the leg length, near the swimming depth, and not from the neutral
    // pose like sit and dive; it ends neutral.
    if (name == "jump")
        return ClipDef{name, 1.2f, false, {}}
            .K(0, Pose{}.M({0, -leg * 0.9f, 0}))
            .K(0.3f, Pose{}
                         .M({0, -leg * 0.4f, 0})
                         .R("body", {-20, 0, 0})
                         .R("leg_fl", {-40, 0, 0})
                         .R("leg_fr", {-40, 0, 0}))
            .K(0.65f, Pose{}
                          .M({0, 0.2f, 0.1f})
                          .R("body", {8, 0, 0})
                          .R("leg_fl", {-50, 0, 0})
                          .R("leg_fr", {-50, 0, 0})
                          .R("leg_bl", {50, 0, 0})
                          .R("leg_br", {50, 0, 0}))
            .K(1.2f, Pose{});
    if (name == "breaching_064")
        return Leap(0.5f, 3.0f, 1.8f, 0.0f);
    return ClipDef{"", 0.0f, false, {}};
}

ClipDef SealClip(const Model& /*m*/, const std::string& name)
{
    // Two steps give keys at phases 0, pi and 2 pi, so 1 - cos goes 0, 2, 0: the body sinks by
    // 0.02 while head and tail turn by 16 degrees.
    if (name == "idle_01")
        return Cycle(name, 2.4f, 2,
                     [&](float a)
                     {
                         return Pose{}
                             .M({0, -0.01f * (1 - std::cos(a)), 0})
                             .R("head", {-8 * (1 - std::cos(a)), 0, 0})
                             .R("tail", {-8 * (1 - std::cos(a)), 0, 0});
                     });
    if (name == "idle_02" || name == "idle_flap")
        return Cycle(name, 3.2f, 4,
                     [&](float a)
                     {
                         return Pose{}
                             .R("head", {-20, 35 * Sin(a), 0})
                             .R("body", {-6, 0, 0})
                             .R("tail", {-25 * (0.5f - 0.5f * std::cos(a * 2)), 0, 0})
                             .R("fin_l", {0, 0, 10 * Sin(a)})
                             .R("fin_r", {0, 0, 10 * Sin(a)});
                     });
    if (name == "walk")
        // The galumph: the front heaves up on the flippers, the rear follows.
        return Cycle(name, 0.9f, 4,
                     [&](float a)
                     {
                         // Pitch, lift and flippers peak together at phase pi / 2, while the tail
                         // follows a cosine and runs a quarter cycle apart. The head's 6 degrees
                         // nearly cancel the 7 it inherits from the body, which keeps it steady.
                         return Pose{}
                             .R("body", {-7 * Sin(a), 0, 0})
                             .M({0, 0.035f * (0.5f + 0.5f * Sin(a)), 0})
                             .R("fin_l", {-30 * Sin(a), 0, 0})
                             .R("fin_r", {-30 * Sin(a), 0, 0})
                             .R("tail", {-15 * std::cos(a), 0, 0})
                             .R("head", {6 * Sin(a), 0, 0});
                     });
    // The flippers take opposite signs about z because they mirror each other; equal signs would
    // tilt both the same way.
    if (name == "sit")
        return ClipDef{name, 1.2f, false, {}}.K(0, Pose{}).K(1.2f, Pose{}
                                                                       .R("body", {-22, 0, 0})
                                                                       .M({0, 0.04f, -0.05f})
                                                                       .R("head", {10, 0, 0})
                                                                       .R("tail", {30, 0, 0})
                                                                       .R("fin_l", {0, 0, -25})
                                                                       .R("fin_r", {0, 0, 25}));
    if (name == "dive")
        return ClipDef{name, 1.0f, false, {}}
            .K(0, Pose{})
            .K(0.4f, Pose{}.R("body", {-12, 0, 0}).R("head", {-10, 0, 0}))
            .K(1.0f, Pose{}
                         .R("body", {30, 0, 0})
                         .M({0, 0.0f, 0.15f})
                         .R("head", {-10, 0, 0})
                         .R("fin_l", {0, 45, 0})
                         .R("fin_r", {0, -45, 0}));
    if (name == "swim" || name == "swim_071")
        return Cycle(name, name == "swim" ? 1.2f : 1.8f, 4,
                     [&](float a)
                     {
                         // The tail drives the stroke with 26 degrees while the body counters with
                         // 5. The flippers hold a constant mirrored angle, so only tail, body and
                         // head move.
                         return Pose{}
                             .R("tail", {26 * Sin(a), 0, 0})
                             .R("body", {-5 * Sin(a), 0, 0})
                             .R("head", {3 * Sin(a), 0, 0})
                             .R("fin_l", {0, 40, 0})
                             .R("fin_r", {0, -40, 0});
                     });
    if (name == "jump")
        return ClipDef{name, 1.2f, false, {}}
            .K(0, Pose{})
            .K(0.4f, Pose{}
                         .M({0, 0.2f, 0.1f})
                         .R("body", {-25, 0, 0})
                         .R("fin_l", {0, 40, 0})
                         .R("fin_r", {0, -40, 0}))
            .K(0.8f, Pose{}.M({0, 0.05f, 0.15f}).R("body", {12, 0, 0}))
            .K(1.2f, Pose{});
    if (name == "breaching_064")
        return Leap(0.6f, 3.0f, 1.8f, 25.0f);
    // The empty name tells the caller that the rig has no such clip, so a new clip has to be
    // handled above this line.
    return ClipDef{"", 0.0f, false, {}};
}

} // namespace lumar::meshgen::fish
