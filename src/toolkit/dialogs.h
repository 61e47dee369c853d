#pragma once
// The one door to the user for messages: plain message boxes with an OK
// button, Yes/No questions and the file dialog. Each blocks until answered.
// Texts join their lines with the two characters 10 and 13 (LineBreak).

#include <string>
#include <string_view>

namespace ziru {

enum class FileMode { Open, Save };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void message(std::string_view text) = 0;
    // True for Yes.
    virtual bool ask(std::string_view text) = 0;
    // `filter` pairs descriptions and patterns: "all (*.zlc)|*.zlc". Returns
    // the chosen path, empty when the user cancels. It does not ask before
    // a file is replaced: the caller, who knows the final name, asks.
    virtual std::string chooseFile(FileMode mode, std::string_view filter,
                                   std::string_view title) = 0;
};

} // namespace ziru
