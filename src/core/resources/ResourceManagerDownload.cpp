/*
 * Fetches the bundle table, asks the player about new content, then fetches the listed bundles one
 * at a time. DownloadBundleTable sets _bAgree itself if the stored version matches, else
 * DownloadStart does. From then on Update starts a DownloadBundle whenever _www is null. A failed
 * bundle leaves _www set, which holds Update back until RestartDownloadBundleData tries the row in
 * saveProp again.
 */
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/platform/BuildConfig.h"
#include "core/platform/LoadCDNConfigJSON.h"
#include "core/resources/ResourceManager.h"
#include "core/tables/BundleProperty.h"
#include "core/text/Texts.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleDownload.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Services.h"

namespace ff {
namespace {

constexpr std::string_view kVersionSetting = "BundleVersion";
constexpr float kClosingPauseSeconds = 1.0f;

std::string AddressOf(std::string_view bundleName) {
    return RemoteConfig().bundleAosUrl + std::string(bundleName) + Service<BuildConfig>().bundleExtension;
}

// The table's first row, which describes the content as a whole.
const BundleProperty& HeaderRow() {
    return *Table<BundleProperty>::TableList().front();
}

bool IsOnline() {
    return Service<Device>().isInternetReachable();
}

// Also ends when the connection is lost, so callers must check HasSucceeded afterwards. The caller
// keeps the download alive meanwhile.
Routine UntilEndOf(BundleDownload* download) {
    do {
        co_await EndOfFrame();
    } while (IsOnline() && !download->Poll());
}

bool HasSucceeded(const BundleDownload& download) {
    if (!download.Error().empty()) {
        Log::Error("A download failed: {}", download.Error());
    }
    return download.Result() && IsOnline();
}

}  // namespace

void ResourceManager::StartBunddleLoad() {
    if (_bUseBundle) {
        StartRoutine(DownloadBundleTable());
        return;
    }
    LoadLocalBundles();
    bundlesLoaded.Emit();
}

void ResourceManager::DownloadStart() {
    _bAgree = true;
}

void ResourceManager::RestartDownloadBundleTable() {
    StartRoutine(DownloadBundleTable());
}

void ResourceManager::RestartDownloadBundleData() {
    StartRoutine(DownloadBundle(saveProp));
}

Routine ResourceManager::DownloadBundleTable() {
    BundleDownload download(AddressOf(kBundleTableName));
    co_await UntilEndOf(&download);
    if (!HasSucceeded(download) || !ReadBundleTable(download.Result())) {
        Ask("CDNDownloadRestart", "RestartDownloadBundleTable");
        co_return;
    }

    if (HeaderRow()._resourcePath == "ClearCaching") {
        Service<BundleCache>().Clear();
    }
    // The default of -1 makes a first run, with nothing stored, differ from the table's version.
    _bNeedPatch = Service<Settings>().GetInt(kVersionSetting, -1) != HeaderRow()._version;
    _bAgree = !_bNeedPatch;
    if (_bNeedPatch) {
        askingConsent.Emit();
        Ask("DownloadCDNInfo", "DownloadStart");
    }
    // The first row is no bundle, so 5 rows mean 4 downloads. Nothing is awaited after _bAgree is
    // set, so Update cannot run before this count is right.
    _downloadEndCount = Table<BundleProperty>::Count() - 1;
}

void ResourceManager::Update() {
    if (!_bAgree || _bBundleLoaded) {
        return;
    }
    downloading.Emit();
    if (!_www) {
        // The 1 skips the header row: count 0 takes row 1.
        StartRoutine(DownloadBundle(Table<BundleProperty>::TableList()[_downloadCount + 1]));
    }
    _downloadProgress = _www ? _www->Progress() : -1.0f;
}

Routine ResourceManager::DownloadBundle(std::shared_ptr<const BundleProperty> row) {
    saveProp = row;
    _www = std::make_shared<BundleDownload>(AddressOf(row->_bundleFileName), row->_version);
    co_await UntilEndOf(_www.get());
    if (!HasSucceeded(*_www)) {
        Ask("CDNDownloadRestart", "RestartDownloadBundleData");
        co_return;
    }
    AddBundle(row->_resourcePath, _www->Result());

    // With 4 bundles the count goes from 0 to 3 and stays there after the last.
    if (_downloadCount + 1 < _downloadEndCount) {
        ++_downloadCount;
    } else {
        // _www stays set during the pause, or Update would fetch the last bundle again.
        co_await GameSeconds(kClosingPauseSeconds);
        _bBundleLoaded = true;
        // Saved only after the last bundle, so a download that was broken off is asked about again
        // at the next start.
        Service<Settings>().SaveInt(kVersionSetting, HeaderRow()._version);
        bundlesLoaded.Emit();
    }
    _downloadProgress = -1.0f;
    _www = nullptr;
}

// The callback goes by name, so the text must match a method declared with CALLBACK.
void ResourceManager::Ask(std::string_view systemKey, std::string_view callback) {
    MessageBoxUI::Instance->PushMessageBox(SystemText(systemKey), &Owner(), callback);
}

}  // namespace ff
