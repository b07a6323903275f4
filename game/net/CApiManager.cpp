#include "game/net/CApiManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/net/ApiLogText.h"
#include "game/net/CertPublicKey.h"
#include "game/net/CurlTransfer.h"
#include "game/protocol/IdentityProof.h"

namespace ExpansionMap
{

struct CApiManager::InFlight
{
    CApiRequest request;
    std::unique_ptr<CurlTransfer> transfer; // null: the request could not be made
    double startedAt = 0.0;
    std::optional<double> latencyUntil;
};

namespace
{
constexpr std::size_t kApiKeyLength = 32;

double Now()
{
    return lumar::Time::realtimeSinceStartupAsDouble();
}

std::optional<CApiManager::SERVER_TYPE> ParseServerType(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (text == "LOCAL" || text == "0")
        return CApiManager::SERVER_TYPE::LOCAL;
    if (text == "DEV" || text == "1")
        return CApiManager::SERVER_TYPE::DEV;
    if (text == "LIVE" || text == "2")
        return CApiManager::SERVER_TYPE::LIVE;
    return std::nullopt;
}

const char* TypeName(CApiManager::SERVER_TYPE type)
{
    switch (type)
    {
    case CApiManager::SERVER_TYPE::LOCAL:
        return "LOCAL";
    case CApiManager::SERVER_TYPE::DEV:
        return "DEV";
    case CApiManager::SERVER_TYPE::LIVE:
        return "LIVE";
    }
    return "?";
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The host of an http(s) URL, without port or brackets.
std::string HostOf(std::string_view url)
{
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos)
        return {};
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos)
        rest = rest.substr(at + 1);
    if (StartsWith(rest, "["))
        return std::string(rest.substr(1, rest.find(']') - 1));
    return std::string(rest.substr(0, rest.find(':')));
}

// localhost, ::1 or a dotted IPv4 address in 127.0.0.0/8.
bool IsLoopbackHost(const std::string& host)
{
    if (host == "localhost" || host == "::1")
        return true;
    int parts = 0;
    std::size_t at = 0;
    while (at <= host.size())
    {
        const std::size_t dot = std::min(host.find('.', at), host.size());
        const std::string_view part = std::string_view(host).substr(at, dot - at);
        if (part.empty() || part.size() > 3)
            return false;
        for (char c : part)
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return false;
        if (std::stoi(std::string(part)) > 255 || (parts == 0 && part != "127"))
            return false;
        ++parts;
        at = dot + 1;
    }
    return parts == 4;
}

// Why `url` may not serve `type` (keys and tokens must not cross a network in clear); empty when it may.
std::string AddressProblem(CApiManager::SERVER_TYPE type, const std::string& url)
{
    if (url.empty())
        return "no address is set";
    if (type == CApiManager::SERVER_TYPE::LOCAL)
    {
        if (!StartsWith(url, "http://") && !StartsWith(url, "https://"))
            return "the address is not http(s)";
        if (!IsLoopbackHost(HostOf(url)))
            return "the address is not on loopback";
        return {};
    }
    if (!StartsWith(url, "https://"))
        return "the address is not https";
    return {};
}

bool IsApiKey(const std::string& key)
{
    if (key.size() != kApiKeyLength)
        return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Request ids go into a header line: nothing but letters, digits, '-' and '_'.
bool IsRequestId(const std::string& id)
{
    if (id.size() > 64)
        return false;
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
            return false;
    return true;
}

std::string HeaderLine(std::string_view name, const std::string& value)
{
    // "Name;" makes libcurl send the header with an empty value.
    return value.empty() ? std::string(name) + ";" : std::string(name) + ": " + value;
}

// HTTPS off loopback, and the pinned key for the development server; false, logged, when `uri`
// cannot be sent.
bool SetTransport(CApiManager::SERVER_TYPE type, const std::string& pubkey, CurlTransfer::Options& options,
                  const std::string& uri)
{
    if (type != CApiManager::SERVER_TYPE::LOCAL)
        options.httpsOnly = true;
    if (type == CApiManager::SERVER_TYPE::DEV)
    {
        if (pubkey.empty())
        {
            lumar::Log::Error("CApiManager: no pinned key for the development server; {} not sent", uri);
            return false;
        }
        options.pinnedPublicKey = pubkey;
    }
    return true;
}
} // namespace

CApiManager::CApiManager() = default;
CApiManager::~CApiManager() = default;

void CApiManager::Awake()
{
    lumar::GameObject::DontDestroyOnLoad(&transform().root().gameObject());
}

void CApiManager::Start()
{
    auto text = lumar::resources::Resources::LoadText(kCertificateResource);
    if (!text)
    {
        lumar::Log::Warning("CApiManager: no development certificate: {}", text.message());
        return;
    }
    LoadPinnedCertificate(*text);
}

void CApiManager::Update()
{
    PollInFlight();
    if (!inFlight)
        StartNext();
}

bool CApiManager::LoadPinnedCertificate(std::string_view pem)
{
    std::optional<std::string> key = CertPublicKey::FromPem(pem);
    if (!key)
    {
        lumar::Log::Error("CApiManager: the development certificate could not be read");
        pubkey.clear();
        return false;
    }
    pubkey = std::move(*key);
    return true;
}

void CApiManager::Initialize()
{
    currentSendState = SEND_STATE::IDLE;
    currentConnectionState = CONNECTION_STATE::ONLINE;

    currentServerType = SERVER_TYPE::LOCAL;
    if (std::optional<std::string> typeText = lumar::Settings::Get("server.type"))
    {
        if (std::optional<SERVER_TYPE> type = ParseServerType(*typeText))
            currentServerType = *type;
        else
            lumar::Log::Error("CApiManager: setting server.type is not LOCAL, DEV or LIVE; using LOCAL");
    }

    serverAddr.clear();
    std::string url = lumar::Settings::GetString("server.url");
    if (auto set = setAddr.find(currentServerType); set != setAddr.end())
        url = set->second;
    if (!url.empty() && url.back() != '/')
        url += '/';
    if (std::string problem = AddressProblem(currentServerType, url); !problem.empty())
        lumar::Log::Error("CApiManager: server {} cannot be used: {} (setting server.url)",
                          TypeName(currentServerType), problem);
    else
        serverAddr[currentServerType] = url;

    APIKEY = lumar::Settings::GetString("server.api_key");
    if (!IsApiKey(APIKEY))
    {
        lumar::Log::Error(
            "CApiManager: setting server.api_key is not {} letters and digits; requests go without it",
            kApiKeyLength);
        APIKEY.clear();
    }
}

void CApiManager::SetServerAddress(SERVER_TYPE type, std::string url)
{
    setAddr[type] = std::move(url);
}

std::string CApiManager::ServerAddress() const
{
    auto found = serverAddr.find(currentServerType);
    return found == serverAddr.end() ? std::string() : found->second;
}

void CApiManager::SetUserToken(std::string value)
{
    for (char c : value)
    {
        if (std::iscntrl(static_cast<unsigned char>(c)))
        {
            lumar::Log::Error("CApiManager: refused a login token with control characters");
            return;
        }
    }
    token = std::move(value);
}

void CApiManager::add_error_callback(ErrorCallback callback)
{
    if (callback)
        on_error_callback.push_back(std::move(callback));
}

void CApiManager::clear_requests()
{
    urgent_api_queue.clear();
    api_queue.clear();
}

void CApiManager::SetNetworkWaitHooks(std::function<void()> show, std::function<void()> hide)
{
    showNetworkWait = std::move(show);
    hideNetworkWait = std::move(hide);
}

void CApiManager::ShowLoadingIcon()
{
    isVisibleLoadingIcon = true;
    if (showNetworkWait)
        showNetworkWait();
}

void CApiManager::HideLoadingIcon()
{
    if (!isVisibleLoadingIcon)
        return;
    isVisibleLoadingIcon = false;
    if (hideNetworkWait)
        hideNetworkWait();
}

bool CApiManager::IsBusy() const
{
    return inFlight != nullptr || !urgent_api_queue.empty() || !api_queue.empty();
}

void CApiManager::send(CApiRequest request, bool is_urgent)
{
    if (currentConnectionState == CONNECTION_STATE::OFFLINE)
    {
        CallErrorCallbacks(Result(Protocol::ErrorCode::KeepOfflinePlay), request);
        return;
    }
    if (request.request_owner == CApiRequest::REQUEST_OWNER::USER)
        ShowLoadingIcon();
    (is_urgent ? urgent_api_queue : api_queue).push_back(std::move(request));
}

void CApiManager::StartNext()
{
    std::deque<CApiRequest>* queue = nullptr;
    if (drainingNormal && !api_queue.empty())
        queue = &api_queue;
    else if (!urgent_api_queue.empty())
        queue = &urgent_api_queue;
    else if (!api_queue.empty())
        queue = &api_queue;
    drainingNormal = queue == &api_queue;
    if (queue == nullptr)
        return;

    inFlight = std::make_unique<InFlight>(InFlight{std::move(queue->front()), nullptr, Now(), std::nullopt});
    queue->pop_front();
    inFlight->transfer = MakeRequest(inFlight->request);
    PollInFlight();
}

std::unique_ptr<CurlTransfer> CApiManager::MakeRequest(const CApiRequest& request)
{
    CurlTransfer::Options options;
    options.body = request.postData;
    if (fake_network_error)
    {
        options.url = "invalid_address" + request.uri;
    }
    else
    {
        if (request.server_type != CApiRequest::SERVER_TYPE::GAME_SERVER)
        {
            lumar::Log::Error("Not supported server.");
            return nullptr;
        }
        const std::string base = ServerAddress();
        if (base.empty())
        {
            lumar::Log::Error("CApiManager: no usable address for server {}; {} not sent",
                              TypeName(currentServerType), request.uri);
            return nullptr;
        }
        options.url = base + request.uri;
        lumar::Log::Info("----> {}, {}", options.url, ApiLogText(request.postData));
    }
    options.headers = {"Content-Type: application/json", HeaderLine("apikey", APIKEY),
                       HeaderLine("qx_token", token)};
    if (!request.request_id.empty())
    {
        if (!IsRequestId(request.request_id))
        {
            lumar::Log::Error(
                "CApiManager: {} has a request id that is not letters, digits, '-' or '_'; not sent",
                request.uri);
            return nullptr;
        }
        options.headers.push_back(HeaderLine("qx_request_id", request.request_id));
    }
    if (!request.id_proof.empty())
    {
        if (!Protocol::IsSendableProof(request.id_proof))
        {
            lumar::Log::Error("CApiManager: {} has an identity proof that cannot be a header; not sent",
                              request.uri);
            return nullptr;
        }
        options.headers.push_back(HeaderLine(Protocol::kIdentityProofHeader, request.id_proof));
    }
    if (!SetTransport(currentServerType, pubkey, options, request.uri))
        return nullptr;
    return std::make_unique<CurlTransfer>(options);
}

std::unique_ptr<CurlTransfer>
CApiManager::PostForm(const std::string& uri, std::vector<std::pair<std::string, std::string>> form) const
{
    const std::string base = ServerAddress();
    if (base.empty())
    {
        lumar::Log::Error("CApiManager: no usable address for server {}; {} not sent",
                          TypeName(currentServerType), uri);
        return nullptr;
    }
    CurlTransfer::Options options;
    options.url = base + uri;
    options.form = std::move(form);
    options.headers = {HeaderLine("apikey", APIKEY), HeaderLine("qx_token", token)};
    if (!SetTransport(currentServerType, pubkey, options, uri))
        return nullptr;
    return std::make_unique<CurlTransfer>(options);
}

void CApiManager::PollInFlight()
{
    if (!inFlight)
        return;
    InFlight& f = *inFlight;
    if (f.transfer == nullptr)
    {
        Finish();
        return;
    }
    if (!f.latencyUntil)
    {
        if (!f.transfer->Poll())
        {
            if (Now() - f.startedAt >= MAX_TIMEOUT)
            {
                CApiRequest request = std::move(f.request);
                inFlight.reset(); // aborts the transfer: a later reply is never read
                on_connection_error("timeout", request);
            }
            return;
        }
        if (fake_network_latency <= 0.0f)
        {
            Finish();
            return;
        }
        f.latencyUntil = Now() + fake_network_latency;
    }
    if (Now() >= *f.latencyUntil)
        Finish();
}

void CApiManager::Finish()
{
    std::unique_ptr<InFlight> done = std::move(inFlight);
    const CApiRequest& request = done->request;
    if (done->transfer == nullptr)
    {
        on_connection_error({}, request);
        return;
    }
    const CurlTransfer::Reply& reply = done->transfer->reply();
    if (reply.networkFailed || reply.status < 200 || reply.status >= 300)
    {
        lumar::Log::Warning("[api] network or server error!! please retry.");
        if (reply.networkFailed)
            lumar::Log::Debug("CApiManager: {} failed: {}", request.uri, reply.failure);
        else
            lumar::Log::Debug("CApiManager: {} answered HTTP {}", request.uri, reply.status);
        on_connection_error(reply.body, request);
        return;
    }
    lumar::Log::Info("#response -> {}", ApiLogText(reply.body));
    std::optional<Result> envelope = ReadEnvelopeResult(reply.body);
    if (!envelope)
    {
        // A 2xx reply must carry the result envelope; anything else is a broken server or a
        // portal in between, handled as an unreadable failure.
        currentConnectionState = CONNECTION_STATE::OFFLINE;
        check_network_loading();
        lumar::Log::Error("Exception : {}, the reply has no result envelope", ApiLogText(reply.body));
        CallErrorCallbacks(Result(Protocol::ErrorCode::SystemError, reply.body), request);
        return;
    }
    if (!envelope->IsSuccess())
    {
        on_logic_error(*envelope, request);
        return;
    }
    OnSuccess(reply.body, request);
}

void CApiManager::OnSuccess(const std::string& response, const CApiRequest& request)
{
    currentConnectionState = CONNECTION_STATE::ONLINE;
    check_network_loading();
    try
    {
        request.callback(response);
    }
    catch (const UnreadableReply& unreadable)
    {
        // The envelope said success, but the acknowledgement is broken: nothing of it was applied.
        currentConnectionState = CONNECTION_STATE::OFFLINE;
        lumar::Log::Error("Exception : {}, {}", ApiLogText(response), unreadable.what());
        CallErrorCallbacks(Result(Protocol::ErrorCode::SystemError, response), request);
    }
}

void CApiManager::on_connection_error(const std::string& text, const CApiRequest& request)
{
    currentConnectionState = CONNECTION_STATE::OFFLINE;
    check_network_loading();

    Result result(Protocol::ErrorCode::NetworkError);
    if (!text.empty())
    {
        CApiResultRead read = ReadBareResult(text);
        switch (read.status)
        {
        case CApiResultReadStatus::Read:
            result = std::move(read.result);
            break;
        case CApiResultReadStatus::CastFailure:
            lumar::Log::Error("Network error : {}, {}", ApiLogText(text), read.failure);
            result = Result(Protocol::ErrorCode::NetworkError, text);
            break;
        case CApiResultReadStatus::NotReadable:
            lumar::Log::Error("Exception : {}, {}", ApiLogText(text), read.failure);
            result = Result(Protocol::ErrorCode::SystemError, text);
            break;
        }
    }
    CallErrorCallbacks(result, request);
}

void CApiManager::on_logic_error(const Result& result, const CApiRequest& request)
{
    check_network_loading();
    lumar::Log::Warning("logic error : {}", request.uri);
    CallErrorCallbacks(result, request);
}

void CApiManager::check_network_loading()
{
    if (!api_queue.empty() && api_queue.front().request_owner == CApiRequest::REQUEST_OWNER::USER)
        ShowLoadingIcon();
    else if (api_queue.empty() && isVisibleLoadingIcon)
        HideLoadingIcon();
}

void CApiManager::CallErrorCallbacks(const Result& result, const CApiRequest& request)
{
    // A handler may replace the handlers (the gateway's states do): call the ones registered now.
    const std::vector<ErrorCallback> callbacks = on_error_callback;
    for (const ErrorCallback& callback : callbacks)
        callback(result, request);
}

} // namespace ExpansionMap
