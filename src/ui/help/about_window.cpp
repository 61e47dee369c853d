#include "ui/help/about_window.h"

#include "toolkit/frame.h"
#include "toolkit/menu.h"
#include "toolkit/text_box.h"

namespace ziru {

// Declared extern in the header, so code outside this window can use the same text.
const char* const kPropellerDataCitation =
    "Brandt, J. B., Deters, R. W., Ananda, G. K., Dantsker, O. D., and Selig, M. S., "
    "UIUC Propeller Database, Vols 1-4, University of Illinois at Urbana-Champaign, "
    "Department of Aerospace Engineering, "
    "retrieved from https://m-selig.ae.illinois.edu/props/propDB.html";

AboutWindow::AboutWindow(AppState& state, Application& app)
    : s_(state), app_(app), window_(app, "AboutBox") {
    Menu& close = window_.addMenu("CloseMnu", "Close to return");
    close.onClick = [this] { app_.unload(window_); };
    // Kept as a pointer because its caption, the program title, is set only in onLoad below.
    program_ = &window_.add<Label>("ProgramLabel", Place{0, 0});
    window_.add<Label>("PurposeLabel", Place{1, 0})
        .setCaption("Calculator of the electric power train of radio-controlled model aircraft");
    window_.add<Label>("CopyrightLabel", Place{2, 0})
        .setCaption("Copyright © the Ziru developers. All rights reserved.");

    Frame& data = window_.add<Frame>("PropDataFrame", Place{3, 0});
    data.setCaption("Propeller measurements");
    window_.add<Label>("PropDataLabel", data, Place{0, 0, 1, 2})
        .setCaption("The power and thrust coefficients of the library propellers tested there\n\r"
                    "come from the static tests of the UIUC Propeller Data Site (volumes 1, 2\n\r"
                    "and 4, by Brandt, Deters, Ananda, Dantsker and Selig); the others take\n\r"
                    "those of tested propellers of similar size, pitch and series.\n\r"
                    "\n\r"
                    "To cite these measurements:");
    // A text box rather than a label holds the citation, made read-only so the reference cannot be
    // edited.
    TextBox& citation = window_.add<TextBox>("CitationText", data, Place{1, 0, 1, 2, true});
    citation.setMultiLine(true);
    citation.setReadOnly(true);
    citation.setAlign(Align::Left);
    citation.setText(kPropellerDataCitation);

    // Runs each time the window loads, so the captions use the title the state holds at that
    // moment.
    window_.onLoad = [this] {
        window_.setCaption("About " + s_.AppTitle);
        window_.resize(7800, 4400);
        program_->setCaption(s_.AppTitle);
    };
}

void AboutWindow::show() {
    app_.showModal(window_);
}

} // namespace ziru
