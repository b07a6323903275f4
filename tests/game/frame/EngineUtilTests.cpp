/*
 * Exercises the helpers for searching, changing and copying scene objects, mostly on one small
 * tree built by the fixture. The tree mixes tags, an inactive child and an object without the
 * searched component, so each search has both something to find and something to pass over.
 * Separate tests without the fixture cover localisation keys on a text and the description of enum
 * values. A recurring point is the answer for missing input: some helpers return null, while the
 * search by name throws.
 */
#include "game/frame/EngineUtil.h"
#include "game/frame/LayerUtil.h"
#include "game/frame/OBJCreator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/tables/MapCode.h"

namespace ExpansionMap
{
namespace
{

// Has no behaviour; it only gives the component searches a type to look for.
class Marker : public lumar::Component
{
};

// Root
//   a (tag Fish, Marker)
//     hidden (Marker, inactive)
//   c (tag Fish, Marker)
//   d (no Marker)
class EngineUtilTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = lumar::GameObject::Create("Root");
        a = Child("a", root, "Fish", true);
        b = Child("hidden", a, "Untagged", true);
        b->SetActive(false);
        c = Child("c", root, "Fish", true);
        // The name carries "_d_" in its middle for the search by part of a name, and the object
        // lacks a Marker for the test that adds one.
        d = Child("fish_d_body", root, "Untagged", false);
    }

    // Attaches the object to its parent at creation, so the order of calls in SetUp is the order
    // of the children, on which the tag searches rely.
    lumar::GameObject* Child(const char* name, lumar::GameObject* parent, const char* tag, bool marker)
    {
        lumar::GameObject* object = lumar::GameObject::Create(name, &parent->transform());
        object->SetTag(tag);
        if (marker)
        {
            object->AddComponent<Marker>();
        }
        return object;
    }

    lumar::TestDriver driver;
    lumar::GameObject *root = nullptr, *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

TEST_F(EngineUtilTests, FindByNameReachesInactiveChildrenOnlyWhenAsked)
{
    // The object has a Marker and the right name, so being inactive is the one reason it is not
    // found.
    EXPECT_EQ(EngineUtil::FindComponentInChildWithName<Marker>(root, "hidden", false), nullptr);
    EXPECT_EQ(&EngineUtil::FindComponentInChildWithName<Marker>(root, "hidden", true)->gameObject(), b);
    EXPECT_EQ(EngineUtil::FindComponentInChildWithName<Marker>(root, "nobody", true), nullptr);
    // A null root is a caller's error and throws, unlike a name without a match, which gives null.
    EXPECT_THROW(EngineUtil::FindComponentInChildWithName<Marker>(nullptr, "hidden", true),
                 std::invalid_argument);
    EXPECT_THROW(EngineUtil::FindComponentInChildWithName<Marker>(root, "", true), std::invalid_argument);
}

TEST_F(EngineUtilTests, FindByTagKeepsChildOrderAndGivesAnEmptyListWhenNoneMatches)
{
    const auto fish = EngineUtil::FindComponentsInChildrenWithTag<Marker>(root, "Fish", false);
    ASSERT_EQ(fish.size(), 2u);
    EXPECT_EQ(&fish[0]->gameObject(), a);
    EXPECT_EQ(&fish[1]->gameObject(), c);
    EXPECT_TRUE(EngineUtil::FindComponentsInChildrenWithTag<Marker>(root, "Stone", true).empty());
    // The single search returns the first match in the same order, so a and not c.
    EXPECT_EQ(&EngineUtil::FindComponentInChildWithTag<Marker>(root, "Fish", false)->gameObject(), a);
}

TEST_F(EngineUtilTests, ContainsNameSearchSkipsInactiveDescendants)
{
    EXPECT_EQ(EngineUtil::FindByContainsName(&root->transform(), "_d_"), &d->transform());
    // "idde" is part of "hidden", which is inactive and therefore passed over.
    EXPECT_EQ(EngineUtil::FindByContainsName(&root->transform(), "idde"), nullptr);
    // Here a null root gives null; this search does not throw as the one by exact name does.
    EXPECT_EQ(EngineUtil::FindByContainsName(nullptr, "a"), nullptr);
}

TEST_F(EngineUtilTests, AddComponentOnceAddsOnlyWhenMissing)
{
    Marker& existing = *a->GetComponent<Marker>();
    // Addresses are compared, because a second Marker would look the same as the first.
    EXPECT_EQ(&EngineUtil::AddComponentOnce<Marker>(*a), &existing);
    Marker& added = EngineUtil::AddComponentOnce<Marker>(*d);
    EXPECT_EQ(d->GetComponent<Marker>(), &added);
    EXPECT_EQ(d->GetComponents<Marker>().size(), 1u);
}

TEST_F(EngineUtilTests, LayersChangeForTheWholeSubtree)
{
    EngineUtil::ChangeLayersRecursively(root->transform(), LayerUtil::layerCustomShadowCaster());
    for (lumar::GameObject* object : {root, a, b, c, d})
    {
        EXPECT_EQ(object->layer(), LayerUtil::layerCustomShadowCaster()) << object->name();
    }
    // An unknown layer name must leave the subtree on the layer set before.
    EngineUtil::ChangeLayersRecursively(root->transform(), "no such layer");
    EXPECT_EQ(b->layer(), LayerUtil::layerCustomShadowCaster());
    // Checked before the mask, since a shift by a negative layer would be undefined.
    EXPECT_GE(LayerUtil::layerNavMesh(), 0);
    EXPECT_EQ(LayerUtil::maskNavMesh(), 1 << LayerUtil::layerNavMesh());
}

TEST_F(EngineUtilTests, ObjectCreationAndSettersTolerateAMissingObject)
{
    EXPECT_EQ(OBJCreator::CreateObject(nullptr, &root->transform()), nullptr);
    EXPECT_EQ(OBJCreator::SetScale(nullptr, glm::vec3(2.0f)), nullptr);
    // The typed form returns the component on the copy, so the source needs a Marker; a has one.
    // The quaternion is the identity, with w given first.
    Marker* copy = OBJCreator::CreateObject<Marker>(a, &root->transform(), true, glm::vec3(1, 2, 3),
                                                    glm::vec3(2.0f), glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &root->transform());
    EXPECT_EQ(copy->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(copy->transform().localScale(), glm::vec3(2.0f));
}

TEST_F(EngineUtilTests, PointBehindTheCameraIsNotRendered)
{
    lumar::GameObject* cameraObject = lumar::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    lumar::render::Camera& camera = cameraObject->AddComponent<lumar::render::Camera>();
    camera.transform().SetPosition(glm::vec3(0.0f));
    camera.transform().LookAt(glm::vec3(0.0f, 0.0f, 10.0f));
    // Taken from the camera's own forward vector, so the test does not depend on which sign of an
    // axis counts as forward.
    const glm::vec3 ahead = camera.transform().forward() * 10.0f;
    // No camera is passed here; the one tagged MainCamera above is the only one this test creates.
    EXPECT_TRUE(OBJCreator::IsRendering(ahead, nullptr));
    // Behind: the viewport x and y are the centre, but the depth is negative.
    EXPECT_FALSE(OBJCreator::IsRendering(-ahead, &camera));
    // The cast gives the null a type and so selects the overload that takes an object.
    EXPECT_FALSE(OBJCreator::IsRendering(static_cast<const lumar::GameObject*>(nullptr), &camera));
    // The same point passed as visible above, so the false result comes from the object's state
    // and not from its position.
    b->transform().SetPosition(ahead);
    EXPECT_FALSE(OBJCreator::IsRendering(b, &camera)); // inactive in the hierarchy
    c->transform().SetPosition(ahead);
    EXPECT_TRUE(OBJCreator::IsRendering(c, &camera));
}

enum class DIALOG_BUTTON
{
    OK = 0,
    CANCEL = 1,
};

} // namespace

// The unnamed namespace is closed for this specialisation and reopened after it, because a
// specialisation must stand in a namespace that encloses its template. DIALOG_BUTTON remains
// visible here.
template <> struct EnumDescriptions<DIALOG_BUTTON>
{
    static std::string_view Of(DIALOG_BUTTON value) { return value == DIALOG_BUTTON::OK ? "btn_ok" : ""; }
};

namespace
{

TEST(EngineUtilLocalizeTests, EmptyKeyShowsEmptyTextAndAKeyAddsOneLocalisationComponent)
{
    lumar::TestDriver driver;
    lumar::GameObject* label = lumar::GameObject::Create("Label");
    lumar::ui::Text& text = label->AddComponent<lumar::ui::Text>();
    EngineUtil::SetLocalizeKey(text, "");
    EXPECT_EQ(text.text, "{Empty}");
    EXPECT_EQ(label->GetComponent<lumar::ui::LocalizedText>(), nullptr);
    // The table and language are set before the key is, so the text can be resolved within the
    // call.
    lumar::ui::Localization::Shared().LoadCsv("Key,English\ncommon_error_title,Error\n");
    lumar::ui::Localization::Shared().SetLanguage("en");
    EngineUtil::SetLocalizeKey(text, "common_error_title");
    // Repeated on purpose: the second call must reuse the LocalizedText added by the first, which
    // the count of 1 below confirms.
    EngineUtil::SetLocalizeKey(text, "common_error_title");
    EXPECT_EQ(text.text, "Error");
    EXPECT_EQ(label->GetComponents<lumar::ui::LocalizedText>().size(), 1u);
    EXPECT_EQ(label->GetComponent<lumar::ui::LocalizedText>()->key, "common_error_title");
}

TEST(EngineUtilDescriptionTests, DescriptionOrNumberWhenNone)
{
    EXPECT_EQ(EngineUtil::Description(DIALOG_BUTTON::OK), "btn_ok");
    // CANCEL has no description of its own, so its number, 1, is returned as text.
    EXPECT_EQ(EngineUtil::Description(DIALOG_BUTTON::CANCEL), "1");
    EXPECT_EQ(EngineUtil::Description(MAP_CODE::none), "none");
}

} // namespace
} // namespace ExpansionMap
