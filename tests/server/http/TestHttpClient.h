#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace lumar::server::test
{
struct HttpReply
{
    long status = 0; // 0 when no answer came
    std::string body;
    std::string contentType;
    std::string error; // the transfer's failure, empty when an answer came
};

// One request with libcurl on a connection of its own. `headers` are "Name: value" lines.
HttpReply Request(const std::string& method, const std::string& url, std::string_view body = {},
                  const std::vector<std::string>& headers = {},
                  std::chrono::milliseconds timeout = std::chrono::seconds(20));

inline HttpReply Post(const std::string& url, std::string_view body,
                      const std::vector<std::string>& headers = {})
{
    return Request("POST", url, body, headers);
}

// Writes `bytes` to 127.0.0.1:port on a plain socket and reads until what came holds `until`, the
// peer closes or `timeout` passes; returns what was read.
std::string RawExchange(int port, std::string_view bytes, std::string_view until,
                        std::chrono::milliseconds timeout);
} // namespace lumar::server::test
