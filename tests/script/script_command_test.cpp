/*
 * Checks parseLine against two tables. The first holds lines that must parse to an expected
 * Command, or to no command at all for blanks and comments, with ok() true. The second holds lines
 * that must be rejected with an error containing a given phrase. Each row carries a name given to
 * SCOPED_TRACE, so a failing row is reported by name while the loop goes on through the remaining
 * rows.
 */
#include "script/script_command.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// Builds the expected Command with fields in the order verb, window, control, text, number, yes,
// so a table row only spells out the fields it needs. The defaults give empty text, number 0 and
// yes false.
Command make(Verb verb, std::string window, std::string control, std::string text = {},
             int number = 0, bool yes = false) {
    return Command{verb, std::move(window), std::move(control), std::move(text), number, yes};
}

// One line that must be accepted; command stays nullopt where the line must parse to nothing, as
// blank and comment lines do.
struct GoodLine {
    const char* name;
    std::string_view line;
    std::optional<Command> command;
};

// The rows fix the splitting rules. After the control name, "type" drops only the one separating
// blank and keeps the rest verbatim, inner and trailing blanks and a '#' included, so "type KvText
// " gives an empty text. A trailing CR is dropped. "file" trims its text instead. A dotted name
// splits at the dot into window and control, while "activate" and "dump" put their single word in
// the window field.
const GoodLine kGoodLines[] = {
    {"blank", "", std::nullopt},
    {"blanks only", " \t ", std::nullopt},
    {"comment", "# set the pack", std::nullopt},
    {"indented comment", "   #click Foo", std::nullopt},
    {"type keeps the rest verbatim", "type KvText  1200 rpm ",
     make(Verb::Type, "", "KvText", " 1200 rpm ")},
    {"type with a window", "type Main.KvText 1200", make(Verb::Type, "Main", "KvText", "1200")},
    {"type nothing", "type KvText", make(Verb::Type, "", "KvText", "")},
    {"type an empty text", "type KvText ", make(Verb::Type, "", "KvText", "")},
    {"type a hash", "type NoteText # 3", make(Verb::Type, "", "NoteText", "# 3")},
    {"type UTF-8",
     "type NoteText 20 \xC2\xB0"
     "C",
     make(Verb::Type, "", "NoteText",
          "20 \xC2\xB0"
          "C")},
    {"CR LF line end", "type KvText 12\r", make(Verb::Type, "", "KvText", "12")},
    {"enter", "enter KvText", make(Verb::Enter, "", "KvText")},
    {"leave with tabs", "\tleave\tMain.KvText\t", make(Verb::Leave, "Main", "KvText")},
    {"select", "select PackCombo 3", make(Verb::Select, "", "PackCombo", "", 3)},
    {"scroll below zero", "scroll Main.ScrollProp -5",
     make(Verb::Scroll, "Main", "ScrollProp", "", -5)},
    {"click an indexed name", "click OptionProp(1)", make(Verb::Click, "", "OptionProp(1)")},
    {"click in a window", "click Main.OptionProp(1)", make(Verb::Click, "Main", "OptionProp(1)")},
    {"menu", "menu QuitMnu", make(Verb::Menu, "", "QuitMnu")},
    {"activate", "activate Main", make(Verb::Activate, "Main", "")},
    {"answer yes", "answer yes", make(Verb::Answer, "", "", "", 0, true)},
    {"answer no", "answer  no ", make(Verb::Answer, "", "", "", 0, false)},
    {"file with blanks", "file  /tmp/my project.zlc  ",
     make(Verb::File, "", "", "/tmp/my project.zlc")},
    {"file cancelled", "file", make(Verb::File, "", "", "")},
    {"dump topmost", "dump", make(Verb::Dump, "", "")},
    {"dump a window", "dump Main", make(Verb::Dump, "Main", "")},
    {"state", "state", make(Verb::State, "", "")},
    {"rightclick", "rightclick Main.ThrustText", make(Verb::RightClick, "Main", "ThrustText")},
    {"clipboard", "clipboard", make(Verb::Clipboard, "", "")},
};

TEST(ScriptCommand, ParsesEveryCommand) {
    for (const GoodLine& row : kGoodLines) {
        SCOPED_TRACE(row.name);
        const ParsedLine parsed = parseLine(row.line);
        // Streaming error prints the parser's own message when a good line is refused.
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        // Compares the whole optional, so a blank or comment line that wrongly yields a command
        // fails here as well.
        EXPECT_EQ(parsed.command, row.command);
    }
}

// error is a fragment expected somewhere inside the parser's message, not the whole message.
struct BadLine {
    const char* name;
    std::string_view line;
    std::string_view error;
};

// Verbs match case-sensitively. Numbers must be whole and fit in an int, so "1.5" and 99999999999,
// which is above 2147483647, are refused with the same message. A word too many is refused with
// the same usage text as a word too few.
const BadLine kBadLines[] = {
    {"unknown command", "clik KvText", "unknown command \"clik\""},
    {"commands are lower case", "Click KvText", "unknown command \"Click\""},
    {"no name", "click", "expected \"click NAME\""},
    {"a word too many", "click KvText now", "expected \"click NAME\""},
    {"empty window part", "click .KvText", "\".KvText\" is no control name"},
    {"empty control part", "enter Main.", "\"Main.\" is no control name"},
    {"select without index", "select PackCombo", "expected \"select NAME INDEX\""},
    {"select a word", "select PackCombo two", "\"two\" is no whole number"},
    {"select a fraction", "select PackCombo 1.5", "\"1.5\" is no whole number"},
    {"scroll beyond int", "scroll ScrollProp 99999999999", "\"99999999999\" is no whole number"},
    {"scroll two values", "scroll ScrollProp 1 2", "expected \"scroll NAME VALUE\""},
    {"activate nothing", "activate", "expected \"activate WINDOW\""},
    {"activate two", "activate Main Props", "expected \"activate WINDOW\""},
    {"answer other", "answer maybe", "expected \"answer yes|no\""},
    {"answer nothing", "answer", "expected \"answer yes|no\""},
    {"dump two", "dump Main Props", "expected \"dump [WINDOW]\""},
    {"state with a word", "state Main", "expected \"state\""},
};

TEST(ScriptCommand, RejectsMalformedLines) {
    for (const BadLine& row : kBadLines) {
        SCOPED_TRACE(row.name);
        const ParsedLine parsed = parseLine(row.line);
        EXPECT_FALSE(parsed.command.has_value());
        // find rather than equality lets the parser wrap the expected phrase in more context.
        EXPECT_NE(parsed.error.find(row.error), std::string::npos) << parsed.error;
    }
}

} // namespace
} // namespace ziru
