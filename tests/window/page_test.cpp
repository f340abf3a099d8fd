// What the view adds to a result page by script (surah headings, the marks
// of bookmarks, every ayah parsed for a screen reader), seen in the real
// window; the page file stays as it was written.
#include "readerwindow.h"

#include "window/bookmarksdialog.h"

#include <QRegularExpression>
#include <QTableWidget>

namespace {

// The ids of the ayah tables in the page file on show, in order.
QStringList tableIdsInFile(const QString& folder)
{
    QFile file(folder + QStringLiteral("/Main.htm"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const QString page = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    static const QRegularExpression tableId(QStringLiteral("<table Class=\"sura\" ID=\"(\\d+)\""));
    QStringList ids;
    for (auto it = tableId.globalMatch(page); it.hasNext();)
        ids << it.next().captured(1);
    return ids;
}

} // namespace

class PageAdditions : public ReaderWindow {
protected:
    // A place opened as the Go-to box opens it, its page in the view.
    void open(const QString& place)
    {
        const int before = window->handledEvents();
        window->goTo(place);
        ASSERT_TRUE(waitHandled(before)) << place.toStdString();
    }
    // A place as Go-to reads it (surah:ayah), or a page of the mushaf chosen from its list.
    void showPlace(const QString& place)
    {
        if (place.contains(u':'))
            open(place);
        else
            choose(View::Page, QStringLiteral("cmbPage"), place);
    }
    QString firstRefOf(int surah)
    {
        return ayahRefs(QStringLiteral("SELECT COALESCE(SUM(TotalAyahs), 0) + 1 FROM MD_Surah_TAB WHERE SurahNo < %1").arg(surah)).value(0);
    }
    // The ayah tables of the document (as parsed so far), in order.
    QStringList idsInDocument()
    {
        return js(view(View::Main), QStringLiteral("Array.from(document.querySelectorAll('table[id]')).map(function(t){return t.id;})"))
            .toStringList();
    }
    QStringList bookmarkedInDocument()
    {
        return js(view(View::Main),
            QStringLiteral("Array.from(document.querySelectorAll('table.nurivox-bookmarked')).map(function(t){return t.id;})"))
            .toStringList();
    }
};

TEST_F(PageAdditions, EverySurahBeginningOnAPageIsHeadedByItsNumberNamesAndBasmalaButOneAndNine)
{
    const QString basmala = ayahRefs(QStringLiteral("SELECT Data FROM AP_Detail_TAB WHERE MasterID = 1 AND AyahRef = 1")).value(0);
    ASSERT_FALSE(basmala.isEmpty());
    struct Case {
        const char* place;
        QList<int> surahs; // whose first ayah the page holds, in order
    };
    for (const Case& c : {Case {"604", {112, 113, 114}}, Case {"9:5", {9}}, Case {"1:3", {1}}}) {
        SCOPED_TRACE(c.place);
        showPlace(QString::fromLatin1(c.place));
        revealAll();
        // Each heading: [surah, the id of the element after it, its spoken name, number, Arabic, Latin, basmala, basmala's face].
        const QVariantList headings = js(view(View::Main),
            QStringLiteral(
                "Array.from(document.querySelectorAll('h2.nurivox-surah')).map(function(h){"
                "var t=function(c){var e=h.querySelector(c);return e?e.getAttribute('data-text'):'';};"
                "var b=h.querySelector('.nurivox-basmala');"
                "return [h.getAttribute('data-surah'),h.nextElementSibling?h.nextElementSibling.id:'',h.getAttribute('aria-label'),"
                "t('.nurivox-surah-number'),t('.nurivox-surah-arabic'),t('.nurivox-surah-latin'),t('.nurivox-basmala'),"
                "b?getComputedStyle(b).fontFamily:''];})"))
                                          .toList();
        ASSERT_EQ(headings.size(), c.surahs.size());
        for (qsizetype i = 0; i < headings.size(); ++i) {
            const int surah = c.surahs[i];
            const QStringList h = headings[i].toStringList();
            const QString name = ayahRefs(QStringLiteral("SELECT Surah FROM MD_Surah_TAB WHERE SurahNo = %1").arg(surah)).value(0);
            const QString latin = name.section(QStringLiteral(" - "), 1);
            EXPECT_EQ(h[0], QString::number(surah));
            EXPECT_EQ(h[1], firstRefOf(surah)) << "the heading stands right before the surah's first ayah";
            EXPECT_EQ(h[2], QStringLiteral("Surah %1, %2").arg(surah).arg(latin));
            EXPECT_EQ(h[3], QString::number(surah));
            EXPECT_EQ(h[4], name.section(QStringLiteral(" - "), 0, 0));
            EXPECT_EQ(h[5], latin);
            const bool withBasmala = surah != 1 && surah != 9;
            EXPECT_EQ(h[6], withBasmala ? basmala : QString());
            if (withBasmala) {
                EXPECT_TRUE(h[7].startsWith(QStringLiteral("\"Amiri Quran\""))) << h[7].toStdString();
            }
        }
    }

    // The headings are the view's, not the page's text: the window's find and a selection of
    // everything pass them by; an ayah brought to the top shows its surah's heading above it.
    showPlace(QStringLiteral("604"));
    EXPECT_EQ(js(view(View::Main), QStringLiteral("nurivox.find('Al-Falaq', false)[0]")).toInt(), 0);
    js(view(View::Main), QStringLiteral("document.execCommand('selectAll')"));
    EXPECT_FALSE(js(view(View::Main), QStringLiteral("window.getSelection().toString()")).toString().contains(QStringLiteral("Al-Ikhlas")));
    // Para 30 runs from 78:1 to the end: surah 80 brought to the top shows its heading above it.
    choose(View::Surah, QStringLiteral("cmbParah"), QStringLiteral("30"));
    const QString abasa = firstRefOf(80);
    js(view(View::Main), QStringLiteral("window.getSelection().removeAllRanges(); nurivox.showAyah(%1)").arg(abasa));
    EXPECT_TRUE(waitUntil([&] { return js(view(View::Main), QStringLiteral("nurivox.topAyah()")).toString() == abasa; }, 5000))
        << js(view(View::Main), QStringLiteral("nurivox.topAyah()")).toString().toStdString();
    const QString headingTop
        = QStringLiteral("Math.round(document.getElementById('%1').previousElementSibling.getBoundingClientRect().top)").arg(abasa);
    EXPECT_GE(js(view(View::Main), headingTop).toInt(), 0) << "the heading of 80 is in sight";
    // Ctrl+Down goes from ayah to ayah over the headings: 80:1, then 80:2.
    view(View::Main)->setFocus();
    const QString focused
        = QStringLiteral("(function(){var e=document.activeElement;var t=e&&e.closest?e.closest('table[id]'):null;return t?t.id:'';})()");
    QTest::keyClick(view(View::Main)->focusProxy(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([&] { return js(view(View::Main), focused).toString() == abasa; }, 5000));
    QTest::keyClick(view(View::Main)->focusProxy(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([&] { return js(view(View::Main), focused).toString() == QString::number(abasa.toInt() + 1); }, 5000));
}

TEST_F(PageAdditions, EveryAyahOfALongPageIsParsedAndNamedWithoutScrollingHeadingsIncluded)
{
    // Para 30: 564 ayahs from 78:1, in pieces; nobody scrolls.
    choose(View::Surah, QStringLiteral("cmbParah"), QStringLiteral("30"));
    const QStringList inFile = tableIdsInFile(folder.path());
    ASSERT_GT(inFile.size(), 500);
    EXPECT_LT(js(view(View::Main), QStringLiteral("document.querySelectorAll('table[id]').length")).toInt(), inFile.size())
        << "the page comes in pieces (else this shows nothing)";
    EXPECT_TRUE(waitUntil([&] { return idsInDocument() == inFile; }, 30000)) << idsInDocument().size() << " of " << inFile.size();
    EXPECT_EQ(js(view(View::Main), QStringLiteral("document.querySelectorAll('table[id][role=region][aria-label]').length")).toInt(),
        inFile.size());
    EXPECT_EQ(js(view(View::Main), QStringLiteral("window.scrollY")).toInt(), 0);
    // Surahs 78 to 114 each begin on this page: 37 headings, each before its surah's first ayah.
    const QStringList headed = js(view(View::Main),
        QStringLiteral("Array.from(document.querySelectorAll('h2.nurivox-surah')).map(function(h){return h.nextElementSibling.id;})"))
                                   .toStringList();
    QStringList firsts;
    for (int surah = 78; surah <= 114; ++surah)
        firsts << firstRefOf(surah);
    EXPECT_EQ(headed, firsts);
}

TEST_F(PageAdditions, BookmarkedAyahsCarryAMarkThatFollowsCtrlDTheListAndEveryPageShown)
{
    // Ctrl+D on the ayah at the top (1:1) marks it, and again takes the mark off.
    auto* bookmark = window->findChild<QAction*>(QStringLiteral("MnuBookmarkAyah"));
    int before = window->handledEvents();
    bookmark->trigger();
    ASSERT_TRUE(waitHandled(before));
    EXPECT_TRUE(waitUntil([&] { return bookmarkedInDocument() == QStringList {QStringLiteral("1")}; }, 5000))
        << bookmarkedInDocument().join(u',').toStdString();
    EXPECT_EQ(
        js(view(View::Main), QStringLiteral("getComputedStyle(document.getElementById('1').querySelector('td')).boxShadow")).toString(),
        QStringLiteral("rgb(192, 57, 43) -8px 0px 0px 0px inset"));
    EXPECT_EQ(js(view(View::Main), QStringLiteral("document.getElementById('1').getAttribute('aria-description')")).toString(),
        QStringLiteral("Bookmarked"));
    before = window->handledEvents();
    bookmark->trigger();
    ASSERT_TRUE(waitHandled(before));
    EXPECT_TRUE(waitUntil([&] { return bookmarkedInDocument().isEmpty(); }, 5000));

    // A bookmark far down a long page is marked once its piece is parsed.
    reader.bookmarks().Add(QStringLiteral("262")); // 2:255
    open(QStringLiteral("2:1"));
    EXPECT_TRUE(waitUntil([&] { return bookmarkedInDocument() == QStringList {QStringLiteral("262")}; }, 30000))
        << bookmarkedInDocument().join(u',').toStdString();

    // Taken off in the bookmarks list: the mark goes when the list closes.
    QObject::connect(window.get(), &MainWindow::bookmarksShown, [&](window::BookmarksDialog* list) {
        QTimer::singleShot(0, list, [list] {
            list->table()->selectRow(0);
            list->removeChosen();
            list->reject();
        });
    });
    window->findChild<QAction*>(QStringLiteral("MnuBookmarks"))->trigger();
    EXPECT_TRUE(waitUntil([&] { return bookmarkedInDocument().isEmpty(); }, 5000));
}
