#include "server/transport/ContentServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Files.h"
#include "engine/text/Strings.h"
#include "server/transport/Listener.h"

namespace ff::server {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::string_view kSchemes[] = {"http://", "https://"};
constexpr std::string_view kConfigPaths[] = {"/CDN/Real/AndroidConfig.json", "/CDN/Dev/AndroidConfig.json"};
// Each slow client holds a thread until it has been waited for long enough, so there must be more than a handful.
constexpr int kThreadCount = 16;
constexpr time_t kSlowClientSeconds = 2;
constexpr int kServiceUnavailable = 503;
constexpr int kPayloadTooLarge = 413;

// Nothing served here takes a body, and reading one would only cost memory or time.
bool HasBody(const httplib::Request& request) {
    const std::string length = request.get_header_value("Content-Length");
    return request.has_header("Transfer-Encoding") || (!length.empty() && length != "0");
}

// The library's default would let two servers share a port without noticing.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

// The same path on another server: an address without a path becomes `origin` itself.
std::string MovedTo(const std::string& origin, const std::string& address) {
    for (const std::string_view scheme : kSchemes) {
        if (address.starts_with(scheme)) {
            const size_t path = address.find('/', scheme.size());
            return path == std::string::npos ? origin : origin + address.substr(path);
        }
    }
    return address;
}

void PointAt(const std::string& origin, nlohmann::json& node) {
    if (node.is_string()) {
        node = MovedTo(origin, node.get<std::string>());
    } else if (node.is_structured()) {
        for (nlohmann::json& child : node) {
            PointAt(origin, child);
        }
    }
}

}  // namespace

ContentServer::ContentServer(std::filesystem::path folder, uint16_t port)
    : _folder(std::move(folder)), _http(std::make_unique<httplib::Server>()) {
    _http->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    _http->set_socket_options(ReuseAddressOnly);
    _http->set_tcp_nodelay(true);
    _http->set_read_timeout(kSlowClientSeconds);
    _http->set_write_timeout(kSlowClientSeconds);
    _http->set_payload_max_length(0);
    // An idle connection would hold a thread, and the shutdown, for seconds.
    _http->set_keep_alive_max_count(1);
    _http->set_mount_point("/", _folder.string());
    _http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        using Outcome = httplib::Server::HandlerResponse;
        return Intercept(request, response) ? Outcome::Handled : Outcome::Unhandled;
    });

    const int bound = port == 0 ? _http->bind_to_any_port(kHost) : (_http->bind_to_port(kHost, port) ? port : -1);
    if (bound < 0) {
        throw PortTaken(fmt::format("cannot serve the content on port {}", port));
    }
    _port = static_cast<uint16_t>(bound);
    _thread = std::thread([this] { _http->listen_after_bind(); });
    // A stop that came before this would be missed.
    while (!_http->is_running()) {
        std::this_thread::yield();
    }
}

ContentServer::~ContentServer() {
    _http->stop();
    _thread.join();
}

std::string ContentServer::Address() const {
    return fmt::format("http://{}:{}", kHost, _port);
}

void ContentServer::FailDownloads(std::string pathPart, int times) {
    const std::lock_guard lock(_mutex);
    _failures[std::move(pathPart)] = times;
}

void ContentServer::SetConfigValue(std::string key, std::string value) {
    const std::lock_guard lock(_mutex);
    _configValues[std::move(key)] = std::move(value);
}

bool ContentServer::Intercept(const httplib::Request& request, httplib::Response& response) {
    if (HasBody(request)) {
        response.status = kPayloadTooLarge;
        return true;
    }
    const std::lock_guard lock(_mutex);
    for (auto& [pathPart, times] : _failures) {
        if (times > 0 && request.path.find(pathPart) != std::string::npos) {
            --times;
            response.status = kServiceUnavailable;
            return true;
        }
    }
    for (const std::string_view path : kConfigPaths) {
        const auto document = request.path == path ? ReadFile(_folder / path.substr(1)) : std::nullopt;
        if (document) {
            response.set_content(RewriteConfig(*document), "application/json");
            return true;
        }
    }
    return false;
}

std::string ContentServer::RewriteConfig(const std::string& document) const {
    // Whichever web server the file was written for, the player of this server fetches from this one.
    auto config = nlohmann::json::parse(document);
    PointAt(Address(), config);
    for (auto& entry : config["notice"]) {
        for (const auto& [key, value] : _configValues) {
            entry[key] = value;
        }
    }
    return config.dump();
}

}  // namespace ff::server
