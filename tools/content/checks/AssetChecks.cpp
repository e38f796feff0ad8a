/*
 * Looks up the files that table rows name among the built ones and notes a problem for each that
 * is not there. A list of columns drives most of the work; shop icons, effect sounds and guide
 * pages have loops of their own because their paths are made differently. CheckContent runs this
 * together with the other checks on one loaded GameData and throws once they have all added to the
 * same list.
 */
#include <fmt/format.h>

#include "tools/content/checks/Checks.h"

namespace ff::builder {

namespace {

// The cell's text is appended straight to the folder, so a folder must end in a slash. The kind
// appears only in the message.
struct AssetColumn {
    std::string table;
    std::string column;
    std::string_view kind;
    std::string folder;
    // When false, an empty cell means that the row has no such asset; when true, it is a problem.
    bool required = false;
};

const AssetColumn kAssetColumns[] = {
    {"Hero", "Res", "model", kModelFolder, true},
    {"Hero", "Icon", "sprite", "package/art/cards/", true},
    {"Hero", "Skill1_Icon", "sprite", "package/art/skills/"},
    {"Hero", "Skill2_Icon", "sprite", "package/art/skills/"},
    {"Skill", "ApplyEffect", "sprite", "package/art/buffs/"},
    {"Skill", "Missile", "missile", "bundled/BundleData/Arts/Effect/fx_Projectile/"},
    {"EffectInfo", "Prefab", "effect", "bundled/", true},
    {"Adventure", "BackGround", "scene", "package/scenes/", true},
    {"Item", "Icon", "sprite", "package/art/items/", true},
    {"PresentItem", "Icon", "sprite", "package/art/items/", true},
    {"ShopItem", "IconBG", "sprite", "package/art/shop/"},
    {"ShopItem", "PopupBG", "sprite", "package/art/shop/"},
    {"AdventureTheme", "BG_Image", "sprite", "package/art/story/", true},
    {"Scenario", "BG", "sprite", "package/art/story/", true},
    {"Prologue", "BG", "sprite", "package/art/story/"},
    {"Dialogue", "LeftImage", "sprite", "package/art/cards/"},
    {"Dialogue", "RightImage", "sprite", "package/art/cards/"},
};

void CheckAsset(const DataRow& row, const AssetColumn& asset, const FileSet& files, Problems& problems) {
    const std::string& name = row.Text(asset.column);
    // An empty required name goes through the same lookup, which then asks for a file with nothing
    // but an extension for a name.
    if ((asset.required || !name.empty()) && FindBuilt(files, asset.folder + name).empty()) {
        problems.Add(row.place, fmt::format("{}: there is no {} '{}'", asset.column, asset.kind, name));
    }
}

void CheckGuidePages(const DataRow& guide, const FileSet& files, Problems& problems) {
    // LastPage is itself a page and counting starts at 0, so a LastPage of 2 asks for three
    // pictures in each of three languages, nine in all.
    for (int page = 0; page <= guide.Int("LastPage"); ++page) {
        for (const std::string_view language : {"eng", "kor", "ind"}) {
            if (!files.contains(fmt::format("cdn/png/guide/{}/{}_{}.png", language, guide.Text("Img"), page))) {
                problems.Add(guide.place, fmt::format("Img: there is no picture '{}_{}'", guide.Text("Img"), page));
            }
        }
    }
}

}  // namespace

// The order of the extensions decides when a path exists with several of them: an .xml wins over a
// .glb. CheckModels uses the extension returned to tell whether it can open a model.
std::string FindBuilt(const FileSet& files, const std::string& path) {
    for (const char* extension : {".xml", ".glb", ".svg", ".png", ".wav"}) {
        if (files.contains(path + extension)) {
            return path + extension;
        }
    }
    return "";
}

bool HasSound(const FileSet& files, const std::string& name) {
    return files.contains("bundled/BundleData/Sounds/" + name + ".wav") ||
           files.contains("package/Sounds/" + name + ".wav");
}

void CheckAssets(const GameData& data, const FileSet& files, Problems& problems) {
    for (const AssetColumn& asset : kAssetColumns) {
        for (const DataRow& row : data.Rows(asset.table)) {
            CheckAsset(row, asset, files, problems);
        }
    }
    for (const DataRow& entry : data.Rows("ShopItem")) {
        // The folder depends on the row's type, which kAssetColumns cannot express, so a column
        // description is made for each row.
        const char* atlas = entry.Text("ShopItemType") == "kShop_Item" ? "package/art/items/" : "package/art/shop/";
        CheckAsset(entry, {"ShopItem", "Icon", "sprite", atlas, true}, files, problems);
    }
    for (const DataRow& effect : data.Rows("EffectInfo")) {
        const std::string& sound = effect.Text("EffectSound");
        // A silent effect leaves the cell empty, which is allowed.
        if (!sound.empty() && !HasSound(files, sound)) {
            problems.Add(effect.place, fmt::format("EffectSound: there is no sound '{}'", sound));
        }
    }
    for (const DataRow& guide : data.Rows("Guide")) {
        CheckGuidePages(guide, files, problems);
    }
}

// Rows come from the sources, but assets and models are looked up in the built files. Nothing is
// thrown until the last check is done, so that one run shows the problems of all four.
void CheckContent(const Sources& sources, const FileSet& files) {
    const GameData data = LoadGameData(sources);
    Problems problems;
    CheckRows(data, problems);
    CheckAssets(data, files, problems);
    CheckModels(data, files, problems);
    CheckLayouts(sources, problems);
    problems.ThrowIfAny();
}

}  // namespace ff::builder
