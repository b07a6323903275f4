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

// One plain TCP connection to 127.0.0.1:port, for clients that curl cannot play: slow, idle,
// pipelining, or writing a whole body before they read.
class RawConnection
{
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return fd >= 0; }
    // Writes all of `bytes` (blocking); false when the peer closed or reset the connection.
    bool Send(std::string_view bytes);
    // Reads one answer: the status (0 when none came whole within `timeout`) and its body, by
    // Content-Length. Bytes after it stay for the next call.
    struct Answer
    {
        int status = 0;
        std::string head;
        std::string body;
    };
    Answer Read(std::chrono::milliseconds timeout);
    // Whether the peer closes (or resets) the connection within `timeout`, reading and dropping
    // what it sends until then.
    bool ClosedWithin(std::chrono::milliseconds timeout);

private:
    // Reads what is there within `timeout` into `pending`; false when the peer closed or reset.
    bool Fill(std::chrono::milliseconds timeout);

    int fd = -1;
    std::string pending;
};
} // namespace lumar::server::test
