// Shows a picture that is fetched by address, under the busy indicator, in the Picture on its object.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace ff {

class DownloadSprite final : public Component {
public:
    // Does nothing while hidden, or for the address that was asked for last. A failure leaves the picture as it was.
    void SetTexture(std::string url, Vec2 size);

private:
    void OnDisabled() override;
    Routine Download(Vec2 size);

    std::string _url;
    bool _isDownloading = false;
};

}  // namespace ff
