// Word study in the real window: a click on a word of the Arabic row, or
// Enter on the word reached from the keyboard, opens its study beside the
// page; the panel's buttons open the root's and the lemma's concordances;
// hover glosses are an option kept in User.db; the lemma list stands beside
// the root list; and every word the view can name is the corpus' word of its
// place, over the whole Quran.
#include "readerwindow.h"

#include "platform/db/statement.h"
#include "window/wordpanel.h"

#include <QFrame>
#include <QPushButton>
#include <QStatusBar>

namespace {

const QString NameOfGod = QStringLiteral("\u0671\u0644\u0644\u0651\u064E\u0647"); // the lemma, as the content spells it

class WordStudyWindow : public ReaderWindow {
protected:
    web::WebView* main() const { return view(View::Main); }
    window::WordPanel* panel() const { return window->wordPanel(); }
    QString focusedUnit() { return js(main(), QStringLiteral("(document.activeElement.getAttribute('data-unit') || '')")).toString(); }

    // A real left click on the word unit of the ayah (its AyahRef), where the page draws it.
    void clickWord(int ayahRef, int unit)
    {
        js(main(), QStringLiteral("nurivox.unitPoint(%1, %2)").arg(ayahRef).arg(unit)); // brings it into view
        QTest::qWait(300);
        const QVariantList at = js(main(), QStringLiteral("nurivox.unitPoint(%1, %2)").arg(ayahRef).arg(unit)).toList();
        ASSERT_EQ(at.size(), 2) << ayahRef << ' ' << unit;
        QTest::mouseClick(main()->focusProxy(), Qt::LeftButton, {}, QPoint(at[0].toInt(), at[1].toInt()));
    }
    // The word the panel shows once it is drawn: "surah:ayah:number", or "" when none comes.
    QString shownAfter(const std::function<void()>& act)
    {
        QString shown;
        const QMetaObject::Connection c = QObject::connect(window.get(), &MainWindow::wordShown,
            [&](const wordstudy::StudiedWord& w) { shown = QStringLiteral("%1:%2:%3").arg(w.surah).arg(w.ayah).arg(w.number); });
        act();
        waitUntil([&] { return !shown.isEmpty(); }, 5000);
        QObject::disconnect(c);
        return shown;
    }
    QString field(const char* name) { return window->findChild<QLabel*>(QLatin1String(name))->text(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(main()->focusProxy(), key, modifiers); }
};

TEST_F(WordStudyWindow, AClickOnAWordOpensItsStudyAndThePanelOpensTheConcordances)
{
    const QByteArray pageBefore = [&] {
        QFile f(folder.path() + QStringLiteral("/Main.htm"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_FALSE(window->wordBox()->isVisible());
    EXPECT_EQ(shownAfter([&] { clickWord(1, 2); }), QStringLiteral("1:1:2"));
    EXPECT_TRUE(window->wordBox()->isVisible());
    EXPECT_EQ(window->wordBox()->geometry(), view(View::Control)->geometry()) << "the panel stands in the pane's place";
    EXPECT_EQ(field("LblWordWritten"), QStringLiteral("\u0671\u0644\u0644\u0651\u064E\u0647\u0650"));
    EXPECT_EQ(field("LblWordGloss"), QStringLiteral("(of) Allah,"));
    EXPECT_EQ(field("LblWordPartOfSpeech"), QStringLiteral("proper noun"));
    EXPECT_EQ(field("LblWordLemma"), NameOfGod);
    EXPECT_EQ(field("LblWordLemmaCount"), QStringLiteral("2,699 words in 1,821 ayahs"));
    EXPECT_EQ(field("LblWordRootCount"), QStringLiteral("2,851 words in 1,879 ayahs"));
    // The segments as a screen reader hears them: the form, what it is, its part of speech and features.
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("LblWordSegments"))->accessibleDescription(),
        QStringLiteral("\u0671\u0644\u0644\u0651\u064E\u0647\u0650, stem proper noun, genitive"));
    // The word clicked is marked; the page file is as it was written.
    EXPECT_EQ(
        js(main(),
            QStringLiteral("Array.from(document.querySelectorAll('.nurivox-studied')).map(function(s){return s.textContent;}).join('|')"))
            .toString(),
        QStringLiteral("\u0671\u0644\u0644\u0651\u064E\u0647\u0650"));
    QFile page(folder.path() + QStringLiteral("/Main.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), pageBefore);
    page.close();

    int before = window->handledEvents();
    QTest::mouseClick(panel()->lemmaButton(), Qt::LeftButton);
    ASSERT_TRUE(waitHandled(before));
    EXPECT_EQ(window->lastCommandAddress(), QStringLiteral("__Lemma = ") + NameOfGod);
    EXPECT_EQ(window->resultsLabel()->text().simplified(), QStringLiteral("Search Result(s): 2699/1821"));
    before = window->handledEvents();
    QTest::mouseClick(panel()->rootButton(), Qt::LeftButton);
    ASSERT_TRUE(waitHandled(before));
    EXPECT_EQ(window->lastCommandAddress(), QStringLiteral("__Root = \u0627\u0644\u0647"));
    EXPECT_EQ(window->resultsLabel()->text().simplified(), QStringLiteral("Search Result(s): 2851/1879"));

    // Closed, it gives the pane back.
    QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("BtnCloseWordStudy")), Qt::LeftButton);
    EXPECT_FALSE(window->wordBox()->isVisible());
    EXPECT_TRUE(view(View::Control)->isVisible());
}

TEST_F(WordStudyWindow, TheKeyboardMovesWordByWordAndEnterOpensTheWordAScreenReaderHears)
{
    // The ayah read from the keyboard, then its words: Ctrl+Left goes on (Arabic reads from the right).
    QTest::keyClick(window.get(), Qt::Key_Down, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return js(main(), QStringLiteral("document.activeElement.id")).toString() == QLatin1String("1"); }, 5000));
    press(Qt::Key_Left, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return focusedUnit() == QLatin1String("1"); }, 5000));
    EXPECT_FALSE(window->wordBox()->isVisible()) << "moving alone opens nothing";
    press(Qt::Key_Left, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return focusedUnit() == QLatin1String("2"); }, 5000));
    EXPECT_EQ(shownAfter([&] { press(Qt::Key_Return); }), QStringLiteral("1:1:2"));
    // Open, the panel follows the keys, and the word focused is named by its study.
    EXPECT_EQ(shownAfter([&] { press(Qt::Key_Left, Qt::ControlModifier); }), QStringLiteral("1:1:3"));
    EXPECT_EQ(shownAfter([&] { press(Qt::Key_Right, Qt::ControlModifier); }), QStringLiteral("1:1:2"));
    ASSERT_TRUE(waitUntil(
        [&] {
            return js(main(), QStringLiteral("document.activeElement.getAttribute('aria-label') || ''"))
                .toString()
                .contains(QStringLiteral("Meaning: (of) Allah,"));
        },
        5000));
    // The first word is the first: Ctrl+Right there stays, and shows nothing new.
    EXPECT_EQ(shownAfter([&] { press(Qt::Key_Right, Qt::ControlModifier); }), QStringLiteral("1:1:1"));
    EXPECT_EQ(shownAfter([&] { press(Qt::Key_Right, Qt::ControlModifier); }), QString());
    EXPECT_EQ(focusedUnit(), QStringLiteral("1"));
    // The panel's own button moves on as well.
    EXPECT_EQ(shownAfter([&] { QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("BtnNextWord")), Qt::LeftButton); }),
        QStringLiteral("1:1:2"));
    // The panel's fields, in order, each with its name.
    EXPECT_TRUE(panel()->spoken().startsWith(QStringLiteral("Word: ")));
    EXPECT_LT(panel()->spoken().indexOf(QStringLiteral("Meaning: ")), panel()->spoken().indexOf(QStringLiteral("Lemma: ")));
    // Enter on an ayah, not on a word, still recites it.
    const int before = window->handledEvents();
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return focusedUnit().isEmpty(); }, 5000));
    press(Qt::Key_Return);
    EXPECT_TRUE(waitHandled(before)) << "Enter on the ayah recited nothing";
}

TEST_F(WordStudyWindow, HoverGlossesAreAnOptionKeptAndShowTheWordsGloss)
{
    QAction* option = window->findChild<QAction*>(QStringLiteral("MnuHoverGlosses"));
    ASSERT_NE(option, nullptr);
    EXPECT_FALSE(option->isChecked());
    QStringList glosses;
    QObject::connect(window.get(), &MainWindow::glossShown, [&](const QString& g) { glosses << g; });
    const auto hover = [&](int unit) {
        const QVariantList at = js(main(), QStringLiteral("nurivox.unitPoint(9, %1)").arg(unit)).toList(); // 2:2
        ASSERT_EQ(at.size(), 2);
        QTest::mouseMove(main()->focusProxy(), QPoint(at[0].toInt(), at[1].toInt()));
    };
    choose(View::Surah, QStringLiteral("cmbSurah"), QStringLiteral("2"));
    hover(1);
    QTest::qWait(800);
    EXPECT_TRUE(glosses.isEmpty()) << "a gloss shown with the option off";
    option->trigger();
    hover(6);
    ASSERT_TRUE(waitUntil([&] { return !glosses.isEmpty(); }, 5000));
    EXPECT_EQ(glosses.last(), QStringLiteral("a Guidance"));
    EXPECT_EQ(reader.preferences().KeptValue(QStringLiteral("hover-glosses")).value_or(QString()), QStringLiteral("1"));
    EXPECT_FALSE(window->wordBox()->isVisible()) << "a hover opens no panel";
}

TEST_F(WordStudyWindow, TheLemmaListStandsBesideTheRootListAndOpensAConcordance)
{
    ASSERT_TRUE(
        waitUntil([&] { return js(view(View::Surah), QStringLiteral("!!document.getElementById('nurivoxLemma')")).toBool(); }, 10000));
    const int lemmas = static_cast<int>(
        ayahRefs(QStringLiteral("SELECT COUNT(DISTINCT Lemma) FROM MD_WordStudy_TAB WHERE Lemma <> ''")).value(0).toInt());
    EXPECT_GT(lemmas, 3000);
    EXPECT_EQ(js(view(View::Surah), QStringLiteral("document.getElementById('nurivoxLemma').options.length")).toInt(), lemmas + 1);
    EXPECT_EQ(js(view(View::Surah), QStringLiteral("document.getElementById('cmbRoot').nextElementSibling.id")).toString(),
        QStringLiteral("nurivoxLemma"));
    choose(View::Surah, QStringLiteral("nurivoxLemma"), NameOfGod);
    EXPECT_EQ(window->lastCommandAddress(), QStringLiteral("__Lemma = ") + NameOfGod);
    EXPECT_EQ(window->resultsLabel()->text().simplified(), QStringLiteral("Search Result(s): 2699/1821"));
}

// Every word the view can name, over all 6,236 ayahs (the paras' pages):
// as many as the corpus' entries of its ayah (37:130's pair being two), in
// order, each written as its entry writes it.
TEST_F(WordStudyWindow, EveryWordUnitOfTheViewIsTheCorpusEntryOfItsPlace)
{
    QHash<int, QStringList> entries;
    {
        db::Connection c(folder.path() + QStringLiteral("/DIC.DAT"));
        db::Statement read(c.handle(), QStringLiteral("SELECT AyahRef, Written FROM MD_WordStudy_TAB ORDER BY AyahRef, WordNo"));
        while (read.step())
            entries[static_cast<int>(read.column(0, false).toInteger())] += read.column(1, false).toString().split(u' ');
    }
    QStringList misaligned;
    int ayahs = 0;
    for (int para = 1; para <= 30; ++para) {
        choose(View::Surah, QStringLiteral("cmbParah"), QString::number(para));
        revealAll();
        const QVariantList units = js(main(),
            QStringLiteral("Array.from(document.querySelectorAll('table[id]')).filter(function(t){"
                           "return /^\\d+$/.test(t.id);}).map(function(t){return [t.id, nurivox.unitsOf(t.id)];})"))
                                       .toList();
        for (const QVariant& ayah : units) {
            const QVariantList pair = ayah.toList();
            ++ayahs;
            if (pair.value(1).toStringList() != entries.value(pair.value(0).toInt()))
                misaligned << pair.value(0).toString();
        }
    }
    EXPECT_EQ(ayahs, 6236);
    EXPECT_EQ(misaligned, QStringList());
    // 37:130's pair, its last two units, is one entry; there is no fifth unit.
    const qint16 ref = reader.content().AyahRefAt(37, 130);
    EXPECT_EQ(reader.wordStudy().WordOfUnit(ref, 2).number, 2);
    EXPECT_EQ(reader.wordStudy().WordOfUnit(ref, 3).number, 3);
    EXPECT_EQ(reader.wordStudy().WordOfUnit(ref, 4).number, 3);
    for (int unit : {0, 5}) {
        try {
            reader.wordStudy().WordOfUnit(ref, unit);
            ADD_FAILURE() << "unit " << unit << " was found";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("37:130 has 4 words"));
        }
    }
}

// A folder whose content has no word study: the first click on a word says so, once; nothing opens.
class WithoutWordStudy : public WordStudyWindow {
protected:
    void SetUp() override
    {
        {
            db::Connection c(folder.path() + QStringLiteral("/DIC.DAT"));
            db::Statement drop(c.handle(), QStringLiteral("DROP TABLE MD_WordStudy_TAB"));
            drop.step();
        }
        WordStudyWindow::SetUp();
    }
};

TEST_F(WithoutWordStudy, TheFirstClickOnAWordSaysOnceThatWordStudyNeedsTheFullContent)
{
    clickWord(1, 2);
    ASSERT_TRUE(waitUntil([&] { return !window->statusBar()->currentMessage().isEmpty(); }, 5000));
    EXPECT_EQ(window->statusBar()->currentMessage(),
        QStringLiteral("Word study needs the full content: this program folder's content has no word study data."));
    window->statusBar()->clearMessage();
    clickWord(1, 3);
    choose(View::Surah, QStringLiteral("cmbSurah"), QStringLiteral("2")); // a page of its own
    clickWord(9, 2);
    QTest::qWait(800);
    EXPECT_EQ(window->statusBar()->currentMessage(), QString()) << "said twice";
    EXPECT_FALSE(window->wordBox()->isVisible());
    EXPECT_FALSE(js(view(View::Surah), QStringLiteral("!!document.getElementById('nurivoxLemma')")).toBool());
}

} // namespace
