// The first screen of a page the window shows before the page is complete
// is the page file's own beginning, up to the end of an ayah's table: the
// view takes the rest of the page from the file at that point. On the demo
// folder, for every kind of page that has one.
#include "programcopy.h"
#include "recordingui.h"
#include "testreader.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

// A screen that shows page starts, as the window does, and keeps them.
class StartsUi : public RecordingUi {
public:
    bool ShowsPageStarts() const override { return true; }
    void ShowResultPageStart(const QString& pageStart) override { starts << pageStart; }
    QStringList starts;
};

QByteArray utf16(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

TEST(FirstScreen, IsTheBeginningOfThePageFileUpToAnAyahsEnd)
{
    ProgramCopy folder;
    StartsUi ui;
    TestReader reader(folder.path(), ui);
    reader->LoadReader();
    struct Step {
        const char* command;
        bool hasStart; // the page is long enough to show a start first
    };
    const Step steps[] = {
        {"__Search_EN = *the", true}, {"_Control.htm__Row1 = 5", true}, // the same ayahs, another translation, the marking kept
        {"__Search_AR = *الله", true}, {"__Word = الله", true}, // marked through the word index
        {"__Root = رحم", true}, {"__Subject = 1", true},
        {"__Surah = 2", true}, // no list of ayahs: the start comes from the page as it is made
        {"__Search = Allah", true}, // in the page on show
        {"__Surah = 112", false}, // four ayahs: no start before the page
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        ui.starts.clear();
        ui.pages.clear();
        reader->HandleCommand(QString::fromUtf8(step.command));
        ASSERT_EQ(ui.pages.size(), 1);
        if (!step.hasStart) {
            EXPECT_TRUE(ui.starts.isEmpty());
            continue;
        }
        ASSERT_EQ(ui.starts.size(), 1) << "one start, shown once";
        QFile file(ui.pages.first());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray page = file.readAll();
        const QByteArray start = QByteArray("\xFF\xFE", 2) + utf16(ui.starts.first());
        ASSERT_TRUE(page.startsWith(start)) << "the start is the page's own beginning";
        EXPECT_TRUE(page.mid(start.size()).startsWith(utf16(QStringLiteral("\r\n</table>\r\n<a name=\"Bookmark_"))))
            << "and it ends where the next ayah begins";
        EXPECT_GE(ui.starts.first().count(QStringLiteral("<a name=\"Bookmark_")), 12) << "a screen's worth of ayahs";
    }
}

} // namespace
