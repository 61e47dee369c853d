#include "ui/main/program.h"

#include "core/startup.h"
#include "toolkit/label.h"

namespace ziru {

// The program's windows, created once and loaded and shown as needed.
struct Program::Windows {
    explicit Windows(Application& app) : main(app, "Main") {}
    Window main;
};

Program::Program(AppState& state, Application& app, ProgramOptions options)
    : state_(state), app_(app), options_(std::move(options)),
      windows_(std::make_unique<Windows>(app)) {}

Program::~Program() = default;

void Program::start() {
    SubMain(state_, [this](AppState& s) {
        Window& main = windows_->main;
        main.onLoad = [&main, &s] {
            InitCatalogTexts(s);
            main.setCaption(s.AppTitle);
        };
        app_.show(main);
    });
}

} // namespace ziru
