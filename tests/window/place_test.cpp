// Where the reader is, kept as a person reads: a zoom and a change of a
// row's text leave the ayah at the top of the view where it was, and the line
// under the ayahs follows the scroll.
#include "readerwindow.h"

#include "user/userstore.h"

#include <QStatusBar>

namespace {

// The ayah at the top of the result view as the page is laid out now: the
// page's own answer, without putting a held ayah back first.
QString topOfView(web::WebView* v)
{
    return js(v, QStringLiteral("window.nurivox ? nurivox.topAyah() : ''")).toString();
}

// The ayah at the top once the view has come to rest (the later pieces of a
// long page settle as they come near the screen).
QString restingTop(web::WebView* v)
{
    QString last = topOfView(v);
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(400);
        const QString now = topOfView(v);
        if (now == last && !now.isEmpty())
            return now;
        last = now;
    }
    return last;
}

double viewWidth(web::WebView* v)
{
    return js(v, QStringLiteral("window.innerWidth")).toDouble();
}

TEST_F(ReaderWindow, ZoomKeysKeepTheAyahAtTheTopBothWaysAndAgain)
{
    int before = window->handledEvents();
    window->goTo(QStringLiteral("36:58"));
    ASSERT_TRUE(waitHandled(before));
    const QString ayah = QString::number(reader.content().AyahRefAt(36, 58));
    web::WebView* main = view(View::Main);
    ASSERT_TRUE(waitUntil([&] { return topOfView(main) == ayah; }, 10000)) << topOfView(main).toStdString();

    struct Press {
        Qt::Key key;
        double zoom;
    };
    const Press presses[] = {{Qt::Key_Equal, 1.1}, {Qt::Key_Equal, 1.2}, {Qt::Key_Equal, 1.3}, {Qt::Key_Minus, 1.2}, {Qt::Key_Minus, 1.1},
        {Qt::Key_Minus, 1.0}, {Qt::Key_Minus, 0.9}, {Qt::Key_0, 1.0}, {Qt::Key_Equal, 1.1}};
    for (const Press& press : presses) {
        const double width = viewWidth(main);
        QTest::keyClick(window.get(), press.key, Qt::ControlModifier);
        ASSERT_NEAR(main->zoomFactor(), press.zoom, 1e-9);
        // The page has its new size, and has had the time to draw it.
        ASSERT_TRUE(waitUntil([&] { return viewWidth(main) != width; }, 5000)) << "the zoom never reached the page";
        QTest::qWait(500);
        EXPECT_EQ(topOfView(main), ayah) << "after Ctrl+" << QKeySequence(press.key).toString().toStdString() << " to " << press.zoom;
    }
}

TEST_F(ReaderWindow, ARowsNewTextRedrawsTheSameAyahsAtTheAyahThatWasAtTheTop)
{
    int before = window->handledEvents();
    js(view(View::Search), QStringLiteral("document.getElementById('T1').value='*mercy';search();"));
    ASSERT_TRUE(waitHandled(before));
    const QStringList ayahs = tableIds();
    ASSERT_GT(ayahs.size(), 100);

    // Far down the results, as a person reading them would be.
    web::WebView* main = view(View::Main);
    js(main, QStringLiteral("nurivox.scrollTo(0.8)"));
    const QString top = restingTop(main);
    ASSERT_GT(ayahs.indexOf(top), 50) << top.toStdString();

    // French for the third row, chosen in the control page's list.
    web::WebView* control = view(View::Control);
    const QString french
        = QStringLiteral("[...document.querySelectorAll('select.Row2 option')].findIndex(o => o.text.startsWith('French'))");
    const int index = js(control, french).toInt();
    ASSERT_GT(index, 0);
    before = window->handledEvents();
    js(control,
        QStringLiteral("(function(){var l=document.querySelector('select.Row2');l.focus();l.selectedIndex=%1;"
                       "l.dispatchEvent(new Event('change'));})()")
            .arg(index));
    ASSERT_TRUE(waitHandled(before));
    EXPECT_EQ(restingTop(main), top);
    EXPECT_EQ(tableIds(), ayahs) << "the same ayahs, redrawn";
    EXPECT_TRUE(js(main, QStringLiteral("document.body.textContent.includes('Miséricordieux')")).toBool()) << "the row shows French";
}

// A drag far down a long page outruns its pieces coming in: what the where
// step asks is still an ayah there, the one the page then shows at the top.
TEST_F(ReaderWindow, TheTopOfTheViewIsAnAyahEvenBeforeThePiecesThereHaveComeIn)
{
    const int before = window->handledEvents();
    js(view(View::Search), QStringLiteral("document.getElementById('T1').value='*mercy';search();"));
    ASSERT_TRUE(waitHandled(before));
    web::WebView* main = view(View::Main);
    const QString top = js(main, QStringLiteral("nurivox.scrollTo(0.8); nurivox.viewTop()")).toString();
    ASSERT_FALSE(top.isEmpty());
    EXPECT_EQ(topOfView(main), top);
    EXPECT_EQ(restingTop(main), top);
}

// The rest of a long page comes in while it is idle, above the place a
// Go-to showed as well as below it: the ayah at the top stays there.
TEST_F(ReaderWindow, AGoToFarDownALongPageStaysAtTheTopWhileTheRestOfThePageComesIn)
{
    const int before = window->handledEvents();
    window->goTo(QStringLiteral("2:255"));
    ASSERT_TRUE(waitHandled(before));
    const QString ayah = QString::number(reader.content().AyahRefAt(2, 255));
    web::WebView* main = view(View::Main);
    ASSERT_TRUE(waitUntil([&] { return topOfView(main) == ayah; }, 10000)) << topOfView(main).toStdString();
    // Counted as they are in the document: without bringing in what is still waiting.
    const auto inDocument = [&] { return js(main, QStringLiteral("document.querySelectorAll('table[id]').length")).toInt(); };
    ASSERT_LT(inDocument(), 286) << "the page came in whole at once: nothing is left to come in";
    ASSERT_TRUE(waitUntil([&] { return inDocument() == 286; }, 20000)) << inDocument();
    EXPECT_EQ(restingTop(main), ayah);
}

TEST_F(ReaderWindow, TheLineUnderTheAyahsSaysWhereTheTopOfTheViewIsAndFollowsTheScroll)
{
    QLabel* line = window->whereLabel();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(window->statusBar()->isAncestorOf(line));
    // The mushaf page of an ayah, read from the content apart from the window.
    const auto pageOf = [&](int surah, int ayah) {
        return ayahRefs(QStringLiteral("SELECT p.PageNo FROM MD_AyahPlace_TAB p JOIN MD_Ayah_TAB a ON a.AyahRef = p.AyahRef "
                                       "WHERE a.SurahNo = %1 AND a.AyahNo = %2")
                            .arg(surah)
                            .arg(ayah))
            .value(0);
    };
    ASSERT_TRUE(waitUntil([&] { return line->text().contains(QStringLiteral("(1:1)")); }, 10000)) << line->text().toStdString();
    EXPECT_TRUE(line->text().contains(QStringLiteral("Para 1 · Page ") + pageOf(1, 1))) << line->text().toStdString();

    int before = window->handledEvents();
    window->goTo(QStringLiteral("36:58"));
    ASSERT_TRUE(waitHandled(before));
    ASSERT_TRUE(waitUntil([&] { return line->text().contains(QStringLiteral("(36:58)")); }, 10000)) << line->text().toStdString();
    EXPECT_TRUE(line->text().contains(reader.content().NameOfSurah(36))) << line->text().toStdString();
    EXPECT_TRUE(line->text().contains(QStringLiteral("Para 23 · Page ") + pageOf(36, 58))) << line->text().toStdString();

    // A drag of the scroll bar to the end of the surah, as a person would.
    js(view(View::Main), QStringLiteral("nurivox.scrollTo(1)"));
    const QString top = restingTop(view(View::Main));
    ASSERT_FALSE(top.isEmpty());
    const std::pair<int, int> at = reader.content().PlaceOf(top);
    EXPECT_GT(at.second, 58);
    const QString place = QStringLiteral("(36:%1)").arg(at.second);
    EXPECT_TRUE(waitUntil([&] { return line->text().contains(place); }, 5000)) << line->text().toStdString() << " " << place.toStdString();
}

// A search of the whole Quran lists the ayahs where any text holds its
// keyword; where only texts not on show hold it, the page says so above its ayahs.
TEST_F(ReaderWindow, AKeywordFoundOnlyInATextNotOnShowIsSaidSoAboveThePage)
{
    const auto search = [&](const QString& keyword) {
        const int before = window->handledEvents();
        js(view(View::Search), QStringLiteral("document.getElementById('T1').value=%1;search();").arg(web::jsString(keyword)));
        return waitHandled(before);
    };
    const QString note = QStringLiteral("(function(){var n=document.querySelector('.nurivox-note');return n?n.textContent:'';})()");
    const QStringList french = ayahRefs(QStringLiteral("SELECT DISTINCT AyahRef FROM AP_Detail_TAB WHERE MasterID = 7 AND Data LIKE "
                                                       "'%Miséricordieux%'"));
    ASSERT_FALSE(french.isEmpty());
    ASSERT_TRUE(search(QStringLiteral("*Miséricordieux")));
    EXPECT_TRUE(waitUntil([&] { return !js(view(View::Main), note).toString().isEmpty(); }, 10000));
    EXPECT_EQ(js(view(View::Main), note).toString(),
        QStringLiteral("Found in French (Muhammad Hamidullah), not shown (%1 ayahs).").arg(french.size()));

    // With French on show, the same search has nothing to say.
    web::WebView* control = view(View::Control);
    const int index
        = js(control, QStringLiteral("[...document.querySelectorAll('select.Row2 option')].findIndex(o => o.text.startsWith('French'))"))
              .toInt();
    ASSERT_GT(index, 0);
    int before = window->handledEvents();
    js(control,
        QStringLiteral("(function(){var l=document.querySelector('select.Row2');l.selectedIndex=%1;"
                       "l.dispatchEvent(new Event('change'));})()")
            .arg(index));
    ASSERT_TRUE(waitHandled(before));
    ASSERT_TRUE(search(QStringLiteral("*Miséricordieux")));
    QTest::qWait(500);
    EXPECT_EQ(js(view(View::Main), note).toString(), QString());
}

// The next start opens the search where the last run was left, and its box shows the keyword.
TEST_F(ReaderWindow, AfterARestartTheSearchBoxShowsTheKeywordOfTheResumedSearch)
{
    // One window at a time serves the result pages: this run's closes first.
    window.reset();
    screen.reset();
    ProgramCopy other;
    UserStore(other.path()).SavePosition({QStringLiteral("__Search = *mercy"), 7, 156});
    Reader second;
    second.Start(other.path());
    auto resumed = std::make_unique<MainWindow>(second);
    auto seen = std::make_unique<window::ScriptedUi>(*resumed, Ui::Answer::Yes, QStringList(), false);
    bool shown = false;
    QObject::connect(resumed.get(), &MainWindow::firstPageShown, [&] { shown = true; });
    resumed->setUp(*seen);
    ASSERT_TRUE(waitUntil([&] { return shown; }, 30000));
    const QString box = QStringLiteral("(function(){var b=document.getElementById('T1');return b?b.value:'';})()");
    EXPECT_TRUE(waitUntil([&] { return js(resumed->view(View::Search), box).toString() == QLatin1String("mercy"); }, 20000))
        << js(resumed->view(View::Search), box).toString().toStdString();
    // The search itself is on show: more ayahs than surah 1 has.
    EXPECT_TRUE(waitUntil(
        [&] {
            return resumed->isIdle()
                && js(resumed->view(View::Main), QStringLiteral("document.querySelectorAll('table[id]').length")).toInt() > 7;
        },
        20000));
    // The window lets the reader go of the screen as it closes.
    resumed.reset();
    seen.reset();
}

} // namespace
