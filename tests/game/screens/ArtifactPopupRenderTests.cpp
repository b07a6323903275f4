// Draws the artifact popup on a real GL context (xvfb-run with Mesa) with the shipped lamp's model
// and checks that its copy shows in the popup's model area.
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/base/Service.h"
#include "game/progression/ArtifactModel.h"
#include "game/progression/CArtifactManager.h"
#include "game/progression/IArtifactViews.h"
#include "game/screens/CPopupArtifact.h"
#include "game/screens/ScreenControllers.h"
#include "game/userdata/ArtifactManagement.h"
#include "game/userdata/CUser.h"
#include "game/userdata/UserData.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap
{
namespace
{

// Gives a user artifact 2 at level 0, builds a scene object for it, and opens the popup to see
// whether the model's copy is really painted. The manager links the steps: it creates its models
// from the user's data and then its artifact objects, so both the data and the scene hierarchy are
// put in place first. The views interface is filled with empty methods, because only the picture
// matters here. The check counts pixels in the icon area that differ clearly from the backdrop.
struct NoViews final : Artifact::IArtifactViews
{
    void ShowCashPayment(const Protocol::CashPaymentReq&, int,
                         std::function<void(const Protocol::CashPaymentAck&)>) override
    {
    }
    void ShowPearlGuide() override {}
    void HideLevelUpPopup() override {}
    void RefreshIncomes() override {}
    void ShowPurchaseToast(std::string_view, const RefArtifact&) override {}
    void PlayEffectSound(std::string_view) override {}
    void SavePlayDataToServer() override {}
    void BeginLevelUpScene(int) override {}
    void EndLevelUpScene() override {}
};

class ArtifactPopupRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        tables = UserDataTest::LoadTables();
        OpenUi(&RegisterScreenControllers);
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
        ArtifactManagement management;
        // The pair is the artifact's index and its level; the test asks the manager for the same
        // index 2.
        management.datas = {{2, 0}};
        user->userData().artifactManagement = management;
        // The lamp's scene object as the map holds it: a parent with its model as first child.
        lumar::GameObject* env = lumar::GameObject::Create("MainEnv(Clone)", &user->transform());
        // The whole branch hangs below the user, and teardown destroys only the user's object.
        lumar::GameObject* group = lumar::GameObject::Create("artifact", &env->transform());
        lumar::GameObject* lamp = lumar::GameObject::Create("artifact_lamp", &group->transform());
        lumar::GameObject* model = lumar::GameObject::Create("model", &lamp->transform());
        model->AddComponent<lumar::render::MeshFilter>().mesh =
            lumar::Resources::Load<lumar::render::Mesh>("Meshes/artifact_lamp").value_or(nullptr);
        // A failed load becomes a null mesh above. Stopping here reports that directly, instead of
        // as a popup with too few model pixels; a fatal failure in setup also skips the test body.
        ASSERT_NE(model->GetComponent<lumar::render::MeshFilter>()->mesh, nullptr);
        model->AddComponent<lumar::render::MeshRenderer>().SetSharedMaterial(
            lumar::render::Material::Load("Materials/LowPoly"));
        // The original is switched off, so it cannot supply the pixels that are counted as the
        // copy's.
        lamp->SetActive(false);
        manager = &user->gameObject().AddComponent<CArtifactManager>();
        manager->Initialize(*user);
        // Models come before objects, and both need the user handed over by Initialize.
        manager->CreateModel();
        manager->CreateArtifactObject();
    }
    void TearDown() override
    {
        // The manager is a component of this object, so its pointer must not be used after this
        // line.
        lumar::GameObject::Destroy(&user->gameObject());
        UiRenderFixture::TearDown();
        tables.reset();
    }

    std::unique_ptr<CTableManager> tables;
    CUser* user = nullptr;
    CArtifactManager* manager = nullptr;
    NoViews views;
    ScopedServices<Artifact::IArtifactViews> guard{views};
};

TEST_F(ArtifactPopupRender, TheCopyShowsInTheModelArea)
{
    Artifact::CModel* lamp = manager->GetModel(2);
    ASSERT_NE(lamp, nullptr);
    using Popup = Artifact::CPopupArtifact;
    Popup::Show(Popup::POPUP_TYPE::UNLOCK, *lamp, Artifact::Define::ACTIVATE_STATE::UNLOCK);
    const lumar::render::Image image = Shot("popup_artifact_lamp.png");
    // The area behind the copy is a plain light backdrop (219, 237, 245); the copy's pixels differ.
    const lumar::ui::Rect area = ScreenRect(UI_STATE::POPUP_ARTIFACT, "Icon");
    int model = 0;
    // Four pixels are left out on every side to keep the area's edge out of the count.
    for (int y = static_cast<int>(area.min.y) + 4; y < static_cast<int>(area.max.y) - 4; ++y)
        for (int x = static_cast<int>(area.min.x) + 4; x < static_cast<int>(area.max.x) - 4; ++x)
        {
            const glm::u8vec4 p = At(image, x, y);
            // The channels are widened to int before subtracting, so negative differences work.
            // (200, 220, 230) differs by 19 + 17 + 15 = 51 and is not counted; (180, 200, 210)
            // differs by 39 + 37 + 35 = 111 and is.
            model += std::abs(p.r - 219) + std::abs(p.g - 237) + std::abs(p.b - 245) > 60 ? 1 : 0;
        }
    // A solid 20 by 20 block is exactly 400 pixels and would not yet pass.
    EXPECT_GT(model, 400);
    ui->hide(UI_STATE::POPUP_ARTIFACT);
    driver.Step(30);
}

} // namespace
} // namespace ExpansionMap
