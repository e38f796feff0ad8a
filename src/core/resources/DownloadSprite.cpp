/*
 * Fetches a picture in a routine that looks at the request once a frame. _isDownloading records
 * that this object has put up the busy indicator, which is then taken down by the end of the
 * request or by OnDisabled, whichever comes first.
 */
#include "core/resources/DownloadSprite.h"

#include "core/dialogs/Indicators.h"
#include "engine/base/Log.h"
#include "engine/platform/HttpRequest.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Picture.h"

namespace ff {

REGISTER_COMPONENT(DownloadSprite);

void DownloadSprite::SetTexture(std::string url, Vec2 size) {
    Owner().GetOrAdd<Picture>();
    // The address stays remembered after a failure too, so asking for it again does not start
    // another try.
    if (!Owner().IsActiveInHierarchy() || url == _url) {
        return;
    }
    _url = std::move(url);
    _isDownloading = true;
    WaitUI::SetShown(true);
    // An earlier picture must not arrive after this one.
    StopAllRoutines();
    StartRoutine(Download(size));
}

Routine DownloadSprite::Download(Vec2 size) {
    const HttpRequest request(_url);
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    _isDownloading = false;
    WaitUI::SetShown(false);

    if (!request.Error().empty()) {
        Log::Error("The picture {} could not be fetched: {}", _url, request.Error());
    } else if (std::optional<Image> image = Image::Decode(request.Body(), _url)) {
        Picture& picture = Owner().GetOrAdd<Picture>();
        picture.SetTexture(std::make_shared<Texture>(std::move(*image)));
        picture.SetSize(size);
        Owner().SetLocalScale(Vec3(1.0f));
    }
}

// Hiding ends the download, so nothing else would take the indicator down.
void DownloadSprite::OnDisabled() {
    if (std::exchange(_isDownloading, false)) {
        // Forgetting the address lets the same picture be asked for again once the object is
        // shown.
        _url.clear();
        WaitUI::SetShown(false);
    }
}

}  // namespace ff
