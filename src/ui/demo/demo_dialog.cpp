/*
 * Builds the note window: OK hands the typed note to onAccept, if set, then unloads; Close only
 * unloads.
 */
#include "ui/demo/demo_dialog.h"

namespace ziru {

// The references point into controls that window_ owns, so window_ must stay declared before them.
DemoDialog::DemoDialog(Application& app)
    : window_(app, "DemoDialog"), NoteText(window_.add<TextBox>("NoteText", {.row = 0})),
      OkCmd(window_.add<Button>("OkCmd", {.row = 1})),
      CloseMnu(window_.addMenu("CloseMnu", "&Close")) {
    window_.setCaption("Demonstration note");
    window_.resize(3600, 1400);
    NoteText.setAlign(Align::Left);
    NoteText.setToolTip("Any text");
    OkCmd.setCaption("OK");
    OkCmd.onClick = [this] {
        if (onAccept) {
            onAccept(NoteText.text());
        }
        window_.unload();
    };
    CloseMnu.onClick = [this] { window_.unload(); };
}

} // namespace ziru
