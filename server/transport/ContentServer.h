// Serves a folder over HTTP on loopback, from threads of its own. Every web address in the remote configuration is
// rewritten to point here, whichever port this is and whatever server the file names: only its path is kept. A
// client that is slow to send or to take bytes is cut off, and a request with a body is refused unread.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace ff::server {

class ContentServer {
public:
    // 0 takes any free port. Throws PortTaken when the port is taken.
    ContentServer(std::filesystem::path folder, uint16_t port);
    ~ContentServer();

    uint16_t Port() const { return _port; }
    std::string Address() const;

    void FailDownloads(std::string pathPart, int times);
    void SetConfigValue(std::string key, std::string value);

private:
    // False leaves the request to the plain file server.
    bool Intercept(const httplib::Request& request, httplib::Response& response);
    std::string RewriteConfig(const std::string& document) const;

    std::filesystem::path _folder;
    uint16_t _port = 0;
    std::unique_ptr<httplib::Server> _http;
    std::thread _thread;

    std::mutex _mutex;
    std::map<std::string, int> _failures;
    std::map<std::string, std::string> _configValues;
};

}  // namespace ff::server
