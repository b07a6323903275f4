/*
 * Runs an HTTP or HTTPS server on a thread of its own and answers POSTs from a queue filled by the
 * test, recording what came in and how many requests overlapped. Both constructors end in Serve,
 * which installs the handler, binds, starts the thread and waits for it to listen. The handler and
 * the test's calls share the queue, the records and the counters, so one mutex guards them. A
 * separate helper makes PEM text for a certificate and key.
 */
#include "tests/support/FaultServer.h"

#include <cctype>
#include <stdexcept>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace lumar::testing
{

FaultServer::FaultServer() : server_(std::make_unique<httplib::Server>())
{
    Serve(false);
}

FaultServer::FaultServer(const std::filesystem::path& certFile, const std::filesystem::path& keyFile)
    : server_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str()))
{
    Serve(true);
}

void FaultServer::Serve(bool tls)
{
    tls_ = tls;
    server_->Post(R"(/.*)",
                  [this](const httplib::Request& request, httplib::Response& response)
                  {
                      Reply reply{404, R"({"errorCode":9999,"errorMsg":"unscripted"})", {}};
                      {
                          // Recording the request and taking its reply under one lock keeps both
                          // in the same order. The lock ends before the delay, so a slow reply
                          // does not block other requests and they can overlap.
                          std::lock_guard lock(mutex_);
                          Received got{request.path, request.body, {}};
                          for (const auto& [name, value] : request.headers)
                          {
                              std::string lower = name;
                              for (char& c : lower)
                                  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                              // A header name that occurs twice keeps the value seen last.
                              got.headers[lower] = value;
                          }
                          received_.push_back(std::move(got));
                          if (!replies_.empty())
                          {
                              reply = std::move(replies_.front());
                              replies_.pop_front();
                          }
                          // Two overlapping requests raise active_ to 1, then 2; the peak stays 2
                          // after both have finished.
                          maxActive_ = std::max(maxActive_, ++active_);
                      }
                      if (reply.delay.count() > 0)
                          std::this_thread::sleep_for(reply.delay);
                      response.status = reply.status;
                      response.set_content(reply.body, "application/json");
                      std::lock_guard lock(mutex_);
                      --active_;
                  });
    // Binding before the thread starts makes the port known here, and a failed bind throws while
    // there is no thread to join.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("FaultServer: no free loopback port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waiting here lets a test connect as soon as the constructor returns.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FaultServer::~FaultServer()
{
    // stop() makes the listen call return so that join can finish; the thread uses server_, so it
    // must end before the members are destroyed.
    server_->stop();
    if (thread_.joinable())
        thread_.join();
}

std::string FaultServer::Url() const
{
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + "/";
}

void FaultServer::Push(Reply reply)
{
    std::lock_guard lock(mutex_);
    replies_.push_back(std::move(reply));
}

std::vector<FaultServer::Received> FaultServer::received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

int FaultServer::maxConcurrent() const
{
    std::lock_guard lock(mutex_);
    return maxActive_;
}

SelfSignedCert SelfSignedCert::Make(const std::string& commonName)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from one minute ago, so a clock slightly behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // The issuer is the subject itself and the signing key is the certificate's own, which makes
    // it self-signed. Signing comes last because the signature covers the fields set above.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());

    auto toText = [](BIO* bio)
    {
        char* data = nullptr;
        const long length = BIO_get_mem_data(bio, &data);
        // The data belongs to the BIO, so it is copied before the BIO is freed.
        std::string text(data, static_cast<std::size_t>(length));
        BIO_free(bio);
        return text;
    };
    BIO* certBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certBio, cert);
    BIO* keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
    SelfSignedCert made{toText(certBio), toText(keyBio)};
    X509_free(cert);
    EVP_PKEY_free(key);
    return made;
}
} // namespace lumar::testing
