/*
 * Compresses and decompresses raw LZF streams by trial. Each direction guesses an output size,
 * lets liblzf fill the buffer and retries from the start with a larger one when the data did not
 * fit. Because the stream carries no length, the size of the result is known only after a
 * successful call. The two loops differ in how they read a return of 0: Compress takes it as a
 * full buffer, while Decompress asks errno for the reason.
 */
#include "game/userdata/LzfCodec.h"

#include <algorithm>
#include <cerrno>

#include <lzf.h>

namespace ExpansionMap
{

LzfCodec::Result LzfCodec::Compress(std::string_view input)
{
    Result result;
    if (input.empty())
    {
        result.ok = true;
        return result;
    }
    // The floor of 16 gives very short input room for LZF's control bytes: 3 bytes start with 16
    // rather than 6.
    std::size_t capacity = std::min(std::max<std::size_t>(input.size() * 2, 16), kMaxOutput);
    for (;;)
    {
        result.bytes.resize(capacity);
        const unsigned int written = lzf_compress(input.data(), static_cast<unsigned int>(input.size()),
                                                  result.bytes.data(), static_cast<unsigned int>(capacity));
        if (written != 0)
        {
            result.bytes.resize(written);
            result.ok = true;
            return result;
        }
        // The clamp below lands exactly on kMaxOutput, so this equality ends the loop after one
        // try at the full limit, for example 40 MiB, then 64 MiB, then failure.
        if (capacity == kMaxOutput)
            break;
        capacity = std::min(capacity * 2, kMaxOutput);
    }
    result.bytes.clear();
    result.error = "compressed data would exceed the output limit";
    return result;
}

LzfCodec::Result LzfCodec::Decompress(std::string_view input)
{
    Result result;
    if (input.empty())
    {
        result.ok = true;
        return result;
    }
    std::size_t capacity = std::min(input.size() * 2, kMaxOutput);
    for (;;)
    {
        result.bytes.resize(capacity);
        // Cleared so that the value tested below comes from this call and not from an earlier
        // failure.
        errno = 0;
        const unsigned int written = lzf_decompress(input.data(), static_cast<unsigned int>(input.size()),
                                                    result.bytes.data(), static_cast<unsigned int>(capacity));
        if (written != 0)
        {
            result.bytes.resize(written);
            result.ok = true;
            return result;
        }
        // More room helps only with E2BIG; for any other error a retry would read the same input
        // and fail again.
        if (errno != E2BIG)
        {
            result.bytes.clear();
            result.error = errno == EINVAL ? "corrupt LZF data" : "LZF decompression failed";
            return result;
        }
        if (capacity == kMaxOutput)
            break;
        capacity = std::min(capacity * 2, kMaxOutput);
    }
    result.bytes.clear();
    result.error = "decompressed data would exceed the output limit";
    return result;
}

} // namespace ExpansionMap
