#pragma once

#include <memory>
#include <optional>
#include <string>

namespace lumar::audio
{

// A loaded sound. The backend keeps its samples (none in the silent backend).
struct AudioClip
{
    std::string name;    // file name without folder and extension
    float length = 0.0f; // seconds
    int frequency = 0;   // samples per second of the file
    int channels = 0;
    std::shared_ptr<void> samples; // backend data; null when silent
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// Reads length, rate and channel count from a WAV or OGG/Vorbis file's headers without decoding;
// nullopt when the file is missing or not one of those formats.
std::optional<AudioClip> ReadClipInfo(const std::string& path);

} // namespace lumar::audio
