// ziru-script: runs a scenario file against the program without a screen and
// prints what it asks for as JSON lines (see README, "Scenario runner").
// Exit status: 0 when every line was carried out, 1 when a line could not be
// (the error names it on standard error), 2 when the command line or the
// scenario file cannot be used.

#include "script/scenario_runner.h"
#include "script/script_options.h"
#include "script/work_folder.h"
#include "ui/main/program.h"

#include <clocale>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

namespace {

constexpr int kLineFailed = 1;
constexpr int kUnusable = 2;

int runScenario(const ziru::ScriptOptions& options, std::istream& in, const std::string& source) {
    using namespace ziru;
    const WorkFolder folder(options.dir);
    // The settings file and relative paths in the scenario are found here.
    std::filesystem::current_path(folder.path());

    HeadlessHost host;
    RecordingDialogs dialogs;
    Application app(host, dialogs);
    auto state = std::make_unique<AppState>();
    Program program(*state, app, ProgramOptions{folder.path().string()});
    ScenarioRunner runner(ScriptTarget{app, host, dialogs, *state}, in, std::cout);
    try {
        program.start();
    } catch (const std::exception& e) {
        std::cerr << source << ": the program failed at start-up: " << e.what() << '\n';
        return kLineFailed;
    }
    if (!runner.run()) {
        std::cerr << describeError(*runner.error(), source) << '\n';
        return kLineFailed;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The process locale comes from the environment, as the desktop program
    // takes it (Qt sets it at start): a scenario run under a comma-decimal
    // locale exercises the same number handling, which must not depend on it.
    std::setlocale(LC_ALL, "");
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    const auto options = ziru::parseScriptOptions(args, error);
    if (!options) {
        std::cerr << "ziru-script: " << error << '\n' << ziru::kScriptUsage;
        return kUnusable;
    }
    if (options->help) {
        std::cout << ziru::kScriptUsage;
        return 0;
    }
    std::ifstream file;
    if (options->file != "-") {
        file.open(options->file, std::ios::binary);
        if (!file) {
            std::cerr << "ziru-script: cannot read " << options->file << '\n';
            return kUnusable;
        }
    }
    std::istream& in = options->file == "-" ? std::cin : file;
    const std::string source = options->file == "-" ? "<stdin>" : options->file;
    try {
        return runScenario(*options, in, source);
    } catch (const std::exception& e) {
        std::cerr << "ziru-script: " << e.what() << '\n';
        return kUnusable;
    }
}
