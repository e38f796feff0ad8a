#include "core/resources/ResourceManager.h"

namespace ff {

void ResourceManager::Update() {}
void ResourceManager::DownloadStart() {}
void ResourceManager::RestartDownloadBundleTable() {}
void ResourceManager::RestartDownloadBundleData() {}

}  // namespace ff
