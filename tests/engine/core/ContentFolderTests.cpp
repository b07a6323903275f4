/*
 * Builds a small directory tree and checks which content folder ContentFolder::Find picks and
 * which places it reports as searched. A non-empty environment value is the sole candidate;
 * otherwise the folder worked out from the executable comes before the build tree. An empty found
 * path means that no candidate was usable, and SearchedText turns the searched list into words for
 * a message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/ContentFolder.h"
#include "tests/support/TempDir.h"

using lumar::ContentFolder;
namespace fs = std::filesystem;

namespace
{
// An installed tree (prefix/bin/lumar, prefix/share/lumar) and a build tree's content folder.
class ContentFolderFixture : public ::testing::Test
{
protected:
    // Creates just the three candidate folders. No file is made at executable(), since the search
    // needs only its path, and missing() has to stay absent for the failing cases.
    void SetUp() override
    {
        fs::create_directories(installed());
        fs::create_directories(buildTree());
        fs::create_directories(env());
    }
    fs::path executable() const { return root.path() / "prefix" / "bin" / "lumar"; }
    fs::path installed() const { return root.path() / "prefix" / "share" / "lumar"; }
    fs::path buildTree() const { return root.path() / "src" / "content"; }
    fs::path env() const { return root.path() / "mine"; }
    fs::path missing() const { return root.path() / "missing"; }
    lumar::testing::TempDir root;
};
} // namespace

TEST_F(ContentFolderFixture, SearchesTheEnvironmentThenTheInstalledTreeThenTheBuildTree)
{
    struct Case
    {
        const char* what;
        std::string env;
        fs::path executable;
        fs::path buildTree;
        fs::path found;
        std::vector<fs::path> searched;
    };
    // From prefix/bin/lumar the search goes up to prefix and down to share/lumar. The list names
    // both places even when the first one is found, while an empty executable path adds no entry.
    const Case cases[] = {
        {"the variable wins", env().string(), executable(), buildTree(), env(), {env()}},
        {"the variable alone is searched", missing().string(), executable(), buildTree(), {}, {missing()}},
        {"installed before the build tree",
         "",
         executable(),
         buildTree(),
         installed(),
         {installed(), buildTree()}},
        {"the build tree when not installed",
         "",
         missing() / "bin" / "lumar",
         buildTree(),
         buildTree(),
         {missing() / "share" / "lumar", buildTree()}},
        {"nothing found",
         "",
         missing() / "bin" / "lumar",
         missing(),
         {},
         {missing() / "share" / "lumar", missing()}},
        {"no executable known", "", {}, buildTree(), buildTree(), {buildTree()}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const ContentFolder::Search search = ContentFolder::Find(c.env, c.executable, c.buildTree);
        EXPECT_EQ(search.found, c.found);
        EXPECT_EQ(search.searched, c.searched);
    }
}

TEST_F(ContentFolderFixture, AFileIsNotAContentFolder)
{
    // The path exists, so this shows that existence isn't enough: a candidate must be a directory.
    const fs::path file = root.Write("file", "x");
    EXPECT_TRUE(ContentFolder::Find(file.string(), {}, {}).found.empty());
}

TEST(ContentFolder, SearchedTextListsEveryPlace)
{
    ContentFolder::Search search;
    EXPECT_EQ(search.SearchedText(), "");
    search.searched = {"/a"};
    EXPECT_EQ(search.SearchedText(), "/a");
    // Commas part the earlier places, and the word "and" joins the last one.
    search.searched = {"/a", "/b", "/c"};
    EXPECT_EQ(search.SearchedText(), "/a, /b and /c");
}
