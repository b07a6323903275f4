#pragma once

// Forward declarations of the audio sources, clips and mixer; include the full header where a type is used.
namespace lumar::audio
{
struct AudioClip;
class AudioMixer;
class AudioSource;
} // namespace lumar::audio
