/*
 * Finds a sound's length, rate and channel count from its container headers. The whole file is
 * read into memory, tried as WAV and then as Ogg Vorbis, and the first reader that accepts it
 * supplies the clip. No samples are decoded or stored.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace lumar::audio
{
namespace
{

std::uint32_t U32(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t U16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::optional<AudioClip> ReadWav(const std::vector<unsigned char>& d)
{
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    AudioClip clip;
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= d.size();)
    {
        const std::uint32_t size = U32(d.data() + at + 4);
        const unsigned char* body = d.data() + at + 8;
        if (std::memcmp(d.data() + at, "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= d.size())
        {
            clip.channels = U16(body + 2);
            clip.frequency = static_cast<int>(U32(body + 4));
            byteRate = U32(body + 8);
        }
        else if (std::memcmp(d.data() + at, "data", 4) == 0)
        {
            // The length needs the byte rate, so a data chunk that comes before a usable format
            // chunk is rejected.
            if (byteRate == 0)
                return std::nullopt;
            // A file cut short counts just the bytes present. At 176400 bytes per second, 88200
            // bytes last 0.5 seconds.
            const std::uint64_t bytes = std::min<std::uint64_t>(size, d.size() - (at + 8));
            clip.length = static_cast<float>(static_cast<double>(bytes) / byteRate);
            return clip;
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte: size 5 moves
        // on by 14.
        at += 8 + size + (size & 1u);
    }
    return std::nullopt;
}

std::optional<AudioClip> ReadOgg(const std::vector<unsigned char>& d)
{
    // First page carries the Vorbis identification header: 0x01 "vorbis", version, channels, rate.
    if (d.size() < 58 || std::memcmp(d.data(), "OggS", 4) != 0)
        return std::nullopt;
    // The page header is 27 bytes, its last one giving the number of segment table entries; the
    // first packet follows that table.
    const std::size_t segments = d[26];
    const std::size_t packet = 27 + segments;
    if (packet + 16 > d.size() || d[packet] != 1 || std::memcmp(d.data() + packet + 1, "vorbis", 6) != 0)
        return std::nullopt;
    AudioClip clip;
    clip.channels = d[packet + 11];
    clip.frequency = static_cast<int>(U32(d.data() + packet + 12));
    if (clip.frequency <= 0)
        return std::nullopt;
    // The last page's granule position is the total sample count.
    for (std::size_t at = d.size() - 27 + 1; at-- > 0;)
    {
        if (std::memcmp(d.data() + at, "OggS", 4) == 0)
        {
            // The granule position is little-endian at bytes 6 to 13, so it is built from the
            // highest byte down. 96000 samples at 48000 per second give 2 seconds.
            std::uint64_t granule = 0;
            for (int i = 7; i >= 0; --i)
                granule = (granule << 8) | d[at + 6 + static_cast<std::size_t>(i)];
            clip.length = static_cast<float>(static_cast<double>(granule) / clip.frequency);
            return clip;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<AudioClip> ReadClipInfo(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto clip = ReadWav(data);
    if (!clip)
        clip = ReadOgg(data);
    if (clip)
        clip->name = std::filesystem::path(path).stem().string();
    return clip;
}

} // namespace lumar::audio
