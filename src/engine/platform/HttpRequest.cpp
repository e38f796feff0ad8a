/*
 * Downloads one address into memory over HTTP or HTTPS without blocking. The constructor adds a
 * curl easy handle to a multi handle of its own; nothing moves until Poll is called, and it must
 * be called again and again until IsDone. Append gathers the body meanwhile. Once done, an empty
 * Error means success.
 */
#include "engine/platform/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/text/Strings.h"

namespace ff {
namespace {

constexpr long kConnectTimeoutSeconds = 15;
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirections = 5;
constexpr long kBufferBytes = 512 * 1024;
constexpr size_t kMaxBodyBytes = 1 << 30;

// curl passes 1 as the second argument, so count is in bytes. Returning less than count makes curl
// abort the transfer with a write error.
size_t Append(char* bytes, size_t, size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > kMaxBodyBytes) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    const std::string lower = ToLower(address);
    // Unsigned, so that bytes of UTF-8 above 127 do not turn negative and count as blanks.
    const bool hasBlanks = std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' '; });
    return !hasBlanks && (lower.starts_with("http://") || lower.starts_with("https://"));
}

struct HttpRequest::Native {
    ~Native() {
        // The easy handle must leave the multi handle before either is freed.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    char detail[CURL_ERROR_SIZE] = {};
    std::string body;
    std::string error;
    bool done = false;
};

HttpRequest::HttpRequest(const std::string& address) : _native(std::make_unique<Native>()) {
    CURL* easy = _native->easy;
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirections);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Less than one byte a second for 30 seconds ends the transfer; no limit is set on the whole
    // time.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferBytes);
    // curl keeps this address and that of the body, so both must stay put until the handle is
    // freed; Native holds them on the heap.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _native->detail);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_native->body);
    // A proxy cannot reach a server on this machine.
    if (address.starts_with("http://127.") || address.starts_with("http://localhost")) {
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    }
    curl_multi_add_handle(_native->multi, easy);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const {
    return _native->done;
}

const std::string& HttpRequest::Error() const {
    return _native->error;
}

const std::string& HttpRequest::Body() const {
    return _native->body;
}

float HttpRequest::Progress() const {
    if (_native->done && _native->error.empty()) {
        return 1.0f;
    }
    curl_off_t total = 0;
    curl_easy_getinfo(_native->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // An unknown length is -1 and reads as 0; 256 of 1024 bytes give 0.25.
    return total > 0 ? std::min(static_cast<float>(_native->body.size()) / static_cast<float>(total), 1.0f) : 0.0f;
}

void HttpRequest::Poll() {
    if (_native->done) {
        return;
    }
    int remaining = 0;
    if (const CURLMcode failure = curl_multi_perform(_native->multi, &remaining)) {
        _native->done = true;
        _native->error = curl_multi_strerror(failure);
    } else if (const CURLMsg* ending = curl_multi_info_read(_native->multi, &remaining)) {
        _native->done = true;
        if (ending->data.result != CURLE_OK) {
            // The buffer holds the more specific text, but curl may leave it empty.
            _native->error = *_native->detail ? _native->detail : curl_easy_strerror(ending->data.result);
        }
    }
}

}  // namespace ff
