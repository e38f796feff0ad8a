// The store of small values that outlive a run. Reach it as Service<Settings>().
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ff {

// A key may hold any text. A value of the other kind reads as absent.
class Settings {
public:
    // Until this is called the store lives in memory only. A damaged file is logged and counts as empty.
    void Open(const std::filesystem::path& file);
    // Replaces the file atomically, when something has changed.
    void Save();

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    // SetInt, then Save.
    void SaveInt(std::string_view key, int value);
    void Remove(std::string_view key);

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
};

}  // namespace ff
