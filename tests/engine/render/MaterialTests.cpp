/*
 * Checks how materials copy, blend and load, and who owns a material once renderers and the water
 * component share it. A renderer starts out pointing at a shared material and swaps in a copy of
 * its own when asked for one to edit; the water component holds such a copy too. The loading test
 * writes its own small content folder and has to point the content root at it and clear the static
 * caches, both before loading and afterwards, so that no state passes between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/render/LowPolyWater.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"

using namespace lumar;
using namespace lumar::render;

// The copy replaces the whole property set instead of merging into it: b gains a's colour, float
// and keyword, loses its own _Old, and keeps the shader it was built with.
TEST(Material, CopyPropertiesTakesValuesAndKeywordsButKeepsShader)
{
    auto s1 = std::make_shared<Shader>();
    auto s2 = std::make_shared<Shader>();
    Material a(s1), b(s2);
    a.SetColor("_Color", {1, 0, 0, 1});
    a.SetFloat("_Glow", 2.0f);
    a.EnableKeyword("SOFT");
    b.SetColor("_Old", {0, 1, 0, 1});
    b.CopyPropertiesFrom(a);
    EXPECT_EQ(b.shader, s2);
    EXPECT_EQ(b.GetColor("_Color"), glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(b.GetFloat("_Glow"), 2.0f);
    EXPECT_TRUE(b.IsKeywordEnabled("SOFT"));
    EXPECT_FALSE(b.HasProperty("_Old"));
}

TEST(Material, LerpBlendsOnlyValuesBothEndsHave)
{
    Material from, to, out;
    from.SetColor("_Color", {0, 0, 0, 1});
    to.SetColor("_Color", {1, 0.5f, 0, 1});
    from.SetFloat("_Density", 1.0f);
    to.SetFloat("_Density", 3.0f);
    from.SetFloat("_OnlyFrom", 9.0f);
    out.SetFloat("_Untouched", 5.0f);
    out.Lerp(from, to, 0.5f);
    // Halfway between the ends, green is 0.5 * 0.5 = 0.25 and _Density is 1 + (3 - 1) * 0.5 = 2.
    EXPECT_EQ(out.GetColor("_Color"), glm::vec4(0.5f, 0.25f, 0, 1));
    EXPECT_FLOAT_EQ(out.GetFloat("_Density"), 2.0f);
    // A value found at one end only is not added to the result, and a value that only the result
    // has is left alone.
    EXPECT_FALSE(out.HasProperty("_OnlyFrom"));
    EXPECT_FLOAT_EQ(out.GetFloat("_Untouched"), 5.0f);
    out.Lerp(from, to, 7.0f); // clamped
    // A factor of 7 acts as 1 and gives the far end's 3; without the clamp it would be 1 + 2 * 7 =
    // 15.
    EXPECT_FLOAT_EQ(out.GetFloat("_Density"), 3.0f);
}

TEST(MeshRendererMaterials, OwnCopiesLeaveTheSharedMaterialAndCanBeSwappedAndRestored)
{
    TestDriver driver;
    auto shared = std::make_shared<Material>();
    shared->SetColor("_Color", {1, 1, 1, 1});
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto& ra = a->AddComponent<MeshRenderer>();
    auto& rb = b->AddComponent<MeshRenderer>();
    ra.SetSharedMaterial(shared);
    rb.SetSharedMaterial(shared);

    // Editing a's own material changes neither the shared one nor b.
    ra.material()->SetColor("_Color", {1, 0, 0, 1});
    // Once the copy exists, sharedMaterial() returns that copy, so it no longer equals the
    // material that was set.
    EXPECT_NE(ra.sharedMaterial(), shared);
    EXPECT_EQ(shared->GetColor("_Color"), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(rb.sharedMaterial(), shared);
    // The copy is made once; later calls return the same instance.
    EXPECT_EQ(ra.material(), ra.material());

    // Swap in a temporary list and restore the saved one exactly.
    const auto saved = ra.sharedMaterials();
    auto temp = std::make_shared<Material>();
    ra.SetMaterials({temp, temp});
    EXPECT_EQ(ra.sharedMaterials().size(), 2u);
    // saved is a separate copy of the list, so replacing the renderer's list in between has not
    // altered it.
    ra.SetMaterials(saved);
    ASSERT_EQ(ra.sharedMaterials().size(), 1u);
    EXPECT_EQ(ra.sharedMaterials()[0], saved[0]);
    // The restored entry is a's own red copy. material() hands that back; a fresh copy of the
    // shared material would be white.
    EXPECT_EQ(ra.material()->GetColor("_Color"), glm::vec4(1, 0, 0, 1));
}

TEST(Material, LoadsFromContentAndReportsBadFiles)
{
    const auto dir = std::filesystem::temp_directory_path() / "lumar_material_test";
    // Clears whatever an earlier, interrupted run may have left in the folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Shaders");
    std::filesystem::create_directories(dir / "Materials");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before anything is loaded.
    std::ofstream(dir / "Shaders" / "Flat.shader")
        << "#pragma queue 3000\n#vertex\nvoid main(){}\n#fragment\nvoid main(){}\n";
    std::ofstream(dir / "Materials" / "Good.mat.json")
        << R"({"shader":"Flat","colors":{"_Color":[0.5,0.25,1]},"floats":{"_F":2},"keywords":["K"]})";
    std::ofstream(dir / "Materials" / "Broken.mat.json") << "{ not json";
    std::ofstream(dir / "Materials" / "NoShader.mat.json") << R"({"shader":"Missing"})";
    resources::Resources::SetContentRoot(dir);
    // The caches are static. Without clearing them, a material or shader that an earlier test
    // loaded under the same path could be returned instead of these files.
    Material::ClearCache();
    Shader::ClearCache();

    auto good = Material::Load("Materials/Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->GetColor("_Color"), glm::vec4(0.5f, 0.25f, 1.0f, 1.0f)); // missing alpha reads 1
    EXPECT_FLOAT_EQ(good->GetFloat("_F"), 2.0f);
    EXPECT_TRUE(good->IsKeywordEnabled("K"));
    // The material file says nothing about transparency; the answer comes from queue 3000 in its
    // shader.
    EXPECT_TRUE(good->IsTransparent());
    EXPECT_EQ(Material::Load("Materials/Good"), good); // cached
    EXPECT_EQ(Material::Load("Materials/Broken"), nullptr);
    // The file itself parses, but a material whose shader cannot be found fails to load as a
    // whole.
    EXPECT_EQ(Material::Load("Materials/NoShader"), nullptr);
    EXPECT_EQ(Material::Load("Materials/Absent"), nullptr);

    resources::Resources::SetContentRoot({});
    Material::ClearCache();
    Shader::ClearCache();
    std::filesystem::remove_all(dir);
}

TEST(LowPolyWater, OwnsACopyOfItsMaterialAndSwitchesClipping)
{
    TestDriver driver;
    auto shared = std::make_shared<Material>();
    auto* go = GameObject::Create("water");
    auto& renderer = go->AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(shared);
    // The renderer already has its material when the water component is added, and the component's
    // own copy is there as soon as AddComponent returns.
    auto& water = go->AddComponent<LowPolyWater>();
    ASSERT_NE(water.GetMaterial(), nullptr);
    EXPECT_NE(water.GetMaterial(), shared); // its own copy, shown by the renderer
    EXPECT_EQ(renderer.sharedMaterial(), water.GetMaterial());

    water.SetClipping(true);
    EXPECT_TRUE(water.GetMaterial()->IsKeywordEnabled("WATER_CLIPPING"));
    EXPECT_FALSE(shared->IsKeywordEnabled("WATER_CLIPPING"));

    // A tweened copy takes over the clipping state and shows once applied.
    auto tweened = water.GetMaterial()->Clone();
    tweened->DisableKeyword("WATER_CLIPPING");
    water.SetMaterial(tweened);
    // The keyword was switched off on the clone, yet SetMaterial turns it on again because
    // clipping is on for the component at that moment.
    EXPECT_TRUE(tweened->IsKeywordEnabled("WATER_CLIPPING"));
    EXPECT_NE(renderer.sharedMaterial(), tweened);
    // SetMaterial alone leaves the renderer showing the previous material; Apply is the step that
    // hands over the new one.
    water.Apply();
    EXPECT_EQ(renderer.sharedMaterial(), tweened);
    // Later switches act on the material set last, which is now the tweened one.
    water.SetClipping(false);
    EXPECT_FALSE(tweened->IsKeywordEnabled("WATER_CLIPPING"));
}
