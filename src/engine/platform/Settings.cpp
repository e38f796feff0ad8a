/*
 * Keeps whole numbers and texts by key in memory and moves them to and from a JSON object in a
 * file. Open fills the map, the setters change it and note whether anything differs, and Save
 * writes only when that note is set. Until Open has named a file, Save does nothing.
 */
#include "engine/platform/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace ff {

void Settings::Open(const std::filesystem::path& file) {
    _file = file;
    _values.clear();
    _changed = false;
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
        return;
    }

    // With exceptions off, a text that cannot be parsed gives a discarded value, which is no
    // object either, so one test covers both cases.
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        Log::Error("The settings in {} are damaged; starting with none", file.string());
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) {
            _values[key] = value.get<int>();
        } else if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else {
            Log::Error("The setting \"{}\" in {} is neither a whole number nor a text", key, file.string());
        }
    }
}

// After a failed write the change stays noted, so the next Save tries again.
void Settings::Save() {
    if (!_changed || _file.empty()) {
        return;
    }
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        document[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    // Text that is not valid UTF-8 gets replacement characters here; by default dump would throw.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // It holds the login id, whose cipher's key ships with the game.
    _changed = !ReplaceFile(_file, text, Durability::kSurvivesPowerLoss, Access::kOwnerOnly);
}

template <class T>
const T* Settings::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Settings::Has(std::string_view key) const {
    return _values.contains(key);
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Settings::SaveInt(std::string_view key, int value) {
    SetInt(key, value);
    Save();
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Settings::Set(std::string_view key, Value value) {
    // A new entry starts out as the number 0, so storing 0 under a new key compares equal; isNew
    // is what marks it as a change.
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    _changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Settings::Remove(std::string_view key) {
    _changed |= _values.erase(std::string(key)) > 0;
}

}  // namespace ff
