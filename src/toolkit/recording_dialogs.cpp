/*
 * Records every dialog instead of showing it, answering questions and file choices from queues
 * filled beforehand. When a queue is empty the record keeps its default: No for a question and an
 * empty path, meaning cancel, for a file. After each record, onShown is called.
 */
#include "toolkit/recording_dialogs.h"

namespace ziru {

std::vector<std::string> RecordingDialogs::messages() const {
    std::vector<std::string> texts;
    for (const DialogRecord& r : records_) {
        if (r.kind == DialogRecord::Kind::Message) {
            texts.push_back(r.text);
        }
    }
    return texts;
}

void RecordingDialogs::message(std::string_view text) {
    record({DialogRecord::Kind::Message, std::string(text), {}, FileMode::Open, false, {}, true});
}

bool RecordingDialogs::ask(std::string_view text) {
    DialogRecord r{DialogRecord::Kind::Question,
                   std::string(text),
                   {},
                   FileMode::Open,
                   false,
                   {},
                   !answers_.empty()};
    if (r.queued) {
        r.answer = answers_.front();
        answers_.pop_front();
    }
    // The answer is read before r is moved into the records.
    const bool answer = r.answer;
    record(std::move(r));
    return answer;
}

std::string RecordingDialogs::chooseFile(FileMode mode, std::string_view filter,
                                         std::string_view title) {
    DialogRecord r{
        DialogRecord::Kind::File, std::string(title), std::string(filter), mode, false, {},
        !files_.empty()};
    if (r.queued) {
        r.path = files_.front();
        files_.pop_front();
    }
    std::string path = r.path;
    record(std::move(r));
    return path;
}

void RecordingDialogs::record(DialogRecord r) {
    records_.push_back(std::move(r));
    // onShown gets the stored record after it is appended, so it can also read every earlier
    // record.
    if (onShown) {
        onShown(records_.back());
    }
}

} // namespace ziru
