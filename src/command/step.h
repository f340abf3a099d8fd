#pragma once

#include <QString>
#include <QStringList>

namespace nurivox {

// What a step of nurivox-cli or nurivox --steps asks for (docs/cli.md). A
// step is known by its prefix (or, for a step of one word, the word) first;
// any other step that holds "__" is a command address.
enum class StepKind {
    Address, // "__Name = value", "_Control.htm__Row1 = 5"
    Esc, // "esc"
    EscDuring, // "esc-during:ADDRESS"
    RightClick, // "right-click:ID"
    DoubleClick, // "dblclick:TEXT"
    VoiceMenu, // "voice-menu:INDEX"
    GoTo, // "goto:REF"
    Back, // "back"
    Forward, // "forward"
    Bookmark, // "bookmark:AYAHREF"
    Unbookmark, // "unbookmark:AYAHREF"
    Bookmarks, // "bookmarks"
    ImportBookmarks, // "import-bookmarks:FILE[:mine|theirs|join][:many]"
    Copy, // "copy:AYAHREF[,AYAHREF]..."
    Zoom, // "zoom:in|out|reset"
    Theme, // "theme:dark|light|system"
    Speed, // "speed:X"
    RemoveReciter, // "remove-reciter:RECITER"
    Download, // "download:RECITER:RANGE"
    Where, // "where"
    Memorise, // "memorise:RANGE"
    Grade, // "grade:SURAH:AYAH:G"
    Due, // "due"
    PlanMemorise, // "plan-memorise:N:UNIT:FROM[:REVISING]"
    ReciteOrder, // "recite-order:METHOD:RANGE:N"
    Word, // "word:SURAH:AYAH:N"
    // The window's own steps, for pictures of it; nurivox-cli knows none of them.
    TogglePane, // "toggle-pane"
    Scroll, // "scroll:PERCENT"
    Resize, // "resize:WIDTHxHEIGHT"
    Screenshot, // "screenshot:FILE"
    ChooserScreenshot, // "chooser-screenshot:FILE"
    AboutScreenshot, // "about-screenshot:FILE"
    BookmarksScreenshot, // "bookmarks-screenshot:FILE"
    ShortcutsScreenshot, // "shortcuts-screenshot:FILE"
    PlanScreenshot, // "plan-screenshot:FILE"
    ProgressScreenshot, // "progress-screenshot:FILE"
    DownloadScreenshot, // "download-screenshot:FILE:RANGE"
    MemoriseRange, // "memorise-range:FROM-TO[/EACH[/ROUNDS[/METHOD]]][/hide]"
    RevealNext, // "reveal-next"
    Find, // "find:TEXT"
    TodayScreenshot, // "today-screenshot:FILE"
    Recall, // "recall:SURAH:FIRST-LAST"
    RecallMark, // "recall-mark:WORD"
    RecallKey, // "recall-key:space|enter|1|2|3|4|esc"
    WordClick, // "word-click:SURAH:AYAH:N"
};

// The front end that reads the steps: the window knows its own steps besides
// those of nurivox-cli, where they are no steps (and one holding "__" is an
// address).
enum class StepFrontEnd { Cli, Window };

// A memorise-range: step, as Memorise a Range... asks for it.
struct MemoriseStep {
    QString from; // a place as the Go-to box reads it
    QString to; // the same as from when the step names one ayah
    int eachTimes = 1;
    int rangeTimes = 1;
    QString method = QStringLiteral("repeat"); // its word, as recite-order: names it
    bool hideAhead = false;
};

// A step decoded once.
struct Step {
    StepKind kind = StepKind::Address;
    // What follows the prefix, as given: the address (Address: the whole
    // step, EscDuring), ID, TEXT, REF, AYAHREF, the word of zoom:, theme: and
    // speed:, RECITER of remove-reciter:, FILE of a screenshot (of
    // download-screenshot: FILE:RANGE); empty for a step of one word.
    QString argument;
    // Address and EscDuring: the address holds "_Control.htm", so the control
    // view sends it (every other address comes from the search view).
    bool fromControlPage = false;
    int index = 0; // VoiceMenu
    QStringList ayahRefs; // Copy: the AYAHREFs between its commas
    QString reciter; // Download
    QString range; // Download, DownloadScreenshot
    QString file; // the screenshots, ImportBookmarks
    QString notes; // ImportBookmarks: mine, theirs, join, or empty
    bool many = false; // ImportBookmarks: ends in ":many", taking a file of many bookmarks
    double percent = 0; // Scroll
    int width = 0; // Resize
    int height = 0; // Resize
    MemoriseStep memorise; // MemoriseRange
};

// The step text as front end reads it. Error(BadCommand) for a step that is
// not known ("the step <text> is not known"), a Voice menu index, a scroll or
// a size that is no number.
Step DecodeStep(const QString& text, StepFrontEnd frontEnd);

// The steps --help lists, one line each (a long one goes on, indented, on the
// next): the form and what it does, in the order of docs/cli.md.
QString StepHelp();

} // namespace nurivox
