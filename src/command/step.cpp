/*
 * Turns the text of one step, as nurivox-cli or the window reads it, into a Step, and writes the
 * list of steps --help prints. DecodeStep asks formOf for the entry of Forms whose word fits the
 * text; the window-only entries are hidden from the cli front end. The text after a prefix becomes
 * the argument. A text that fits no word but holds "__" is taken whole as an address.
 * decodeArgument then fills the Step's own fields for the kinds that have them. StepHelp walks the
 * same Forms table, so an entry's place there is its place in --help.
 */
#include "step.h"

#include "platform/error/error.h"

#include <QRegularExpression>

namespace nurivox {

namespace {

// One form of step: the word that names it (a prefix ends in ':'; none for
// the address, which is what is left), the front ends that know it, and its
// line in --help (none: not listed there, or listed with another's).
struct StepForm {
    // The kind a text that fits this form is decoded as.
    StepKind kind;
    // Ending in ':', it must start the text; otherwise it must be the whole text. Null for the
    // address, which formOf never matches.
    const char* word;
    // True keeps the form from any front end but the window.
    bool windowOnly;
    // The help line's left column. Null keeps the form out of StepHelp, so Forward and Unbookmark
    // show only through Back's and Bookmark's lines.
    const char* helpForm;
    // What the help line says; each '\n' in it starts a continuation line indented to HelpColumn +
    // 2.
    const char* help;
};

// No word is the start of another, so a step matches one form at most.
const StepForm Forms[] = {
    {StepKind::Address, nullptr, false, "\"__Name = value\"",
        "a command address, as a list page sends it: \"__Surah = 2\", \"__Search_EN = *mercy\";\n"
        "from the control page: \"_Control.htm__Row1 = 5\""},
    {StepKind::Esc, "esc", false, "esc", "the Esc key, between commands (it stops what runs, and nothing does)"},
    {StepKind::EscDuring, "esc-during:", false, "esc-during:ADDRESS",
        "the address, with the Esc key pressed once its page has its first row"},
    {StepKind::RightClick, "right-click:", false, "right-click:ID", "a right-click on a cell of the ayah table whose id is ID"},
    {StepKind::DoubleClick, "dblclick:", false, "dblclick:TEXT", "a double-click with TEXT selected in the result page"},
    {StepKind::VoiceMenu, "voice-menu:", false, "voice-menu:INDEX", "item INDEX (0 to 19) of the Voice menu"},
    {StepKind::GoTo, "goto:", false, "goto:REF", "the Go-to box: \"2:255\", \"2\", \"Al-Kahf 10\""},
    {StepKind::Back, "back", false, "back, forward", "back and forward through the pages shown"},
    {StepKind::Forward, "forward", false, nullptr, nullptr},
    {StepKind::Bookmark, "bookmark:", false, "bookmark:AYAHREF", "a bookmark on the ayah (unbookmark:AYAHREF takes it off)"},
    {StepKind::Unbookmark, "unbookmark:", false, nullptr, nullptr},
    {StepKind::Bookmarks, "bookmarks", false, "bookmarks", "prints every bookmark"},
    {StepKind::ImportBookmarks, "import-bookmarks:", false, "import-bookmarks:FILE[:mine|theirs|join][:many]",
        "the bookmarks of FILE added; a note of yours the file differs on\n"
        "is kept, or replaced by theirs, or joined with it; :many takes a file\n"
        "of more than 10000 bookmarks"},
    {StepKind::Copy, "copy:", false, "copy:AYAHREF[,...]", "the ayah (or ayahs) copied with its reference"},
    {StepKind::Zoom, "zoom:", false, "zoom:in|out|reset", "the result page's zoom"},
    {StepKind::Theme, "theme:", false, "theme:dark|light|system", "the colours of the window and its pages"},
    {StepKind::Speed, "speed:", false, "speed:X", "the recitations' speed, 0.5 to 1.5"},
    {StepKind::RemoveReciter, "remove-reciter:", false, "remove-reciter:RECITER",
        "a downloaded reciter taken away, its voice and files (asks first)"},
    {StepKind::Download, "download:", false, "download:RECITER:RANGE",
        "a reciter of the catalogue downloaded (RANGE: 1, 1-3, para:30,\n"
        "page:1-3 or all) and made a voice"},
    {StepKind::Where, "where", false, "where", "prints the ayah at the top: top: <surah>:<ayah>"},
    {StepKind::Memorise, "memorise:", false, "memorise:RANGE",
        "the ayahs of RANGE (2:1-5, 2:255, s:67 a surah, p:50 a mushaf page)\n"
        "added to those memorised: memorise: <n> ayahs added"},
    {StepKind::Grade, "grade:", false, "grade:SURAH:AYAH:G",
        "the ayah's card graded today, G 1 again, 2 hard, 3 good, 4 easy:\n"
        "scheduled: <surah>:<ayah> <next day> | stability=.. difficulty=.."},
    {StepKind::Due, "due", false, "due", "prints what is due today: due: <surah>:<ayah>-<ayah> | review|new|overdue"},
    {StepKind::PlanMemorise, "plan-memorise:", false, "plan-memorise:N:UNIT:FROM[:REVISING]",
        "a plan of new learning, N ayahs or pages (UNIT) a day from FROM\n"
        "(78:1, s:78, p:582) on, REVISING (a range) marked known:\n"
        "plan: <n> <unit> a day from <surah>:<ayah>"},
    {StepKind::ReciteOrder, "recite-order:", false, "recite-order:METHOD:RANGE:N",
        "prints the order RANGE is recited in, METHOD repeat, linking,\n"
        "cumulative or stepping, each piece N times: order: <surah>:<ayah> ..."},
    {StepKind::Word, "word:", false, "word:SURAH:AYAH:N",
        "prints word N (counted as the corpus counts them) of the ayah:\n"
        "word: <written> | <gloss> | <part of speech> | <lemma> | <root or -> |\n"
        "<words with the lemma>/<words with the root>"},
    {StepKind::TogglePane, "toggle-pane", true, nullptr, nullptr},
    {StepKind::Scroll, "scroll:", true, nullptr, nullptr},
    {StepKind::Resize, "resize:", true, nullptr, nullptr},
    {StepKind::Screenshot, "screenshot:", true, nullptr, nullptr},
    {StepKind::ChooserScreenshot, "chooser-screenshot:", true, nullptr, nullptr},
    {StepKind::AboutScreenshot, "about-screenshot:", true, nullptr, nullptr},
    {StepKind::BookmarksScreenshot, "bookmarks-screenshot:", true, nullptr, nullptr},
    {StepKind::ShortcutsScreenshot, "shortcuts-screenshot:", true, nullptr, nullptr},
    {StepKind::PlanScreenshot, "plan-screenshot:", true, nullptr, nullptr},
    {StepKind::ProgressScreenshot, "progress-screenshot:", true, nullptr, nullptr},
    {StepKind::DownloadScreenshot, "download-screenshot:", true, nullptr, nullptr},
    {StepKind::MemoriseRange, "memorise-range:", true, nullptr, nullptr},
    {StepKind::RevealNext, "reveal-next", true, nullptr, nullptr},
    {StepKind::Find, "find:", true, nullptr, nullptr},
    {StepKind::TodayScreenshot, "today-screenshot:", true, nullptr, nullptr},
    {StepKind::Recall, "recall:", true, nullptr, nullptr},
    {StepKind::RecallMark, "recall-mark:", true, nullptr, nullptr},
    {StepKind::RecallKey, "recall-key:", true, nullptr, nullptr},
    {StepKind::WordClick, "word-click:", true, nullptr, nullptr},
};

// Where the help's descriptions begin, and the least gap before one.
constexpr qsizetype HelpColumn = 21;

// Gives the first form that fits text, or null when none does. The matching is case sensitive and
// nothing is trimmed, so "goto:2:255" fits "goto:", while "Back" and "back " fit nothing.
const StepForm* formOf(const QString& text, StepFrontEnd frontEnd)
{
    for (const StepForm& form : Forms) {
        // With the cli front end, a window step such as "scroll:50" is skipped here. DecodeStep
        // then refuses it unless it holds "__", in which case it is read as an address.
        if (!form.word || (form.windowOnly && frontEnd != StepFrontEnd::Window))
            continue;
        const QLatin1String word(form.word);
        // A prefix matches the start of the text; a one-word step must match the whole text, so
        // "bookmarks" is never read as "bookmark:".
        if (word.endsWith(u':') ? text.startsWith(word) : text == word)
            return &form;
    }
    return nullptr;
}

// Example: "2:1-2:5/3/2/linking/hide" gives from "2:1", to "2:5", eachTimes 3, rangeTimes 2,
// method "linking" and hideAhead true; "2:7" alone gives from and to "2:7", both counts 1 and
// method "repeat".
MemoriseStep memoriseOf(const QString& argument)
{
    // FROM-TO[/EACH[/ROUNDS[/METHOD]]][/hide]; a count that is no number is 0,
    // which the memorising refuses, as it refuses a method it does not know.
    const QStringList parts = argument.split(u'/');
    MemoriseStep m;
    // Only the text before the first '-' of the first part is the start. Everything after that '-'
    // is the end, whatever dashes it holds.
    m.from = parts.value(0).section(u'-', 0, 0);
    m.to = parts.value(0).section(u'-', 1);
    if (m.to.isEmpty())
        m.to = m.from;
    // A missing part reads as 1, and only a present part that is no number gives 0.
    m.eachTimes = parts.value(1, QStringLiteral("1")).toInt();
    m.rangeTimes = parts.value(2, QStringLiteral("1")).toInt();
    // "hide" in the fourth place is the flag and not a method, so method keeps its default
    // "repeat".
    if (parts.size() > 3 && parts[3] != QLatin1String("hide"))
        m.method = parts[3];
    // "hide" counts in any place among the parts, not only the last.
    m.hideAhead = parts.contains(QStringLiteral("hide"));
    return m;
}

// The values a step's argument holds, by its kind.
void decodeArgument(Step& step)
{
    const QString& argument = step.argument;
    bool ok = false;
    switch (step.kind) {
    case StepKind::Address:
    case StepKind::EscDuring:
        // The address is tested as given, so an EscDuring step's address sets this the same way an
        // Address step's does.
        step.fromControlPage = argument.contains(QLatin1String("_Control.htm"));
        break;
    case StepKind::VoiceMenu:
        // Only "is a number" is checked here; the 0 to 19 range the help gives is not checked.
        step.index = argument.toInt(&ok);
        if (!ok)
            throw Error(Error::Kind::BadCommand, QStringLiteral("the Voice menu index %1 is not a number").arg(argument));
        break;
    case StepKind::Copy:
        // Split with empty pieces kept: "copy:5,,6" gives "5", "" and "6".
        step.ayahRefs = argument.split(u',');
        break;
    case StepKind::ImportBookmarks: {
        // The words after the last colons, when they are the notes' and "many"; the rest is the file.
        static const QRegularExpression choice(QRegularExpression::anchoredPattern(QStringLiteral("(.*?)(?::(mine|theirs|join))?(:many)?")),
            QRegularExpression::DotMatchesEverythingOption);
        // The lazy first group yields every choice word it can to the optional groups, and the
        // anchoring still makes the whole text match. "b.json:theirs:many" gives file "b.json",
        // notes "theirs" and many true. "b.json:many:join" gives file "b.json:many" and notes
        // "join", because ":many" may only come last. DotMatchesEverything lets a file name cross
        // a line break.
        const QRegularExpressionMatch m = choice.match(argument);
        step.file = m.captured(1);
        step.notes = m.captured(2);
        // A group that did not take part captures nothing, so its length is 0.
        step.many = m.capturedLength(3) > 0;
        break;
    }
    case StepKind::Download:
        // The reciter ends at the first colon, and RANGE keeps any colons of its own:
        // "download:R:page:1-3" gives reciter "R" and range "page:1-3".
        step.reciter = argument.section(u':', 0, 0);
        step.range = argument.section(u':', 1);
        break;
    case StepKind::DownloadScreenshot:
        // Split at the first colon the way download: is, with FILE in place of the reciter.
        step.file = argument.section(u':', 0, 0);
        step.range = argument.section(u':', 1);
        break;
    case StepKind::Screenshot:
    case StepKind::ChooserScreenshot:
    case StepKind::AboutScreenshot:
    case StepKind::BookmarksScreenshot:
    case StepKind::ShortcutsScreenshot:
    case StepKind::TodayScreenshot:
    case StepKind::PlanScreenshot:
    case StepKind::ProgressScreenshot:
        // The whole argument is the file, colons included.
        step.file = argument;
        break;
    case StepKind::Scroll:
        step.percent = argument.toDouble(&ok);
        if (!ok)
            throw Error(Error::Kind::BadCommand, QStringLiteral("the scroll %1 is not a number").arg(argument));
        break;
    case StepKind::Resize: {
        // The anchoring and the lowercase 'x' mean only "800x600" as a whole fits; "800X600" or
        // "800 x 600" is refused.
        static const QRegularExpression size(QRegularExpression::anchoredPattern(QStringLiteral("(\\d+)x(\\d+)")));
        const QRegularExpressionMatch m = size.match(argument);
        if (!m.hasMatch())
            throw Error(Error::Kind::BadCommand, QStringLiteral("the size %1 is not WIDTHxHEIGHT").arg(argument));
        step.width = m.captured(1).toInt();
        step.height = m.captured(2).toInt();
        break;
    }
    case StepKind::MemoriseRange:
        step.memorise = memoriseOf(argument);
        break;
    // The other kinds carry only their argument, read as it is later by whatever carries the step
    // out.
    default:
        break;
    }
}

} // namespace

// Known words come first, so "goto:__Surah = 2" is a goto: step and not an address. Example:
// "esc-during:_Control.htm__Row1 = 5" gives EscDuring with argument "_Control.htm__Row1 = 5" and
// fromControlPage true.
Step DecodeStep(const QString& text, StepFrontEnd frontEnd)
{
    Step step;
    if (const StepForm* form = formOf(text, frontEnd)) {
        step.kind = form->kind;
        const QLatin1String word(form->word);
        // The argument is not trimmed: "goto: 2" carries " 2". A one-word step has an empty
        // argument.
        step.argument = word.endsWith(u':') ? text.mid(word.size()) : QString();
    } else if (text.contains(QLatin1String("__"))) {
        step.kind = StepKind::Address;
        step.argument = text;
    } else {
        throw Error(Error::Kind::BadCommand, QStringLiteral("the step %1 is not known").arg(text));
    }
    // A BadCommand thrown while decoding the argument leaves this function, so no half-decoded
    // step is returned.
    decodeArgument(step);
    return step;
}

// Each line is two blanks, the form padded to HelpColumn (21) characters, then the description.
// The description therefore starts at column 23, the width of indent, so continuation lines line
// up under it. A longer form, such as import-bookmarks's 47 characters, gets its own length plus
// two blanks instead.
QString StepHelp()
{
    QString help;
    const QString indent(HelpColumn + 2, u' ');
    for (const StepForm& form : Forms) {
        // Forms with no help form are skipped: the ones described on another's line and every
        // window-only form.
        if (!form.helpForm)
            continue;
        const QString name = QLatin1String(form.helpForm);
        // leftJustified never cuts a longer name short, and the max keeps at least two blanks
        // after it.
        help += QStringLiteral("  ") + name.leftJustified(std::max(HelpColumn, name.size() + 2))
            + QString::fromLatin1(form.help).replace(u'\n', u'\n' + indent) + u'\n';
    }
    return help;
}

} // namespace nurivox
