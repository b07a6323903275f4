/*
 * Runs a single POST on its own multi handle and gathers the answer in reply_. The constructor
 * only sets options and attaches the easy handle; the network work happens inside Poll(), where
 * libcurl calls AppendBody to grow reply_.body. Once libcurl reports the end, Poll() fills in the
 * status or the failure and sets done_, and from then on it just returns true. A failed set-up
 * ends the same way, with done_ already true when the constructor returns.
 */
#include "game/net/CurlTransfer.h"

#include <mutex>

#include <curl/curl.h>

namespace ExpansionMap
{

struct CurlTransfer::Handles
{
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* form = nullptr;
    // libcurl writes here while the transfer runs, so the buffer must live as long as the easy
    // handle; a zero first byte tells Poll() that no message came.
    char error[CURL_ERROR_SIZE] = {};
};

namespace
{
// Can run many times for one reply. Returning a number other than the size received would make
// libcurl abort with a write error.
size_t AppendBody(char* data, size_t size, size_t count, void* user)
{
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
} // namespace

CurlTransfer::CurlTransfer(const Options& options) : handles_(std::make_unique<Handles>())
{
    InitCurlOnce();
    Handles& h = *handles_;
    h.multi = curl_multi_init();
    h.easy = curl_easy_init();
    if (h.multi == nullptr || h.easy == nullptr)
    {
        // Poll() now returns before it can touch a null handle.
        done_ = true;
        reply_.networkFailed = true;
        reply_.failure = "libcurl could not start a transfer";
        return;
    }
    for (const std::string& line : options.headers)
        h.headers = curl_slist_append(h.headers, line.c_str());

    curl_easy_setopt(h.easy, CURLOPT_URL, options.url.c_str());
    if (options.form.empty())
    {
        curl_easy_setopt(h.easy, CURLOPT_POST, 1L);
        // Set before the copy below, which would otherwise measure the body with strlen and stop
        // at its first zero byte.
        curl_easy_setopt(h.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body.size()));
        curl_easy_setopt(h.easy, CURLOPT_COPYPOSTFIELDS, options.body.c_str());
    }
    else
    {
        h.form = curl_mime_init(h.easy);
        for (const auto& [name, value] : options.form)
        {
            curl_mimepart* part = curl_mime_addpart(h.form);
            curl_mime_name(part, name.c_str());
            curl_mime_data(part, value.data(), value.size());
        }
        curl_easy_setopt(h.easy, CURLOPT_MIMEPOST, h.form);
    }
    curl_easy_setopt(h.easy, CURLOPT_HTTPHEADER, h.headers);
    curl_easy_setopt(h.easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(h.easy, CURLOPT_WRITEDATA, &reply_.body);
    curl_easy_setopt(h.easy, CURLOPT_ERRORBUFFER, h.error);
    curl_easy_setopt(h.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h.easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h.easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(h.easy, CURLOPT_PROTOCOLS_STR, options.httpsOnly ? "https" : "http,https");
    if (!options.pinnedPublicKey.empty())
    {
        // The development server's certificate is self-signed: its key is the trust anchor.
        curl_easy_setopt(h.easy, CURLOPT_PINNEDPUBLICKEY, options.pinnedPublicKey.c_str());
        curl_easy_setopt(h.easy, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(h.easy, CURLOPT_SSL_VERIFYHOST, 0L);
    }
    else
    {
        curl_easy_setopt(h.easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h.easy, CURLOPT_SSL_VERIFYHOST, 2L);
    }
    curl_multi_add_handle(h.multi, h.easy);
}

CurlTransfer::~CurlTransfer()
{
    Handles& h = *handles_;
    // The easy handle is detached before either handle is cleaned up, and the header list and form
    // go last because it refers to them until then.
    if (h.multi != nullptr && h.easy != nullptr)
        curl_multi_remove_handle(h.multi, h.easy);
    if (h.easy != nullptr)
        curl_easy_cleanup(h.easy);
    if (h.multi != nullptr)
        curl_multi_cleanup(h.multi);
    curl_slist_free_all(h.headers);
    curl_mime_free(h.form);
}

bool CurlTransfer::Poll()
{
    if (done_)
        return true;
    Handles& h = *handles_;
    int running = 0;
    curl_multi_perform(h.multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(h.multi, &queued))
    {
        if (message->msg != CURLMSG_DONE || message->easy_handle != h.easy)
            continue;
        done_ = true;
        const CURLcode code = message->data.result;
        // An HTTP error such as 404 also arrives as CURLE_OK and is found in status.
        if (code != CURLE_OK)
        {
            reply_.networkFailed = true;
            reply_.failure =
                h.error[0] != '\0' ? std::string(h.error) : std::string(curl_easy_strerror(code));
            reply_.body.clear();
        }
        else
        {
            curl_easy_getinfo(h.easy, CURLINFO_RESPONSE_CODE, &reply_.status);
        }
    }
    return done_;
}

} // namespace ExpansionMap
