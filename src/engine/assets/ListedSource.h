// A source that knows its paths beforehand. No other path can be read, so none leads out of it.
#pragma once

#include "engine/assets/Asset.h"

namespace ff {

class ListedSource : public AssetSource {
public:
    const std::string& Name() const override { return _name; }
    bool Contains(std::string_view path) const override;
    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

protected:
    ListedSource(std::string name, std::vector<std::string> paths);

    virtual std::optional<std::string> ReadListed(const std::string& path) const = 0;

private:
    std::string _name;
    std::vector<std::string> _paths;
};

}  // namespace ff
