#include "core/tables/NamedEnum.h"

#include "engine/text/Strings.h"

#include <algorithm>

namespace ff {

EnumNames::EnumNames(std::string_view enumerators) {
    int32_t value = 0;
    for (const std::string_view enumerator : Split(enumerators, ',')) {
        const size_t equals = enumerator.find('=');
        if (equals != std::string_view::npos) {
            value = ParseNumber<int32_t>(enumerator.substr(equals + 1)).value();
        }
        _members.push_back({Trim(enumerator.substr(0, equals)), value});
        _byName.emplace(_members.back().name, value++);
    }
}

std::optional<int32_t> EnumNames::ValueOf(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? std::nullopt : std::optional(found->second);
}

std::string_view EnumNames::NameOf(int32_t value) const {
    const auto found = std::ranges::find(_members, value, &Member::value);
    return found == _members.end() ? std::string_view() : found->name;
}

}  // namespace ff
