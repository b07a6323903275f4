#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ExpansionMap
{

// The local record of what the game reports to its outside services (attribution, analytics,
// offerwall): one JSON line per event in "services/outside-services.log" under the save folder,
// never sent anywhere. The file is capped at kMaxBytes; a full file becomes ".1" (the older ones
// move up, kKeptFiles are kept). Fields whose names speak of tokens, secrets, receipts or passwords
// are never written.
class ServiceEventLog
{
public:
    static constexpr std::size_t kMaxBytes = 256 * 1024;
    static constexpr int kKeptFiles = 2;

    static ServiceEventLog& Shared();

    // Writes {"time":..., "service": service, ...fields}; false (logged once) when the file cannot
    // be written.
    bool Write(std::string_view service, const nlohmann::ordered_json& fields);
    std::filesystem::path path() const;
    // Points the log at another folder (tests); empty returns to the save folder.
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

private:
    void Rotate(const std::filesystem::path& file) const;

    std::filesystem::path folder_;
    bool warned_ = false;
};

} // namespace ExpansionMap
