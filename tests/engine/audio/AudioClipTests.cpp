/*
 * Checks that name, length, sample rate and channel count are read from WAV and Ogg files, and
 * that other input gives an empty result. The WAV files are written to the temporary folder by the
 * test itself. The Ogg files come from the content folder, so their expected values have to change
 * along with those sounds.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace lumar::audio
{
namespace
{

// Writes a PCM WAV of `seconds` of silence.
std::string WriteWav(const std::string& name, int rate, int channels, float seconds)
{
    const auto path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream out(path, std::ios::binary);
    // At two bytes a sample, 8000 Hz mono for 1.5 s makes 12000 frames and 24000 bytes.
    const std::uint32_t frames = static_cast<std::uint32_t>(static_cast<float>(rate) * seconds);
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the 8 bytes up to and including itself: a 44-byte header less 8 is
    // 36, plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is plain PCM.
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::string zeros(dataBytes, '\0');
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    return path;
}

TEST(ReadClipInfo, ReadsLengthRateAndChannelsOfWavAndOgg)
{
    const std::string sounds = std::string(LUMAR_CONTENT_DIR) + "/Sounds/";
    struct Case
    {
        std::string path;
        std::string name;
        float length;
        int rate;
        int channels;
    } cases[] = {
        {WriteWav("lumar_clip_a.wav", 8000, 1, 1.5f), "lumar_clip_a", 1.5f, 8000, 1},
        {WriteWav("lumar_clip_b.wav", 44100, 2, 0.25f), "lumar_clip_b", 0.25f, 44100, 2},
        {sounds + "tap.ogg", "tap", 0.06f, 22050, 1},
        {sounds + "bgm_main.ogg", "bgm_main", 32.0f, 22050, 1},
    };
    for (const Case& c : cases)
    {
        auto info = ReadClipInfo(c.path);
        ASSERT_TRUE(info) << c.path;
        EXPECT_EQ(info->name, c.name);
        EXPECT_NEAR(info->length, c.length, 1e-3f) << c.path;
        EXPECT_EQ(info->frequency, c.rate);
        EXPECT_EQ(info->channels, c.channels);
    }
}

TEST(ReadClipInfo, RejectsMissingAndForeignFiles)
{
    const auto junk = (std::filesystem::temp_directory_path() / "lumar_junk.ogg").string();
    // The unnamed stream closes at the end of the statement, so the text is on disk before it is
    // read. The .ogg ending does not make up for the content.
    std::ofstream(junk) << "this is not a sound";
    EXPECT_FALSE(ReadClipInfo(junk));
    EXPECT_FALSE(ReadClipInfo("/nonexistent/sound.wav"));
}

} // namespace
} // namespace lumar::audio
