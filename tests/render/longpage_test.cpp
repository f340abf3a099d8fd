// A whole-Quran page runs to megabytes and goes to its file in pieces while it
// is made; the file must hold exactly the page made whole.
#include "programcopy.h"
#include "recordingui.h"

#include "navigation/navigation.h"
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
    AppState state;
    RecordingUi ui;
    Main(state, folder.path());
    LoadReader(state, ui);
    HandleCommand(state, ui, QStringLiteral("__Search_EN = *the"));
    const QByteArray pieces = read(QDir(folder.path()).filePath(QStringLiteral("Main.htm")));
    ASSERT_GT(pieces.size(), 10'000'000) << "a page of many pieces";

    QString value = QStringLiteral("*the");
    const QString whole = RenderResultPage(state, ui, QStringLiteral("Search_EN"), value);
    EXPECT_EQ(read(PageFilePath(state, whole, QStringLiteral("Whole.htm"))), pieces);
}

} // namespace
