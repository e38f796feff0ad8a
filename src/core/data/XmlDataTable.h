// Loads the client's tables from the package and from the downloaded bundles.
#pragma once

#include "engine/scene/Component.h"

namespace ff {

// A failure is logged, and leaves the failing table and the ones after it as they were.
class XmlDataTable : public Single<XmlDataTable> {
public:
    [[nodiscard]] static bool InitializeTable(std::string data, std::string_view tableName);

    // Loads the downloaded tables of the stored language, unless they are loaded already.
    [[nodiscard]] static bool LoadTableFromPC();
    [[nodiscard]] static bool ReloadTable();
    // Cleared when this component is destroyed, so that a restart loads them again.
    static bool IsLoaded();

    // An unknown stored language keeps the folder chosen before, at first the Korean one.
    static std::string GetResourceFolder();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
};

}  // namespace ff
