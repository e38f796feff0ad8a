// A thin layer over SQLite. Statements are literals and values are bound, never spliced in. Failures throw.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace ff::server {

class Database {
public:
    struct Bytes {
        std::string data;
    };
    using Parameter = std::variant<int64_t, std::string, Bytes>;
    // Every column comes back as its bytes; numbers as decimal text.
    using Row = std::vector<std::string>;

    // An empty path opens one in memory.
    explicit Database(const std::filesystem::path& file);

    std::vector<Row> Run(const char* statement, const std::vector<Parameter>& parameters = {});
    // Commits what `work` did, or none of it when it throws.
    void Transact(const std::function<void()>& work);

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

}  // namespace ff::server
