/*
 * Takes the source and output folders from the command line, runs the pipeline between them, and
 * reports through the exit code: 0 for success, 1 when an exception ended the build.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/content/Steps.h"

int main(int argc, char** argv) {
    CLI::App app("Builds Fivefold's package and download tree from the content sources.");
    std::string source;
    std::string out;
    app.add_option("--source", source, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "The folder that receives package/, cdn/ and tables/")->required();
    // Returns from main by itself after --help or bad arguments, so nothing is built then.
    CLI11_PARSE(app, argc, argv);

    try {
        const std::vector<std::string> ran = ff::builder::GamePipeline().Build(ff::builder::Sources(source), out);
        if (!ran.empty()) {
            fmt::print("Built {}\n", fmt::join(ran, ", "));
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "The content in {} was refused:\n{}\n", source, error.what());
        return 1;
    }
}
