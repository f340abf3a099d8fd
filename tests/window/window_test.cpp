// The reader's window driven as a person would: real pages in real views,
// real clicks and keys, on a copy of the demo program folder.
#include "readerwindow.h"

#include "platform/media/mediaplayer.h"
#include "user/userstore.h"
#include "window/bookmarksdialog.h"
#include "window/downloaddialog.h"
#include "window/findbar.h"
#include "window/importdialog.h"
#include "window/shortcutsdialog.h"
#include "window/transportbar.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

namespace {

// Each case first sets every list it names to entry 2, so that a list the choice resets is seen
// moving back to 0 and not merely staying there. A "view:id" string is split at its colon: the
// number before it is cast straight to View, so it has to equal the enum's value for the view that
// holds the list named after it.
TEST_F(ReaderWindow, ListChoicesRenderTheirPagesAndResetTheOtherLists)
{
    // One choice made in one list: the view and the list it is made in, the value chosen, and the
    // lists it must reset or leave alone.
    struct Case {
        View view;
        const char* list;
        QString value;
        QString expectedRefs; // the statement whose AyahRefs the page must show, in order
        QStringList reset; // lists set back to entry 0: "view:id"
        // Lists that must still show entry 2 after the choice. It is empty in every case below,
        // but the loop still sets and checks these lists, so a case can name lists a choice must
        // not touch.
        QStringList kept;
    };
    // The expected ayahs come from the database itself, so the cases hold whatever the folder's
    // data holds. The root, word and subject statements use DISTINCT so that an ayah with several
    // matching rows is expected once, in the same single order tableIds reports.
    const QList<Case> cases = {
        {View::Surah, "cmbSurah", QStringLiteral("112"),
            QStringLiteral("SELECT AyahRef FROM MD_Ayah_TAB WHERE SurahNo = 112 ORDER BY AyahNo"),
            {QStringLiteral("4:cmbWord"), QStringLiteral("5:cmbSubject"), QStringLiteral("3:cmbParah"), QStringLiteral("3:cmbRoot")}, {}},
        {View::Surah, "cmbParah", QStringLiteral("30"),
            QStringLiteral("SELECT AyahRef FROM MD_Ayah_TAB WHERE ParahNo = 30 ORDER BY SurahNo, AyahNo"),
            {QStringLiteral("4:cmbWord"), QStringLiteral("5:cmbSubject"), QStringLiteral("3:cmbRoot"), QStringLiteral("3:cmbSurah")}, {}},
        {View::Surah, "cmbRoot", QStringLiteral("رحم"),
            QStringLiteral("SELECT DISTINCT AyahRef FROM RF_Word_TAB WHERE RootWord = 'رحم' ORDER BY AyahRef"),
            {QStringLiteral("4:cmbWord"), QStringLiteral("5:cmbSubject"), QStringLiteral("3:cmbParah"), QStringLiteral("3:cmbSurah")}, {}},
        {View::Word, "cmbWord", QStringLiteral("رحيم"),
            QStringLiteral("SELECT DISTINCT AyahRef FROM RF_Word_TAB WHERE Word = 'رحيم' ORDER BY AyahRef"),
            {QStringLiteral("5:cmbSubject"), QStringLiteral("3:cmbRoot"), QStringLiteral("3:cmbParah"), QStringLiteral("3:cmbSurah")}, {}},
        {View::Subject, "cmbSubject", QStringLiteral("1"),
            QStringLiteral("SELECT DISTINCT AyahRef FROM RF_Subject_TAB WHERE SubjectID = 1 ORDER BY AyahRef"),
            {QStringLiteral("4:cmbWord"), QStringLiteral("3:cmbRoot"), QStringLiteral("3:cmbParah"), QStringLiteral("3:cmbSurah")}, {}},
    };
    for (const Case& c : cases) {
        // Names the list in every failure the case reports, since all cases share the same checks.
        SCOPED_TRACE(c.list);
        // Both the lists to reset and the lists to keep start at entry 2, so the two kinds of
        // check below start from the same state.
        for (const QString& l : c.reset + c.kept)
            setSelectedIndex(static_cast<View>(l.section(u':', 0, 0).toInt()), l.section(u':', 1), 2);
        // The choice is made on the live page, and the window renders the result into the main
        // view.
        choose(c.view, QLatin1String(c.list), c.value);
        const QStringList expected = ayahRefs(c.expectedRefs);
        // An empty expected list would match a page that shows nothing, so the statement must find
        // at least one ayah before the comparison means anything.
        ASSERT_FALSE(expected.isEmpty());
        // Compares in order: the page must show the ayahs in the order the statement's ORDER BY
        // gives.
        EXPECT_EQ(tableIds(), expected);
        for (const QString& l : c.reset)
            EXPECT_EQ(selectedIndex(static_cast<View>(l.section(u':', 0, 0).toInt()), l.section(u':', 1)), 0) << l.toStdString();
        for (const QString& l : c.kept)
            EXPECT_EQ(selectedIndex(static_cast<View>(l.section(u':', 0, 0).toInt()), l.section(u':', 1)), 2) << l.toStdString();
    }
}

// The keyword goes in as real key presses through the engine's input widget, then Enter sends it,
// so the page's own key handling is what starts the search.
TEST_F(ReaderWindow, TypingAKeywordAndEnterSearchesTheWholeQuran)
{
    web::WebView* search = view(View::Search);
    // The box is focused inside the page first; otherwise the keys typed into the view's widget
    // would reach whatever element the page had focused.
    js(search, QStringLiteral("document.getElementById('T1').focus()"));
    // The view takes input through its focus proxy, the widget its page draws in; key events sent
    // to the view itself would not reach the page.
    QWidget* keys = search->focusProxy();
    ASSERT_NE(keys, nullptr);
    keys->setFocus();
    // The count of handled events is taken before acting, so that waitHandled can wait for one
    // that comes after it.
    const int before = window->handledEvents();
    QTest::keyClicks(keys, QStringLiteral("mercy"));
    // The engine takes typed keys in its own time.
    ASSERT_TRUE(waitUntil(
        [&] { return js(search, QStringLiteral("document.getElementById('T1').value")).toString() == QLatin1String("mercy"); }, 10000))
        << js(search, QStringLiteral("document.getElementById('T1').value")).toString().toStdString();
    // Return is sent only after the box is seen to hold the whole word; sent sooner, it could
    // search for part of it.
    QTest::keyClick(keys, Qt::Key_Return);
    ASSERT_TRUE(waitHandled(before));
    const QStringList ids = tableIds();
    EXPECT_GT(ids.size(), 10);
    EXPECT_TRUE(window->resultsLabel()->text().startsWith(QStringLiteral("  Search Result(s): ")));
    // Hits are marked with red font elements in the result page.
    const int marked = js(view(View::Main), QStringLiteral("document.querySelectorAll('font[color=red]').length")).toInt();
    // At least one mark per ayah shown; an ayah holding the word twice has more marks than one.
    EXPECT_GE(marked, ids.size()) << "every hit is marked";
}

// The keyword mixes characters that mean something in a URL or in a "name = value" command (?, #,
// %, =) with Arabic letters; the core must receive it byte for byte as typed.
TEST_F(ReaderWindow, AKeywordReachesTheCoreExactlyAsTypedWithTheScopeItWasSearchedIn)
{
    const QString keyword = QStringLiteral("mer?c#y%2=1 رحيم");
    struct Case {
        const char* scope;
        QString typed;
        QString sent;
    };
    // The "quran" scope puts a * before the keyword, the "page" scope sends it as it is, and a
    // keyword that already starts with * keeps exactly one in either scope.
    const QList<Case> cases = {
        {"page", keyword, keyword},
        {"quran", keyword, QStringLiteral("*") + keyword},
        // A keyword that already says "whole Quran" gets no second *.
        {"quran", QStringLiteral("*") + keyword, QStringLiteral("*") + keyword},
        {"page", QStringLiteral("*") + keyword, QStringLiteral("*") + keyword},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scope);
        const int before = window->handledEvents();
        // The scope and the text are set straight on the page's controls and its search() is
        // called, as the page's button would. web::jsString turns the typed text into a JavaScript
        // string literal, so its quotes, symbols and Arabic letters cannot break the script.
        js(view(View::Search),
            QStringLiteral("document.getElementById('cmbScope').value='%1';document.getElementById('T1').value=%2;search();")
                .arg(QLatin1String(c.scope), web::jsString(c.typed)));
        ASSERT_TRUE(waitHandled(before));
        // The last command the window passed on is compared whole, "__Search = " included, so a
        // change of prefix or spacing shows up too.
        EXPECT_EQ(window->lastCommandAddress(), QStringLiteral("__Search = ") + c.sent);
    }
}

TEST_F(ReaderWindow, GoToOpensTheSurahWithTheAyahAtTheTopOfTheView)
{
    // Ctrl+G asks for the place; the menu item carries the shortcut.
    const auto* action = window->findChild<QAction*>(QStringLiteral("MnuGoTo"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));

    const int before = window->handledEvents();
    // goTo is called directly with the text the Ctrl+G box would return, so no dialog has to be
    // answered.
    window->goTo(QStringLiteral("Kahf 10"));
    ASSERT_TRUE(waitHandled(before));
    // 18:10 is AyahRef 2150: its table's top is the top of the view.
    const QString top = QStringLiteral("Math.round(document.getElementById('2150').getBoundingClientRect().top)");
    // Two pixels of slack allow for rounding and sub-pixel layout; the scroll lands through the
    // engine in its own time, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return std::abs(js(view(View::Main), top).toInt()) <= 2; }, 5000)) << js(view(View::Main), top).toInt();
    // A positive scroll offset proves the view was moved to the ayah, not that the ayah happened
    // to stand at the top of a page that was not scrolled.
    EXPECT_GT(js(view(View::Main), QStringLiteral("window.scrollY")).toInt(), 0);
}

// Turns the mouse wheel over the result view, as a person reading on does.
void turnWheel(QWidget* view, int notches)
{
    // Wheel events go to the widget the page draws in when there is one, as the real mouse's do.
    QWidget* target = view->focusProxy() ? view->focusProxy() : view;
    // The centre of that widget, so that the wheel turns over the page and not over its edge.
    const QPoint at(target->width() / 2, target->height() / 2);
    for (int i = 0; i < notches; ++i) {
        // An angle delta of (0, -120) is one notch of a common wheel turned towards the reader,
        // which scrolls down; the pixel delta is left empty, as a notched wheel sends it.
        QWheelEvent wheel(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        // sendEvent delivers at once, on the spot, without going through the event queue.
        QApplication::sendEvent(target, &wheel);
        // A pause after each notch lets the engine scroll before the next one comes, as it would
        // under a hand.
        QTest::qWait(50);
    }
}

// Returns the ayah of surah surah where the folder's store last kept the reader, or 0 when there
// is no store, no kept position, or one in another surah.
int keptAyah(const QString& folder, int surah)
{
    // With no store the answer is 0 at once, without opening one;
    // APersonsWindowKeepsWhereTheyAreFromTheirFirstPageOn expects the start to leave no store.
    if (!UserStore::ExistsIn(folder))
        return 0;
    const std::optional<UserStore::Position> at = UserStore(folder).LastPosition();
    // The optional is tested before it is read; 0 stands for "nothing kept in this surah".
    return at && at->surah == surah ? at->ayah : 0;
}

// The folder of a reader last left at 18:10, reading surah 18.
class ResumingReaderWindow : public ReaderWindow {
protected:
    // The position is saved before the base fixture builds the window, so that the window finds it
    // when it starts.
    void SetUp() override
    {
        // The command that opens surah 18, with 18:10 as the place in it; the command is kept as
        // well as the place, so a page made some other way can be reopened too.
        UserStore(folder.path()).SavePosition({QStringLiteral("__Surah = 18"), 18, 10});
        ReaderWindow::SetUp();
    }
};

TEST_F(ResumingReaderWindow, TheWindowOpensWhereItWasLeftAndKeepsWhereAPersonReadsOn)
{
    // Reopening the kept page and scrolling to it takes a while on the first start, hence the long
    // wait for the window to be idle.
    ASSERT_TRUE(waitUntil([&] { return window->isIdle(); }, 60000));
    // 18:10 is AyahRef 2150: its table's top is the top of the view.
    const QString top = QStringLiteral(
        "Math.round((document.getElementById('2150')||{getBoundingClientRect:()=>({top:-999})}).getBoundingClientRect().top)");
    EXPECT_TRUE(waitUntil([&] { return std::abs(js(view(View::Main), top).toInt()) <= 2; }, 10000)) << js(view(View::Main), top).toInt();
    // Both options must be on and shown as checked for the window to have reopened at the kept
    // place.
    for (const char* option : {Preferences::ResumeOption, Preferences::RememberChoicesOption}) {
        const auto* item = window->findChild<QAction*>(QStringLiteral("MnuOption_") + QLatin1String(option));
        ASSERT_NE(item, nullptr) << option;
        EXPECT_TRUE(item->isCheckable() && item->isChecked()) << option;
    }

    // The wheel moves the page on; once it rests, the ayah at its top is kept.
    turnWheel(view(View::Main), 8);
    // The store is written only once scrolling has settled, so the test waits for a kept ayah
    // beyond 10.
    EXPECT_TRUE(waitUntil([&] { return keptAyah(folder.path(), 18) > 10; }, 10000)) << keptAyah(folder.path(), 18);
    const int kept = keptAyah(folder.path(), 18);
    // The ayah at the top of the view is given as its AyahRef, which the query finds from the
    // surah and ayah the store kept, so the two can be compared.
    EXPECT_EQ(js(view(View::Main), QStringLiteral("nurivox.topAyah()")).toString(),
        ayahRefs(QStringLiteral("SELECT AyahRef FROM MD_Ayah_TAB WHERE SurahNo = 18 AND AyahNo = %1").arg(kept)).value(0));

    // Switching "Open where I left off" off is kept too.
    window->findChild<QAction*>(QStringLiteral("MnuOption_resume"))->trigger();
    EXPECT_EQ(UserStore(folder.path()).Option(QStringLiteral("resume")), QStringLiteral("0"));
}

TEST_F(ReaderWindow, APersonsWindowKeepsWhereTheyAreFromTheirFirstPageOn)
{
    // A window started this way has kept nothing yet and made no store.
    EXPECT_FALSE(UserStore::ExistsIn(folder.path())) << "the start keeps nothing";
    turnWheel(view(View::Main), 2); // surah 1 is short: the wheel moves nothing far
    // Lets the reader create the store, as a start without --steps does; before this call the
    // wheel's scrolling had nowhere to be kept.
    reader.SetMayMakeUserStore(true); // as the reader started without --steps
    const int before = window->handledEvents();
    window->goTo(QStringLiteral("Kahf 10"));
    ASSERT_TRUE(waitHandled(before));
    // The Go-to place is kept at once, with the command for its surah, as the next check shows.
    EXPECT_EQ(keptAyah(folder.path(), 18), 10);
    EXPECT_EQ(UserStore(folder.path()).LastPosition()->command, QStringLiteral("__Surah = 18"));
}

// A page chosen from its list shows that page's ayahs and clears the surah list; a ruku then
// clears the page list; Go-to "p 50" opens the whole surah the page starts in, at that page's
// first ayah.
TEST_F(ReaderWindow, APageOfTheMushafIsChosenFromItsListAndGoToTakesOneToo)
{
    ASSERT_TRUE(view(View::Page)->isVisible()) << "the top row has room for the mushaf's lists";
    // Surah 2 is chosen first, so that the surah list has a selection the page choice can be seen
    // to clear.
    choose(View::Surah, QStringLiteral("cmbSurah"), QStringLiteral("2"));
    choose(View::Page, QStringLiteral("cmbPage"), QStringLiteral("50"));
    // Page 50 holds 3:1 to 3:9.
    EXPECT_EQ(tableIds(), ayahRefs(QStringLiteral("SELECT AyahRef FROM MD_Ayah_TAB WHERE SurahNo = 3 AND AyahNo <= 9 ORDER BY AyahRef")));
    // The surah list goes back to entry 0 because the page on show is no longer a surah.
    EXPECT_EQ(selectedIndex(View::Surah, QStringLiteral("cmbSurah")), 0) << "the surah no longer describes the page";
    // The list's index equals the page number, which means entry 0 holds no page.
    EXPECT_EQ(selectedIndex(View::Page, QStringLiteral("cmbPage")), 50);
    // Choosing a ruku in the same view resets the page list in turn.
    choose(View::Page, QStringLiteral("cmbRuku"), QStringLiteral("2"));
    EXPECT_EQ(selectedIndex(View::Page, QStringLiteral("cmbPage")), 0);
    EXPECT_EQ(tableIds().size(), 7) << "the first ruku of Al-Baqarah is 2:1 to 2:7";

    // "p 50" opens its surah at the ayah the page begins with: 3:1 at the top, below its surah's heading.
    const int before = window->handledEvents();
    window->goTo(QStringLiteral("p 50"));
    ASSERT_TRUE(waitHandled(before));
    // 3:1 is AyahRef 7 + 286 + 1 = 294. The script requires it to be the ayah at the top, the
    // element just before its table to be the surah's heading, and that heading to start at or
    // below the view's top edge, that is, not scrolled out of sight.
    const QString top = QStringLiteral("(function(){var t=document.getElementById('294');var h=t?t.previousElementSibling:null;"
                                       "return nurivox.topAyah()==='294'&&h&&h.className.indexOf('nurivox-surah')>=0"
                                       "&&h.getBoundingClientRect().top>=0;})()");
    EXPECT_TRUE(waitUntil([&] { return js(view(View::Main), top).toBool(); }, 10000)) << "3:1 at the top";
    // Go-to opens the whole surah, all 200 of its ayahs, and not only the page's nine.
    EXPECT_EQ(tableIds().size(), 200) << "all of Al-Imran";
}

TEST_F(ReaderWindow, TheMousesBackButtonReturnsToTheGoToPlaceAndForwardComesBack)
{
    int before = window->handledEvents();
    // Two places are visited in turn, so that there is a page to go back to.
    window->goTo(QStringLiteral("18:10"));
    ASSERT_TRUE(waitHandled(before));
    before = window->handledEvents();
    window->goTo(QStringLiteral("112"));
    ASSERT_TRUE(waitHandled(before));
    // Surah 112 has four ayahs; its page must be shown before back is pressed.
    ASSERT_TRUE(waitUntil([&] { return tableIds().size() == 4; }, 5000));

    // A real press of the mouse's back button over the result view.
    const auto press = [&](Qt::MouseButton button) {
        QWidget* target = view(View::Main)->focusProxy() ? view(View::Main)->focusProxy() : view(View::Main);
        const QPoint at(target->width() / 2, target->height() / 2);
        // The side buttons send MouseButtonPress like any other button, with the button also given
        // as held.
        QMouseEvent event(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
        const int handled = window->handledEvents();
        QApplication::sendEvent(target, &event);
        // True only when a new event was handled, so a press the window ignored fails the check.
        return waitHandled(handled);
    };
    // Back reopens 18:10 and scrolls it to the top again, not just the surah at its start.
    ASSERT_TRUE(press(Qt::BackButton));
    const QString top = QStringLiteral(
        "Math.round((document.getElementById('2150')||{getBoundingClientRect:()=>({top:-999})}).getBoundingClientRect().top)");
    EXPECT_TRUE(waitUntil([&] { return std::abs(js(view(View::Main), top).toInt()) <= 2; }, 5000)) << "18:10 at the top again";
    ASSERT_TRUE(press(Qt::ForwardButton));
    // Forward brings back the four-ayah surah 112.
    EXPECT_TRUE(waitUntil([&] { return tableIds().size() == 4; }, 5000)) << "surah 112 again";
}

TEST_F(ReaderWindow, TheAyahAtTheTopIsCopiedWithItsReferenceAndBookmarked)
{
    const int before = window->handledEvents();
    // 2:255 is AyahRef 7 + 255 = 262.
    window->goTo(QStringLiteral("2:255"));
    ASSERT_TRUE(waitHandled(before));
    const QString top = QStringLiteral("Math.round(document.getElementById('262').getBoundingClientRect().top)");
    ASSERT_TRUE(waitUntil([&] { return std::abs(js(view(View::Main), top).toInt()) <= 2; }, 5000));

    // The clipboard is emptied first, so nothing left over from before can pass for the copy.
    QGuiApplication::clipboard()->clear();
    int handled = window->handledEvents();
    window->findChild<QAction*>(QStringLiteral("MnuCopyAyah"))->trigger();
    ASSERT_TRUE(waitHandled(handled));
    // mimeData is read because the copy sets both plain text and HTML.
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The four rows on show (Uthmani first, in Arabic letters), then the reference.
    const QStringList lines = copied->text().split(u'\n');
    // Four text rows and the reference make five lines; more or fewer means a row was added, lost
    // or split.
    ASSERT_EQ(lines.size(), 5) << copied->text().toStdString();
    // U+0671 is alif wasla, with which the Uthmani row of 2:255 begins.
    EXPECT_EQ(lines.first().at(0), QChar(0x0671)) << "the Uthmani row begins with alif wasla";
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Allah - there is no deity except Him"))) << lines[1].toStdString();
    EXPECT_EQ(lines.last(), QStringLiteral("— Al-Baqarah 2:255"));
    // The HTML form holds the same Arabic line, escaped, in a right-to-left paragraph.
    EXPECT_TRUE(copied->html().startsWith(QStringLiteral("<p dir=\"rtl\">") + lines.first().toHtmlEscaped()))
        << copied->html().toStdString();
    EXPECT_TRUE(copied->html().endsWith(QStringLiteral("<p>— Al-Baqarah 2:255</p>")));

    handled = window->handledEvents();
    window->findChild<QAction*>(QStringLiteral("MnuBookmarkAyah"))->trigger();
    ASSERT_TRUE(waitHandled(handled));
    // A store opened on the same folder reads what the window wrote.
    nurivox::UserStore store(window->reader().options().AppFolder);
    ASSERT_EQ(store.Bookmarks().size(), 1);
    EXPECT_EQ(store.Bookmarks().first().surah, 2);
    EXPECT_EQ(store.Bookmarks().first().ayah, 255);
}

// The whole file's bytes, or an empty array when it cannot be opened.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sends a key press and release to the widget that draws the result view, as the keyboard does.
void pressKey(QWidget* view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Key presses go to the widget the page draws in, when there is one, so that the page's own
    // key handlers see them.
    QWidget* target = view->focusProxy() ? view->focusProxy() : view;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

TEST_F(ReaderWindow, AyahByAyahFromTheKeyboardEnterRecitesAndASelectionIsCopiedWhole)
{
    // Ctrl+Down twice: the second ayah of Al-Fatihah has the focus.
    view(View::Main)->setFocus();
    // The first Ctrl+Down gives ayah 1 the focus and the second ayah 2.
    for (int i = 0; i < 2; ++i)
        pressKey(view(View::Main), Qt::Key_Down, Qt::ControlModifier);
    // Finds the table that holds the element in focus and returns its id, the AyahRef, or an empty
    // string when nothing inside a table has the focus.
    const QString focused
        = QStringLiteral("(function(){var e=document.activeElement;var t=e&&e.closest?e.closest('table[id]'):null;return t?t.id:'';})()");
    EXPECT_TRUE(waitUntil([&] { return js(view(View::Main), focused).toString() == QLatin1String("2"); }, 5000))
        << js(view(View::Main), focused).toString().toStdString();
    // Ctrl+Up goes back to ayah 1, and Ctrl+Down returns to 2, so that both directions are
    // checked.
    pressKey(view(View::Main), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([&] { return js(view(View::Main), focused).toString() == QLatin1String("1"); }, 5000));
    pressKey(view(View::Main), Qt::Key_Down, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return js(view(View::Main), focused).toString() == QLatin1String("2"); }, 5000));

    // Enter recites the ayah that has the focus, as a right-click on it would.
    const qsizetype played = screen->handedToPlayer().size();
    int handled = window->handledEvents();
    pressKey(view(View::Main), Qt::Key_Return);
    ASSERT_TRUE(waitHandled(handled));
    ASSERT_EQ(screen->handedToPlayer().size(), played + 1);
    // Ayah files are named by surah and ayah in three digits each, so 1:2 is 001002.mp3.
    EXPECT_TRUE(screen->handedToPlayer().last().contains(QStringLiteral("001002.mp3"))) << screen->handedToPlayer().last().toStdString();

    // Ctrl+D takes the bookmark off an ayah that has one: it puts one on, then off.
    handled = window->handledEvents();
    // The bookmark action works on the focused ayah; the first trigger puts a bookmark on it.
    window->findChild<QAction*>(QStringLiteral("MnuBookmarkAyah"))->trigger();
    ASSERT_TRUE(waitHandled(handled));
    ASSERT_EQ(UserStore(folder.path()).Bookmarks().size(), 1);
    EXPECT_EQ(UserStore(folder.path()).Bookmarks().first().ayah, 2) << "the ayah read from the keyboard";
    handled = window->handledEvents();
    // The second trigger on the same ayah takes the bookmark off and leaves none.
    window->findChild<QAction*>(QStringLiteral("MnuBookmarkAyah"))->trigger();
    ASSERT_TRUE(waitHandled(handled));
    EXPECT_TRUE(UserStore(folder.path()).Bookmarks().isEmpty());

    // A selection from ayah 2 into ayah 4 copies the three under one reference.
    js(view(View::Main),
        QStringLiteral("(function(){var r=document.createRange();r.setStart(document.getElementById('2'),0);"
                       "r.setEnd(document.getElementById('4').querySelector('td'),1);var s=getSelection();"
                       "s.removeAllRanges();s.addRange(r);})()"));
    QGuiApplication::clipboard()->clear();
    handled = window->handledEvents();
    window->findChild<QAction*>(QStringLiteral("MnuCopyAyah"))->trigger();
    ASSERT_TRUE(waitHandled(handled));
    const QString text = QGuiApplication::clipboard()->text();
    // Three ayahs of one surah are given one reference, written as a range.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n— Al-Fatihah 1:2-4"))) << text.toStdString();
    // Two blank lines between three ayahs.
    EXPECT_EQ(text.count(QStringLiteral("\n\n")), 2) << "three ayahs, a blank line between each";
}

TEST_F(ReaderWindow, TheBookmarksListOpensEditsRemovesExportsAndImports)
{
    // Added in the opposite of Quran order, so that the list's order is seen to be the Quran's,
    // not the order of adding.
    for (const char* ref : {"2150", "262"}) // 18:10 and 2:255
        reader.bookmarks().Add(QLatin1String(ref));
    window::BookmarksDialog* list = nullptr;
    // The signal gives the dialog as it is shown; the checks are queued with a zero timer so that
    // they run once the dialog is up and handling events, and the trigger below returns only after
    // the dialog is done.
    QObject::connect(window.get(), &MainWindow::bookmarksShown, [&](window::BookmarksDialog* shown) {
        list = shown;
        QTimer::singleShot(0, [&] {
            QTableWidget* rows = list->table();
            // In Quran order, with the surah's names and the first words.
            EXPECT_EQ(rows->rowCount(), 2);
            EXPECT_EQ(rows->item(0, 1)->text(), QStringLiteral("2:255"));
            EXPECT_TRUE(rows->item(0, 0)->text().endsWith(QStringLiteral("Al-Baqarah")));
            // Column 2 holds the first words of the ayah, in the Uthmani text.
            EXPECT_TRUE(rows->item(0, 2)->text().startsWith(QChar(0x0671))) << "the Uthmani text begins it";
            EXPECT_EQ(rows->item(1, 1)->text(), QStringLiteral("18:10"));
            // A note typed in its cell is kept.
            rows->item(1, 3)->setText(QStringLiteral("the youths of the cave"));
            // Export, remove, and import again.
            const QString file = folder.path() + QStringLiteral("/mine.json");
            // Exported before a row is removed, so that importing the file brings the removed row
            // back.
            EXPECT_TRUE(list->exportTo(file));
            rows->selectRow(0);
            list->removeChosen();
            EXPECT_EQ(rows->rowCount(), 1);
            EXPECT_TRUE(list->importFrom(file));
            EXPECT_EQ(rows->rowCount(), 2);
            // A file that is no bookmarks file is refused and adds nothing.
            QFile bad(folder.path() + QStringLiteral("/bad.json"));
            bad.open(QIODevice::WriteOnly);
            // Surah 2 has 286 ayahs, so 2:999 is no ayah, and the whole file is refused.
            bad.write("{\"bookmarks\": [{\"surah\": 2, \"ayah\": 999}]}");
            bad.close();
            EXPECT_FALSE(list->importFrom(bad.fileName()));
            EXPECT_EQ(rows->rowCount(), 2);
            // Enter on 18:10 opens it.
            rows->selectRow(1);
            rows->setFocus();
            // Return on the selected row opens that ayah and, as the checks after the trigger
            // show, closes the list.
            QTest::keyClick(rows, Qt::Key_Return);
        });
    });
    const int before = window->handledEvents();
    window->findChild<QAction*>(QStringLiteral("MnuBookmarks"))->trigger();
    // The list must have been shown before trigger returned.
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitHandled(before));
    const QList<UserStore::Bookmark> kept = UserStore(folder.path()).Bookmarks();
    ASSERT_EQ(kept.size(), 2);
    // In Quran order 18:10 is the second bookmark, the one whose note was typed.
    EXPECT_EQ(kept[1].note, QStringLiteral("the youths of the cave"));
    const QString top = QStringLiteral(
        "Math.round((document.getElementById('2150')||{getBoundingClientRect:()=>({top:-999})}).getBoundingClientRect().top)");
    EXPECT_TRUE(waitUntil([&] { return std::abs(js(view(View::Main), top).toInt()) <= 2; }, 10000)) << "18:10 at the top";
}

TEST_F(ReaderWindow, TheDarkThemeDrawsTheWindowAndItsPagesDarkAndThePageFilesStayAsTheyAre)
{
    // The file's bytes before the theme changes; the dark theme must leave it alone.
    const QByteArray page = readAll(folder.path() + QStringLiteral("/Main.htm"));
    const QString dark = QStringLiteral("document.documentElement.classList.contains('nurivox-dark')");
    window->findChild<QAction*>(QStringLiteral("MnuTheme_dark"))->trigger();
    EXPECT_TRUE(waitUntil([&] { return js(view(View::Main), dark).toBool() && js(view(View::Control), dark).toBool(); }, 5000));
    // The Qt palette changes with the page, so the window's own widgets go dark too.
    EXPECT_LT(window->palette().color(QPalette::Window).lightness(), 100);
    // The transport bar's time, read before anything plays, stands out from the dark ground.
    const auto* time = window->transportBar()->findChild<QLabel*>(QStringLiteral("Time"));
    ASSERT_NE(time, nullptr);
    // The label may be disabled while nothing plays, so the colour is read from whichever colour
    // group it is drawn with.
    const auto timeColour
        = [&] { return time->palette().color(time->isEnabled() ? QPalette::Active : QPalette::Disabled, time->foregroundRole()); };
    EXPECT_GT(timeColour().lightness(), 150);
    // The chosen theme is kept in the folder's store.
    EXPECT_EQ(UserStore(folder.path()).Option(QStringLiteral("theme")), QStringLiteral("dark"));
    // A page loaded now comes dark too.
    choose(View::Surah, QStringLiteral("cmbSurah"), QStringLiteral("112"));
    EXPECT_TRUE(waitUntil([&] { return js(view(View::Main), dark).toBool(); }, 5000));
    // The dark page is drawn through a CSS filter that starts with invert, so the page's own
    // colours are turned around rather than rewritten.
    const QString ground = QStringLiteral("getComputedStyle(document.documentElement).filter");
    EXPECT_TRUE(js(view(View::Main), ground).toString().startsWith(QStringLiteral("invert")))
        << js(view(View::Main), ground).toString().toStdString();

    window->findChild<QAction*>(QStringLiteral("MnuTheme_light"))->trigger();
    EXPECT_TRUE(waitUntil([&] { return !js(view(View::Main), dark).toBool(); }, 5000));
    EXPECT_GT(window->palette().color(QPalette::Window).lightness(), 150);
    EXPECT_LT(timeColour().lightness(), 100);
    choose(View::Surah, QStringLiteral("cmbSurah"), QStringLiteral("1"));
    // Surah 1, the page the window opened with, is made again after the round of themes; its file
    // must match the bytes read at the start, byte for byte.
    EXPECT_EQ(readAll(folder.path() + QStringLiteral("/Main.htm")), page) << "the page file is the one a light page had";

    // Help lists the shortcuts of the menus.
    QStringList listed;
    // The dialog's rows are read as "keys=caption", and the dialog is then closed from a zero
    // timer so that trigger can return.
    QObject::connect(window.get(), &MainWindow::shortcutsShown, [&](window::ShortcutsDialog* keys) {
        for (int i = 0; i < keys->table()->rowCount(); ++i)
            listed << keys->table()->item(i, 0)->text() + u'=' + keys->table()->item(i, 1)->text();
        QTimer::singleShot(0, keys, &QDialog::accept);
    });
    window->findChild<QAction*>(QStringLiteral("MnuShortcuts"))->trigger();
    for (const char* expected :
        {"Ctrl+G=Go to", "Ctrl+D=Bookmark Ayah", "Ctrl+Down=Next Ayah", "Enter, Space=Recite the ayah that has the focus",
            "Ctrl+Left, Ctrl+Right=Word study: the next word of the focused ayah (Arabic reads from the right), the one before"})
        EXPECT_TRUE(listed.contains(QLatin1String(expected))) << expected << " in " << listed.join(u';').toStdString();
}

TEST_F(ReaderWindow, HelpsShortcutsAreTheMenusKeysEveryOneAndNoOther)
{
    // Every command of the window that answers a key, in the menus' order, with its caption.
    QStringList onActions;
    // Every action of the window with a key, in the order findChildren returns them; an action can
    // have several key sequences, and each one counts.
    for (const QAction* action : window->findChildren<QAction*>()) {
        for (const QKeySequence& keys : action->shortcuts())
            onActions << keys.toString() + u'=' + action->text();
    }
    QStringList listed;
    for (const auto& [keys, caption] : window->menuShortcuts())
        listed << keys.toString() + u'=' + caption;
    // Help's list must hold exactly the actions' keys, in the same order: no key missing and none
    // made up.
    EXPECT_EQ(listed, onActions);
    // Sixteen pairs today; a new shortcut has to be listed here too.
    EXPECT_EQ(listed.size(), 16) << listed.join(u';').toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("Ctrl+T=&Today..."))) << listed.join(u';').toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("Ctrl++=Zoom &In"))) << listed.join(u';').toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("Ctrl+Q=&Quit"))) << listed.join(u';').toStdString();
}

TEST_F(ReaderWindow, CtrlPlusAndCtrlZeroZoomTheResultPageAndTheFileStaysAsItIs)
{
    // The page file before zooming, for the comparison at the end.
    const QByteArray page = [&] {
        QFile f(window->reader().options().AppFolder + QStringLiteral("/Main.htm"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    auto* in = window->findChild<QAction*>(QStringLiteral("MnuZoom_in"));
    auto* reset = window->findChild<QAction*>(QStringLiteral("MnuZoom_reset"));
    ASSERT_NE(in, nullptr);
    ASSERT_NE(reset, nullptr);
    // Ctrl+= is the shortcut, so that zooming in needs no Shift on keyboards where + shares the =
    // key.
    EXPECT_EQ(in->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Equal));
    in->trigger();
    in->trigger();
    // Two zoom-in steps of 0.1 each, from 1.0 to 1.2.
    EXPECT_NEAR(view(View::Main)->zoomFactor(), 1.2, 1e-9);
    reset->trigger();
    EXPECT_NEAR(view(View::Main)->zoomFactor(), 1.0, 1e-9);
    QFile f(window->reader().options().AppFolder + QStringLiteral("/Main.htm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), page);
}

TEST_F(ReaderWindow, ASearchThatFindsNothingSaysSoInTheViewAndANewResultOpensAtItsTop)
{
    // scrollTo(1) scrolls the page to its end, so that a new result opening at scroll 0 can be
    // seen.
    js(view(View::Main), QStringLiteral("nurivox.scrollTo(1)"));
    ASSERT_TRUE(waitUntil([&] { return js(view(View::Main), QStringLiteral("window.scrollY")).toInt() > 0; }, 5000));

    int before = window->handledEvents();
    // A keyword that occurs nowhere, so that the search finds nothing.
    js(view(View::Search), QStringLiteral("document.getElementById('T1').value='qqqzzz';search();"));
    ASSERT_TRUE(waitHandled(before));
    // The note in the view names the keyword that found nothing; the whole text is printed if it
    // does not.
    EXPECT_TRUE(waitUntil(
        [&] {
            return js(view(View::Main), QStringLiteral("(document.querySelector('.nurivox-note')||{}).textContent||''"))
                .toString()
                .contains(QStringLiteral("qqqzzz"));
        },
        5000))
        << js(view(View::Main), QStringLiteral("document.body.innerText")).toString().toStdString();

    before = window->handledEvents();
    js(view(View::Search), QStringLiteral("document.getElementById('T1').value='mercy';search();"));
    ASSERT_TRUE(waitHandled(before));
    ASSERT_GT(tableIds().size(), 10);
    // A new result starts at its top, not at the place the previous page was scrolled to.
    EXPECT_EQ(js(view(View::Main), QStringLiteral("window.scrollY")).toInt(), 0);
    // The "nothing found" note goes with the page that needed it.
    EXPECT_EQ(js(view(View::Main), QStringLiteral("document.querySelectorAll('.nurivox-note').length")).toInt(), 0);
}

TEST_F(ReaderWindow, ChoosingASourceInEachControlListRendersThePageAgainWithIt)
{
    // A connection to the folder's database, to read what each choice wrote there.
    db::Connection c(folder.path() + QStringLiteral("/DIC.DAT"));
    // Rows 0 to 3 are the four rows of the control page; each takes its own list.
    for (int row = 0; row <= 3; ++row) {
        SCOPED_TRACE(row);
        web::WebView* control = view(View::Control);
        // Waited for in every round, since a choice may load the control page again.
        ASSERT_TRUE(
            waitUntil([&] { return js(control, QStringLiteral("document.readyState")).toString() == QLatin1String("complete"); }, 20000));
        const QString list = QStringLiteral("document.querySelector('select.Row%1')").arg(row);
        // Option 1's value is the master id of the text it offers.
        const QString chosen = js(control, list + QStringLiteral(".options[1].value")).toString();
        ASSERT_FALSE(chosen.isEmpty());
        const int before = window->handledEvents();
        // The list is focused and a change event dispatched, as a real choice fires it, so the
        // page's own handler sends the command.
        js(control, QStringLiteral("(function(){var l=%1;l.focus();l.selectedIndex=1;l.dispatchEvent(new Event('change'));})()").arg(list));
        ASSERT_TRUE(waitHandled(before));
        db::Recordset rs;
        // The chosen master is marked as the user's selection, with its row as its sort order.
        rs.Open(QStringLiteral("SELECT UserSelection, SortOrderUser FROM AP_Master_TAB WHERE MasterID = %1").arg(chosen), c);
        EXPECT_EQ(rs.Field(0).toString(), QStringLiteral("True"));
        EXPECT_EQ(rs.Field(1).toString(), QString::number(row));
        // The page on show, surah 1, now holds the chosen master's text in that row's place.
        rs.Open(QStringLiteral("SELECT DetailID FROM AP_Detail_TAB WHERE MasterID = %1 AND AyahRef = 1").arg(chosen), c);
        ASSERT_FALSE(rs.Eof());
        const QString cellClass
            = js(view(View::Main), QStringLiteral("document.getElementById(%1).className").arg(web::jsString(rs.Field(0).toString())))
                  .toString();
        // Each row's cells carry the class CSS followed by the row number, so the chosen text must
        // sit in that row's place.
        EXPECT_EQ(cellClass, QStringLiteral("CSS%1").arg(row));
    }
}

TEST_F(ReaderWindow, EscWhileAWholeQuranPageIsMadeAsksAndYesStopsItInALiveWindow)
{
    // Esc while nothing runs means nothing, now or later.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    int before = window->handledEvents();
    js(view(View::Search), QStringLiteral("nurivox.navigate('__Surah = 2')"));
    ASSERT_TRUE(waitHandled(before));
    EXPECT_TRUE(screen->shownMessages().isEmpty());

    // While the page is made the window's timers run and its label is
    // painted; an Esc then asks the question, and Yes stops the page.
    int ticksWhileMaking = 0;
    int labelPaintsWhileMaking = 0;
    bool escPressed = false;
    // An event filter that reports each paint of the watched widget; it returns false, so that the
    // paint still goes ahead.
    struct PaintCounter : QObject {
        std::function<void()> painted;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                painted();
            return false;
        }
    } counter;
    // Only paints while a page is being made are counted, as proof that the event loop ran during
    // it.
    counter.painted = [&] {
        if (reader.pages().IsMaking())
            ++labelPaintsWhileMaking;
    };
    window->resultsLabel()->installEventFilter(&counter);
    // A 1 ms timer whose ticks during page making show that the window's timers run then; on the
    // second such tick it presses Esc, once.
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (!reader.pages().IsMaking())
            return;
        // Waiting for the second tick means Esc comes while making is surely under way, not in its
        // first moment.
        if (++ticksWhileMaking == 2 && !escPressed) {
            escPressed = true;
            QTest::keyClick(window.get(), Qt::Key_Escape);
        }
    });
    tick.start(1);
    before = window->handledEvents();
    // A whole-Quran search for "the" makes a page long enough for the timer to tick during it.
    js(view(View::Search), QStringLiteral("nurivox.navigate('__Search_EN = *the')"));
    ASSERT_TRUE(waitHandled(before));
    tick.stop();
    window->resultsLabel()->removeEventFilter(&counter);
    // If the page was done before the second tick, Esc was never pressed, and the other checks
    // would say nothing.
    ASSERT_TRUE(escPressed) << "the page was done before the timer ran twice";
    EXPECT_GE(ticksWhileMaking, 2);
    EXPECT_GE(labelPaintsWhileMaking, 1) << "the label was painted while the page was made";
    // Each message shown is recorded as number, title and text joined with " | ".
    EXPECT_EQ(screen->shownMessages(),
        QStringList {
            QStringLiteral("4 | .:: Nurivox ::. Program intruptted... | Application is processing the request, do you want to cancel?")});
    // The label and the view say plainly that the page was stopped, and how much it shows.
    const QString caption = window->resultsLabel()->text();
    // The caption gives the number of ayahs found, then a slash, then how many the stopped page
    // shows.
    ASSERT_TRUE(caption.startsWith(QStringLiteral("  Page stopped: \r\n   5592/"))) << caption.toStdString();
    // The count after the slash is the number of ayahs the page was stopped at.
    const int shown = caption.section(u'/', 1).toInt();
    EXPECT_GE(shown, 1);
    // Fewer than all: a count equal to the whole would mean the page was never stopped.
    EXPECT_LT(shown, 5592);
    // The view shows exactly the ayahs the caption counts.
    EXPECT_EQ(tableIds().size(), shown);
    EXPECT_TRUE(waitUntil(
        [&] {
            return js(view(View::Main), QStringLiteral("(document.querySelector('.nurivox-note')||{}).textContent||''"))
                .toString()
                .contains(QStringLiteral("stopped at your request: it shows %1 of 5592 ayahs").arg(shown));
        },
        5000));
}

TEST_F(ReaderWindow, ALongPageIsReachableRightClickableMarkedAndFindableToItsEnd)
{
    int before = window->handledEvents();
    js(view(View::Search), QStringLiteral("nurivox.navigate('__Search_EN = *the')"));
    ASSERT_TRUE(waitHandled(before));
    QFile mainPage(folder.path() + QStringLiteral("/Main.htm"));
    ASSERT_TRUE(mainPage.open(QIODevice::ReadOnly));
    const QByteArray file = mainPage.readAll();
    // The file is UTF-16LE after a two-byte byte order mark: the mark is skipped and the rest read
    // as (size - 2) / 2 code units.
    const QString page = QString::fromUtf16(reinterpret_cast<const char16_t*>(file.constData() + 2), (file.size() - 2) / 2);
    // Finds every ayah's table in the file; the last match is the page's last ayah.
    static const QRegularExpression tableIdPattern(QStringLiteral("<table Class=\"sura\" ID=\"(\\d+)\""));
    QString last;
    for (auto it = tableIdPattern.globalMatch(page); it.hasNext();)
        last = it.next().captured(1);
    // 6236, the last ayah of the Quran, must be written in the file, so the page was made whole.
    ASSERT_EQ(last, QStringLiteral("6236"));

    // Scrolled to its end, the last ayah is there, marked, and a right-click recites it.
    js(view(View::Main), QStringLiteral("nurivox.scrollTo(1)"));
    // The last ayah's table has to come to exist in the view once it is scrolled to its end.
    ASSERT_TRUE(waitUntil([&] { return js(view(View::Main), QStringLiteral("!!document.getElementById('6236')")).toBool(); }, 10000));
    EXPECT_GE(
        js(view(View::Main), QStringLiteral("document.getElementById('6236').querySelectorAll('font[color=red]').length")).toInt(), 1);
    // centreOf gives the centre of what the script returns, in the view's coordinates, or a null
    // point when there is none.
    const QPoint cell = centreOf(view(View::Main), QStringLiteral("document.getElementById('6236').querySelector('td')"));
    ASSERT_FALSE(cell.isNull());
    before = window->handledEvents();
    QTest::mouseClick(view(View::Main)->focusProxy(), Qt::RightButton, {}, cell);
    ASSERT_TRUE(waitHandled(before));
    ASSERT_FALSE(screen->handedToPlayer().isEmpty());
    // 114:6 is the Quran's last ayah, AyahRef 6236.
    EXPECT_TRUE(screen->handedToPlayer().last().endsWith(QStringLiteral("/114006.mp3 @ 0")))
        << screen->handedToPlayer().last().toStdString();

    // The window's find looks through the whole page: as many places as the page file's text holds.
    const QString phrase = QStringLiteral("jinn and mankind");
    QString text = page;
    // Tags are removed so that only the text the page shows is counted.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    text.remove(tags);
    // The find in the page ignores case, so the count in the file does too.
    const int inFile = text.count(phrase, Qt::CaseInsensitive);
    ASSERT_GE(inFile, 1);
    // Back to the top, so that the first place found is the first in the page.
    js(view(View::Main), QStringLiteral("nurivox.scrollTo(0)"));
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    window::FindBar* find = window->findBar();
    ASSERT_TRUE(find->isVisible());
    // The spy records each found signal; its first argument is the number of places.
    QSignalSpy found(find, &window::FindBar::found);
    QTest::keyClicks(find->textBox(), phrase);
    QTest::keyClick(find->textBox(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !found.isEmpty(); }, 20000));
    // The count equals the number counted in the file, so the find looked through the whole page.
    EXPECT_EQ(found.first().at(0).toInt(), inFile);
    EXPECT_EQ(find->status(), QStringLiteral("1 of %1").arg(inFile));
    // The next place, and back; the place found is selected in the page.
    found.clear();
    QTest::keyClick(find->textBox(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !found.isEmpty(); }, 20000));
    // With one place only, the second Return comes back to 1 of 1, hence the min.
    EXPECT_EQ(find->status(), QStringLiteral("%1 of %2").arg(std::min(2, inFile)).arg(inFile));
    // The engine's selection holds the place found; lowered, as the page's case may differ.
    EXPECT_EQ(js(view(View::Main), QStringLiteral("window.getSelection().toString()")).toString().toLower(), phrase);
    found.clear();
    // Shift+Return goes back one place.
    QTest::keyClick(find->textBox(), Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil([&] { return !found.isEmpty(); }, 20000));
    EXPECT_EQ(find->status(), QStringLiteral("1 of %1").arg(inFile));
    QTest::keyClick(find->textBox(), Qt::Key_Escape);
    EXPECT_FALSE(find->isVisible());
}

TEST_F(ReaderWindow, ClosingWhileAPageIsMadeLeavesNothingRunningAndNoHalfPage)
{
    // The file's bytes before the search, for the comparison after the window closes.
    const QByteArray before = [&] {
        QFile f(folder.path() + QStringLiteral("/Main.htm"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    js(view(View::Search), QStringLiteral("nurivox.navigate('__Search_EN = *the')"));
    // The window is destroyed only once making is seen under way, so that closing interrupts it.
    ASSERT_TRUE(waitUntil([&] { return reader.pages().IsMaking(); }, 10000));
    window.reset();
    screen.reset();
    // The reader is no longer busy once the window is gone.
    EXPECT_FALSE(reader.IsBusy());
    QFile f(folder.path() + QStringLiteral("/Main.htm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    // The page was either finished and written whole, or left unwritten.
    EXPECT_TRUE(after == before || after.endsWith(QByteArray("<\0/\0H\0T\0M\0L\0>\0", 14)));
    // Hidden files are listed too; the only file with "Main" in its name is Main.htm.
    EXPECT_EQ(
        QDir(folder.path()).entryList({QStringLiteral("*Main*")}, QDir::Files | QDir::Hidden), QStringList {QStringLiteral("Main.htm")});
}

TEST_F(ReaderWindow, TheRecitationSpeedIsChosenInTheMenuKeptAndPlayedAt)
{
    int before = window->handledEvents();
    // The menu item for each speed is named after the speed it sets.
    window->findChild<QAction*>(QStringLiteral("MnuSpeed_1.25"))->trigger();
    ASSERT_TRUE(waitHandled(before));
    EXPECT_EQ(UserStore(folder.path()).Option(QStringLiteral("speed")), QStringLiteral("1.25"));
    web::WebView* main = view(View::Main);
    const QPoint cell = centreOf(main, QStringLiteral("document.getElementById('2').querySelector('td')"));
    before = window->handledEvents();
    QTest::mouseClick(main->focusProxy(), Qt::RightButton, {}, cell);
    ASSERT_TRUE(waitHandled(before));
    // The right-click hands over one file.
    ASSERT_EQ(screen->handedToPlayer().size(), 1);
    // The file plays from a copy at that tempo, its pitch kept; the player says it plays the file itself.
    EXPECT_DOUBLE_EQ(window->player()->speed(), 1.25);
    // The engine plays a copy made at that tempo, named with the speed; the file handed to the
    // player is still the original.
    EXPECT_TRUE(window->player()->engine()->source().toLocalFile().endsWith(QStringLiteral("-1.25.mp3")))
        << window->player()->engine()->source().toLocalFile().toStdString();
    EXPECT_TRUE(screen->handedToPlayer().first().endsWith(QStringLiteral("/001002.mp3 @ 0")));
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("MnuSpeed_1.25"))->isChecked());
}

TEST_F(ReaderWindow, ARightClickOnAnAyahPlaysItAndOutsideAnyTableDoesNothing)
{
    web::WebView* main = view(View::Main);
    const QPoint cell = centreOf(main, QStringLiteral("document.getElementById('3').querySelector('td')"));
    ASSERT_FALSE(cell.isNull());
    int before = window->handledEvents();
    QTest::mouseClick(main->focusProxy(), Qt::RightButton, {}, cell);
    ASSERT_TRUE(waitHandled(before));
    // The recitation is now at AyahRef 3, the ayah right-clicked.
    EXPECT_EQ(reader.recitation().CurrentAyahRef, 3);
    ASSERT_EQ(screen->handedToPlayer().size(), 1);
    EXPECT_TRUE(screen->handedToPlayer().first().endsWith(QStringLiteral("/001003.mp3 @ 0")))
        << screen->handedToPlayer().first().toStdString();

    // Beside the tables, in the page's margin, lies only the page's body.
    const QPoint below(3, main->height() / 2);
    const QString there = js(main, QStringLiteral("document.elementFromPoint(%1,%2).tagName").arg(below.x()).arg(below.y())).toString();
    // The element at that point must be the body or the root, proving the click misses every ayah.
    ASSERT_TRUE(there == QLatin1String("BODY") || there == QLatin1String("HTML")) << there.toStdString();
    before = window->handledEvents();
    QTest::mouseClick(main->focusProxy(), Qt::RightButton, {}, below);
    ASSERT_TRUE(waitHandled(before));
    // The recitation stays at ayah 3, and no file is handed over and no message shown.
    EXPECT_EQ(reader.recitation().CurrentAyahRef, 3);
    EXPECT_EQ(screen->handedToPlayer().size(), 1);
    EXPECT_TRUE(screen->shownMessages().isEmpty());
}

TEST_F(ReaderWindow, ADoubleClickOnAWordPutsItInTheSearchBoxAndOnTheClipboard)
{
    web::WebView* main = view(View::Main);
    // The word "Merciful" of the English row of 1:1.
    const QPoint word = centreOf(main,
        QStringLiteral("(function(){var w=document.createTreeWalker(document.body,NodeFilter.SHOW_TEXT),n;"
                       "while((n=w.nextNode())){var i=n.data.indexOf('Merciful');if(i>=0){var r=document.createRange();"
                       "r.setStart(n,i);r.setEnd(n,i+8);return r;}}})()"));
    ASSERT_FALSE(word.isNull());
    const int before = window->handledEvents();
    // Two presses in quick succession at the same spot, as a hand makes them.
    QWidget* target = main->focusProxy();
    // Sends one mouse event of the given type with an explicit timestamp; a release has no button
    // held.
    const auto send = [&](QEvent::Type type, ulong at) {
        QMouseEvent e(type, word, target->mapToGlobal(word), Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        e.setTimestamp(at);
        QApplication::sendEvent(target, &e);
    };
    // Explicit timestamps: the presses come 80 ms apart, so the double-click does not depend on
    // how fast the test runs.
    const ulong t0 = 1000000;
    send(QEvent::MouseButtonPress, t0);
    send(QEvent::MouseButtonRelease, t0 + 20);
    send(QEvent::MouseButtonPress, t0 + 80);
    send(QEvent::MouseButtonRelease, t0 + 100);
    // A double-click is one handled event: the word goes to the clipboard and the search box.
    ASSERT_TRUE(waitHandled(before));
    // The word the double-click selected, without space or punctuation.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Merciful"));
    EXPECT_TRUE(waitUntil(
        [&] {
            return js(view(View::Search), QStringLiteral("document.getElementById('T1').value")).toString() == QLatin1String("Merciful");
        },
        5000));
}

TEST_F(ReaderWindow, HidingAndShowingThePaneMovesTheViews)
{
    QAction* hide = window->findChild<QAction*>(QStringLiteral("MnuHidePane"));
    ASSERT_NE(hide, nullptr);
    QWidget* pane = view(View::Control);
    QWidget* main = view(View::Main);
    // The slider named ImgMain stands between the main view and the pane.
    QWidget* slider = window->controlWidget("ImgMain");
    ASSERT_TRUE(pane->isVisible());
    // Right is the last pixel a widget covers, so right + 1 is where the next one starts.
    EXPECT_EQ(slider->geometry().right() + 1, pane->geometry().left()) << "the slider touches the pane";
    const int shownWidth = main->width();

    hide->trigger();
    EXPECT_FALSE(pane->isVisible());
    EXPECT_GT(main->width(), shownWidth);
    // Hidden, the slider's layout puts its left edge at the main view's new right edge.
    EXPECT_FLOAT_EQ(window->layout().imgMain.left, window->layout().webMain.width);
    // Allowed to differ by one pixel, as the layout's float sizes are rounded into pixels.
    EXPECT_NEAR(slider->geometry().left(), main->width(), 1);

    hide->trigger();
    EXPECT_TRUE(pane->isVisible());
    // Shown again, the main view has its width from before.
    EXPECT_EQ(main->width(), shownWidth);
    EXPECT_NEAR(slider->geometry().right() + 1, pane->geometry().left(), 1);
}

} // namespace

namespace {

// The visible widgets of parent's own, as they stand on screen.
QList<QWidget*> shownChildren(QWidget* parent)
{
    // Direct children only; deeper widgets are checked with the parent they lie in.
    QList<QWidget*> shown;
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            shown << w;
    return shown;
}

TEST_F(ReaderWindow, MadeSmallTheWindowStopsWhereNothingOverlapsOrIsCut)
{
    // Far below what the window can hold, so it stops at its minimum size.
    window->resize(300, 200);
    window::TransportBar* bar = window->transportBar();
    // Run without and then with the sound notice and a progress text, the widest the bar gets.
    for (const bool notice : {false, true}) {
        SCOPED_TRACE(notice);
        bar->soundNotice()->setVisible(notice);
        // A memorising order's account beside them.
        bar->showProgress(notice ? QStringLiteral("Cumulative: 2:255 (1200 of 3000)") : QString());
        QApplication::processEvents();
        // Once the central widget has settled at its minimum size, the checks show whether that
        // minimum is large enough.
        ASSERT_TRUE(waitUntil([&] { return window->centralWidget()->size() == window->centralWidget()->minimumSize(); }, 5000));
        const QList<QWidget*> controls = shownChildren(window->centralWidget());
        // Each visible child must lie within the central widget and overlap no other.
        for (qsizetype i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(window->centralWidget()->rect().contains(controls[i]->geometry())) << controls[i]->objectName().toStdString();
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                // The find bar is excepted from the overlap check.
                if (controls[i] == window->findBar() || controls[j] == window->findBar())
                    continue; // it stands over the result view on purpose
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << controls[i]->objectName().toStdString() << " / " << controls[j]->objectName().toStdString();
            }
        }
        // Every control of the transport bar is whole.
        for (QWidget* w : shownChildren(bar)) {
            EXPECT_TRUE(bar->rect().contains(w->geometry())) << w->objectName().toStdString();
            // No control of the bar may be narrower than the size it asks for to be drawn whole.
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
        }
    }
    // The notice and the progress are cleared again at the end.
    bar->soundNotice()->hide();
    bar->showProgress(QString());
}

// How many controls show the focus: the Qt widget with it, unless it is a web
// view, and each web view whose page shows a focused element.
int controlsShowingFocus(MainWindow& window, const QList<web::WebView*>& views)
{
    // Counts controls with a visible focus: each web view whose page has a :focus element, plus
    // the Qt widget that has the focus unless it lies inside a web view.
    int showing = 0;
    QWidget* focus = QApplication::focusWidget();
    bool inAView = false;
    for (web::WebView* v : views) {
        // The focus widget counts as in a view when it is the view or lies within it; the view's
        // page is counted instead.
        if (focus && (focus == v || v->isAncestorOf(focus)))
            inAView = true;
        if (js(v, QStringLiteral("document.querySelectorAll(':focus').length")).toInt() > 0)
            ++showing;
    }
    // A widget outside every view counts only if it belongs to this window.
    if (focus && !inAView && window.isAncestorOf(focus))
        ++showing;
    return showing;
}

TEST_F(ReaderWindow, FocusShowsOnExactlyOneControlTheTransportButtonsIncluded)
{
    // Every web view in the window.
    const QList<web::WebView*> views {
        view(View::Main), view(View::Search), view(View::Surah), view(View::Word), view(View::Subject), view(View::Control)};
    // Into the search box with a click.
    const QPoint box = centreOf(view(View::Search), QStringLiteral("document.getElementById('T1')"));
    ASSERT_FALSE(box.isNull());
    // A real click into the search box.
    QTest::mouseClick(view(View::Search)->focusProxy(), Qt::LeftButton, {}, box);
    ASSERT_TRUE(waitUntil([&] { return js(view(View::Search), QStringLiteral("document.activeElement.id")).toString() == "T1"; }, 5000));
    EXPECT_EQ(controlsShowingFocus(*window, views), 1);

    // On to the play button, as Tab would take it there: it shows the focus, the search box no longer.
    QToolButton* play = window->transportBar()->playButton();
    // The play button's image before it has the focus, to be compared with the image after.
    const QImage unfocused = play->grab().toImage();
    // The Tab reason is given so the focus is drawn as for the keyboard, which is what this check
    // is after.
    play->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == play; }, 5000));
    // The search box loses its :focus, so one control again shows the focus.
    EXPECT_TRUE(waitUntil([&] { return controlsShowingFocus(*window, views) == 1; }, 5000)) << controlsShowingFocus(*window, views);
    // A changed image proves the button draws its focus.
    EXPECT_NE(play->grab().toImage(), unfocused) << "the focus is drawn on the button";

    // The bar itself hands its focus on to a control that shows it.
    window->transportBar()->setFocus();
    // Focusing the bar itself puts the focus on the play button.
    EXPECT_EQ(QApplication::focusWidget(), play);
}

} // namespace

namespace {

TEST_F(ReaderWindow, TheListsShowTheirLongestChoicesWhole)
{
    // The widest caption of a list, in the list's own font, against the room
    // its closed box gives a choice (its width less the arrow and padding).
    const QString room = QStringLiteral(
        "(function(id){var l=document.getElementById(id)||document.querySelector(id);var "
        "c=document.createElement('canvas').getContext('2d');"
        "var s=getComputedStyle(l);c.font=s.fontSize+' '+s.fontFamily;var widest=0,name='';"
        "Array.from(l.options).forEach(function(o){var w=c.measureText(o.text).width;if(w>widest){widest=w;name=o.text;}});"
        "return [widest,l.clientWidth-20,name];})('%1')");
    struct Case {
        View view;
        const char* list;
    };
    // Lists of the surah view by id, and the control page's lists by selector.
    for (const Case c : {Case {View::Surah, "cmbSurah"}, Case {View::Surah, "cmbParah"}, Case {View::Surah, "cmbRoot"},
             Case {View::Control, "select.Row0"}, Case {View::Control, "select.Row1"}}) {
        const QVariantList r = js(view(c.view), room.arg(QLatin1String(c.list))).toList();
        ASSERT_EQ(r.size(), 3) << c.list;
        // The widest choice must fit in the closed box's room.
        EXPECT_LE(r[0].toDouble(), r[1].toDouble()) << c.list << ": " << r[2].toString().toStdString();
    }
}

} // namespace

namespace {

TEST_F(ReaderWindow, AboutTellsAReaderWhatTheProgramIsAndWhereEachTextComesFrom)
{
    // Opens the About window from the window's own method.
    window->showAbout(false);
    QWidget* about = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            // The About window is a top-level widget of its own, found by its name once it is
            // visible.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("FrmAbout") && w->isVisible())
                    about = w;
            return about != nullptr;
        },
        5000));
    const QString heading = about->findChild<QLabel*>(QStringLiteral("About"))->text();
    EXPECT_TRUE(heading.contains(QStringLiteral("Version 2.09.08A"))) << heading.toStdString();
    EXPECT_TRUE(heading.contains(QStringLiteral("A reader of the Quran")));
    const QString sources = about->findChild<QTextBrowser*>(QStringLiteral("Sources"))->toPlainText();
    // Each source with its licence, in the order a reader meets them.
    for (const char* said : {"Tanzil Quran Text", "Creative Commons Attribution-NoDerivs 3.0", "quran-json", "CC BY-SA 4.0",
             "Saheeh International", "Quranic Arabic Corpus", "GNU GPL", "quran-meta", "MIT licence", "espeak-ng", "Noto Nastaliq Urdu",
             "SIL Open Font License 1.1"})
        EXPECT_TRUE(sources.contains(QLatin1String(said))) << said;
    // How the demo folder is built stays with its builders.
    for (const char* kept : {"npm", "package-lock", "--ignore-scripts", "|---|"})
        EXPECT_FALSE(sources.contains(QLatin1String(kept))) << kept;
    // Closed at the end.
    about->close();
}

} // namespace

namespace {

TEST_F(ReaderWindow, UrduRowsAreDrawnInNastaliqWithTheRoomItNeeds)
{
    web::WebView* main = view(View::Main);
    // The Urdu row is the cell of class CSS2.
    const QString urdu = QStringLiteral("document.querySelector('td.CSS2')");
    ASSERT_TRUE(js(main, urdu + QStringLiteral(".style !== undefined")).toBool());
    // The page asks for the font by a Nastaleeq name; the next check shows a Nastaliq face
    // installed in the system to draw it with.
    EXPECT_TRUE(js(main, QStringLiteral("getComputedStyle(%1).fontFamily").arg(urdu)).toString().contains(QStringLiteral("Nastaleeq")));
    // The page's Nastaliq name is drawn by the Nastaliq face of the system.
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Noto Nastaliq Urdu")));
    // The Urdu row has a line height of 55 px so that the Nastaliq letters' rises and falls are
    // not cut.
    EXPECT_EQ(js(main, QStringLiteral("getComputedStyle(%1).lineHeight").arg(urdu)).toString(), QStringLiteral("55px"));
    EXPECT_EQ(
        js(main, QStringLiteral("getComputedStyle(document.querySelector('td.CSS1')).lineHeight")).toString(), QStringLiteral("normal"))
        << "other rows keep their own";
}

} // namespace

namespace {

// A download goes on after its dialog closes: a dialog opened again follows
// it (paused, it can be resumed), and its reciter cannot be removed under it.
TEST_F(ReaderWindow, ADialogOpenedAgainFollowsTheDownloadUnderWayWhoseReciterStays)
{
    // A server that takes each request and holds it: the download stays under way.
    QTcpServer server;
    // The server listens but never accepts, so each request stays pending and the download stays
    // under way.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTemporaryDir dir;
    const QString catalogue = dir.filePath(QStringLiteral("reciters.json"));
    QFile file(catalogue);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A one-reciter catalogue whose URL points to that server; {surah3}{ayah3} is filled with the
    // surah and the ayah.
    file.write(QStringLiteral(R"({"reciters": [{"id": "held", "name": "Held", "layout": "ayah", "bitrate": 32,
        "url": "http://127.0.0.1:%1/{surah3}{ayah3}.mp3"}]})")
                   .arg(server.serverPort())
                   .toUtf8());
    file.close();
    window->setReciterCatalogue(catalogue);

    // Opens the download dialog and waits for it to be shown.
    const auto openDialog = [&] {
        window->showDownloads();
        return waitShown<window::DownloadDialog>();
    };
    window::DownloadDialog* first = openDialog();
    ASSERT_NE(first, nullptr);
    // Surah 2 is the range to download.
    first->range()->setText(QStringLiteral("2"));
    first->startChosen();
    // A pending connection proves the download sent its first request.
    ASSERT_TRUE(waitUntil([&] { return server.hasPendingConnections(); }, 10000));
    QPushButton* pause = first->findChild<QPushButton*>(QStringLiteral("BtnPause"));
    ASSERT_NE(pause, nullptr);
    QTest::mouseClick(pause, Qt::LeftButton);
    // Paused while its dialog is still open.
    ASSERT_TRUE(window->runningDownload()->downloader().isPaused());
    first->close();
    ASSERT_TRUE(waitUntil([&] { return !first->isVisible(); }, 5000));

    window::DownloadDialog* second = openDialog();
    ASSERT_NE(second, nullptr);
    // A new dialog is made, not the old one shown again.
    ASSERT_NE(second, first);
    // The new dialog follows the running job and shows its range and its reciter.
    EXPECT_EQ(second->job(), window->runningDownload()) << "the new dialog follows the download under way";
    EXPECT_EQ(second->range()->text(), QStringLiteral("2"));
    EXPECT_EQ(second->reciters()->currentData().toString(), QStringLiteral("held"));
    QPushButton* resume = second->findChild<QPushButton*>(QStringLiteral("BtnPause"));
    // The pause button of a paused download reads Resume.
    EXPECT_EQ(resume->text(), QStringLiteral("&Resume"));
    EXPECT_TRUE(resume->isEnabled());
    QTest::mouseClick(resume, Qt::LeftButton);
    EXPECT_FALSE(window->runningDownload()->downloader().isPaused());

    // The reciter of a download under way cannot be removed; the refusal is shown as a failure.
    window->removeReciter(QStringLiteral("held"));
    ASSERT_FALSE(screen->failures().isEmpty());
    EXPECT_EQ(screen->failures().last(), QStringLiteral("Held (32 kbit/s) is being downloaded: cancel the download first."))
        << "named as the user knows it, not by its id in the catalogue";

    // Cancelling ends the running download, so runningDownload becomes null.
    QTest::mouseClick(second->findChild<QPushButton*>(QStringLiteral("BtnCancel")), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return window->runningDownload() == nullptr; }, 5000));
    second->close();
}

} // namespace

namespace {

// A translation brought in through Controls > Import: its dialog filled and its
// button pressed; it is listed on the control page at once and, chosen there,
// shown beside the built-in texts. A file the reader refuses keeps the dialog
// open with the line that is wrong.
TEST_F(ReaderWindow, AnImportedTranslationIsListedAndShownBesideTheOthers)
{
    QTemporaryDir files;
    const QString bad = files.filePath(QStringLiteral("bad.txt"));
    const QString good = files.filePath(QStringLiteral("good.csv"));
    // The bad file names ayah 1:9, which does not exist, as surah 1 has seven ayahs; the good one
    // is CSV with a header and a quoted text that holds a comma.
    for (const auto& [path, bytes] : {std::pair {bad, QByteArray("1|1|a\n1|9|b\n")},
             std::pair {good, QByteArray("surah,ayah,text\n1,1,\"In the name of God, most kind\"\n1,2,All praise\n")}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList said;
    bool accepted = false;
    // The dialog is filled and driven from a zero timer once shown; trigger below returns when it
    // closes.
    QObject::connect(window.get(), &MainWindow::importShown, [&](window::ImportDialog* dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            dialog->file()->setText(bad);
            dialog->name()->setText(QStringLiteral("Kind English"));
            dialog->language()->setText(QStringLiteral("en"));
            QPushButton* import = dialog->findChild<QPushButton*>(QStringLiteral("BtnImport"));
            QTest::mouseClick(import, Qt::LeftButton);
            // The import runs away from the event loop; the wait lasts until it has ended.
            waitUntil([&] { return !dialog->importing(); }, 20000);
            said << dialog->status()->text();
            // The refused file's message is shown and the dialog stays open, so the next file can
            // be tried in it.
            EXPECT_TRUE(dialog->isVisible()) << "a refused file keeps the dialog open";
            dialog->file()->setText(good);
            QTest::mouseClick(import, Qt::LeftButton);
            waitUntil([&] { return !dialog->importing(); }, 20000);
            said << dialog->status()->text();
            // The good import accepts the dialog.
            accepted = dialog->result() == QDialog::Accepted;
        });
    });
    window->findChild<QAction*>(QStringLiteral("MnuImportText"))->trigger();
    ASSERT_EQ(said.size(), 2);
    // The message names the file, the line and the ayah that is wrong.
    EXPECT_EQ(said[0], QStringLiteral("%1 line 2: there is no ayah 1:9").arg(bad));
    // Two ayahs have a text; of the Quran's 6236 ayahs, 6236 - 2 = 6234 have none.
    EXPECT_EQ(said[1], QStringLiteral("imported Kind English: 2 ayahs, 6234 missing"));
    EXPECT_TRUE(accepted);

    // Listed in the control page's text lists; chosen for the third row, surah 1 shows it.
    web::WebView* control = view(View::Control);
    // The option's index in the third row's list, or -1 when it is not there.
    const QString option = QStringLiteral("[...document.querySelectorAll('select.Row2 option')].findIndex(o => o.text == 'Kind English')");
    // Waiting for an index above 0 also waits out -1, while the control page is loaded again.
    ASSERT_TRUE(waitUntil([&] { return js(control, option).toInt() > 0; }, 20000));
    const int before = window->handledEvents();
    js(control,
        QStringLiteral("(function(){var l=document.querySelector('select.Row2');l.focus();l.selectedIndex=%1;"
                       "l.dispatchEvent(new Event('change'));})()")
            .arg(js(control, option).toInt()));
    // The change is handled as any choice of a text in a row.
    ASSERT_TRUE(waitHandled(before));
    EXPECT_TRUE(waitUntil(
        [&] { return js(view(View::Main), QStringLiteral("document.body.innerText.includes('In the name of God, most kind')")).toBool(); },
        10000));
}

} // namespace

namespace {

// A big file is read away from the event loop: the Import button's click returns at
// once, the dialog shows how far the read has come, and Cancel stops it with the
// folder as it was. Let run, the text comes in and is listed on the control page.
class BigImport : public ReaderWindow {
protected:
    // 63 MB of blank lines (the most lines a file may have), then the texts.
    QString bigFile(const QByteArray& texts)
    {
        // The file is made in this fixture's own temporary folder.
        const QString path = files.filePath(QStringLiteral("big.txt"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        // Newlines fill the file up to exactly 63 MiB including the texts: 63 × 1024 × 1024 bytes
        // less the texts' length.
        f.write(QByteArray(qsizetype(63) * 1024 * 1024 - texts.size(), '\n'));
        f.write(texts);
        return path;
    }

    // What the dialog showed while an import ran, and how it ended.
    struct Run {
        // Taken right after the click, so it holds only when the click returned while the import
        // was still running.
        bool returnedAtOnce = false; // the click came back while the file was still being read
        bool fieldsLocked = false;
        bool cancelShown = false;
        int firstSeen = -1; // the bar's first value above nought
        int maximum = 0;
        int highest = 0;
    };

    // Fills the dialog and presses Import; then waits for the bar to move past nought.
    static Run start(window::ImportDialog* dialog, const QString& path, const QString& name)
    {
        dialog->file()->setText(path);
        dialog->name()->setText(name);
        dialog->language()->setText(QStringLiteral("en"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BtnImport")), Qt::LeftButton);
        Run run;
        QProgressBar* bar = dialog->progress();
        // Checked right after the click: importing and the bar short of its maximum means the
        // click returned before the read had finished.
        run.returnedAtOnce = dialog->importing() && bar->value() < bar->maximum();
        // While the import runs, the file, the name and the file chooser are disabled.
        run.fieldsLocked = !dialog->file()->isEnabled() && !dialog->name()->isEnabled()
            && !dialog->findChild<QPushButton*>(QStringLiteral("BtnImportChoose"))->isEnabled();
        run.cancelShown = dialog->cancelButton()->isVisible();
        // Waits until the bar moves or the import ends, whichever comes first.
        waitUntil([&] { return bar->value() > 0 || !dialog->importing(); }, 60000);
        run.firstSeen = bar->value();
        run.maximum = bar->maximum();
        return run;
    }

    // A temporary folder that lives with the fixture and goes with it.
    QTemporaryDir files;
};

TEST_F(BigImport, CancelStopsItAndLeavesTheFolderAsItWas)
{
    const QString path = bigFile("1|1|At the very end\n");
    ASSERT_FALSE(path.isEmpty());
    const QStringList before = reader.importedTexts().Names();
    Run run;
    QString said;
    bool stillOpen = false;
    bool fieldsBack = false;
    Run again;
    bool stayedUntilStopped = false;
    QObject::connect(window.get(), &MainWindow::importShown, [&](window::ImportDialog* dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            run = start(dialog, path, QStringLiteral("Too Big To Wait"));
            // Cancel is pressed as soon as the bar has moved.
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
            waitUntil([&] { return !dialog->importing(); }, 60000);
            said = dialog->status()->text();
            stillOpen = dialog->isVisible();
            // Once stopped, the fields are enabled again and Cancel is hidden.
            fieldsBack = dialog->file()->isEnabled() && !dialog->cancelButton()->isVisible();
            // Esc while it runs cancels it first; the dialog goes once it stopped.
            again = start(dialog, path, QStringLiteral("Too Big To Wait"));
            QTest::keyClick(dialog, Qt::Key_Escape);
            // Read right after Esc: the dialog must still be open while the import stops.
            stayedUntilStopped = dialog->isVisible() && dialog->importing();
        });
    });
    window->findChild<QAction*>(QStringLiteral("MnuImportText"))->trigger();
    // The first run's values, read once trigger has returned.
    EXPECT_TRUE(run.returnedAtOnce) << "the click waited for the import";
    EXPECT_TRUE(run.fieldsLocked);
    EXPECT_TRUE(run.cancelShown);
    EXPECT_GT(run.firstSeen, 0) << "the bar never moved";
    // The bar short of its maximum shows that Cancel came before the read had finished.
    EXPECT_LT(run.firstSeen, run.maximum) << "the file was read to its end before Cancel";
    EXPECT_EQ(said, QStringLiteral("Cancelled: nothing was imported."));
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(fieldsBack);
    EXPECT_GT(again.firstSeen, 0) << "the second import never moved";
    EXPECT_TRUE(stayedUntilStopped);
    // Nothing was imported: the list of names is as it was and neither the master nor any text is
    // in the database.
    EXPECT_EQ(reader.importedTexts().Names(), before);
    EXPECT_TRUE(ayahRefs(QStringLiteral("SELECT MasterID FROM AP_Master_TAB WHERE Master = 'Too Big To Wait'")).isEmpty());
    EXPECT_TRUE(ayahRefs(QStringLiteral("SELECT AyahRef FROM AP_Detail_TAB WHERE Data = 'At the very end'")).isEmpty());
}

TEST_F(BigImport, LetRunItComesInAndIsListed)
{
    const QString path = bigFile("1|1|At the very end\n1|2|And one more\n");
    ASSERT_FALSE(path.isEmpty());
    Run run;
    bool accepted = false;
    QObject::connect(window.get(), &MainWindow::importShown, [&](window::ImportDialog* dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            run = start(dialog, path, QStringLiteral("Long Awaited"));
            QProgressBar* bar = dialog->progress();
            // The highest value is taken on every poll, so that the bar is seen moving more than
            // once.
            waitUntil(
                [&] {
                    run.highest = std::max(run.highest, bar->value());
                    return !dialog->importing();
                },
                120000);
            // Accepted once the import has ended and succeeded.
            accepted = dialog->result() == QDialog::Accepted;
        });
    });
    window->findChild<QAction*>(QStringLiteral("MnuImportText"))->trigger();
    EXPECT_TRUE(run.returnedAtOnce) << "the click waited for the import";
    EXPECT_GT(run.firstSeen, 0) << "the bar never moved";
    // A later value above the first seen shows the bar moved more than once.
    EXPECT_GT(run.highest, run.firstSeen) << "the bar moved once only";
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(reader.importedTexts().Names().contains(QStringLiteral("Long Awaited")));
    // The confirmation comes as its own message box, after the dialog.
    QMessageBox* confirmation = waitShown<QMessageBox>(QStringLiteral("MsgImported"));
    ASSERT_NE(confirmation, nullptr);
    // Two ayahs of the 6236 have a text, leaving 6234.
    EXPECT_TRUE(confirmation->text().startsWith(QStringLiteral("Long Awaited came in: 2 ayahs have a text in it, 6234 have none.")));
    confirmation->accept();
    // The control page is shown again with the text in its lists, as after any import.
    web::WebView* control = view(View::Control);
    EXPECT_TRUE(waitUntil(
        [&] {
            return js(control, QStringLiteral("[...document.querySelectorAll('select.Row2 option')].some(o => o.text == 'Long Awaited')"))
                .toBool();
        },
        20000));
}

} // namespace

namespace {

// Tab goes through the window as the eye does, and reaches every part of it.
TEST_F(ReaderWindow, TabGoesThroughTheWindowInTheOrderItIsSeen)
{
    // The parts of the window in the order the eye takes them, the media player last.
    const QList<QWidget*> expected {view(View::Search), view(View::Page), view(View::Subject), view(View::Word), view(View::Surah),
        view(View::Main), view(View::Control), window->findChild<QWidget*>(QStringLiteral("WinMediaPlayer"))};
    QList<QWidget*> met;
    // A view takes the focus in the widget its page draws in.
    QWidget* w = view(View::Search)->focusProxy() ? view(View::Search)->focusProxy() : view(View::Search);
    // Follows nextInFocusChain for at most 500 steps, so that a chain that loops without reaching
    // every part still ends.
    for (int steps = 0; steps < 500 && met.size() < expected.size(); ++steps, w = w->nextInFocusChain()) {
        for (QWidget* part : expected) {
            // A part counts when a widget in the chain is the part or lies within it, and only the
            // first time.
            if ((w == part || part->isAncestorOf(w)) && !met.contains(part))
                met << part;
        }
    }
    // The order met must be the expected order.
    EXPECT_EQ(met, expected);
    // Each part takes the focus from the keyboard.
    for (QWidget* part : expected) {
        const QWidget* taker = part->focusProxy() ? part->focusProxy() : part;
        // The widget that takes each part's focus accepts Tab focus.
        EXPECT_NE(taker->focusPolicy() & Qt::TabFocus, 0) << part->objectName().toStdString();
    }
}

} // namespace

namespace {

// The window in Arabic: its texts, its lists' words and what a screen reader
// hears are Arabic, and it lays out right to left, its own mirror image.
class ArabicReaderWindow : public ReaderWindow {
protected:
    void SetUp() override
    {
        // The language is set before the base fixture builds the window, so the window starts in
        // Arabic.
        uiLanguage = QStringLiteral("ar");
        ReaderWindow::SetUp();
    }
};

TEST_F(ArabicReaderWindow, SpeaksArabicAndLaysOutRightToLeft)
{
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_GE(menus.size(), 3);
    // The key letter stands after the words in Latin, so that no marker splits the joined letters.
    EXPECT_EQ(menus[0]->text(), QStringLiteral("تحكم (&C)"));
    EXPECT_EQ(window->findChild<QAction*>(QStringLiteral("MnuGoTo"))->text(), QStringLiteral("اذهب إلى (&G)..."));
    // The ayahs stand to the right of the texts and voices, as the reader of Arabic looks.
    EXPECT_GT(view(View::Main)->geometry().left(), view(View::Control)->geometry().left());
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("LblSearch"))->text().contains(QStringLiteral("نتائج البحث:")));
    // The lists' words, in the page's document only.
    EXPECT_TRUE(waitUntil(
        [&] {
            return js(view(View::Surah), QStringLiteral("document.querySelector('select option').textContent")).toString()
                == QStringLiteral("السورة");
        },
        10000));
    // The list page's document is right to left.
    EXPECT_EQ(js(view(View::Surah), QStringLiteral("document.documentElement.dir")).toString(), QStringLiteral("rtl"));
    // What a screen reader hears of an ayah and its rows.
    EXPECT_TRUE(waitUntil(
        [&] {
            return js(view(View::Main),
                       QStringLiteral("document.getElementById('1') ? document.getElementById('1').getAttribute('aria-label') : ''"))
                       .toString()
                == QStringLiteral("سورة الفاتحة، الآية 1");
        },
        10000));
    // The Urdu row's description says its language and its direction.
    EXPECT_EQ(js(view(View::Main), QStringLiteral("document.getElementById('1').querySelector('td.CSS2').getAttribute('aria-description')"))
                  .toString(),
        QStringLiteral("الأوردية، من اليمين إلى اليسار"));
}

// The reader's own messages come up in the window's language.
TEST_F(ArabicReaderWindow, ShowsTheReadersMessagesInArabic)
{
    const int before = window->handledEvents();
    // A keyword of two letters is too short, and the reader's message says so in Arabic.
    js(view(View::Search), QStringLiteral("nurivox.navigate('__Search = *ab')"));
    ASSERT_TRUE(waitHandled(before));
    EXPECT_EQ(screen->shownMessages(),
        QStringList {QStringLiteral("64 | .:: نوريفوكس ::. شرط البحث غير صالح! | يرجى كتابة 3 أحرف على الأقل للبحث...")});
}

} // namespace

namespace {

// Sends a key press and release where the keyboard would: to the widget that has the focus.
void typeKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key goes to the widget the page draws in, when there is one, as the keyboard would send
    // it.
    QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
    QTest::keyClick(target, key, modifiers);
}

TEST_F(ReaderWindow, CtrlPlusAndTheKeypadZoomAndCtrlQClosesTheWindow)
{
    web::WebView* main = view(View::Main);
    main->setFocus();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double zoom;
        const char* keys;
    };
    // The cases build on each other: each step changes the zoom by 0.1 from the one before, 1.0 to
    // 1.1, 1.2, 1.3, then back to 1.2 and 1.1, so their order matters.
    const Case cases[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 1.1, "Ctrl++"},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 1.2, "Ctrl and the keypad's +"},
        {Qt::Key_Equal, Qt::ControlModifier, 1.3, "Ctrl+="},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 1.2, "Ctrl and the keypad's -"},
        {Qt::Key_Minus, Qt::ControlModifier, 1.1, "Ctrl+-"},
    };
    for (const Case& c : cases) {
        typeKey(main, c.key, c.modifiers);
        // The zoom lands through the engine in its own time, hence the wait, within a tiny
        // tolerance for float steps.
        EXPECT_TRUE(waitUntil([&] { return qAbs(main->zoomFactor() - c.zoom) < 1e-9; }, 3000)) << c.keys << ": " << main->zoomFactor();
    }

    // Quit is a command of the Controls menu, and Ctrl+Q gives it.
    QAction* quit = window->findChild<QAction*>(QStringLiteral("MnuQuit"));
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(window->findChild<QMenu*>(QStringLiteral("MnuControls"))->actions().contains(quit));
    // Ctrl+Q typed into the result view, like any key, closes the whole window.
    typeKey(main, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([&] { return !window->isVisible(); }, 5000)) << "Ctrl+Q closes the window";
}

TEST_F(ReaderWindow, TheTransportBarSaysWhichBoxRepeatsAndWhichSetsTheSpeed)
{
    window::TransportBar* bar = window->transportBar();
    const auto* repeatLabel = bar->findChild<QLabel*>(QStringLiteral("RepeatLabel"));
    const auto* speedLabel = bar->findChild<QLabel*>(QStringLiteral("SpeedLabel"));
    ASSERT_NE(repeatLabel, nullptr);
    ASSERT_NE(speedLabel, nullptr);
    EXPECT_EQ(repeatLabel->text(), QStringLiteral("Repeat:"));
    // Each label is the buddy of its box, so its mnemonic focuses the box and a screen reader
    // names the box by it.
    EXPECT_EQ(repeatLabel->buddy(), bar->repeatBox());
    EXPECT_EQ(speedLabel->buddy(), bar->speedBox());
    // Each label stands before its box, the speed beside the repeat count, all within the bar.
    EXPECT_LT(repeatLabel->geometry().right(), bar->repeatBox()->geometry().left());
    EXPECT_LT(bar->repeatBox()->geometry().right(), speedLabel->geometry().left());
    EXPECT_LT(speedLabel->geometry().right(), bar->speedBox()->geometry().left());
    EXPECT_TRUE(bar->rect().contains(bar->speedBox()->geometry()));
    EXPECT_EQ(bar->speedBox()->currentText(), QStringLiteral("1×"));

    // A speed chosen in the bar is the reader's speed, and the menu shows it; one chosen in the menu shows in the bar.
    bar->speedBox()->setFocus();
    int handled = window->handledEvents();
    // One step down the list moves from 1× to the next speed, 1.25×.
    QTest::keyClick(bar->speedBox(), Qt::Key_Down);
    ASSERT_TRUE(waitHandled(handled));
    EXPECT_EQ(bar->speedBox()->currentText(), QStringLiteral("1.25×"));
    EXPECT_EQ(UserStore(folder.path()).Option(QStringLiteral("speed")), QStringLiteral("1.25"));
    // The menu's item for that speed is checked.
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("MnuSpeed_1.25"))->isChecked());
    handled = window->handledEvents();
    // A speed from the menu shows in the bar's box.
    window->findChild<QAction*>(QStringLiteral("MnuSpeed_0.75"))->trigger();
    ASSERT_TRUE(waitHandled(handled));
    EXPECT_EQ(bar->speedBox()->currentText(), QStringLiteral("0.75×"));
}

TEST_F(ReaderWindow, CtrlDSaysWhetherItSetOrTookOffTheBookmark)
{
    web::WebView* main = view(View::Main);
    main->setFocus();
    // One Ctrl+Down gives ayah 1 the focus.
    typeKey(main, Qt::Key_Down, Qt::ControlModifier);
    const QString focused
        = QStringLiteral("(function(){var e=document.activeElement;var t=e&&e.closest?e.closest('table[id]'):null;return t?t.id:'';})()");
    ASSERT_TRUE(waitUntil([&] { return js(main, focused).toString() == QLatin1String("1"); }, 5000));
    int handled = window->handledEvents();
    typeKey(main, Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(waitHandled(handled));
    // A notice says what Ctrl+D did.
    ASSERT_NE(window->notice(), nullptr);
    EXPECT_TRUE(window->notice()->isVisible());
    EXPECT_EQ(window->notice()->text(), QStringLiteral("Bookmarked 1:1"));
    // The notice lies within the result view's rectangle.
    EXPECT_TRUE(main->geometry().contains(window->notice()->geometry())) << "over the result page";
    handled = window->handledEvents();
    typeKey(main, Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(waitHandled(handled));
    // The second Ctrl+D on the same ayah takes the bookmark off and says so.
    EXPECT_EQ(window->notice()->text(), QStringLiteral("Bookmark removed from 1:1"));
    EXPECT_TRUE(UserStore(folder.path()).Bookmarks().isEmpty());
    // It goes of itself.
    EXPECT_TRUE(waitUntil([&] { return !window->notice()->isVisible(); }, 5000));
}

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor& c)
{
    // Converts an sRGB channel from 0–1 to linear light: small values are divided by 12.92, the
    // rest raised to the power 2.4.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // Green weighs most and blue least in the luminance, from 0 for black to 1 for white.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The ratio runs from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 + 0.05) =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the picture have: the ground the rest is drawn on.
QColor groundOf(const QImage& picture)
{
    // Alpha is set to full on every pixel, so pixels of one colour that differ only in alpha are
    // counted as one.
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    QRgb most = 0;
    int mostCount = -1;
    // On a tie the colour met first in the hash wins.
    for (auto i = counts.cbegin(); i != counts.cend(); ++i) {
        if (i.value() > mostCount) {
            most = i.key();
            mostCount = i.value();
        }
    }
    return QColor::fromRgb(most);
}

// The pixels that stand out from the ground by at least the ratio.
int standingOut(const QImage& picture, const QColor& ground, double ratio)
{
    // Counts pixels whose contrast with the ground reaches the ratio.
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += contrast(QColor::fromRgb(picture.pixel(x, y)), ground) >= ratio ? 1 : 0;
    return count;
}

// Graphics and the find's place on the dark theme: measured on the drawn
// pixels against the dark ground they lie on, at WCAG's 3:1 for graphics.
TEST_F(ReaderWindow, OnTheDarkThemeThePlayAndStopIconsTheSearchSignAndTheFoundPlaceStandOut)
{
    const QString dark = QStringLiteral("document.documentElement.classList.contains('nurivox-dark')");
    window->findChild<QAction*>(QStringLiteral("MnuTheme_dark"))->trigger();
    ASSERT_TRUE(waitUntil([&] { return js(view(View::Main), dark).toBool(); }, 5000));
    // Lets the widgets repaint in the dark palette before they are grabbed.
    QApplication::processEvents();

    window::TransportBar* bar = window->transportBar();
    // The bar is grabbed once; each button's part is cut from it by the button's geometry, which
    // is given in its parent's coordinates.
    const QImage barPicture = bar->grab().toImage();
    for (const char* name : {"Play", "Stop"}) {
        const auto* button = bar->findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr);
        const QImage icon = barPicture.copy(button->geometry());
        const QColor ground = groundOf(icon);
        // The ground behind the icon must be dark, luminance below 0.1.
        EXPECT_LT(luminance(ground), 0.1) << name << " lies on a dark ground: " << ground.name().toStdString();
        // The shape, not a stray edge: a good part of a 16-pixel icon.
        EXPECT_GE(standingOut(icon, ground, 3.0), 30) << name << " on " << ground.name().toStdString();
    }

    // The magnifier's handle (the lower right of the sign) stands out, not only its lens.
    const auto* sign = window->findChild<QLabel*>(QStringLiteral("PicSearch"));
    ASSERT_NE(sign, nullptr);
    // The sign is grabbed from its parent at its own rectangle, with the ground it lies on.
    const QImage signPicture = sign->parentWidget()->grab(sign->geometry()).toImage();
    const QColor signGround = groundOf(signPicture);
    EXPECT_LT(luminance(signGround), 0.1) << signGround.name().toStdString();
    // The lower right three eighths on each side, where the handle lies: for a 16 by 16 sign, a 6
    // by 6 square from (10, 10).
    const QImage handle = signPicture.copy(
        signPicture.width() * 5 / 8, signPicture.height() * 5 / 8, signPicture.width() * 3 / 8, signPicture.height() * 3 / 8);
    EXPECT_GE(standingOut(handle, signGround, 3.0), 3) << "the handle on " << signGround.name().toStdString();

    // The place the find found: its highlight against the page's ground, and the letters on it.
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    window::FindBar* find = window->findBar();
    QSignalSpy found(find, &window::FindBar::found);
    QTest::keyClicks(find->textBox(), QStringLiteral("Merciful"));
    QTest::keyClick(find->textBox(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !found.isEmpty(); }, 20000));
    web::WebView* main = view(View::Main);
    const QVariantList box = js(main,
        QStringLiteral("(function(){var r=getSelection().getRangeAt(0).getBoundingClientRect();"
                       "return [r.left, r.top, r.width, r.height];})()"))
                                 .toList();
    ASSERT_EQ(box.size(), 4);
    // The selection's box is in page pixels; multiplying by the zoom gives widget pixels.
    const double zoom = main->zoomFactor();
    const QRect place(qRound(box[0].toDouble() * zoom), qRound(box[1].toDouble() * zoom), qRound(box[2].toDouble() * zoom),
        qRound(box[3].toDouble() * zoom));
    ASSERT_GT(place.width(), 10);
    // Lets the selection be drawn before the view is grabbed.
    QTest::qWait(300); // the selection drawn
    // The main view is grabbed from the window at its own place in it, as it stands on screen.
    const QImage page = window->grab(QRect(main->mapTo(window.get(), QPoint(0, 0)), main->size())).toImage();
    const QColor pageGround = groundOf(page);
    EXPECT_LT(luminance(pageGround), 0.1) << pageGround.name().toStdString();
    // Trimmed by a pixel on each side so that the box's edges are left out.
    const QImage highlight = page.copy(place.adjusted(1, 1, -1, -1));
    const QColor marked = groundOf(highlight);
    // The highlight stands out from the dark page by at least 3:1.
    EXPECT_GE(contrast(marked, pageGround), 3.0) << marked.name().toStdString() << " on " << pageGround.name().toStdString();
    // At least ten pixels of letters stand out from the highlight by 4.5:1, the level for text.
    EXPECT_GE(standingOut(highlight, marked, 4.5), 10) << "the letters on " << marked.name().toStdString();
}

// An import that would change a note the reader wrote asks first, and says what it did.
TEST_F(ReaderWindow, ImportingBookmarksAsksBeforeChangingANoteAndSaysWhatItDid)
{
    // One bookmark has the reader's note, another a blank note.
    UserStore(folder.path()).AddBookmark({2, 255, QStringLiteral("mine")});
    UserStore(folder.path()).AddBookmark({18, 10, QString()});
    QTemporaryDir files;
    const QString theirs = files.filePath(QStringLiteral("theirs.json"));
    QFile f(theirs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file gives 2:255 another note, 18:10 a note where the reader has none, and brings 36:58
    // as a new bookmark with an empty note.
    f.write(R"({"bookmarks": [{"surah": 2, "ayah": 255, "note": "theirs"}, {"surah": 18, "ayah": 10, "note": "the cave"},
        {"surah": 36, "ayah": 58, "note": ""}]})");
    f.close();

    QString asked;
    QString told;
    QObject::connect(window.get(), &MainWindow::bookmarksShown, [&](window::BookmarksDialog* list) {
        // The question is asked because 2:255's note would change.
        QObject::connect(list, &window::BookmarksDialog::notesQuestionShown, [&](QMessageBox* question) {
            asked = question->text();
            QTimer::singleShot(
                0, question, [question] { QTest::mouseClick(question->findChild<QPushButton*>(QStringLiteral("Join")), Qt::LeftButton); });
        });
        QTimer::singleShot(0, list, [&, list] {
            EXPECT_TRUE(list->importFrom(theirs));
            // The report may come after the question has been answered, hence the wait for it.
            waitUntil([&] { return list->findChild<QMessageBox*>(QStringLiteral("MsgBookmarks")) != nullptr; }, 5000);
            if (auto* report = list->findChild<QMessageBox*>(QStringLiteral("MsgBookmarks"))) {
                told = report->text();
                report->accept();
            }
            list->accept();
        });
    });
    window->findChild<QAction*>(QStringLiteral("MnuBookmarks"))->trigger();
    EXPECT_TRUE(asked.startsWith(QStringLiteral("1 bookmark(s) of yours have a note"))) << asked.toStdString();
    EXPECT_EQ(told,
        QStringLiteral("3 bookmark(s) read from %1: 1 new, 0 already there. 1 blank note(s) took the file's note. "
                       "1 note(s) of yours joined with the file's.")
            .arg(theirs));
    QStringList kept;
    for (const UserStore::Bookmark& b : UserStore(folder.path()).Bookmarks())
        kept << QStringLiteral("%1:%2 %3").arg(b.surah).arg(b.ayah).arg(b.note);
    // Joined notes are written with " / " between them; a blank note takes the file's; the new
    // bookmark keeps its empty note.
    EXPECT_EQ(kept, (QStringList {QStringLiteral("2:255 mine / theirs"), QStringLiteral("18:10 the cave"), QStringLiteral("36:58 ")}));
}

// A file of more than ten thousand bookmarks is asked about first: No adds nothing and says nothing more, Yes adds them.
TEST_F(ReaderWindow, ImportingManyBookmarksAsksFirstAndNoAddsNothing)
{
    UserStore(folder.path()).AddBookmark({2, 255, QStringLiteral("mine")});
    QTemporaryDir files;
    const QString many = files.filePath(QStringLiteral("many.json"));
    QFile f(many);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"bookmarks": [)");
    // 10001 bookmarks of surah 3, whose ayah numbers run 1 to 200 and then begin again.
    for (int i = 0; i < 10001; ++i)
        f.write((i > 0 ? "," : "") + QStringLiteral(R"({"surah": 3, "ayah": %1})").arg(1 + i % 200).toUtf8());
    f.write("]}");
    f.close();
    const auto kept = [&] { return UserStore(folder.path()).Bookmarks().size(); };

    // No runs first, then Yes, on the same store.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        QString asked;
        Qt::TextFormat format = Qt::AutoText;
        QString told;
        bool imported = false;
        // The connection is kept so that it can be cut after each round, and only that round's
        // handler is called the next time.
        const QMetaObject::Connection shown = QObject::connect(
            window.get(), &MainWindow::bookmarksShown, [&](window::BookmarksDialog* list) {
                QObject::connect(list, &window::BookmarksDialog::manyQuestionShown, [&, yes](QMessageBox* question) {
                    asked = question->text();
                    format = question->textFormat();
                    // The chosen answer is clicked from a zero timer, once the question is up.
                    QTimer::singleShot(0, question,
                        [question, yes] { QTest::mouseClick(question->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton); });
                });
                QTimer::singleShot(0, list, [&, list] {
                    imported = list->importFrom(many);
                    // A report, if one comes, comes at once.
                    QTest::qWait(200);
                    if (auto* report = list->findChild<QMessageBox*>(QStringLiteral("MsgBookmarks"))) {
                        told = report->text();
                        report->accept();
                    }
                    list->accept();
                });
            });
        window->findChild<QAction*>(QStringLiteral("MnuBookmarks"))->trigger();
        QObject::disconnect(shown);
        EXPECT_EQ(asked, QStringLiteral("The file holds 10001 bookmarks, more than anyone keeps by hand. Add them all?"));
        EXPECT_EQ(format, Qt::PlainText);
        if (yes) {
            EXPECT_TRUE(imported);
            // 200 different ayahs are new; 10001 - 200 = 9801 are already there, being repeats.
            EXPECT_EQ(told, QStringLiteral("10001 bookmark(s) read from %1: 200 new, 9801 already there.").arg(many));
            // The 200 new ones and 2:255 make 201.
            EXPECT_EQ(kept(), 201);
        } else {
            EXPECT_TRUE(told.isEmpty()) << told.toStdString();
            // No leaves only the reader's one bookmark.
            EXPECT_EQ(kept(), 1) << "No adds nothing";
        }
    }
}

// Downloaded reciters are offered for removal by the names the user knows, in a dialog wide enough for its title.
TEST_F(ReaderWindow, TheRemoveDialogNamesTheRecitersAndIsWideEnoughForItsTitle)
{
    QTemporaryDir dir;
    const QString catalogue = dir.filePath(QStringLiteral("reciters.json"));
    QFile file(catalogue);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"reciters": [{"id": "plain-64", "name": "A Plain Reciter", "style": "murattal", "bitrate": 64, "layout": "ayah",
        "url": "http://127.0.0.1:9/{surah3}{ayah3}.mp3"}]})");
    file.close();
    window->setReciterCatalogue(catalogue);
    // One reciter whose voice was made, one whose folder alone is there (its download never made a voice).
    const QDir reciters(folder.path() + QStringLiteral("/reciters"));
    // One reciter whose folder has a file and a voice.
    ASSERT_TRUE(reciters.mkpath(QStringLiteral("voiced-32")));
    QFile::copy(QStringLiteral(NURIVOX_DEMO_DIR "/media/ayah/001001.mp3"), reciters.filePath(QStringLiteral("voiced-32/001001.mp3")));
    window->reader().voices().Add(QStringLiteral("Voiced Reciter (32 kbit/s)"), reciters.filePath(QStringLiteral("voiced-32")));
    // The other's folder exists without a voice.
    ASSERT_TRUE(reciters.mkpath(QStringLiteral("plain-64")));

    QStringList offered;
    int width = 0;
    int titleWidth = 0;
    QObject::connect(window.get(), &MainWindow::choiceShown, [&](QInputDialog* dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            offered = dialog->comboBoxItems();
            width = dialog->width();
            titleWidth = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle());
            dialog->reject();
        });
    });
    window->findChild<QAction*>(QStringLiteral("MnuRemoveReciter"))->trigger();
    // Sorted, since the order the dialog lists them in is not part of the check.
    offered.sort();
    EXPECT_EQ(
        offered, (QStringList {QStringLiteral("A Plain Reciter (murattal, 64 kbit/s)"), QStringLiteral("Voiced Reciter (32 kbit/s)")}));
    // 120 pixels beyond the title's width for the title bar's buttons.
    EXPECT_GE(width, titleWidth + 120) << "the title and the title bar's buttons fit";
}

} // namespace

namespace {

// The download dialog speaks of the reciter by name and says why each file did not come.
TEST_F(ReaderWindow, TheDownloadDialogNamesTheReciterAndSaysWhyFilesFailed)
{
    // A server that has none of the files.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // Every connection is accepted and answered with 404 once its request headers are in.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                // A request's headers end with a blank line; the answer waits for it.
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                // Content-Length 9 is the length of "not here.".
                socket->write("HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: 9\r\n\r\nnot here.");
            });
        }
    });
    QTemporaryDir dir;
    const QString catalogue = dir.filePath(QStringLiteral("reciters.json"));
    QFile file(catalogue);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"({"reciters": [{"id": "gone-32", "name": "Gone Reciter", "layout": "ayah", "bitrate": 32,
        "url": "http://127.0.0.1:%1/{surah3}{ayah3}.mp3"}]})")
                   .arg(server.serverPort())
                   .toUtf8());
    file.close();
    window->setReciterCatalogue(catalogue);
    window->showDownloads();
    window::DownloadDialog* dialog = waitShown<window::DownloadDialog>();
    ASSERT_NE(dialog, nullptr);
    // Surah 112 has four ayahs, so four files are asked for.
    dialog->range()->setText(QStringLiteral("112"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BtnDownload")), Qt::LeftButton);
    // The download ends when runningDownload becomes null.
    ASSERT_TRUE(waitUntil([&] { return window->runningDownload() == nullptr; }, 20000));
    const QString status = dialog->status()->text();
    // The reciter is named with its bitrate; none of the four files came.
    EXPECT_TRUE(status.startsWith(QStringLiteral("Gone Reciter (32 kbit/s): 0 file(s) came, 4 did not.\n"))) << status.toStdString();
    // Three files are named with their reason, the fourth counted in "and 1 more".
    EXPECT_EQ(status.count(QStringLiteral(".mp3: not on the server (HTTP 404)")), 3) << status.toStdString();
    EXPECT_TRUE(status.endsWith(QStringLiteral("and 1 more"))) << status.toStdString();
    EXPECT_FALSE(status.contains(QStringLiteral("gone-32"))) << "never the catalogue's id";
    // A reciter none of whose files came is not made a voice.
    EXPECT_FALSE(window->reader().content().MasterNameOf(QStringLiteral("reciters/gone-32")).has_value())
        << "a reciter none of whose files came is no voice";
    dialog->close();
}

} // namespace
