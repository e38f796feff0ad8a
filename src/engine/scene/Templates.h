// Makes objects from files: layouts (.xml) and whatever other formats have registered, such as models.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Object.h"

namespace ff {

// The new object is named "<template>(Clone)". Null, and logged, when the file is none or damaged.
Object* Instantiate(const Asset& file, Object* parent = nullptr);
// The packaged layout of that name, from whichever folder of layouts/ holds it.
Object* Instantiate(std::string_view layoutName, Object* parent = nullptr);

// The same, giving the component on the new object. Without one the object is destroyed again.
template <class T, class Source>
T* InstantiateAs(const Source& source, Object* parent = nullptr) {
    Object* object = Instantiate(source, parent);
    T* component = object ? object->Get<T>() : nullptr;
    if (object && !component) {
        object->Destroy();
    }
    return component;
}

// None when there is no such packaged layout.
Asset FindLayout(std::string_view layoutName);

struct TemplateFormat {
    std::string_view extension;  // With its dot.
    // Gives `root` the file's components and children (see Object::Build). False when the file is damaged.
    bool (*fill)(const Asset& file, Object& root);
    // Optional: reads and caches the file ahead of time, and gives the template files it will need in turn.
    std::vector<Asset> (*prepare)(const Asset& file) = nullptr;
};

// Reads and caches these files and every template that they need in turn, so that instantiating them later reads
// nothing.
void PrepareTemplates(std::vector<Asset> files);

// Call it from a static initialiser.
bool RegisterTemplateFormat(const TemplateFormat& format);

// Builds a file's contents onto an object that is being built. False, and logged, on failure.
bool FillFromTemplate(const Asset& file, Object& root);
std::vector<Asset> PrepareTemplate(const Asset& file);

}  // namespace ff
