// A whole-Quran page runs to megabytes and goes to its file in pieces while it
// is made; the file must hold exactly the page made whole.
#include "programcopy.h"
#include "recordingui.h"

#include "testreader.h"

#include "render/pagefile.h"
#include "render/resultpage.h"
#include "startup/startup.h"

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(LongPage, WrittenInPiecesIsThePageMadeWhole)
{
    ProgramCopy folder;
    RecordingUi ui;
    TestReader reader(folder.path(), ui);
    reader->LoadReader();
    reader->HandleCommand(QStringLiteral("__Search_EN = *the"));
    const QByteArray pieces = read(QDir(folder.path()).filePath(QStringLiteral("Main.htm")));
    ASSERT_GT(pieces.size(), 10'000'000) << "a page of many pieces";

    // The same page made whole in memory.
    struct Quiet : PageEvents {
        void Caption(const TranslatedText&) override { }
        bool StopHere() override { return false; }
        bool Superseded() const override { return false; }
    } events;
    Catalogue& catalogue = reader->catalogue();
    const auto masters = catalogue.Snapshot();
    SelectionContext context {*catalogue.MainConnection, catalogue.SelectedMasterIds, *masters, reader->options(), reader->pages().Shown()};
    QString value = QStringLiteral("*the");
    const QString whole = RenderResultPage(context, events, MakeCommand(QStringLiteral("Search_EN"), value), value).text;
    EXPECT_EQ(read(PageFilePath(folder.path(), whole, QStringLiteral("Whole.htm"))), pieces);
}

} // namespace
