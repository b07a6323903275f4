/*
 * Builds the low-poly parts of a jellyfish and a squid and supplies the clips that animate them.
 * Each builder returns a Model with the body as its first part and the rest placed by pivots; each
 * clip function turns a clip name into keyed poses, or into a ClipDef with an empty name when it
 * has no such clip. Builder and clip function meet only through part names such as "tentacle_0" or
 * "fin_l", so renaming a part or changing how many there are means editing both.
 */
#include "tools/meshgen/FishModels_local.h"

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

// Jellyfish and squid.
namespace lumar::meshgen::fish
{

Model Jellyfish(const Look& l, Rng& rng)
{
    Model m;
    m.motion = Motion::Jelly;
    MeshBuilder bell;
    constexpr int kSeg = 9;
    // Each row is a radius and a height, from the apex down to the lip; the 0.32 row is the widest
    // and the last one tucks back in below it.
    const float rings[][2] = {{0.0f, 0.26f}, {0.16f, 0.24f}, {0.27f, 0.15f}, {0.32f, 0.02f}, {0.3f, -0.03f}};
    auto P = [&](int r, int s)
    {
        const float a = 2.0f * kPi * static_cast<float>(s) / kSeg;
        return glm::vec3(std::cos(a) * rings[r][0], rings[r][1], std::sin(a) * rings[r][0]);
    };
    for (int r = 0; r + 1 < 5; ++r)
        for (int s = 0; s < kSeg; ++s)
        {
            // The lip band takes the accent colour. The bands above it draw a brightness of 0.95
            // to 1.05 per face, which advances the caller's rng and so shifts later draws.
            const glm::vec4 c =
                r == 3 ? l.accent : glm::vec4(glm::vec3(l.main) * (1.0f + rng.Range(-0.05f, 0.05f)), 1);
            const glm::vec3 a = P(r, s), b = P(r, s + 1), cc = P(r + 1, s), d = P(r + 1, s + 1);
            // The facing hint runs from a point 0.05 above the origin to the face's middle, so it
            // points away from the inside of the bell.
            const glm::vec3 out = (a + b + cc + d) * 0.25f - glm::vec3(0, 0.05f, 0);
            // The first ring has radius 0, so a and b coincide and a quad here would have a
            // zero-length edge.
            if (r == 0)
                bell.Tri(a, cc, d, c, out);
            else
                bell.Quad(a, b, d, cc, c, out);
        }
    // Closes the underside. At y 0 the lip's radius is about 0.312, so a disc of 0.29 stays inside
    // it.
    bell.Disc({0, 0.0f, 0}, {0, -1, 0}, 0.29f, 0.29f, kSeg, l.belly, {1, 0, 0});
    bell.Blob({0, -0.1f, 0}, {0.07f, 0.12f, 0.07f}, 3, 5, l.dark, 0.05f, rng, 0.05f);
    m.parts.push_back(MakePart("body", "body", {0, 0, 0}, bell.Take()));
    for (int i = 0; i < 4; ++i)
    {
        MeshBuilder t;
        t.Prism({0, 0, 0}, {0, -0.55f, 0}, 0.025f, 0.006f, 3, l.belly, 2.0f);
        const float a = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / 4.0f;
        // The four parts share the mesh suffix "tentacle", so their geometry must stay identical
        // and only the pivot may differ. The half step puts them at 45, 135, 225 and 315 degrees.
        m.parts.push_back(MakePart("tentacle_" + std::to_string(i), "tentacle",
                                   {std::cos(a) * 0.22f, -0.02f, std::sin(a) * 0.22f}, t.Take()));
    }
    m.bodyCenter = {0, 0, 0};
    m.halfHeight = 0.2f;
    m.topY = 0.3f;
    m.pelvisRadius = 0.3f;
    return m;
}

Model Squid(const Look& l, Rng& rng)
{
    Model m;
    m.motion = Motion::Squid;
    MeshBuilder mantle;
    mantle.Prism({0, 0, -0.02f}, {0, 0, 0.4f}, 0.1f, 0.0f, 6, l.main);
    // Caps the wide end of the mantle, which tapers to a point at z 0.4; the head and arms sit on
    // this side.
    mantle.Disc({0, 0, -0.02f}, {0, 0, -1}, 0.1f, 0.1f, 6, l.accent, {1, 0, 0});
    render::Mesh body = mantle.Take();
    Paint(
        body, [&](glm::vec3 c) { return c.y < -0.05f; }, l.belly);
    m.parts.push_back(MakePart("body", "body", {0, 0, 0}, std::move(body)));
    for (float s : {1.0f, -1.0f})
    {
        MeshBuilder fin;
        TwoSided(fin, {0, 0, 0.08f}, {s * 0.17f, 0, -0.05f}, {0, 0, -0.12f}, l.accent);
        // The fins mirror each other, so each needs its own mesh suffix.
        m.parts.push_back(
            MakePart(s > 0 ? "fin_l" : "fin_r", s > 0 ? "fin_l" : "fin_r", {s * 0.03f, 0, 0.3f}, fin.Take()));
    }
    MeshBuilder head;
    head.Blob({0, 0, -0.06f}, {0.085f, 0.08f, 0.08f}, 3, 6, l.main, 0.02f, rng, 0.04f);
    Eyes(head, {0.075f, 0.02f, -0.06f}, 0.035f);
    m.parts.push_back(MakePart("head", "head", {0, 0, -0.02f}, head.Take()));
    for (int i = 0; i < 6; ++i)
    {
        MeshBuilder arm;
        const float len = i < 2 ? 0.6f : 0.38f;
        arm.Prism({0, 0, 0}, {0, 0, -len}, 0.022f, 0.005f, 3, i < 2 ? l.accent : l.main);
        const float a = 2.0f * kPi * static_cast<float>(i) / 6.0f;
        // Two suffixes give two shared meshes, one per arm length. The pivots at z -0.14 lie just
        // inside the head, which reaches to about -0.02 - 0.06 - 0.08 = -0.16.
        m.parts.push_back(MakePart("arm_" + std::to_string(i), i < 2 ? "arm_long" : "arm",
                                   {std::cos(a) * 0.04f, std::sin(a) * 0.04f, -0.14f}, arm.Take()));
    }
    // Arms hang under the head part, so they follow it.
    m.bodyCenter = {0, 0, 0.05f};
    m.halfHeight = 0.1f;
    m.topY = 0.15f;
    m.pelvisRadius = 0.2f;
    return m;
}

ClipDef JellyClip(const Model& /*m*/, const std::string& name)
{
    const auto pulse = [&](float a, float amount, float lift)
    {
        // k runs from 0 at phase 0 to 1 at pi and back, so a cycle closes smoothly. With amount
        // 0.2 the body goes from (1, 1, 1) to (0.8, 1.16, 0.8): narrower and taller.
        const float k = 0.5f - 0.5f * std::cos(a);
        Pose p;
        p.S("body", {1 - amount * k, 1 + amount * 0.8f * k, 1 - amount * k}).M({0, lift * k, 0});
        for (int i = 0; i < 4; ++i)
        {
            // The offset of 1.3 radians per tentacle keeps them from swinging in step.
            const float ph = a + static_cast<float>(i) * 1.3f;
            p.R("tentacle_" + std::to_string(i), {14 * Sin(ph), 0, 10 * std::cos(ph)});
        }
        return p;
    };
    if (name == "idle_01" || name == "idle_flap")
        return Cycle(name, 2.4f, 4, [&](float a) { return pulse(a, 0.1f, 0.03f); });
    if (name == "idle_02")
        return Cycle(name, 3.2f, 4,
                     [&](float a)
                     {
                         Pose p = pulse(a, 0.12f, 0.04f);
                         p.R("body", {0, 0, 10 * Sin(a)});
                         return p;
                     });
    if (name == "walk")
        return Cycle(name, 1.0f, 4, [&](float a) { return pulse(a, 0.2f, 0.06f); });
    if (name == "swim" || name == "swim_071")
        return Cycle(name, name == "swim" ? 1.6f : 2.4f, 4, [&](float a) { return pulse(a, 0.16f, 0.05f); });
    // M replaces the offset that pulse stored, so the body ends at -0.15. Amount 0 keeps its scale
    // at 1, while the tentacles still take their phase 0 angles.
    if (name == "sit")
        return ClipDef{name, 1.5f, false, {}}.K(0, Pose{}).K(1.5f, pulse(0, 0, 0).M({0, -0.15f, 0}));
    if (name == "dive")
        return ClipDef{name, 1.0f, false, {}}
            .K(0, Pose{})
            .K(0.5f, pulse(kPi, 0.2f, 0).R("body", {40, 0, 0}))
            .K(1.0f, pulse(0, 0, 0).R("body", {70, 0, 0}));
    if (name == "jump")
        return ClipDef{name, 1.0f, false, {}}.K(0, Pose{}).K(0.4f, pulse(kPi, 0.25f, 0.3f)).K(1.0f, Pose{});
    if (name == "breaching_064")
        return Leap(0.5f, 3.0f, 1.8f, 0.0f);
    return ClipDef{"", 0.0f, false, {}};
}

ClipDef SquidClip(const Model& /*m*/, const std::string& name)
{
    const auto jet = [&](float a, float amount)
    {
        const float k = 0.5f - 0.5f * std::cos(a);
        Pose p;
        p.S("body", {1 - 0.15f * amount * k, 1 - 0.15f * amount * k, 1 + 0.05f * amount * k});
        p.R("fin_l", {0, 0, 25 * Sin(a)}).R("fin_r", {0, 0, -25 * Sin(a)});
        for (int i = 0; i < 6; ++i)
        {
            const float ang = 2.0f * kPi * static_cast<float>(i) / 6.0f;
            // The tilt is 18 degrees when relaxed and closes as the body contracts: to 0 at amount
            // 1, but only to 12.6 at amount 0.3.
            const float spread = 18 * (1 - k * amount);
            // Splitting the tilt over x and y by the arm's place on the ring turns each arm about
            // the ring's tangent there, so all six tilt alike; the 6 degree term adds a ripple.
            p.R("arm_" + std::to_string(i),
                {-std::sin(ang) * spread + 6 * Sin(a + static_cast<float>(i)), std::cos(ang) * spread, 0});
        }
        return p;
    };
    if (name == "idle_01" || name == "idle_flap" || name == "idle_02")
        return Cycle(name, name == "idle_02" ? 3.2f : 2.4f, 4, [&](float a) { return jet(a, 0.3f); });
    if (name == "walk")
        return Cycle(name, 0.8f, 4, [&](float a) { return jet(a, 1.0f); });
    if (name == "swim" || name == "swim_071")
        return Cycle(name, name == "swim" ? 1.2f : 1.8f, 4, [&](float a) { return jet(a, 0.8f); });
    if (name == "sit")
        return ClipDef{name, 1.5f, false, {}}.K(0, Pose{}).K(1.5f, jet(0, 0).M({0, -0.1f, 0}));
    if (name == "dive")
        return ClipDef{name, 1.0f, false, {}}.K(0, Pose{}).K(1.0f, jet(kPi, 1.0f).R("body", {35, 0, 0}));
    // Phase pi gives the full squeeze with the arms drawn together. jet sets neither the body's
    // offset nor its rotation, so both can be added to its pose.
    if (name == "jump")
        return ClipDef{name, 1.2f, false, {}}
            .K(0, Pose{})
            .K(0.5f, jet(kPi, 1.0f).M({0, 0.3f, 0.2f}).R("body", {-30, 0, 0}))
            .K(1.2f, Pose{});
    if (name == "breaching_064")
        return Leap(0.8f, 6.0f, 3.5f, 0.0f);
    return ClipDef{"", 0.0f, false, {}};
}

} // namespace lumar::meshgen::fish
