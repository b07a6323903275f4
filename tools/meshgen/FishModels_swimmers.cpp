/*
 * Builds a low-poly swimming animal from a look and an archetype, then supplies named animation
 * clips for the finished model. Swimmer assembles separate body, head, tail, fin and optional
 * dorsal parts around their own pivots, and records a motion kind and a few size measures.
 * SwimmerClip reads only that motion and the pelvis radius to choose the beat axis and tempo, and
 * poses parts by the name strings given here, so names must match on both sides.
 */
#include "tools/meshgen/FishModels_local.h"

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

// Bony fish, sharks, whales and dolphins.
namespace lumar::meshgen::fish
{

// The same rng is handed on to the body, the head blob and the whale flippers in turn, so adding
// or reordering a blob can change the shapes built after it.
Model Swimmer(const Look& l, Rng& rng, Arch arch)
{
    Model m;
    const bool shark = arch == Arch::Shark, whale = arch == Arch::Cetacean;
    m.motion = whale ? Motion::SwimPitch : Motion::SwimYaw;
    const float g = l.girth;
    // Girth widens x and y but leaves z alone, so a fat and a thin look share one length and the
    // pivots derived from radii.z stay put.
    const glm::vec3 radii = whale   ? glm::vec3(0.15f, 0.14f, 0.4f) * glm::vec3(g, g, 1.0f)
                            : shark ? glm::vec3(0.12f * g, 0.13f * g, 0.4f)
                                    : glm::vec3(0.09f * g, 0.19f * g, 0.36f);
    render::Mesh body = BlobMesh({0, 0, -0.02f}, radii, 5, 8, l.main, rng, 0.02f);
    Paint(
        body, [&](glm::vec3 c) { return c.y < -radii.y * 0.35f; }, l.belly);
    // Adding 1 keeps the fmod argument positive along the whole body; a negative remainder would
    // pass the test and fill the tail half. At z = 0 the remainder is 0.04, a stripe; at z = -0.1
    // it is 0.10, a gap.
    if (l.features & kStripes)
        Paint(
            body, [&](glm::vec3 c) { return c.y > radii.y * 0.3f && std::fmod(c.z + 1.0f, 0.16f) < 0.06f; },
            l.dark);
    if (l.features & kSpots)
        Paint(
            body,
            [&](glm::vec3 c)
            {
                const float band = std::fmod(c.z + 1.0f, 0.14f);
                // The offset is added, so its sign is reversed: whale spots centre on +0.5
                // radii.y, on the upper flank, and other spots on -0.1 radii.y, just below the
                // midline.
                return std::abs(c.y + (whale ? -radii.y * 0.5f : radii.y * 0.1f)) < radii.y * 0.22f &&
                       band < 0.05f;
            },
            l.accent);
    m.parts.push_back(MakePart("body", "body", {0, 0, 0}, std::move(body)));

    MeshBuilder head;
    const float hz = radii.z * 0.7f;
    glm::vec3 hr = whale ? glm::vec3(radii.x * 0.88f, radii.y * 0.85f, 0.17f)
                         : glm::vec3(radii.x * 0.92f, radii.y * 0.85f, shark ? 0.2f : 0.15f);
    if (l.features & kBoxHead)
        hr = glm::vec3(radii.x * 0.95f, radii.y * 1.0f, 0.26f);
    const int headSegs = l.features & kBoxHead ? 4 : 6;
    if (shark) // a long pointed snout
    {
        // The two prisms share an end point and radius, so the snout tapers without a step.
        head.Prism({0, 0, -0.02f}, {0, -0.01f, 0.14f}, radii.y * 0.85f, radii.y * 0.55f, 7, l.main);
        head.Prism({0, -0.01f, 0.14f}, {0, -0.02f, 0.26f}, radii.y * 0.55f, 0.012f, 7, l.main);
    }
    else
        head.Blob({0, 0.0f, hr.z * 0.55f}, hr, 4, headSegs, l.main, l.features & kBoxHead ? 0.0f : 0.02f, rng,
                  0.04f);
    if (l.features & kBeak)
        head.Cone({0, -hr.y * 0.35f, hr.z * 1.3f}, {0, -hr.y * 0.45f, hr.z * 2.05f}, hr.x * 0.35f, 5, l.main);
    // The tusk sits slightly off the centre line and reaches 0.55 forward whatever the head size.
    if (l.features & kTusk)
        head.Prism({0.02f, hr.y * 0.1f, hr.z * 1.4f}, {0.03f, hr.y * 0.5f, hr.z * 1.4f + 0.55f}, 0.022f,
                   0.004f, 4, l.accent, 3.0f);
    // The belly colour goes on before the eyes are merged in, so it cannot recolour them. Beak and
    // tusk are already part of the mesh and are tested with it.
    render::Mesh headMesh = head.Take();
    Paint(
        headMesh, [&](glm::vec3 c) { return c.y < -hr.y * 0.4f; }, l.belly);
    MeshBuilder eyes;
    if (shark)
        Eyes(eyes, {radii.y * 0.62f, radii.y * 0.2f, 0.1f}, radii.y * 0.12f, l.dark);
    else
        Eyes(eyes, {hr.x * 0.82f, hr.y * (whale ? 0.05f : 0.25f), hr.z * (whale ? 0.95f : 1.0f)},
             hr.y * (whale ? 0.13f : 0.22f));
    Add(headMesh, eyes.Take());
    m.parts.push_back(MakePart("head", "head", {0, 0, hz}, std::move(headMesh)));

    MeshBuilder tail;
    // The smaller radius keeps the stalk within a narrow fish: at girth 1 it starts at 0.09 * 0.5
    // = 0.045, not at half the height.
    tail.Prism({0, 0, 0.02f}, {0, 0, -0.17f}, std::min(radii.x, radii.y) * 0.5f,
               std::min(radii.x, radii.y) * 0.22f, 5, l.main);
    const glm::vec4 finColor = l.main * 0.75f + l.dark * 0.25f;
    if (whale)
    {
        // Whale flukes lie flat in the y = 0 plane to push against an up-and-down beat; the other
        // tails stand upright in x = 0 for a sideways one.
        for (float s : {1.0f, -1.0f})
            TwoSided(tail, {0, 0, -0.14f}, {s * 0.2f * g, 0.0f, -0.3f}, {s * 0.04f, 0.0f, -0.24f}, finColor);
    }
    else if (shark)
    {
        TwoSided(tail, {0, 0, -0.12f}, {0, 0.3f * g, -0.34f}, {0, 0.02f, -0.2f}, finColor);
        TwoSided(tail, {0, 0, -0.12f}, {0, -0.14f * g, -0.26f}, {0, 0, -0.2f}, finColor);
    }
    else
    {
        TwoSided(tail, {0, 0, -0.12f}, {0, 0.17f * g, -0.3f}, {0, 0, -0.23f}, finColor);
        TwoSided(tail, {0, 0, -0.12f}, {0, -0.17f * g, -0.3f}, {0, 0, -0.23f}, finColor);
    }
    // The pivot lies at 88% of the half-length, inside the body's rear end, so the joint stays
    // covered as the tail swings.
    m.parts.push_back(MakePart("tail", "tail", {0, 0, -radii.z * 0.88f}, tail.Take()));

    // Long flippers win over the archetype, so a whale with that feature gets 0.3 rather than
    // 0.13.
    const float flipper = l.features & kLongFlippers ? 0.3f : whale ? 0.13f : shark ? 0.2f : 0.1f;
    for (float s : {1.0f, -1.0f})
    {
        MeshBuilder fin;
        if (whale)
            fin.Blob({s * flipper * 0.55f, -0.02f, -0.03f}, {flipper * 0.55f, 0.018f, 0.05f}, 2, 5,
                     l.features & kLongFlippers ? l.accent : finColor, 0.0f, rng, 0.03f);
        else
            TwoSided(fin, {0, 0, 0.02f}, {s * flipper, -0.05f, -0.1f}, {s * 0.02f, -0.01f, -0.1f}, finColor);
        m.parts.push_back(MakePart(s > 0 ? "fin_l" : "fin_r", s > 0 ? "fin_l" : "fin_r",
                                   {s * radii.x * 0.85f, -radii.y * 0.45f, radii.z * 0.35f}, fin.Take()));
    }
    if (!(l.features & kNoDorsal))
    {
        MeshBuilder dorsal;
        const float h = l.features & kBigDorsal ? 0.22f : whale ? 0.08f : 0.13f;
        TwoSided(dorsal, {0, 0, 0.12f}, {0, h * g, -0.06f}, {0, 0, -0.12f}, finColor);
        m.parts.push_back(
            MakePart("dorsal", "dorsal", {0, radii.y * 0.85f, whale ? -0.1f : 0.0f}, dorsal.Take()));
    }
    m.bodyCenter = {0, 0, 0};
    m.halfHeight = radii.y;
    m.topY = radii.y + 0.1f;
    // For an ordinary fish of girth 1 this is max(0.19, 0.198) = 0.198, just under SwimmerClip's
    // 0.2 limit for big; whales and sharks have at least 0.22.
    m.pelvisRadius = std::max(radii.y, radii.z * 0.55f);
    return m;
}

// An unknown name yields a clip with an empty name and zero length, which the caller can test for.
ClipDef SwimmerClip(const Model& m, const std::string& name)
{
    const bool pitch = m.motion == Motion::SwimPitch;
    const bool big = m.pelvisRadius > 0.2f;
    // One beat of the tail: side to side, or up and down for whales.
    const auto beat = [&](float a, float amp)
    {
        Pose p;
        if (pitch)
            p.R("tail", {amp * Sin(a), 0, 0})
                .R("body", {-amp * 0.15f * Sin(a), 0, 0})
                .R("head", {-amp * 0.1f * Sin(a), 0, 0});
        else
            p.R("tail", {0, amp * Sin(a), 0})
                .R("body", {0, -amp * 0.15f * Sin(a), 0})
                .R("head", {0, -amp * 0.25f * Sin(a), 0});
        // Cosine puts the fins a quarter beat away from the tail: they are level when the tail is
        // at its extreme. Opposite signs mirror the two sides.
        const float fin = pitch ? 8 * std::cos(a) : 15 * std::cos(a);
        p.R("fin_l", {0, 0, fin}).R("fin_r", {0, 0, -fin});
        return p;
    };
    const float swimLen = pitch ? 1.8f : big ? 1.3f : 0.9f;
    if (name == "idle_01" || name == "idle_flap")
        return Cycle(name, swimLen * 2.0f, 4, [&](float a) { return beat(a, 10); });
    if (name == "idle_02")
        return Cycle(name, swimLen * 3.0f, 8,
                     [&](float a)
                     {
                         Pose p = beat(a * 2, 10);
                         // Added to the rotation beat already set, so the body keeps its
                         // counter-swing under the slower sway.
                         p.rot["body"] += glm::vec3(0, 12 * Sin(a), pitch ? 6 * Sin(a) : 0.0f);
                         return p;
                     });
    if (name == "walk")
        return Cycle(name, swimLen * 0.7f, 4, [&](float a) { return beat(a, pitch ? 22 : 32); });
    if (name == "swim")
        return Cycle(name, swimLen, 4, [&](float a) { return beat(a, pitch ? 16 : 24); });
    if (name == "swim_071")
        // A slow roll on one side, flippers raised.
        return Cycle(name, swimLen * 4.0f, 8,
                     [&](float a)
                     {
                         Pose p = beat(a * 2, 12);
                         // The raised cosine runs from 0 to 40 degrees at half turn and back to 0,
                         // so the roll never tips to the other side and the loop closes.
                         p.rot["body"] += glm::vec3(0, 0, 40 * (0.5f - 0.5f * std::cos(a)));
                         p.R("fin_l", {0, 0, 35 * (0.5f - 0.5f * std::cos(a))}).R("fin_r", {0, 0, -10});
                         return p;
                     });
    if (name == "sit")
        return ClipDef{name, 1.5f, false, {}}.K(0, Pose{}).K(
            1.5f,
            Pose{}.M({0, -0.06f, 0}).R("fin_l", {0, 0, 35}).R("fin_r", {0, 0, -35}).R("body", {-6, 0, 0}));
    // The two beats are half a turn apart, so the tail sweeps from one extreme to the other while
    // the nose goes down. The clip ends in the dive, unlike the jump, which returns to rest.
    if (name == "dive")
        return ClipDef{name, 1.0f, false, {}}
            .K(0, Pose{})
            .K(0.5f, beat(kPi / 2, 25).R("body", {20, 0, 0}))
            .K(1.0f, beat(-kPi / 2, 25).R("body", {38, 0, 0}));
    if (name == "jump")
        return ClipDef{name, 1.4f, false, {}}
            .K(0, Pose{})
            .K(0.45f, Pose{}.M({0, 0.35f, 0.2f}).R("body", {-35, 0, 0}))
            .K(0.9f, Pose{}.M({0, 0.2f, 0.45f}).R("body", {30, 0, 0}))
            .K(1.4f, Pose{});
    if (name == "breaching_064")
        return pitch && big ? Leap(1.6f, 15.0f, 9.45f, 80.0f) : Leap(1.0f, 6.0f, 3.5f, pitch ? 30.0f : 0.0f);
    return ClipDef{"", 0.0f, false, {}};
}

} // namespace lumar::meshgen::fish
