#pragma once

#include "translatedtext.h"
#include "view.h"
#include "voicemenu.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace nurivox {

// The styles of a message box; the numbers are the ones the event lines print.
enum class MessageStyle { YesNo = 4, Critical = 16, Information = 64 };

// What the core asks of the screen. The reader implements it with windows;
// nurivox-cli and the tests implement it without. Every call comes on the
// thread of the event loop (long work reaches it through a TaskRunner).
//
// A real screen is partly asynchronous: a page loads, a script runs in a page
// and a media file opens after the call that started them has returned. The
// calls whose effect the core relies on at once (an answer, a chosen folder)
// complete before they return; the others may complete later and report
// nothing back, except the player, whose late failures go to PlaybackFailed
// (voice/playback.h).
class Ui {
public:
    enum class Answer { Ok, Yes, No };

    virtual ~Ui() = default;

    // Modal: returns the button the user pressed.
    virtual Answer ShowMessage(const QString& prompt, const QString& title, MessageStyle style) = 0;
    // The results label.
    virtual void SetLabelCaption(const QString& caption) = 0;
    // The same for the core's texts in their two forms. A screen shows them
    // in the reader's language; one that also prints events (a scripted run)
    // prints the core's own words.
    virtual Answer ShowTranslatedMessage(const TranslatedText& prompt, const TranslatedText& title, MessageStyle style)
    {
        return ShowMessage(prompt.translated(), title.translated(), style);
    }
    virtual void SetTranslatedLabelCaption(const TranslatedText& caption) { SetLabelCaption(caption.translated()); }
    // The busy pointer while a command runs; calls nest.
    virtual void SetBusy(bool busy) = 0;
    // The screen shows the first ayahs of a result page being made, before
    // the page is complete (ShowResultPageStart).
    virtual bool ShowsPageStarts() const { return false; }
    // The first ayahs of a result page being made: the page text from its
    // start up to the end of an ayah, the same as the page file's.
    virtual void ShowResultPageStart(const QString& pageStart) { Q_UNUSED(pageStart); }
    // The result view is sent to a freshly written page file (it may load later).
    virtual void ShowResultPage(const QString& path) = 0;
    // A page whose start was shown will not come: the view goes back to the page on show.
    virtual void ResultPageWithdrawn() { }
    // The page just shown is a search that found no ayah with keyword, in
    // the whole Quran or in the page that was on show.
    virtual void ShowNothingFound(const QString& keyword, bool wholeQuran)
    {
        Q_UNUSED(keyword);
        Q_UNUSED(wholeQuran);
    }
    // The page just shown is a search of the whole Quran that found its
    // keyword in texts not switched on, in ayahs where no text on show holds
    // it: each such text, with the number of those ayahs.
    // Only a screen that shows them is worth the search of the other texts.
    virtual bool ShowsUnshownFinds() const { return false; }
    virtual void ShowFoundInUnshownTexts(const QList<std::pair<QString, qint64>>& texts) { Q_UNUSED(texts); }
    // The page just shown was stopped by the user after ayahsShown of its
    // ayahsInAll ayahs (the label says so too).
    virtual void ShowPageStopped(qint64 ayahsShown, qint64 ayahsInAll)
    {
        Q_UNUSED(ayahsShown);
        Q_UNUSED(ayahsInAll);
    }
    // The clipboard holds text both plain and as HTML (a copied ayah); where
    // only text can go, the plain text.
    virtual void SetClipboardRichText(const QString& text, const QString& html)
    {
        Q_UNUSED(html);
        SetClipboardText(text);
    }
    // The window and its pages are drawn in these colours.
    enum class Theme { System, Light, Dark };
    virtual void SetTheme(Theme theme) { Q_UNUSED(theme); }
    // The recitations play at this speed (1 is the reciter's own), their pitch kept.
    virtual void SetPlaybackRate(double rate) { Q_UNUSED(rate); }
    // The result page is drawn at this zoom (1 is its own size).
    virtual void SetZoom(double factor) { Q_UNUSED(factor); }
    // The bookmarks, each "<surah>:<ayah> | <note>", in Quran order.
    virtual void ShowBookmarks(const QStringList& bookmarks) { Q_UNUSED(bookmarks); }
    // Where the reader is was kept: the ayah at the top of the view.
    virtual void ShowPosition(int surah, int ayah)
    {
        Q_UNUSED(surah);
        Q_UNUSED(ayah);
    }
    // The answer of a where step: the ayah at the top, as surah and ayah;
    // 0 and 0 when the page on show has no ayah.
    virtual void ShowTop(int surah, int ayah)
    {
        Q_UNUSED(surah);
        Q_UNUSED(ayah);
    }
    // A line of the memorisation's steps: its label ("memorise", "scheduled",
    // "due", "order") and its text.
    virtual void ShowMemorisation(const QString& label, const QString& text)
    {
        Q_UNUSED(label);
        Q_UNUSED(text);
    }
    // The line of a word: step: the word as written, its gloss, part of
    // speech, lemma, root and the words with its lemma and with its root.
    virtual void ShowWordStudy(const QString& text) { Q_UNUSED(text); }
    // A download's progress or end: "<reciter> 3/7", "<reciter> finished 7 files, 0 missing".
    virtual void ShowDownload(const QString& text) { Q_UNUSED(text); }
    // The page just shown is to open with this ayah at its top (a Go-to).
    virtual void ShowAyah(qint16 ayahRef) { Q_UNUSED(ayahRef); }
    // The control view is sent to the control page (it may load later).
    virtual void ShowControlPage(const QString& path) = 0;
    // The five list pages of the program folder are loaded into their views.
    virtual void ShowListPages(const QString& programFolder) { Q_UNUSED(programFolder); }
    // The Voice menu was filled anew; shown before this returns.
    virtual void ShowVoiceMenu(const VoiceMenu& menu) = 0;
    // Sets a list of a list page back to its entry 0, possibly after this
    // returns; a page without the element is no error.
    virtual void ResetList(View view, const QString& elementId) = 0;
    // The media player: open the file, go to the position, play. Returns an
    // empty text when the player took the file, otherwise why it refused. What
    // the player finds wrong only later (the file does not decode, the position
    // lies past the end) the screen reports through PlaybackFailed.
    virtual QString Play(const QString& path, double seconds) = 0;
    // Modal: shows the folder chooser for one voice (its MasterID) and returns
    // the chosen folder, or nothing however the chooser was closed without one.
    virtual std::optional<QString> ChooseFolder(const QString& masterId) = 0;
    // The search page's text box T1 (possibly set after this returns). Throws
    // when the screen knows at once that the page has no such box.
    virtual void SetSearchBoxText(const QString& text) = 0;
    // The place where the last run was left is a search, opened again: the
    // search box shows its keyword (no event of its own).
    virtual void ShowResumedSearch(const QString& keyword) { Q_UNUSED(keyword); }
    virtual void SetClipboardText(const QString& text) = 0;
    // A failure that no handler of the core caught, during a command or
    // after it, when its work came back from off the event loop.
    virtual void ReportFailure(const QString& message) = 0;
};

} // namespace nurivox
