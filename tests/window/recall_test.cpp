// Recalling in the real window: Controls > Memorise > Today lists what is
// due, a passage opened is recalled word by word with Space, a click and
// Enter, graded with 1 to 4, its mistakes marked with a click and kept beside
// the grade; Esc leaves, the ayahs not graded staying due.
#include "readerwindow.h"

#include "memorisation/memorisation.h"
#include "platform/db/statement.h"
#include "window/todaydialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/media/mediaplayer.h"

namespace {

const QDate Today(2026, 12, 14);

class Recall : public ReaderWindow {
protected:
    memorisation::Memorisation& memorisation() { return reader.memorisation(); }
    web::WebView* main() const { return view(View::Main); }

    // [the ayah's id, words shown, words in all, the words marked]; empty when no recall runs.
    QVariantList state() { return js(main(), QStringLiteral("nurivox.recallState()")).toList(); }
    bool waitRecalling(const QString& id)
    {
        return waitUntil([&] { return state().value(0).toString() == id; }, 10000);
    }
    bool waitShown(int words)
    {
        return waitUntil([&] { return state().value(1).toInt() == words; }, 10000);
    }
    void press(QChar key) { QTest::keyClick(main()->focusProxy(), key.toLatin1()); }
    void press(Qt::Key key) { QTest::keyClick(main()->focusProxy(), key); }
    // A left click on the element the script names, as the mouse gives it.
    void click(const QString& element)
    {
        const QPoint at = centreOf(main(), element);
        ASSERT_FALSE(at.isNull()) << element.toStdString();
        QTest::mouseClick(main()->focusProxy(), Qt::LeftButton, {}, at);
    }
    // The grades in the log, in the order given: "1:2=3".
    QString logged()
    {
        db::Connection c(folder.path() + QStringLiteral("/User.db"));
        db::Statement read(c.handle(), QStringLiteral("SELECT SurahNo, AyahNo, Grade FROM ReviewLog ORDER BY rowid"));
        QStringList grades;
        while (read.step())
            grades << QStringLiteral("%1:%2=%3")
                          .arg(read.column(0, false).toString(), read.column(1, false).toString(), read.column(2, false).toString());
        return grades.join(u' ');
    }
    QString colour(const QString& element) { return js(main(), QStringLiteral("getComputedStyle(%1).color").arg(element)).toString(); }
    // Opens Today with Ctrl+T; then runs with the dialog shown.
    void openToday(const std::function<void(window::TodayDialog&)>& then)
    {
        bool shown = false;
        const QMetaObject::Connection c = QObject::connect(window.get(), &MainWindow::todayShown, [&](window::TodayDialog* dialog) {
            shown = true;
            QTimer::singleShot(0, dialog, [&, dialog] {
                then(*dialog);
                if (dialog->isVisible())
                    dialog->reject();
            });
        });
        // The key goes to the active window: a dialog closed before may have left none (no window manager here).
        window->activateWindow();
        waitUntil([&] { return window->isActiveWindow(); }, 5000);
        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
        QObject::disconnect(c);
        EXPECT_TRUE(shown) << "Ctrl+T opened no Today";
    }
};

TEST_F(Recall, TodayListsThePassagesDueByKindWithTheTroubleSpots)
{
    memorisation().SetToday(Today);
    openToday([](window::TodayDialog& d) {
        EXPECT_TRUE(d.nothingDue()->text().startsWith(QStringLiteral("Nothing is due today."))) << d.nothingDue()->text().toStdString();
        EXPECT_FALSE(d.passages()->isVisible());
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("CmdOpen"))->isEnabled());
        // Add Ayahs asks for a range, typed and entered, and lists it under New.
        QTimer::singleShot(100, &d, [] {
            QWidget* asked = QApplication::activeModalWidget();
            auto* box = asked ? asked->findChild<QLineEdit*>() : nullptr;
            ASSERT_NE(box, nullptr) << "Add Ayahs asked nothing";
            QTest::keyClicks(box, QStringLiteral("2:1-3"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("CmdAddAyahs")), Qt::LeftButton);
        ASSERT_TRUE(d.passages()->isVisible());
        EXPECT_EQ(d.passages()->topLevelItem(0)->text(0), QStringLiteral("New (1)"));
        EXPECT_EQ(d.passages()->topLevelItem(0)->child(0)->text(0), QStringLiteral("Al-Baqarah 2:1\u20133"));
    });
    // Overdue: graded five days before the day they were due; review: due today; new: never graded.
    memorisation().SetToday(Today.addDays(-5));
    memorisation().Add(QStringLiteral("1:4-6"));
    memorisation().Grade(1, 4, 3, {2});
    memorisation().Grade(1, 5, 3);
    memorisation().Grade(1, 6, 3);
    memorisation().SetToday(Today);
    memorisation().Add(QStringLiteral("1:1-3"));
    QDate due;
    for (int ayah = 1; ayah <= 3; ++ayah)
        due = memorisation().Grade(1, ayah, 3).due;
    memorisation().SetToday(due);
    memorisation().Add(QStringLiteral("2:1-5"));
    openToday([](window::TodayDialog& d) {
        QTreeWidget* tree = d.passages();
        ASSERT_EQ(tree->topLevelItemCount(), 3);
        QStringList groups;
        for (int g = 0; g < 3; ++g) {
            QStringList passages;
            for (int p = 0; p < tree->topLevelItem(g)->childCount(); ++p)
                passages << tree->topLevelItem(g)->child(p)->text(0);
            groups << tree->topLevelItem(g)->text(0) + QStringLiteral(": ") + passages.join(u',');
        }
        EXPECT_EQ(groups.join(u'|'),
            QStringLiteral("Overdue (1): Al-Fatihah 1:4\u20136|Review (1): Al-Fatihah 1:1\u20133|New (1): Al-Baqarah 2:1\u20135"));
        ASSERT_EQ(d.troubleSpots()->topLevelItemCount(), 1);
        EXPECT_EQ(d.troubleSpots()->topLevelItem(0)->text(0), QStringLiteral("Al-Fatihah 1:4"));
        EXPECT_TRUE(d.troubleSpots()->topLevelItem(0)->text(1).startsWith(QStringLiteral("word 2; last on ")))
            << d.troubleSpots()->topLevelItem(0)->text(1).toStdString();
        // A double-click on a passage of another surah opens it.
        QTreeWidgetItem* fresh = tree->topLevelItem(2)->child(0);
        tree->scrollToItem(fresh);
        const QPoint at = tree->visualItemRect(fresh).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    });
    // Surah 2 comes with 2:1 at the top, and its recall begins.
    const QString first = QString::number(reader.content().AyahRefAt(2, 1));
    ASSERT_TRUE(waitRecalling(first));
    EXPECT_EQ(state().value(1).toInt(), 0);
    EXPECT_TRUE(waitUntil([&] { return js(main(), QStringLiteral("nurivox.viewTop()")).toString() == first; }, 10000))
        << js(main(), QStringLiteral("nurivox.viewTop()")).toString().toStdString();
}

TEST_F(Recall, APassageIsRecalledWordByWordGradedByKeysAndItsMistakesKept)
{
    memorisation().SetToday(Today);
    memorisation().Add(QStringLiteral("1:1-3"));
    openToday([](window::TodayDialog& d) {
        d.passages()->setFocus();
        QTest::keyClick(d.passages(), Qt::Key_Return); // the first passage is the current one
    });
    ASSERT_TRUE(waitRecalling(QStringLiteral("1")));
    const int words = state().value(2).toInt();
    ASSERT_GE(words, 3);
    // The passage's Arabic is hidden from the ayah recalled on, its translations too; its numbers are not.
    const QString hiddenWord = QStringLiteral("document.getElementById('2').querySelector('.nurivox-word')");
    EXPECT_EQ(colour(hiddenWord), QStringLiteral("rgba(0, 0, 0, 0)"));
    EXPECT_EQ(colour(QStringLiteral("document.getElementById('2').querySelector('td:not(.CSS0)')")), QStringLiteral("rgba(0, 0, 0, 0)"));
    EXPECT_NE(colour(QStringLiteral("document.getElementById('2').querySelector('.nurivox-number')")), QStringLiteral("rgba(0, 0, 0, 0)"));
    EXPECT_TRUE(js(main(), QStringLiteral("!!document.getElementById('nurivox-recall')")).toBool()) << "no line says what to press";

    press(u' ');
    ASSERT_TRUE(waitShown(1));
    press(u' ');
    ASSERT_TRUE(waitShown(2));
    EXPECT_NE(
        colour(QStringLiteral("document.querySelector('table.nurivox-recalling .nurivox-word')")), QStringLiteral("rgba(0, 0, 0, 0)"));
    // A click on the second word, shown, marks it; a click on a word not shown yet shows the next.
    click(QStringLiteral("document.querySelectorAll('table.nurivox-recalling .nurivox-word')[1]"));
    ASSERT_TRUE(waitUntil([&] { return state().value(3).toList() == QVariantList {2}; }, 10000)) << state().value(3).toList().size();
    click(QStringLiteral("document.querySelectorAll('table.nurivox-recalling .nurivox-word')[%1]").arg(words - 1));
    ASSERT_TRUE(waitShown(3));
    // No grade before the whole ayah is shown.
    press(u'3');
    press(Qt::Key_Return);
    ASSERT_TRUE(waitShown(words));
    EXPECT_EQ(memorisation().Reviews().LoggedGrades(), 0);
    // Good with a mistake is taken as Hard; the next ayah comes.
    press(u'3');
    ASSERT_TRUE(waitRecalling(QStringLiteral("2")));
    EXPECT_NE(colour(QStringLiteral("document.getElementById('1').querySelector('.nurivox-word')")), QStringLiteral("rgba(0, 0, 0, 0)"))
        << "the ayah graded is hidden again";
    EXPECT_EQ(colour(hiddenWord), QStringLiteral("rgba(0, 0, 0, 0)")) << "the ayah recalled shows a word before it is asked for";
    press(Qt::Key_Return);
    press(u'4');
    ASSERT_TRUE(waitRecalling(QStringLiteral("3")));
    press(Qt::Key_Return);
    press(u'1');
    ASSERT_TRUE(waitUntil([&] { return state().isEmpty(); }, 10000));
    EXPECT_EQ(logged(), QStringLiteral("1:1=2 1:2=4 1:3=1"));
    const QList<memorisation::TroubleSpot> spots = memorisation().TroubleSpots();
    ASSERT_EQ(spots.size(), 1);
    EXPECT_EQ(spots[0].ayah, (memorisation::Ayah {1, 1}));
    EXPECT_EQ(spots[0].words, (QList<std::pair<int, int>> {{2, 1}}));
    EXPECT_EQ(
        window->recallSummary(), QStringLiteral("Recall done; ayahs graded: 3 (Again 1, Hard 1, Easy 1); 1:1 taken as Hard: 1 mistake"));
    EXPECT_EQ(js(main(), QStringLiteral("document.querySelectorAll('.nurivox-recall-hidden, .nurivox-mistake').length")).toInt(), 0);
}

TEST_F(Recall, EscLeavesTheAyahsNotGradedDueAndTheBoxRecitesEachAyahRevealed)
{
    memorisation().SetToday(Today);
    memorisation().Add(QStringLiteral("1:2-4"));
    openToday([](window::TodayDialog& d) {
        QTest::mouseClick(d.reciteOnReveal(), Qt::LeftButton, {}, QPoint(8, d.reciteOnReveal()->height() / 2));
        EXPECT_TRUE(d.reciteOnReveal()->isChecked());
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("CmdOpen")), Qt::LeftButton);
    });
    EXPECT_EQ(reader.preferences().KeptValue(QLatin1String(window::TodayDialog::ReciteOnReveal)), QStringLiteral("1"));
    ASSERT_TRUE(waitRecalling(QStringLiteral("2")));
    press(Qt::Key_Return);
    // Shown whole, the ayah is recited as a right-click on it recites it.
    ASSERT_TRUE(waitUntil(
        [&] { return window->player()->engine()->source().toLocalFile().endsWith(QStringLiteral("/media/ayah/001002.mp3")); }, 20000))
        << window->player()->engine()->source().toLocalFile().toStdString();
    press(u'3');
    ASSERT_TRUE(waitRecalling(QStringLiteral("3")));
    press(Qt::Key_Escape);
    if (!state().isEmpty())
        press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return state().isEmpty(); }, 10000));
    EXPECT_EQ(window->recallSummary(), QStringLiteral("Recall left; ayahs graded: 1 (Good 1)"));
    EXPECT_EQ(logged(), QStringLiteral("1:2=3"));
    QStringList due;
    for (const memorisation::Passage& p : memorisation().Due())
        due << QStringLiteral("%1:%2-%3").arg(p.surah).arg(p.firstAyah).arg(p.lastAyah);
    EXPECT_EQ(due.join(u' '), QStringLiteral("1:3-4"));
    EXPECT_EQ(js(main(), QStringLiteral("document.querySelectorAll('.nurivox-recall-hidden').length")).toInt(), 0);
}

} // namespace
