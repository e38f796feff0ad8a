#include "server/account/AccountJson.h"

#include <nlohmann/json.hpp>

namespace ff::server {
namespace {

using nlohmann::json;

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
void Write(json& node, const T& value) {
    if constexpr (HasFields<T>) {
        T::Fields(value, [&node](const char* name, const auto& field, auto...) { Write(node[name], field); });
    } else if constexpr (List<T>) {
        node = json::array();
        for (const auto& element : value) {
            Write(node.emplace_back(), element);
        }
    } else {
        node = value;
    }
}

template <class T>
void Read(const json& node, T& value) {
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

}  // namespace

std::string AccountToJson(const Account& account) {
    json root;
    Write(root, account);
    return root.dump();
}

Account AccountFromJson(const std::string& text) {
    Account account;
    Read(json::parse(text), account);
    return account;
}

}  // namespace ff::server
