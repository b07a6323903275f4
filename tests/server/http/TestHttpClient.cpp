/*
 * Gives tests three ways to talk to a server: Request does a whole HTTP exchange with libcurl,
 * RawExchange sends given bytes on a new loopback socket and returns the raw reply, and
 * RawConnection keeps one socket through several sends and reads. In RawConnection, Fill moves
 * received bytes into `pending`, Read cuts one answer at a time off its front, and ClosedWithin
 * throws them away while it waits for the peer to close. The raw readers work against a
 * steady-clock deadline, so slowly arriving data does not extend the timeout.
 */
#include "tests/server/http/TestHttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

#include <curl/curl.h>

namespace lumar::server::test
{
namespace
{
// Called by curl for each piece of the body, with the string set as CURLOPT_WRITEDATA in `out`.
// Returning any number other than the bytes handed over makes curl abort the transfer.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* out)
{
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}
} // namespace

HttpReply Request(const std::string& method, const std::string& url, std::string_view body,
                  const std::vector<std::string>& headers, std::chrono::milliseconds timeout)
{
    HttpReply reply;
    CURL* curl = curl_easy_init();
    curl_slist* list = nullptr;
    for (const std::string& header : headers)
        list = curl_slist_append(list, header.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps curl from using signals for its timeouts, which would not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    if (method == "POST")
    {
        // Curl keeps only the pointer, so `body` has to stay valid until the transfer is done. The
        // size must be given because a string_view need not end in a zero byte and may hold some
        // inside.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }
    else if (method == "HEAD")
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    else
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    const CURLcode code = curl_easy_perform(curl);
    // An HTTP error such as 404 is still CURLE_OK here, with its number in `status`; `error` is
    // filled only when the transfer itself failed.
    if (code == CURLE_OK)
    {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
        // The pointer belongs to the curl handle and dies with it, so the text is copied before
        // the cleanup. It stays null when the answer had no Content-Type.
        const char* type = nullptr;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
        if (type)
            reply.contentType = type;
    }
    else
        reply.error = curl_easy_strerror(code);
    // The handle refers to the header list without copying it, so the list may only be freed after
    // the transfer.
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    return reply;
}

std::string RawExchange(int port, std::string_view bytes, std::string_view until,
                        std::chrono::milliseconds timeout)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string got;
    // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE would
    // end the whole test program. If not all bytes are sent, nothing is read and the result is
    // empty.
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size()))
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        char buffer[4096];
        // Searches all the text so far and not just the latest piece, so an `until` split over two
        // reads is still found.
        while (std::chrono::steady_clock::now() < end && got.find(until) == std::string::npos)
        {
            pollfd p{fd, POLLIN, 0};
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            // The remaining time can fall to zero or below after the loop's own check, and poll
            // takes a negative timeout as waiting without end, hence at least 1 ms.
            if (poll(&p, 1, static_cast<int>(std::max<long long>(left.count(), 1))) <= 0)
                break;
            const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            got.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(fd);
    return got;
}
// When connecting fails, the socket is closed and fd goes back to -1, which is what connected()
// reports and what keeps the destructor from closing it again.
RawConnection::RawConnection(int port)
{
    fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    {
        close(fd);
        fd = -1;
    }
}

RawConnection::~RawConnection()
{
    if (fd >= 0)
        close(fd);
}

bool RawConnection::Send(std::string_view bytes)
{
    // A send may take only part of the bytes. If 65536 of 100000 are taken, the view shrinks to
    // the remaining 34464 and the loop goes on.
    while (!bytes.empty())
    {
        const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Running out of time also answers true: nothing arrived, but the connection is not known to be
// closed. Callers have to watch their own deadline.
bool RawConnection::Fill(std::chrono::milliseconds timeout)
{
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(std::max<long long>(timeout.count(), 0))) <= 0)
        return true;
    char buffer[16384];
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0)
        return false;
    pending.append(buffer, static_cast<std::size_t>(n));
    return true;
}

RawConnection::Answer RawConnection::Read(std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    auto left = [&]
    { return std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()); };
    bool open = true;
    while (left().count() > 0)
    {
        // Looks at `pending` before reading from the socket, because an earlier call may already
        // have received this answer along with its own.
        const std::size_t headEnd = pending.find("\r\n\r\n");
        if (headEnd != std::string::npos)
        {
            Answer answer;
            answer.head = pending.substr(0, headEnd + 4);
            std::size_t length = 0;
            // Header names are case-insensitive, so they are searched in a lower-case copy, while
            // the caller gets the head as it was sent.
            std::string lower = answer.head;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // The leading line break ties the match to the start of a header line, so a longer
            // name that ends in content-length is not taken. The searched text is 17 characters
            // long, and stoul skips the blank after it. Without the header the length stays 0 and
            // the body is empty.
            if (const std::size_t at = lower.find("\r\ncontent-length:"); at != std::string::npos)
                length = std::stoul(lower.substr(at + 17));
            if (pending.size() >= answer.head.size() + length)
            {
                // In "HTTP/1.1 200 OK" the three status digits start at position 9.
                if (answer.head.rfind("HTTP/1.", 0) == 0 && answer.head.size() > 12)
                    answer.status = std::stoi(answer.head.substr(9, 3));
                answer.body = pending.substr(answer.head.size(), length);
                // Removes just this answer. With a head of 80 bytes, a length of 20 and 150 bytes
                // pending, the last 50 stay for the next Read.
                pending.erase(0, answer.head.size() + length);
                return answer;
            }
        }
        if (!open)
            break;
        open = Fill(left());
    }
    return {};
}

bool RawConnection::ClosedWithin(std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (!Fill(left))
            return true;
        // Answers that arrive before the close are of no interest here, and dropping them keeps
        // the buffer from growing.
        pending.clear();
    }
    return false;
}
} // namespace lumar::server::test
