#pragma once
// Message boxes and the file dialog of the desktop.

#include "toolkit/dialogs.h"

#include <QString>

namespace ziru {

class QtDialogs : public Dialogs {
public:
    // OK box with the default title; LineBreak shows as a line break.
    void message(std::string_view text) override;
    bool ask(std::string_view text) override;
    std::string chooseFile(FileMode mode, std::string_view filter, std::string_view title) override;
};

// "all (*.zlc)|*.zlc" as the platform writes it: "all (*.zlc)"; entries
// joined with ";;", a description without its patterns in brackets gets them.
QString qtFileFilter(std::string_view filter);

} // namespace ziru
