#pragma once
// Dialogs without a screen: every box is recorded (and reported to onShown as
// it appears); questions and file dialogs take their answers from queues.
// An unanswered question gets No and an unanswered file dialog is cancelled;
// the record says that no answer was queued.

#include "toolkit/dialogs.h"

#include <deque>
#include <functional>
#include <vector>

namespace ziru {

struct DialogRecord {
    enum class Kind { Message, Question, File };
    Kind kind = Kind::Message;
    std::string text;   // message or question; the title of a file dialog
    std::string filter; // file dialog
    FileMode mode = FileMode::Open;
    bool answer = false; // question: Yes
    std::string path;    // file dialog: the answer, empty = cancelled
    bool queued = true;  // the answer came from the queue
};

class RecordingDialogs : public Dialogs {
public:
    void queueAnswer(bool yes) { answers_.push_back(yes); }
    void queueFile(std::string path) { files_.push_back(std::move(path)); }
    size_t pendingAnswers() const { return answers_.size(); }
    size_t pendingFiles() const { return files_.size(); }

    const std::vector<DialogRecord>& records() const { return records_; }
    // The texts of the message boxes (not questions), in order.
    std::vector<std::string> messages() const;
    void clear() { records_.clear(); }

    std::function<void(const DialogRecord&)> onShown;

    void message(std::string_view text) override;
    bool ask(std::string_view text) override;
    std::string chooseFile(FileMode mode, std::string_view filter, std::string_view title) override;

private:
    void record(DialogRecord r);

    std::deque<bool> answers_;
    std::deque<std::string> files_;
    std::vector<DialogRecord> records_;
};

} // namespace ziru
