/*
 * Starts a program with fork and execve, sends its stdout and stderr to two files, and lets the
 * caller wait for it, signal it and read the output so far. Wait and WaitForStderr can both
 * collect the child's exit status, which the kernel hands out once, so both pass it to Reaped to
 * be remembered. After that, `ended` keeps Wait, Signal and the destructor from using a process id
 * that may belong to another process.
 */
#include "tests/server/http/Subprocess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace lumar::server::test
{
namespace
{
// A file that does not exist yet reads as empty text. This lets callers poll from the start,
// although the child creates its files some time after the fork.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

Subprocess::Subprocess(const std::string& program, const std::vector<std::string>& args,
                       const std::map<std::string, std::optional<std::string>>& env,
                       const std::filesystem::path& outputDir)
    : out(outputDir / "stdout.txt"), err(outputDir / "stderr.txt")
{
    // A map holds one value for each name, so a changed variable replaces the inherited one and
    // does not appear twice in the result.
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e)
    {
        const std::string entry = *e;
        // Splits at the first equals sign, so the value may contain more of them: "OPTS=a=b" gives
        // OPTS the value a=b.
        const std::size_t eq = entry.find('=');
        if (eq != std::string::npos)
            vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [name, value] : env)
    {
        if (value)
            vars[name] = *value;
        else
            vars.erase(name);
    }
    std::vector<std::string> envText;
    for (const auto& [name, value] : vars)
        envText.push_back(name + "=" + value);
    // The pointers lead into the strings of envText, so that vector must be complete before they
    // are taken and must live until execve has read them. The same holds for argText and argv.
    std::vector<char*> envp;
    for (std::string& entry : envText)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> argText = {program};
    argText.insert(argText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argText)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // Both arrays are built before the fork. In a copy of a process that had several threads, the
    // child may only use async-signal-safe calls before execve, and allocating memory is not one.
    pid = fork();
    if (pid == 0)
    {
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(o, 1);
        dup2(e, 2);
        execve(program.c_str(), argv.data(), envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied
        // from the parent, which would otherwise run or be written twice; 127 is the shell's
        // status for a command it cannot find.
        _exit(127);
    }
}

Subprocess::~Subprocess()
{
    if (pid > 0 && !ended)
    {
        kill(pid, SIGKILL);
        // Collects the killed child, so it does not stay behind as a zombie.
        waitpid(pid, nullptr, 0);
    }
}

// Asks every 10 ms without blocking. A child that was already collected, here or in WaitForStderr,
// gives its remembered status at once.
std::optional<int> Subprocess::Wait(std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!ended)
    {
        int status = 0;
        const int r = waitpid(pid, &status, WNOHANG);
        if (r == pid)
        {
            Reaped(status);
            return exitStatus;
        }
        // The deadline is looked at after the child, so even a zero timeout notices a program that
        // has already ended.
        if (r < 0 || std::chrono::steady_clock::now() >= end)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return exitStatus;
}

void Subprocess::Reaped(int status)
{
    ended = true;
    // After a death by signal this is false and exitStatus stays nullopt, which is how callers
    // tell it from a normal exit.
    if (WIFEXITED(status))
        exitStatus = WEXITSTATUS(status);
}

void Subprocess::Signal(int signal)
{
    if (pid > 0 && !ended)
        kill(pid, signal);
}

std::string Subprocess::Stdout() const
{
    return ReadFile(out);
}

std::string Subprocess::Stderr() const
{
    return ReadFile(err);
}

bool Subprocess::WaitForStderr(const std::string& text, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end)
    {
        if (Stderr().find(text) != std::string::npos)
            return true;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            Reaped(status);
            // The program may have written the text between the last look at the file and its end,
            // so the file is read once more before giving up.
            return Stderr().find(text) != std::string::npos;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}
} // namespace lumar::server::test
