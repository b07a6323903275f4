#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ExpansionMap::Protocol
{
// A text cipher: AES-256 in CBC mode with PKCS#7 padding and a fixed initialisation vector, the cipher
// bytes as standard Base64 text. The same text and key always give the same output. It keeps no key
// of its own; the caller gives one (32 bytes of UTF-8), for example the "cipher_key" setting.
class AES256Cipher
{
public:
    // Thrown for a key that is not 32 bytes, text that is not Base64, a length that is not whole blocks,
    // or a padding that does not check out after decryption (a wrong key, usually). Never holds the key.
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr const char* kKeySetting = "cipher_key";

    // The Base64 text of Input's cipher bytes.
    static std::string AES_encrypt(std::string_view Input, std::string_view key);
    // The plain text of the Base64 text Input.
    static std::string AES_decrypt(std::string_view Input, std::string_view key);

    // The key from the settings; nullopt when it is not set. There is no built-in key.
    static std::optional<std::string> KeyFromSettings();
};

} // namespace ExpansionMap::Protocol
