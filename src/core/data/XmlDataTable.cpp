/*
 * Feeds table documents into the shared TableSet, either one at a time from text in hand or all
 * the downloaded ones from the folder of the stored language. The loaded flag and the current
 * folder sit in a service, not in the component, so the static methods share them and need no
 * instance. A load first settles the folder, then reads each file the TableSet asks for, and sets
 * the flag only on success. Destroying the component clears the flag but leaves the folder.
 */
#include "core/data/XmlDataTable.h"

#include "core/data/Table.h"
#include "core/platform/PlatformHelper.h"
#include "core/resources/ResourceManager.h"
#include "core/tables/Language.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Services.h"

namespace ff {
namespace {

struct LoaderState {
    bool isLoaded = false;
    // The Korean folder must exist, as it is dereferenced unchecked. Only a view is held, so the
    // folder names must outlive this state.
    std::string_view path = *TableFolder(Language::kKorean);
};

}  // namespace

REGISTER_COMPONENT(XmlDataTable);

// Leaves the loaded flag alone, which speaks for the downloaded tables only.
bool XmlDataTable::InitializeTable(std::string data, std::string_view tableName) {
    return GameTables().Load(tableName, std::move(data));
}

bool XmlDataTable::LoadTableFromPC() {
    LoaderState& state = Service<LoaderState>();
    if (state.isLoaded) {
        return true;
    }
    const std::string folder = GetResourceFolder();
    // A failed load leaves the flag false, so the next call tries again instead of returning
    // early.
    state.isLoaded = GameTables().LoadDownloaded([&](std::string_view name) {
        Log::Debug("Xml Load Start : {}", name);
        const std::string path = folder + std::string(name);
        const Asset file = ResourceManager::Instance->RetrieveObject<TextAsset>(path);
        Log::Debug("filename : {}", path);
        // A missing file is passed on as no text, and it is left to the TableSet to judge that.
        return file ? file.Read() : std::nullopt;
    });
    return state.isLoaded;
}

bool XmlDataTable::ReloadTable() {
    // Without clearing the flag first, the load would return at once and keep the old rows.
    Service<LoaderState>().isLoaded = false;
    return LoadTableFromPC();
}

bool XmlDataTable::IsLoaded() {
    return Service<LoaderState>().isLoaded;
}

std::string XmlDataTable::GetResourceFolder() {
    LoaderState& state = Service<LoaderState>();
    // With nothing stored the setting reads as -1. When that or another value has no folder,
    // value_or puts the current path back.
    state.path = TableFolder(Language{Service<Settings>().GetInt(kLanguageSetting, -1)}).value_or(state.path);
    return std::string(state.path);
}

void XmlDataTable::OnCreated() {
    Owner().KeepAcrossScenes();
}

void XmlDataTable::OnStarted() {
    // Asking for the language stores the default where none is stored yet.
    PlatformHelper::GetGameLanguage();
    GetResourceFolder();
}

void XmlDataTable::OnDestroyed() {
    Service<LoaderState>().isLoaded = false;
    Log::Debug("Datatable Destroy");
}

}  // namespace ff
