#pragma once
// A saved project opened as the desktop program opens it right after a
// fresh start: the file read into the state, then the main window loaded
// again with what was read (the motor chosen, the pack list selected),
// each step with the recomputation it runs there.

#include "cli/input_notes.h"
#include "core/globals.h"
#include "model/chain.h"

#include <filesystem>
#include <memory>

namespace ziru {

struct OpenedProject {
    std::unique_ptr<AppState> state;
    ChainResult chain; // the last recomputation
    InputNotes notes;  // the reader's messages about damaged lines
};

// Throws CalcError when the file cannot be read at all.
OpenedProject OpenProject(const std::filesystem::path& path);

} // namespace ziru
