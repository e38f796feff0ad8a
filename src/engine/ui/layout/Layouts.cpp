// The template format ".xml": builds objects and components from a layout. See docs/screens.md.
#include <algorithm>

#include "engine/assets/AssetCache.h"
#include "engine/base/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Services.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/Arranger.h"
#include "engine/ui/layout/Expander.h"

namespace ff::layout {
namespace {

// Elements that make a bare object. Any other tag names a component.
constexpr std::string_view kPlainTags[] = {"Object", "Scene", "Row", "Column", "Grid", "Spacer"};

std::vector<std::string> ComponentTypes(const Element& element) {
    const Attributes& attributes = element.attributes;
    auto types = attributes.Get(element.IsComponent() ? "type" : "component", std::vector<std::string>{});
    if (!element.IsComponent() && std::ranges::find(kPlainTags, element.tag) == std::end(kPlainTags)) {
        types.insert(types.begin(), element.tag);
    }
    if (attributes.Has("key") || attributes.Has("systemKey")) {
        types.emplace_back("Localized");
    }
    return types;
}

// Gives a rectangular component the size that arranging came to. Others, such as particles, mean something else by it.
void PassSize(Element& element, const Element& box) {
    Attributes& attributes = element.attributes;
    if (element.IsComponent() && attributes.Has("size")) {
        return;
    }
    attributes.Remove("size");
    if (box.size != Vec2(0.0f)) {
        attributes.Set("size", fmt::format("{} {}", box.size.x, box.size.y));
    }
    if (element.IsComponent() && box.attributes.Has("pivot")) {
        attributes.Set("pivot", *box.attributes.Find("pivot"));
    }
}

void FindComponents(Element& element, const Element& box) {
    for (const std::string& type : ComponentTypes(element)) {
        const ComponentFactory factory = FindComponentType(type);
        if (!factory) {
            Log::Fault("{}: there is no piece or component named \"{}\"", element.attributes.Where(), type);
            continue;
        }
        element.components.push_back(factory);
        if (dynamic_cast<UiBox*>(factory().get())) {
            PassSize(element, box);
        }
    }
    for (Element& child : element.children) {
        FindComponents(child, child.IsComponent() ? element : child);
    }
}

// Each file is expanded and arranged once, and kept for the next object made from it, except a scene's.
class Cache {
public:
    std::shared_ptr<const Element> Get(const Asset& file) {
        return _layouts.Get(file, [&] { return Load(file); });
    }
    void Forget(const Asset& file) { _layouts.Forget(file); }

private:
    std::shared_ptr<const Element> Load(const Asset& file) const {
        std::optional<Element> root = Expand(file, _theme);
        if (!root) {
            return nullptr;
        }
        Arrange(*root, kScreenSize);
        FindComponents(*root, *root);
        return std::make_shared<Element>(std::move(*root));
    }

    Definitions _theme = LoadTheme();
    AssetCache<std::shared_ptr<const Element>> _layouts;
};

void AddComponents(const Element& element, Object& object) {
    for (const ComponentFactory factory : element.components) {
        object.AddComponent(factory, [&element](Component& component) {
            // A disabled button keeps its picture.
            const bool isPicture = element.components.size() > 1 && dynamic_cast<Widget*>(&component);
            component.SetEnabled(element.attributes.Get("enabled", true) || isPicture);
            component.ApplyAttributes(element.attributes);
        });
    }
}

void ReportUnread(const Element& element) {
    for (const Attributes::Entry& entry : element.attributes.Entries()) {
        if (!entry.read) {
            Log::Fault("{}: <{}> has no attribute \"{}\"", element.attributes.Where(), element.tag, entry.name);
        }
    }
}

void Place(const Element& element, Object& object) {
    const Attributes& attributes = element.attributes;
    object.SetLocalPosition(element.position);
    object.SetLocalScale(attributes.Get("scale", Vec3(1.0f)));
    if (Vec3 degrees; attributes.Read("rotation", degrees)) {
        object.SetLocalEuler(degrees);
    }
    if (const std::string* layer = attributes.Find("layer")) {
        object.SetLayer(LayerNamed(*layer));
    }
    object.SetActive(attributes.Get("active", true));
}

void Fill(const Element& element, Object& object) {
    Place(element, object);
    AddComponents(element, object);
    for (const Element& child : element.children) {
        if (child.IsComponent()) {
            AddComponents(child, object);
            ReportUnread(child);
        } else {
            Fill(child, Object::Create(child.attributes.Get("name", child.tag), &object));
        }
    }
    ReportUnread(element);
}

bool FillFromLayout(const Asset& file, Object& root) {
    Cache& cache = Service<Cache>();
    const std::shared_ptr<const Element> layout = cache.Get(file);
    if (layout) {
        // Whoever asked for the file has named its root.
        layout->attributes.Find("name");
        Fill(*layout, root);
        // A scene is built once for each load, and the UI scene, which holds every screen, stays for the whole
        // session: kept, its tree would hold some 6 MB for nothing. Loading it again, after a restart, expands it
        // again, which takes 60 to 110 ms on a busy machine, under the loading screen.
        if (layout->tag == "Scene") {
            cache.Forget(file);
        }
    }
    return layout != nullptr;
}

void CollectSources(const Element& element, std::vector<Asset>& files) {
    if (Asset source; element.tag == "Model" && element.attributes.Read("source", source)) {
        files.push_back(std::move(source));
    }
    for (const Element& child : element.children) {
        CollectSources(child, files);
    }
}

std::vector<Asset> PrepareLayout(const Asset& file) {
    std::vector<Asset> files;
    if (const std::shared_ptr<const Element> layout = Service<Cache>().Get(file)) {
        CollectSources(*layout, files);
    }
    return files;
}

[[maybe_unused]] const bool kRegistered = RegisterTemplateFormat({".xml", &FillFromLayout, &PrepareLayout});

}  // namespace
}  // namespace ff::layout
