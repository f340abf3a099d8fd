// What the window says and how it says it: Urdu drawn so that its letters
// join, the hints and prompts that tell a new user what to do, the lists'
// captions, and the notices after an import or a change of language.
#include "readerwindow.h"

#include "window/importdialog.h"
#include "window/transportbar.h"

#include <QComboBox>
#include <QFile>
#include <QGlyphRun>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextLayout>

#include <functional>

namespace {

// The window's first modal dialog once it is up, handed to answer; then the
// dialog is closed, whatever answer did.
template <typename Dialog>
void answerNextDialog(std::function<void(Dialog*)> answer)
{
    QTimer::singleShot(0, [answer] {
        waitUntil([] { return qobject_cast<Dialog*>(QApplication::activeModalWidget()) != nullptr; }, 10000);
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no dialog came up";
            return;
        }
        answer(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// The runs of glyphs text is drawn in with font: one run when a single face
// draws all of it; a letter the face lacks comes from another face, in a run
// of its own, and is not joined to its neighbours.
QList<QGlyphRun> glyphRuns(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

class UrduReaderWindow : public ReaderWindow {
protected:
    void SetUp() override
    {
        uiLanguage = QStringLiteral("ur");
        ReaderWindow::SetUp();
    }
};

// "نہیں" and the other words with Urdu's own letters, in the menus and the
// transport bar, are drawn by one face that has every letter (none missing),
// so that the letters join.
TEST_F(UrduReaderWindow, DrawsUrduWordsInOneFaceSoThatTheirLettersJoin)
{
    auto* bar = window->findChild<window::TransportBar*>(QStringLiteral("WinMediaPlayer"));
    ASSERT_NE(bar, nullptr);
    auto* menu = window->findChild<QMenu*>(QStringLiteral("MnuLanguage"));
    ASSERT_NE(menu, nullptr);
    const QList<std::pair<const char*, QFont>> fonts {{"menu bar", window->menuBar()->font()}, {"menu", menu->font()},
        {"pause list", bar->pauseBox()->font()}, {"results label", window->findChild<QLabel*>(QStringLiteral("LblSearch"))->font()}};
    // A word of the pause list as the window shows it, and the letters Urdu has and Arabic lacks.
    const QStringList words {bar->pauseBox()->itemText(0), QStringLiteral("نہیں"), QStringLiteral("کھولیں"), QStringLiteral("ہے")};
    ASSERT_TRUE(words[0].contains(QStringLiteral("نہیں"))) << words[0].toStdString();
    for (const auto& [where, font] : fonts) {
        for (const QString& word : words) {
            SCOPED_TRACE(std::string(where) + ": " + word.toStdString());
            const QList<QGlyphRun> runs = glyphRuns(font, word);
            ASSERT_EQ(runs.size(), 1) << "the word is drawn in pieces from " << runs.size() << " faces";
            EXPECT_FALSE(runs[0].glyphIndexes().contains(0)) << "a letter the face lacks";
        }
    }
}

// The lists' pages say their words in Urdu, in the same face, marked as Urdu.
TEST_F(UrduReaderWindow, ListPagesAreMarkedUrduAndDrawnInTheUrduFace)
{
    web::WebView* page = view(View::Page);
    EXPECT_TRUE(
        waitUntil([&] { return js(page, QStringLiteral("document.documentElement.lang")).toString() == QLatin1String("ur"); }, 10000));
    EXPECT_TRUE(js(page, QStringLiteral("getComputedStyle(document.querySelector('select')).fontFamily"))
                    .toString()
                    .startsWith(QLatin1Char('"') + window::UrduFamily()));
}

// The results label keeps its hint and says under it, in plain words, what its two numbers count.
TEST_F(ReaderWindow, TheResultsLabelsHintSaysWhatItsNumbersCount)
{
    const QStringList hint = window->findChild<QLabel*>(QStringLiteral("LblSearch"))->toolTip().split(QLatin1Char('\n'));
    ASSERT_GE(hint.size(), 3);
    EXPECT_EQ(hint[0], QStringLiteral("Search results statistics..."));
    EXPECT_TRUE(hint.join(QLatin1Char(' ')).contains(QStringLiteral("The first number counts what the search found")));
    EXPECT_TRUE(hint.join(QLatin1Char(' ')).contains(QStringLiteral("The second number counts the ayahs on the page")));
}

// The Go-to prompt names every form it takes, a page of the mushaf among them; and that form works.
TEST_F(ReaderWindow, GoToPromptNamesThePageFormThatWorks)
{
    QString prompt;
    answerNextDialog<QInputDialog>([&](QInputDialog* dialog) {
        prompt = dialog->labelText();
        dialog->setTextValue(QStringLiteral("p 50"));
        dialog->accept();
    });
    const int before = window->handledEvents();
    window->findChild<QAction*>(QStringLiteral("MnuGoTo"))->trigger();
    EXPECT_TRUE(prompt.contains(QStringLiteral("(p 50)"))) << prompt.toStdString();
    ASSERT_TRUE(waitHandled(before));
    // Page 50 begins at 3:1, AyahRef 294: surah 3 is on show, surah 1 no more.
    const QStringList shown = tableIds();
    EXPECT_TRUE(shown.contains(QStringLiteral("294")));
    EXPECT_FALSE(shown.contains(QStringLiteral("1")));
}

// "Hizb 1" in the list is the whole hizb: its four quarters, one after the other.
TEST_F(ReaderWindow, AHizbChosenInTheListShowsItsFourQuarters)
{
    QStringList quarters;
    for (const char* quarter : {"1", "2", "3", "4"}) {
        const int before = window->handledEvents();
        js(view(View::Page), QStringLiteral("nurivox.navigate('__Hizb = %1')").arg(QLatin1String(quarter)));
        ASSERT_TRUE(waitHandled(before)) << quarter;
        const QStringList shown = tableIds();
        ASSERT_FALSE(shown.isEmpty()) << quarter;
        quarters << shown;
    }
    EXPECT_EQ(js(view(View::Page), QStringLiteral("document.getElementById('cmbHizb').options[1].text")).toString(),
        QStringLiteral("Hizb 1 · 1:1"));
    setSelectedIndex(View::Page, QStringLiteral("cmbHizb"), 0);
    const int before = window->handledEvents();
    js(view(View::Page),
        QStringLiteral("(function(){var l=document.getElementById('cmbHizb');l.selectedIndex=1;"
                       "l.dispatchEvent(new Event('change',{bubbles:true}));})()"));
    ASSERT_TRUE(waitHandled(before));
    EXPECT_EQ(tableIds(), quarters);
}

// A surah's caption in the right-to-left list draws "1." as it is read, the
// point after the number, not ".1"; the name follows.
TEST_F(ReaderWindow, SurahCaptionsDrawTheNumberThenItsPoint)
{
    // Each character's left edge as the list's document draws the caption of surah 1.
    const QVariantList lefts = js(view(View::Surah),
        QStringLiteral("(function(){var t=document.getElementById('cmbSurah').options[1].text;"
                       "var s=document.createElement('span');s.textContent=t;document.body.appendChild(s);"
                       "var n=s.firstChild,out=[];for(var i=0;i<t.length;i++){var r=document.createRange();r.setStart(n,i);"
                       "r.setEnd(n,i+1);out.push([t[i],r.getBoundingClientRect().left]);}s.remove();return out;})()"))
                                   .toList();
    double digit = -1;
    double point = -1;
    for (const QVariant& character : lefts) {
        const QVariantList c = character.toList();
        // The caption's first "1" and first "." (its page, "p. 1", comes at its end).
        if (c[0].toString() == QLatin1String("1") && digit < 0)
            digit = c[1].toDouble();
        else if (c[0].toString() == QLatin1String(".") && point < 0)
            point = c[1].toDouble();
    }
    ASSERT_GE(digit, 0);
    ASSERT_GE(point, 0);
    EXPECT_LT(digit, point) << "the point is drawn before the number";
}

// The import dialog says what it takes, with an example, shows its labels
// without their "&", and the window confirms an import in words.
TEST_F(ReaderWindow, ImportDialogSaysWhatItTakesAndTheWindowConfirmsTheImport)
{
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("own.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# my own\n1|1|In the name of God\n1|2|Praise be to God\n");
    }
    QString format;
    bool fileLabelHasItsField = false;
    QObject::connect(window.get(), &MainWindow::importShown, [&](window::ImportDialog* dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            format = dialog->findChild<QLabel*>(QStringLiteral("LblImportFormat"))->text();
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                fileLabelHasItsField
                    = fileLabelHasItsField || (label->text() == QLatin1String("&File:") && label->buddy() == dialog->file());
            dialog->file()->setText(path);
            dialog->name()->setText(QStringLiteral("My Own"));
            dialog->language()->setText(QStringLiteral("en"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BtnImport")), Qt::LeftButton);
        });
    });
    window->findChild<QAction*>(QStringLiteral("MnuImportText"))->trigger();
    EXPECT_TRUE(format.contains(QStringLiteral("surah|ayah|text"))) << format.toStdString();
    EXPECT_TRUE(format.contains(QStringLiteral("\n1|1|"))) << "an example line";
    EXPECT_TRUE(fileLabelHasItsField) << "a label without its field shows the & itself";
    QMessageBox* confirmation = waitShown<QMessageBox>(QStringLiteral("MsgImported"));
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(confirmation->text().startsWith(QStringLiteral("My Own came in: 2 ayahs have a text in it, 6234 have none.")))
        << confirmation->text().toStdString();
    confirmation->accept();
}

// A language chosen in the menu is taken at the next start; the notice says so
// in the language in use and in the one chosen.
TEST_F(ReaderWindow, TheNoticeOfAChosenLanguageIsWrittenInThatLanguageToo)
{
    QString notice;
    answerNextDialog<QMessageBox>([&](QMessageBox* box) { notice = box->text(); });
    window->findChild<QAction*>(QStringLiteral("MnuLanguage_ur"))->trigger();
    const QStringList paragraphs = notice.split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragraphs.size(), 2) << notice.toStdString();
    EXPECT_EQ(paragraphs[0], QStringLiteral("Nurivox speaks اردو from its next start."));
    EXPECT_EQ(paragraphs[1], QStringLiteral("نوریووکس اگلی بار کھلنے سے اردو بولے گا۔"));
}

} // namespace

namespace {

// The mushaf's lists show the entry chosen whole, the longest of each list
// too, in a window as wide as it opens on a screen 1440 pixels wide.
TEST_F(ReaderWindow, TheMushafListsShowTheirLongestEntriesWhole)
{
    window->resize(1296, window->height());
    ASSERT_TRUE(waitUntil([&] { return view(View::Page)->width() >= 400; }, 5000)) << view(View::Page)->width();
    for (const char* id : {"cmbPage", "cmbHizb", "cmbRuku"}) {
        SCOPED_TRACE(id);
        // The widest caption drawn as the list draws it, and the room the list has for it.
        const QVariantList sizes = js(view(View::Page),
            QStringLiteral(
                "(function(){var l=document.getElementById('%1'),s=getComputedStyle(l),t=document.createElement('span');"
                "['fontFamily','fontSize','fontStretch','fontWeight'].forEach(function(k){t.style[k]=s[k];});"
                "t.style.whiteSpace='pre';document.body.appendChild(t);var widest=0;"
                "for(var "
                "i=1;i<l.options.length;i++){t.textContent=l.options[i].text;widest=Math.max(widest,t.getBoundingClientRect().width);}"
                "t.remove();return [widest,l.clientWidth];})()")
                .arg(QLatin1String(id)))
                                       .toList();
        ASSERT_EQ(sizes.size(), 2);
        // The list's own arrow takes about 20 pixels of its width.
        EXPECT_LE(sizes[0].toDouble() + 20, sizes[1].toDouble()) << "the longest entry is cut";
    }
}

} // namespace
