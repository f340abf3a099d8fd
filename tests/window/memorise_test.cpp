// The memorisation's dialogs in the window: a plan set through Controls >
// Memorise > Plan (a bad range refused with nothing kept), and the progress
// map's counts, tips and text for a screen reader, laid from the right in Arabic.
#include "readerwindow.h"

#include "window/memoriseplan.h"
#include "window/memoriseprogress.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// A fixed day, so the plan's start and the due dates do not depend on when the test runs.
const QDate Day1(2026, 12, 14);

// Ctrl+A selects the box's current text first, so the keys typed replace it rather than adding to
// it.
void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

TEST_F(ReaderWindow, APlanIsSetInItsDialogAndABadRangeIsRefused)
{
    // Today is set before the dialog opens, so a plan saved in it starts on Day1.
    reader.memorisation().SetToday(Day1);
    window->findChild<QAction*>(QStringLiteral("MnuMemorisePlan"))->trigger();
    auto* plan = waitShown<window::PlanDialog>(QStringLiteral("FrmMemorisePlan"));
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->unit()->count(), 2) << "the demo content knows its pages";
    auto* save = plan->findChild<QPushButton*>(QStringLiteral("BtnPlanSave"));
    EXPECT_FALSE(plan->findChild<QPushButton*>(QStringLiteral("BtnPlanRemove"))->isEnabled()) << "no plan to remove yet";
    // Surah 115 does not exist, so Save must refuse the range, keep the dialog open, report on the
    // screen and keep no plan.
    typeInto(plan->from(), QStringLiteral("115:1"));
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(plan->isVisible()) << "the dialog stays open for the range to be put right";
    ASSERT_FALSE(screen->failures().isEmpty());
    EXPECT_EQ(screen->failures().last(), QLatin1String("the range 115:1 names no ayah: there is no surah 115"));
    EXPECT_FALSE(reader.memorisation().KeptPlan());

    // Every field is typed again, the range last, so the saved plan is four ayahs a day from 78:1,
    // revising s:114, retention 85.
    typeInto(plan->perDay(), QStringLiteral("4"));
    typeInto(plan->from(), QStringLiteral("78:1"));
    typeInto(plan->revising(), QStringLiteral("s:114"));
    typeInto(plan->retention(), QStringLiteral("85"));
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !plan->isVisible(); }, 5000));
    const std::optional<memorisation::Plan> kept = reader.memorisation().KeptPlan();
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, (memorisation::Plan {4, memorisation::PlanUnit::Ayahs, {78, 1}, QStringLiteral("s:114")}));
    // The retention box holds a percentage: 85 is kept as 0.85 in the preferences.
    EXPECT_DOUBLE_EQ(reader.preferences().DesiredRetention(), 0.85);
    const QList<memorisation::Passage> due = reader.memorisation().Due();
    ASSERT_EQ(due.size(), 1);
    // On the plan's first day the one passage due is its first day's share: four ayahs from 78:1,
    // that is 78:1 to 78:4.
    EXPECT_EQ(std::tuple(due[0].surah, due[0].firstAyah, due[0].lastAyah), std::tuple(78, 1, 4));

    // Opened again, it shows the plan kept.
    window->findChild<QAction*>(QStringLiteral("MnuMemorisePlan"))->trigger();
    auto* again = waitShown<window::PlanDialog>(QStringLiteral("FrmMemorisePlan"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->from()->text(), QLatin1String("78:1"));
    EXPECT_EQ(again->revising()->text(), QLatin1String("s:114"));
    EXPECT_EQ(again->retention()->value(), 85);
    // Removed, the plan no longer holds back the ayahs added by hand.
    reader.memorisation().Add(QStringLiteral("1:1-2"));
    QTest::mouseClick(again->findChild<QPushButton*>(QStringLiteral("BtnPlanRemove")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !again->isVisible(); }, 5000));
    EXPECT_FALSE(reader.memorisation().KeptPlan());
    EXPECT_EQ(reader.memorisation().Due().size(), 2) << "1:1-2 and 78:1-4, both new";
}

// Ayahs of the first surah graded on the first day, seen the day after.
void gradeAFewOfSurahOne(memorisation::Memorisation& m)
{
    // Today is set before grading, so the grades are recorded on Day1. The later move to the next
    // day is what makes ayah 4 come due.
    m.SetToday(Day1);
    m.Add(QStringLiteral("1:1-7"));
    for (int ayah = 1; ayah <= 3; ++ayah)
        m.Grade(1, ayah, 3);
    // Ayahs 1 to 3 get grade 3 and ayah 4 grade 1. All seven ayahs of surah 1 are added.
    m.Grade(1, 4, 1); // Again: due the next day, and by then held at less than 90 %
    m.SetToday(Day1.addDays(1));
}

TEST_F(ReaderWindow, TheProgressMapCountsWhatIsHeld)
{
    gradeAFewOfSurahOne(reader.memorisation());
    window->findChild<QAction*>(QStringLiteral("MnuMemoriseProgress"))->trigger();
    auto* progress = waitShown<window::ProgressDialog>(QStringLiteral("FrmMemoriseProgress"));
    ASSERT_TRUE(progress);
    // Four ayahs graded count as memorised, and the three graded 3 are held at 90 % or more. Ayah
    // 4 is due, and ayahs 5 to 7, added but never graded, are new.
    EXPECT_EQ(progress->counts()->text(), QStringLiteral("Ayahs memorised: 4 · held at 90 % or more: 3 · due today: 1 · new: 3"));
    window::HeldGrid* surahs = progress->surahs();
    // The tip is read at the centre of the first cell, the way a mouse hovering there would ask
    // for it.
    const QString first = surahs->tipAt(surahs->cellRect(0).center());
    EXPECT_TRUE(first.startsWith(QLatin1String("Surah 1, "))) << first.toStdString();
    EXPECT_TRUE(first.contains(QLatin1String(": 4 of 7 ayahs memorised, held "))) << first.toStdString();
    EXPECT_EQ(surahs->tipAt(surahs->cellRect(1).center()),
        QStringLiteral("Surah 2, %1: 286 ayahs, none memorised").arg(reader.content().NameOfSurah(2)));
    EXPECT_EQ(surahs->accessibleDescription(), first) << "a screen reader is told the one surah held";
    // A pages grid is asserted before use, since the progress dialog's pages() may be null.
    ASSERT_TRUE(progress->pages());
    EXPECT_TRUE(progress->pages()->tipAt(progress->pages()->cellRect(0).center()).startsWith(QLatin1String("Page 1: 4 of 7 ayahs")));
    // Cell 603 is the last of 604 page cells; none of its 15 ayahs is graded, so the tip shows no
    // memorised count.
    EXPECT_TRUE(progress->pages()->tipAt(progress->pages()->cellRect(603).center()).startsWith(QLatin1String("Page 604: 15 ayahs")));
    progress->reject();
}

class ArabicMemorisationWindow : public ReaderWindow {
protected:
    // Set in the constructor, which gtest runs before the fixture's SetUp, so the window is built
    // already in Arabic.
    ArabicMemorisationWindow() { uiLanguage = QStringLiteral("ar"); }
};

TEST_F(ArabicMemorisationWindow, TheProgressMapRunsFromTheRight)
{
    gradeAFewOfSurahOne(reader.memorisation());
    window->findChild<QAction*>(QStringLiteral("MnuMemoriseProgress"))->trigger();
    auto* progress = waitShown<window::ProgressDialog>(QStringLiteral("FrmMemoriseProgress"));
    ASSERT_TRUE(progress);
    window::HeldGrid* surahs = progress->surahs();
    EXPECT_EQ(surahs->layoutDirection(), Qt::RightToLeft);
    // Right to left, the first surah's cell has the greater left edge, and its right edge is 3
    // pixels in from the grid's width.
    EXPECT_GT(surahs->cellRect(0).left(), surahs->cellRect(1).left()) << "the first surah stands rightmost";
    EXPECT_EQ(surahs->cellRect(0).right(), surahs->width() - 3);
    EXPECT_NE(progress->windowTitle(), QLatin1String("Memorisation Progress")) << "the title is translated";
    progress->reject();
}

} // namespace
