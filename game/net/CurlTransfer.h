#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ExpansionMap
{

// One HTTP POST on libcurl's multi interface, driven by Poll() from the frame loop; it never
// blocks. Destroying it aborts the transfer, so a reply that comes later is never read.
class CurlTransfer
{
public:
    struct Options
    {
        std::string url;
        std::string body; // sent as is; empty sends an empty POST
        // Sections of a multipart/form-data POST (name, UTF-8 text) in place of the body.
        std::vector<std::pair<std::string, std::string>> form;
        std::vector<std::string> headers; // "Name: value" lines
        bool httpsOnly = false;           // refuse any scheme but https
        // "sha256//..." (CertPublicKey): the only key accepted, in place of the CA chain check.
        // Empty: the ordinary certificate and host name checks.
        std::string pinnedPublicKey;
    };

    // How a finished transfer ended.
    struct Reply
    {
        bool networkFailed = false; // no HTTP answer (refused, TLS or pin failure, broken reply)
        long status = 0;            // HTTP status when answered
        std::string body;
        std::string failure; // libcurl's reason when networkFailed
    };

    explicit CurlTransfer(const Options& options);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Moves the transfer on without waiting; true once it has finished (then reply() is final).
    bool Poll();
    bool done() const { return done_; }
    const Reply& reply() const { return reply_; }

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    bool done_ = false;
    Reply reply_;
};

} // namespace ExpansionMap
