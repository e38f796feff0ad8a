// One HTTP GET. It advances with the world's Io, and destroying it cancels it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Io.h"

namespace ff {

// Whether the text is an http or https address.
bool IsWebAddress(std::string_view address);

class HttpRequest final : public IoTask {
public:
    // Any scheme but http and https fails, also after a redirection.
    explicit HttpRequest(const std::string& address);
    ~HttpRequest() override;

    // Also true after a failure.
    bool IsDone() const;
    // Empty unless the transfer failed or stalled, or the status was 400 or above.
    const std::string& Error() const;
    // From 0 to 1.
    float Progress() const;
    const std::string& Body() const;

    void Poll() override;
    bool IsBusy() const override { return !IsDone(); }

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

}  // namespace ff
