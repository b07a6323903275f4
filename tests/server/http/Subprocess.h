#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumar::server::test
{
// A child program with its stdout and stderr going to files, and environment changes on top of
// this process's environment (nullopt removes a variable).
class Subprocess
{
public:
    Subprocess(const std::string& program, const std::vector<std::string>& args,
               const std::map<std::string, std::optional<std::string>>& env,
               const std::filesystem::path& outputDir);
    ~Subprocess(); // kills it when still running

    // The exit status; nullopt when it did not end within `timeout` (or ended by a signal).
    std::optional<int> Wait(std::chrono::milliseconds timeout = std::chrono::seconds(60));
    void Signal(int signal);
    std::string Stdout() const;
    std::string Stderr() const;
    // Waits until stderr holds `text`; false when the program ended or `timeout` passed first.
    bool WaitForStderr(const std::string& text, std::chrono::milliseconds timeout);

private:
    void Reaped(int status);

    int pid = -1;
    bool ended = false;
    std::optional<int> exitStatus; // once ended: the exit status, nullopt after a signal
    std::filesystem::path out, err;
};
} // namespace lumar::server::test
