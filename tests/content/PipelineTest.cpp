/*
 * Builds a small source folder through a pipeline of two copying steps and looks at the names of
 * the steps that ran, the files put out and the bundles with their table. The tests change a
 * source, a step or the output between builds, so what one build leaves behind decides what the
 * next one does.
 */
#include "tools/content/pipeline/Pipeline.h"

#include <pugixml.hpp>

#include "engine/assets/Bundle.h"
#include "tests/content/SourceFolder.h"

namespace ff::builder {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

class PipelineTest : public SourceFolder {
protected:
    PipelineTest() {
        _pipeline.steps = {CopyStep("package"), CopyStep("bundled")};
        Write("package/note.txt", "hello");
        Write("bundled/BundleData/Arts/spark.xml", "spark");
        Write("bundled/BundleData/Arts/Shots/arrow.xml", "arrow");
    }

    static Step CopyStep(const std::string& folder) {
        // The folder is captured by value because the step outlives this call.
        return {folder, {folder}, {"tools/content/pipeline/"}, [folder](const Sources& sources, Output& output) {
                    for (const std::string& path : sources.List(folder)) {
                        output.Add(path, sources.Read(path));
                    }
                }};
    }

    std::vector<std::string> Build() { return _pipeline.Build(_sources, _out); }

    // A missing entry throws here instead of giving an empty string.
    std::string Entry(const std::string& bundle, const std::string& name) const {
        return OpenBundle(bundle, ReadFile(_out / "cdn/bundles/1.0.0" / (bundle + ".zip")))->Read(name).value();
    }

    // One column of the bundle table.
    std::vector<std::string> Listed(const char* column) const {
        pugi::xml_document table;
        table.load_string(Entry("AndroidBundleTable", "AndroidBundleTable.xml").c_str());
        std::vector<std::string> values;
        for (const pugi::xml_node row : table.child("BundleTable").child("BundleInfo")) {
            values.push_back(row.attribute(column).value());
        }
        return values;
    }

    Pipeline _pipeline;
};

TEST_F(PipelineTest, RunsOnlyTheStepsWhoseInputsOrCodeChanged) {
    EXPECT_THAT(Build(), ElementsAre("package", "bundled"));
    EXPECT_THAT(Build(), IsEmpty());

    // The new text is as long as the old one, so a comparison of sizes alone would miss the
    // change.
    Write("package/note.txt", "jello");
    EXPECT_THAT(Build(), ElementsAre("package"));
    EXPECT_EQ(ReadFile(_out / "package/note.txt"), "jello");

    // The step's output stays the same; a different list of code folders is enough to run it
    // again.
    _pipeline.steps[1].code = {"tools/content/sheets/"};
    EXPECT_THAT(Build(), ElementsAre("bundled"));
}

TEST_F(PipelineTest, RemovesStaleFilesAndRestoresDeletedOnes) {
    Build();
    std::filesystem::rename(_sources.Root() / "package/note.txt", _sources.Root() / "package/memo.txt");
    Build();
    EXPECT_THAT(ReadFolder(_out / "package"), ElementsAre(Key("memo.txt")));

    std::filesystem::remove_all(_out / "package");
    // No step runs, and yet the deleted file is back below.
    EXPECT_THAT(Build(), IsEmpty());
    EXPECT_EQ(ReadFile(_out / "package/memo.txt"), "hello");
}

TEST_F(PipelineTest, ListsASubfolderBeforeItsParentAndVersionsOnlyWhatChanged) {
    Build();
    // The path of arrow.xml begins with both folders, so a search that takes the first match finds
    // the right bundle only if the longer path comes first.
    EXPECT_THAT(Listed("ResourcePath"), ElementsAre("", "BundleData/Arts/Shots/", "BundleData/Arts/"));
    EXPECT_EQ(Entry("arts_shots", "arrow.xml"), "arrow");
    const std::vector<std::string> before = Listed("Version");

    Write("package/note.txt", "no bundle holds this");
    Build();
    EXPECT_EQ(Listed("Version"), before);

    Write("bundled/BundleData/Arts/spark.xml", "brighter");
    Build();
    // Row 1 is the subfolder, which keeps its version although its parent in row 2 changed; row 0
    // changes too.
    EXPECT_THAT(Listed("Version"), ElementsAre(testing::Ne(before[0]), before[1], testing::Ne(before[2])));
    EXPECT_EQ(Entry("arts", "spark.xml"), "brighter");
}

TEST_F(PipelineTest, ARefusalPublishesNothingAndIsRepeated) {
    Build();
    _pipeline.check = [](const Sources&, const FileSet&) { throw ContentError("no"); };
    Write("package/note.txt", "faulty");

    EXPECT_EQ(Refusal([&] { Build(); }), "no");
    // The second build has the same sources as the first, so this shows that a refused build is
    // not taken for a finished one.
    EXPECT_EQ(Refusal([&] { Build(); }), "no");
    EXPECT_EQ(ReadFile(_out / "package/note.txt"), "hello");
}

TEST_F(PipelineTest, RefusesAFileThatTwoStepsMake) {
    _pipeline.steps.push_back(CopyStep("package"));
    // With a name of its own, the step clashes only by the file it makes.
    _pipeline.steps.back().name = "again";
    EXPECT_THAT(Refusal([&] { Build(); }), HasSubstr("package/note.txt: is made twice"));
}

}  // namespace
}  // namespace ff::builder
