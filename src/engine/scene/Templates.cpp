/*
 * Turns files into objects through registered formats, chosen by the end of the file's path.
 * Instantiate builds a new object and has FillFromTemplate hand it to the format's fill, while
 * PrepareTemplate calls the optional prepare ahead of time. Layouts can also be named without a
 * folder, through an index that is kept as a service and follows the current package.
 */
#include "engine/scene/Templates.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/scene/Services.h"

namespace ff {
namespace {

// A static inside the function exists from the first call, so formats can register from static
// initialisers in whatever order those run.
std::vector<TemplateFormat>& Formats() {
    static std::vector<TemplateFormat> formats;
    return formats;
}

// The first registered match wins. The pointer goes into the vector, so it holds only until
// another format is registered.
const TemplateFormat* FormatOf(const Asset& file) {
    for (const TemplateFormat& format : Formats()) {
        if (file && file.path.ends_with(format.extension)) {
            return &format;
        }
    }
    return nullptr;
}

struct LayoutIndex {
    std::shared_ptr<const AssetSource> package;
    std::map<std::string, Asset, std::less<>> layouts;

    void Refresh() {
        // Listing is repeated only when the package is another object than last time.
        if (package == Package()) {
            return;
        }
        package = Package();
        layouts.clear();
        for (std::string& path : package->List("layouts")) {
            const Asset file{package, std::move(path)};
            // emplace leaves an existing entry alone, so of two layouts with one name the first
            // listed stays.
            if (!layouts.emplace(file.Stem(), file).second) {
                Log::Fault("{}: another layout has the same name", file.path);
            }
        }
    }
};

}  // namespace

bool RegisterTemplateFormat(const TemplateFormat& format) {
    Formats().push_back(format);
    return true;
}

bool FillFromTemplate(const Asset& file, Object& root) {
    const TemplateFormat* format = FormatOf(file);
    if (!format) {
        Log::Fault("\"{}\" is not a template", file.path);
    }
    return format && format->fill(file, root);
}

std::vector<Asset> PrepareTemplate(const Asset& file) {
    const TemplateFormat* format = FormatOf(file);
    return format && format->prepare ? format->prepare(file) : std::vector<Asset>{};
}

void PrepareTemplates(std::vector<Asset> files) {
    // The list grows as it is walked, hence the index. Since a file is added only once, two that
    // need each other still end the loop.
    for (size_t prepared = 0; prepared < files.size(); ++prepared) {
        for (Asset& needed : PrepareTemplate(files[prepared])) {
            if (std::ranges::find(files, needed) == files.end()) {
                files.push_back(std::move(needed));
            }
        }
    }
}

Asset FindLayout(std::string_view layoutName) {
    LayoutIndex& index = Service<LayoutIndex>();
    index.Refresh();
    const auto layout = index.layouts.find(layoutName);
    return layout == index.layouts.end() ? Asset{} : layout->second;
}

Object* Instantiate(const Asset& file, Object* parent) {
    return Object::Build(file.Stem(), parent, [&file](Object& root) {
        if (FillFromTemplate(file, root)) {
            // The object carries the plain name while it is filled: "Door" becomes "Door(Clone)"
            // only after success.
            root.SetName(file.Stem() + "(Clone)");
        } else {
            root.Destroy();
        }
    });
}

Object* Instantiate(std::string_view layoutName, Object* parent) {
    const Asset file = FindLayout(layoutName);
    if (!file) {
        Log::Fault("There is no layout named \"{}\"", layoutName);
        return nullptr;
    }
    return Instantiate(file, parent);
}

}  // namespace ff
