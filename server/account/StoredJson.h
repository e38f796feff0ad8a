// Any STORED struct or wire record as JSON, field by field under its names. Reading keeps the defaults of fields
// that the text lacks and ignores those it does not know, so that older and newer saves still load.
#pragma once

#include <nlohmann/json.hpp>
#include <ranges>
#include <string>

namespace ff::server {
namespace stored {

struct AnyVisitor {
    void operator()(const auto&...) const {}
};

template <class T>
concept HasFields = requires(T value) {
    T::Fields(value, AnyVisitor{});
};

template <class T>
concept List = std::ranges::range<T> && !std::same_as<T, std::string>;

template <class T>
void Write(nlohmann::json& node, const T& value) {
    if constexpr (HasFields<T>) {
        T::Fields(value, [&node](const char* name, const auto& field, auto...) { Write(node[name], field); });
    } else if constexpr (List<T>) {
        node = nlohmann::json::array();
        for (const auto& element : value) {
            Write(node.emplace_back(), element);
        }
    } else {
        node = value;
    }
}

template <class T>
void Read(const nlohmann::json& node, T& value) {
    if constexpr (HasFields<T>) {
        T::Fields(value, [&node](const char* name, auto& field, auto...) {
            if (const auto found = node.find(name); found != node.end()) {
                Read(*found, field);
            }
        });
    } else if constexpr (List<T>) {
        if constexpr (requires { value.resize(0); }) {
            value.resize(node.size());
        }
        for (size_t index = 0; index < std::min(value.size(), node.size()); ++index) {
            Read(node[index], value[index]);
        }
    } else {
        node.get_to(value);
    }
}

}  // namespace stored

template <class T>
std::string StoredToJson(const T& value) {
    nlohmann::json root;
    stored::Write(root, value);
    return root.dump();
}

// Throws on anything malformed.
template <class T>
T StoredFromJson(const std::string& text) {
    T value;
    stored::Read(nlohmann::json::parse(text), value);
    return value;
}

}  // namespace ff::server
