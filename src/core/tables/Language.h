// The languages of the game, by the codes that the settings store keeps.
#pragma once

#include <optional>
#include <string_view>

namespace ff {

enum class Language { kEnglish = 10, kIndonesian = 20, kKorean = 23 };

constexpr std::string_view kLanguageSetting = "VORQ_Lang";

// Where the bundles hold a language's tables; none for an unknown code.
constexpr std::optional<std::string_view> TableFolder(Language language) {
    switch (language) {
        case Language::kEnglish:
            return "BundleData/XML/English/";
        case Language::kIndonesian:
            return "BundleData/XML/Indonesia/";
        case Language::kKorean:
            return "BundleData/XML/Korean/";
    }
    return std::nullopt;
}

}  // namespace ff
