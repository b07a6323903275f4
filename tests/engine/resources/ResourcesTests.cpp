/*
 * Covers the path from files on disk to live objects: text, JSON, CSV and custom types loaded by a
 * path without extension, then prefabs and scenes built from JSON. Most tests write their files
 * into a temporary folder that the fixture makes the content root. Failed loads come back as
 * values with an error code and a message, while Instantiate returns null and logs. The content
 * root and the component registry are static, so tests put them back when they finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestDriver.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace lumar;
using namespace lumar::resources;

namespace
{
// Gives each test an empty content folder of its own. The root is reset in TearDown, which runs
// before the folder member is destroyed, so the root never names a deleted folder.
class ContentFixture : public ::testing::Test
{
protected:
    void SetUp() override { Resources::SetContentRoot(content.path()); }
    void TearDown() override { Resources::SetContentRoot({}); }
    lumar::testing::TempDir content;
};

// A small type for the loader test. It records the name of the file that the loader was given.
struct Mesh
{
    std::string text;
};

// A component that notes what it could see when it woke: whether its target path led to an object
// and how many children it had. Both depend on the tree being complete by then.
class Spinner : public Component
{
public:
    void Awake() override
    {
        if (Transform* t = transform().Find(targetPath))
            target = &t->gameObject();
        childCountAtAwake = transform().childCount();
    }
    float speed = 1.0f;
    std::string targetPath;
    GameObject* target = nullptr;
    // Stays at -1 if Awake never ran, which sets that apart from waking with no children.
    int childCountAtAwake = -1;
};
} // namespace

TEST_F(ContentFixture, LoadsTextAndJsonByExtensionlessPath)
{
    // The file starts with the three bytes of a UTF-8 byte order mark, and b comes before a, so
    // both a parser that trips over the mark and one that sorts keys would be caught.
    content.Write("Table/main/main_fish.json", "\xEF\xBB\xBF[{\"b\": 1, \"a\": 2}]");
    content.Write("Text/hello.txt", "hello");
    auto json = Resources::LoadJson("Table/main/main_fish");
    ASSERT_TRUE(json) << json.message();
    EXPECT_EQ(json->dump(), R"([{"b":1,"a":2}])") << "key order is kept and the BOM dropped";
    auto text = Resources::LoadText("Text/hello");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "hello");
    EXPECT_TRUE(Resources::Exists("Text/hello"));
    EXPECT_FALSE(Resources::Exists("Text/missing"));
}

struct FailureCase
{
    const char* path;
    LoadError expected;
};

class ResourceFailures : public ContentFixture, public ::testing::WithParamInterface<FailureCase>
{
};

// Each case runs both loaders on the same path and then looks only at the result that belongs to
// it. The message has to contain the path as it was passed in.
TEST_P(ResourceFailures, AreValuesNamingThePath)
{
    // Both files are cut short: the JSON ends before its value, and the CSV opens a quote that is
    // never closed.
    content.Write("Bad/broken.json", "{\"a\": ");
    content.Write("Bad/quote.csv", "a,\"b\nc");
    const FailureCase& c = GetParam();
    const std::string path = c.path;
    // rfind with position 0 can match only at the start, so this asks whether the path begins with
    // "Bad/quote".
    const bool csv = path.rfind("Bad/quote", 0) == 0;
    auto json = Resources::LoadJson(path);
    auto table = Resources::LoadCsv(path);
    EXPECT_EQ(csv ? table.error() : json.error(), c.expected) << path;
    const std::string& message = csv ? table.message() : json.message();
    EXPECT_NE(message.find(path), std::string::npos) << message;
}

// Paths that climb out of the content folder, absolute paths and the empty path are refused as
// invalid, which is kept apart from a well-formed path that has no file.
INSTANTIATE_TEST_SUITE_P(Cases, ResourceFailures,
                         ::testing::Values(FailureCase{"Nope/missing", LoadError::NotFound},
                                           FailureCase{"Bad/broken", LoadError::ParseFailed},
                                           FailureCase{"Bad/quote", LoadError::ParseFailed},
                                           FailureCase{"../outside", LoadError::InvalidPath},
                                           FailureCase{"Table/../../etc/passwd", LoadError::InvalidPath},
                                           FailureCase{"/etc/passwd", LoadError::InvalidPath},
                                           FailureCase{"", LoadError::InvalidPath}));

// Inside quotes, commas and line breaks belong to the field and a doubled quote stands for one. A
// closing line break adds no extra row, and a last line without one still counts. A row holding a
// single comma has two empty fields, while empty text has no rows at all.
TEST(Csv, ParsesQuotesLineBreaksAndLineEndings)
{
    struct Case
    {
        const char* text;
        CsvTable rows;
    };
    const Case cases[] = {
        {"a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"key,\"hello, world\"\n", {{"key", "hello, world"}}},
        {"k,\"two\nlines\",\"say \"\"hi\"\"\"\n", {{"k", "two\nlines", "say \"hi\""}}},
        {"a,,c\n,\n", {{"a", "", "c"}, {"", ""}}},
        {"", {}},
    };
    for (const auto& c : cases)
    {
        auto parsed = Resources::ParseCsv(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.rows) << c.text;
    }
    // After a closing quote only a separator or the end of the row may follow, so the x makes the
    // whole parse fail.
    EXPECT_FALSE(Resources::ParseCsv("a,\"b\"x\n"));
}

TEST_F(ContentFixture, RegisteredLoadersAreCachedPerPath)
{
    content.Write("Meshes/stone.mesh", "vertices");
    int loads = 0;
    Resources::RegisterLoader<Mesh>(
        {".mesh"},
        [&](const std::filesystem::path& file) -> LoadResult<std::shared_ptr<Mesh>>
        {
            // Counts real loads. Two requests for the same path must leave this at 1 and return
            // the same pointer.
            ++loads;
            return std::make_shared<Mesh>(Mesh{file.filename().string()});
        });
    auto a = Resources::Load<Mesh>("Meshes/stone");
    auto b = Resources::Load<Mesh>("Meshes/stone");
    ASSERT_TRUE(a);
    // The loader receives the full file name although the request left out the extension.
    EXPECT_EQ((*a)->text, "stone.mesh");
    EXPECT_EQ(a->get(), b->get());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Resources::Load<Mesh>("Meshes/none").error(), LoadError::NotFound);
    // The file exists, but no loader is registered for int, so the error differs from that of a
    // missing file.
    EXPECT_EQ(Resources::Load<int>("Meshes/stone").error(), LoadError::NoLoader);
}

TEST_F(ContentFixture, PrefabInstantiatesCloneWithFieldsTransformAndChildren)
{
    ComponentRegistry::Register<Spinner>("Spinner",
                                         [](Spinner& s, const nlohmann::ordered_json& j)
                                         {
                                             // The current value serves as the fallback, so a
                                             // component without "speed" keeps the default of 1,
                                             // as the second Spinner in the file does.
                                             s.speed = j.value("speed", s.speed);
                                             s.targetPath = j.value("target", std::string());
                                         });
    content.Write("Prefabs/stone.prefab.json", R"({
        "name": "Stone", "tag": "SanhoStone", "layer": 8,
        "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
        "components": [{"type": "Spinner", "speed": 4.5, "target": "Head/Eyes"}, {"type": "Unknown"},
                       {"type": "Spinner", "enabled": false}],
        "children": [
            {"name": "Head", "children": [{"name": "Eyes", "active": false}]},
            {"name": "Tail"}
        ]})");
    TestDriver driver;
    // Has to exist before Instantiate so that it catches the error logged for the unknown
    // component type.
    lumar::testing::LogCapture log;
    GameObject* parent = GameObject::Create("World");
    GameObject* stone = Resources::Instantiate("Prefabs/stone", &parent->transform());
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->name(), "Stone(Clone)");
    EXPECT_EQ(stone->transform().parent(), &parent->transform());
    EXPECT_EQ(stone->tag(), "SanhoStone");
    EXPECT_EQ(stone->layer(), 8);
    EXPECT_EQ(stone->transform().localPosition(), glm::vec3(1, 2, 3));
    // Turning 90 degrees about y swings the forward direction from +z to +x. The comparison allows
    // a small error because the rotation goes through floating-point trigonometry.
    EXPECT_NEAR(stone->transform().forward().x, 1.0f, 1e-5f);
    auto* spinner = stone->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FLOAT_EQ(spinner->speed, 4.5f);
    EXPECT_TRUE(spinner->enabled());
    const auto spinners = stone->GetComponents<Spinner>();
    ASSERT_EQ(spinners.size(), 2u);
    EXPECT_FALSE(spinners[1]->enabled()) << "a component may arrive switched off";
    EXPECT_EQ(spinner->childCountAtAwake, 2) << "Awake runs after the whole tree is built";
    ASSERT_NE(spinner->target, nullptr);
    EXPECT_EQ(spinner->target->name(), "Eyes");
    EXPECT_FALSE(spinner->target->activeSelf());
    // An unknown type costs one error and nothing more; the Spinner listed after it is still
    // created.
    EXPECT_EQ(log.Count(LogLevel::Error, "Unknown"), 1);

    // A second call builds a separate object, and without a parent argument it becomes a root.
    GameObject* second = Resources::Instantiate("Prefabs/stone");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, stone);
    EXPECT_EQ(second->transform().parent(), nullptr);
    // The registry outlives the test, and the scene test registers the same name with a different
    // reader.
    ComponentRegistry::Unregister("Spinner");
}

// Each message has to lead to the faulty spot. The path starts at "prefab" whatever the root is
// called, uses names for named children and an index for unnamed ones, as in
// "prefab/A/children[0]". Components are counted from 0.
TEST(Prefab, MalformedTreesAreRejectedWithTheNodePath)
{
    struct Case
    {
        const char* json;
        const char* where;
    };
    const Case cases[] = {
        {R"({"name": 3})", "\"name\""},
        {R"({"layer": 40})", "\"layer\""},
        {R"({"transform": {"position": [1, 2]}})", "position"},
        {R"({"components": [{"speed": 1}]})", "components[0]"},
        {R"({"components": [{"type": "A"}, {"type": "B", "enabled": 0}]})", "components[1]"},
        {R"({"name": "R", "children": [{"name": "A", "children": [{"active": "yes"}]}]})",
         "prefab/A/children[0]"},
        {R"([1, 2])", "not an object"},
    };
    for (const auto& c : cases)
    {
        // All the cases are valid JSON, so the parse succeeds and the failure comes from the
        // checks on the prefab tree.
        auto prefab = Prefab::FromJson(nlohmann::ordered_json::parse(c.json));
        ASSERT_FALSE(prefab) << c.json;
        EXPECT_EQ(prefab.error(), LoadError::ParseFailed);
        EXPECT_NE(prefab.message().find(c.where), std::string::npos) << prefab.message();
    }
}

TEST_F(ContentFixture, MissingPrefabGivesNullAndAnErrorLog)
{
    TestDriver driver;
    lumar::testing::LogCapture log;
    EXPECT_EQ(Resources::Instantiate("Prefabs/none"), nullptr);
    // Exactly one error that names the path, so a missing prefab is not reported again at each
    // level of the call.
    EXPECT_EQ(log.Count(LogLevel::Error, "Prefabs/none"), 1);
}

TEST_F(ContentFixture, SceneFileBuildsNamedRootsThatWakeTogether)
{
    ComponentRegistry::Register<Spinner>("Spinner", [](Spinner& s, const nlohmann::ordered_json& j)
                                         { s.targetPath = j.value("target", std::string()); });
    content.Write("Scenes/gate.scene.json", R"({"objects": [
        {"name": "Entry", "components": [{"type": "Spinner"}]},
        {"name": "Canvas", "children": [{"name": "Main_Container", "children": [{"name": "Loading"}]}]}
    ]})");
    // The first object is fine and the second has text for a layer. This shows whether the file is
    // checked in full before any object is made.
    content.Write("Scenes/broken.scene.json", R"({"objects": [{"name": "Ok"}, {"layer": "x"}]})");
    TestDriver driver;
    bool entrySawCanvas = false;
    struct Probe : Component
    {
        bool* saw = nullptr;
        // Looks from the first root for an object inside the second, so it succeeds only if both
        // trees exist before anything wakes. The pointer is assigned after AddComponent returns,
        // so waking at once would also find it still null.
        void Awake() override { *saw = GameObject::Find("Canvas/Main_Container/Loading") != nullptr; }
    };
    SceneManager::Register("gate", -1,
                           [&](Scene&)
                           {
                               auto roots = Resources::BuildScene("Scenes/gate");
                               // Inside a lambda this leaves only the lambda, not the test. The
                               // checks after the step then catch a scene that was not built.
                               ASSERT_TRUE(roots) << roots.message();
                               EXPECT_EQ(roots->size(), 2u);
                               (*roots)[0]->AddComponent<Probe>().saw = &entrySawCanvas;
                           });
    SceneManager::LoadScene("gate");
    // The scene is loaded and its objects wake by the end of this step, so the results are read
    // only after it.
    driver.Step();
    EXPECT_TRUE(entrySawCanvas);
    EXPECT_NE(GameObject::Find("Entry"), nullptr);
    // Roots made while the scene is being built belong to that scene.
    EXPECT_EQ(GameObject::Find("Entry")->scene()->name(), "gate");

    auto broken = Resources::BuildScene("Scenes/broken");
    EXPECT_EQ(broken.error(), LoadError::ParseFailed);
    EXPECT_EQ(GameObject::Find("Ok"), nullptr) << "a bad scene file builds nothing";
    ComponentRegistry::Unregister("Spinner");
}
