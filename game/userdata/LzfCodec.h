#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ExpansionMap
{

// Raw LZF streams (no length header) of the save texts exchanged with the game server.
class LzfCodec
{
public:
    // Largest output either direction produces.
    static constexpr std::size_t kMaxOutput = 64u * 1024u * 1024u;

    struct Result
    {
        bool ok = false;
        std::string bytes;
        std::string error; // why it failed
    };

    // Empty in gives empty out. The output buffer starts at twice the input and doubles until the
    // compressor fits, up to kMaxOutput.
    static Result Compress(std::string_view input);
    // Empty in gives empty out. The buffer starts at twice the input and doubles only while liblzf
    // reports it too small, up to kMaxOutput; a corrupt stream fails at once.
    static Result Decompress(std::string_view input);
};

} // namespace ExpansionMap
