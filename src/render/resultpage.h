#pragma once

#include "pagefile.h"

#include "command/command.h"
#include "queries/selectionquery.h"
#include "ui/translatedtext.h"

#include <QString>

namespace nurivox {

// What a result page talks to while it is made, from wherever it is made.
class PageEvents {
public:
    virtual ~PageEvents() = default;
    // The results label.
    virtual void Caption(const TranslatedText& caption) = 0;
    // Asked after every row: true when the page is to stop there (the user
    // pressed Esc while it was made and answered Yes to the question).
    virtual bool StopHere() = 0;
    // A newer command has taken this page's place: nothing more of it is
    // wanted (the caller then drops the page unwritten).
    virtual bool Superseded() const = 0;
    // The page text from its start to the end of its first ayahs, once the
    // page holds enough of them to fill a screen (not for a shorter page),
    // when the screen shows pages before they are complete.
    virtual bool WantsFirstAyahs() const { return false; }
    virtual void FirstAyahs(const QString& pageStart) { Q_UNUSED(pageStart); }
};

// How a page came out.
struct RenderedPage {
    // The page text, or with a page file what was not written yet.
    QString text;
    // The user stopped the page: it holds the ayahs rendered until then.
    bool stopped = false;
    // A newer command took its place once its rows were on show: the rows
    // and the filter it stands for are the page on show, but its text is
    // unfinished and must not be written.
    bool superseded = false;
    // The ayahs the page shows, and all the ayahs of its rows.
    qint64 ayahsShown = 0;
    qint64 ayahsInAll = 0;
};

// The whole result page for one filter, search or row command: head, one
// table per ayah with one row per switched-on master, the searched word
// marked, footer; the empty text when the statement gives no rows. Shows the
// statistics in the results label and, after every row, stops where the user
// asked to. The page on show (context.page) becomes this page's rows. value
// may come back changed (a whole-Quran search drops its "*"). A newer command
// that comes before the rows are on show ends the render with
// Error(Interrupted), leaving the page on show as it was.
//
// With a page file, the page goes into it as it grows (a whole-Quran page runs
// to megabytes) and only what was not written yet is returned, for the caller
// to write before it commits the file.
RenderedPage RenderResultPage(
    SelectionContext& context, PageEvents& events, const Command& command, QString& value, PageFileWriter* file = nullptr);

// The label once a page is made: the hit count and the ayahs shown.
TranslatedText ResultCaption(qint64 hitCount, qint64 shownCount);
// The label of a page the user stopped: the hit count and the ayahs it shows.
TranslatedText StoppedCaption(qint64 hitCount, qint64 shownCount);

} // namespace nurivox
