/*
 * Writes meshes and PNG images to temporary files and reads them back, first to show that nothing
 * is lost and then to show that damaged input is refused. Damage is made by writing a good file,
 * loading its raw bytes, changing or cutting them and saving the result. Failures are expected as
 * a null or empty result or as false, not as an exception.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/MeshFile.h"
#include "engine/render/PngFile.h"

using namespace lumar::render;
namespace fs = std::filesystem;

namespace
{

// The process id keeps test runs going on at the same time from overwriting each other's files.
// Within one run the name alone tells files apart.
fs::path TempFile(const std::string& name)
{
    return fs::temp_directory_path() / ("lumar_render_" + std::to_string(::getpid()) + "_" + name);
}

Mesh Triangle()
{
    Mesh m;
    // Values differ between vertices so that swapped fields or vertices show up, and all of them
    // are exact in binary, which allows comparison without a tolerance.
    m.vertices = {{{0, 0, 0}, {0, 1, 0}, {1, 0, 0, 1}, {0, 0}},
                  {{0, 0, 1}, {0, 1, 0}, {0, 1, 0, 1}, {0, 1}},
                  {{1, 0, 0}, {0, 1, 0}, {0, 0, 1, 0.5f}, {1, 0}}};
    m.indices = {0, 1, 2};
    m.MarkChanged();
    return m;
}

void WriteBytes(const fs::path& p, const std::string& bytes)
{
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be read straight away.
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    // The extra parentheses keep the compiler from reading this as a function declaration.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace

TEST(MeshFile, RoundTripKeepsEveryVertexValueAndBounds)
{
    const fs::path p = TempFile("tri.lmesh");
    const Mesh m = Triangle();
    ASSERT_TRUE(WriteMeshFile(p.string(), m));
    auto back = ReadMeshFile(p.string());
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->vertices.size(), 3u);
    EXPECT_EQ(back->indices, m.indices);
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(back->vertices[i].position, m.vertices[i].position);
        EXPECT_EQ(back->vertices[i].normal, m.vertices[i].normal);
        EXPECT_EQ(back->vertices[i].color, m.vertices[i].color);
        EXPECT_EQ(back->vertices[i].uv, m.vertices[i].uv);
    }
    EXPECT_EQ(back->GetBounds().min, glm::vec3(0, 0, 0));
    EXPECT_EQ(back->GetBounds().max, glm::vec3(1, 0, 1));
    fs::remove(p);
}

TEST(MeshFile, RejectsDamagedFiles)
{
    const fs::path good = TempFile("good.lmesh");
    ASSERT_TRUE(WriteMeshFile(good.string(), Triangle()));
    const std::string bytes = ReadBytes(good);
    std::string badIndex = bytes;
    // The last four bytes hold the last index. Only 0 to 2 are valid for three vertices, so a 9
    // there must be refused.
    badIndex[badIndex.size() - 4] = 9; // last index points past the three vertices
    std::string badMagic = bytes;
    badMagic[0] = 'X';
    std::string badCount = bytes;
    badCount[12] = 4; // four indices claimed (not a multiple of three, and the size no longer fits)
    const struct
    {
        const char* name;
        std::string data;
    } cases[] = {
        {"truncated", bytes.substr(0, bytes.size() - 2)},
        {"index out of range", badIndex},
        {"wrong magic", badMagic},
        {"count mismatch", badCount},
        {"empty", ""},
    };
    for (const auto& c : cases)
    {
        const fs::path p = TempFile("bad.lmesh");
        WriteBytes(p, c.data);
        std::string error;
        EXPECT_EQ(ReadMeshFile(p.string(), &error), nullptr) << c.name;
        // A null result is not enough: the caller must also be given a message.
        EXPECT_FALSE(error.empty()) << c.name;
        fs::remove(p);
    }
    // The error argument may be left out, and a missing file is then still reported by the null
    // result.
    EXPECT_EQ(ReadMeshFile(TempFile("absent.lmesh").string()), nullptr);
    fs::remove(good);
}

TEST(PngFile, RoundTripOfRgbAndRgba)
{
    for (int channels : {3, 4})
    {
        // Width and height differ so that mixing them up would be noticed. The largest values, 4 *
        // 50 = 200 and 2 * 80 = 160, still fit in a byte.
        Image img(5, 3, channels);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                img.SetPixel(x, y,
                             {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 80), 7,
                              static_cast<std::uint8_t>(100 + x)});
        const fs::path p = TempFile("img.png");
        ASSERT_TRUE(WritePng(p.string(), img));
        auto back = ReadPng(p.string());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->width, 5);
        EXPECT_EQ(back->height, 3);
        EXPECT_EQ(back->channels, channels);
        EXPECT_EQ(back->pixels, img.pixels);
        // Row 0 is the top row.
        EXPECT_EQ(back->GetPixel(4, 2), img.GetPixel(4, 2));
        fs::remove(p);
    }
}

TEST(PngFile, ReportsFailuresInsteadOfWritingOrReadingGarbage)
{
    std::string error;
    EXPECT_FALSE(WritePng(TempFile("empty.png").string(), Image{}, &error));
    // An image without pixels must be refused without leaving a file behind.
    EXPECT_FALSE(fs::exists(TempFile("empty.png")));
    EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", Image(2, 2, 3), &error));

    const fs::path notPng = TempFile("not.png");
    WriteBytes(notPng, "hello, not a picture");
    EXPECT_FALSE(ReadPng(notPng.string(), &error).has_value());

    // A real PNG cut in half.
    const fs::path whole = TempFile("whole.png");
    ASSERT_TRUE(WritePng(whole.string(), Image(64, 64, 4)));
    const std::string bytes = ReadBytes(whole);
    // The first half still begins with a valid PNG signature, so the reader has to notice the
    // missing data further on.
    WriteBytes(notPng, bytes.substr(0, bytes.size() / 2));
    EXPECT_FALSE(ReadPng(notPng.string(), &error).has_value());
    fs::remove(notPng);
    fs::remove(whole);
}
