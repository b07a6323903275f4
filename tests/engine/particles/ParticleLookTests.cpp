/*
 * Checks what decides how particles look: the sheet tile shown at a given age, the material, and
 * the corners of the quads. The first tests work on settings and emitters alone. The later ones
 * put ParticleSystem components on game objects, where a TestDriver supplies frames of 0.1 s, and
 * check reading and writing of particles, cloning, and the registration of quad sources with the
 * renderer.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleRendering.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Layers.h"
#include "engine/render/Renderer.h"

namespace lumar::particles
{
namespace
{

TEST(ParticleLook, SheetTilesPlayOverLifeFromTheFirstTileCountedFromTheTopLeft)
{
    // One row of the table: the sheet layout, the particle's age as a fraction of its life, and
    // the expected rectangle as origin u, v followed by width and height.
    struct Case
    {
        const char* name;
        int tilesX, tilesY, first, frames;
        float cycles, life;
        glm::vec4 uv;
    };
    // Tiles count from the top left while v grows upwards. In a 2 x 2 sheet at life 0.6, 0.6 x 4 =
    // 2.4 picks tile 2, the first of the lower row, so v is 0; at 0.3 tile 1 lies in the upper
    // row, so v is 0.5. With two cycles at 0.7, the second cycle is at 0.4, and 0.4 x 4 = 1.6
    // picks tile 1. Zero frames means all tiles. Nine frames from tile 3 of 4 leave just that
    // tile, and life 1.0 stays on the last tile instead of wrapping to the first.
    const Case cases[] = {
        {"no sheet", 1, 1, 0, 0, 1.0f, 0.7f, {0, 0, 1, 1}},
        {"fixed tile", 4, 1, 2, 1, 0.0f, 0.9f, {0.5f, 0, 0.25f, 1}},
        {"all tiles, start", 4, 1, 0, 0, 1.0f, 0.0f, {0, 0, 0.25f, 1}},
        {"all tiles, late", 4, 1, 0, 0, 1.0f, 0.8f, {0.75f, 0, 0.25f, 1}},
        {"end of life keeps the last", 4, 1, 0, 0, 1.0f, 1.0f, {0.75f, 0, 0.25f, 1}},
        {"two cycles wrap", 4, 1, 0, 0, 2.0f, 0.7f, {0.25f, 0, 0.25f, 1}},
        {"second row", 2, 2, 0, 0, 1.0f, 0.6f, {0, 0, 0.5f, 0.5f}},
        {"first row", 2, 2, 0, 0, 1.0f, 0.3f, {0.5f, 0.5f, 0.5f, 0.5f}},
        {"frames limited to the sheet", 4, 1, 3, 9, 1.0f, 0.5f, {0.75f, 0, 0.25f, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ParticleSettings s;
        s.sheetTilesX = c.tilesX;
        s.sheetTilesY = c.tilesY;
        s.sheetFirstTile = c.first;
        s.sheetFrames = c.frames;
        s.sheetCycles = c.cycles;
        // The tile depends on the settings and the age passed in, so an emitter that has never
        // played is enough.
        const glm::vec4 uv = ParticleEmitter(s).SheetTile(c.life);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(uv[i], c.uv[i], 1e-6f) << i;
    }
}

TEST(ParticleLook, TheLookIsReadFromTheEmitterFormat)
{
    const auto s = ParticleSettings::FromJson(nlohmann::ordered_json::parse(
        R"({"material": "Materials/ParticleAdditive", "textureSheet": {"tilesX": 4, "tilesY": 0, "firstTile": 2, "frames": 1, "cycles": 0}})"));
    EXPECT_EQ(s.material, "Materials/ParticleAdditive");
    EXPECT_EQ(s.sheetTilesX, 4);
    // The authored 0 is raised to 1, which keeps the tile height of one over tilesY finite.
    EXPECT_EQ(s.sheetTilesY, 1); // at least one
    EXPECT_EQ(s.sheetFirstTile, 2);
    EXPECT_EQ(s.sheetFrames, 1);
    EXPECT_EQ(s.sheetCycles, 0.0f);
    // An empty object is valid input and leaves the material at its default.
    EXPECT_EQ(ParticleSettings::FromJson(nlohmann::ordered_json::object()).material, "Materials/Particle");
}

TEST(ParticleLook, BillboardQuadsMapTheirTileOntoTheCorners)
{
    Billboard b;
    b.uvRect = {0.25f, 0.0f, 0.25f, 1.0f};
    std::vector<render::Quad> quad;
    BuildBillboardQuads({b}, {1, 0, 0}, {0, 1, 0}, quad);
    ASSERT_EQ(quad.size(), 1u);
    // The lower left corner takes the tile's origin, the upper right its far corner.
    const glm::vec4 uv = quad[0].uvRect;
    // Exact comparison is fine here, as quarters and halves have exact float values.
    EXPECT_EQ(glm::vec2(uv.x, uv.y), glm::vec2(0.25f, 0.0f));
    EXPECT_EQ(glm::vec2(uv.x + uv.z, uv.y + uv.w), glm::vec2(0.5f, 1.0f));
}

TEST(ParticleLook, ReadingAndWritingParticlesChangesTheLiveOnes)
{
    TestDriver driver(0.1f);
    ParticleSettings s;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 4}};
    auto& system = GameObject::Create("fx")->AddComponent<ParticleSystem>(s);
    driver.Step(1);
    std::vector<Particle> buffer(10);
    // The return value is the number of live particles, not the buffer's length, so callers have
    // to use it to know how many entries mean something.
    ASSERT_EQ(system.GetParticles(buffer), 4);
    EXPECT_EQ(buffer.size(), 10u); // a longer buffer keeps its length
    // All ten entries are changed, including those past the live particles, so that the count
    // passed to SetParticles is what limits the write.
    for (auto& p : buffer)
        p.rotation = 33.0f;
    // Only the first two entries are written back. The other live particles keep their state, and
    // the total stays at four instead of shrinking to two.
    system.SetParticles(buffer, 2);
    std::vector<Particle> again;
    // An empty buffer is grown to hold the live particles.
    ASSERT_EQ(system.GetParticles(again), 4);
    EXPECT_EQ(again[0].rotation, 33.0f);
    EXPECT_EQ(again[1].rotation, 33.0f);
    EXPECT_NE(again[2].rotation, 33.0f);
    GameObject::Destroy(&system.gameObject());
    driver.Step(1);
}

TEST(ParticleLook, ACopyKeepsItsMaterialSheetAndHiddenState)
{
    TestDriver driver(0.1f);
    ParticleSettings s;
    s.material = "Materials/ParticleSprite";
    s.sheetTilesX = 4;
    GameObject* original = GameObject::Create("fx");
    // This flag sits on the component and not in its settings, so a copy made from the settings
    // alone would lose it.
    original->AddComponent<ParticleSystem>(s).renderEnabled = false;
    GameObject* copy = GameObject::Instantiate(*original);
    const auto* system = copy->GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->renderEnabled);
    EXPECT_EQ(system->settings().material, "Materials/ParticleSprite");
    EXPECT_EQ(system->settings().sheetTilesX, 4);
    GameObject::Destroy(original);
    GameObject::Destroy(copy);
    driver.Step(1);
}

// Systems one and two share material and layer and so share a source; three has another material
// and needs its own, which makes two. System four uses the material of three but on the UI layer,
// so it adds a third source, though only once its object is active.
TEST(ParticleLook, OneQuadSourcePerMaterialAndLayerInUse)
{
    TestDriver driver(0.1f);
    render::Renderer& renderer = render::Renderer::Get(); // null backend: nothing is drawn
    ParticleRendering::Install(renderer);
    ParticleSettings a;
    ParticleSettings b;
    b.material = "Materials/ParticleAdditive";
    GameObject* one = GameObject::Create("one");
    one->AddComponent<ParticleSystem>(a);
    GameObject* two = GameObject::Create("two");
    two->AddComponent<ParticleSystem>(a);
    GameObject* three = GameObject::Create("three");
    three->AddComponent<ParticleSystem>(b);
    GameObject* four = GameObject::Create("four");
    four->SetActive(false);
    four->SetLayer(render::Layers::kUI);
    four->AddComponent<ParticleSystem>(b);
    EXPECT_EQ(ParticleRendering::SourceCount(), 2u);
    four->SetActive(true);
    EXPECT_EQ(ParticleRendering::SourceCount(), 3u);
    // Uninstalling drops all sources although the four systems still exist.
    ParticleRendering::Uninstall();
    EXPECT_EQ(ParticleRendering::SourceCount(), 0u);
    EXPECT_FALSE(ParticleRendering::IsInstalled());
    for (GameObject* o : {one, two, three, four})
        GameObject::Destroy(o);
    driver.Step(1);
}

} // namespace
} // namespace lumar::particles
