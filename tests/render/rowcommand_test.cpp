// A row command keeps the rows on show of the masters it leaves alone and
// reads only the others. Two readers on copies of the demo folder, one
// reading every row command's whole statement, must write the same pages
// and hold the same rows after every command.
#include "programcopy.h"
#include "recordingui.h"

#include "testreader.h"

#include "startup/startup.h"

#include <gtest/gtest.h>

using namespace nurivox;

namespace {

struct Side {
    ProgramCopy folder;
    RecordingUi ui;
    TestReader reader {folder.path(), ui};

    explicit Side(bool reuse)
    {
        reader->LoadReader();
        reader->options().ReuseShownRows = reuse;
    }
    const db::Recordset& rows() { return reader->pages().Shown().ResultRecordset; }
    QByteArray page() const
    {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("Main.htm")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Every column name and every value of every row, in order.
void expectSameRows(const db::Recordset& a, const db::Recordset& b, const QString& step)
{
    db::Recordset x = a.Clone();
    db::Recordset y = b.Clone();
    ASSERT_EQ(x.RecordCount(), y.RecordCount()) << step.toStdString();
    ASSERT_EQ(x.FieldCount(), y.FieldCount()) << step.toStdString();
    for (int row = 0; !x.Eof(); x.MoveNext(), y.MoveNext(), ++row) {
        for (int column = 0; column < x.FieldCount(); ++column)
            ASSERT_EQ(x.Field(column), y.Field(column)) << step.toStdString() << ", row " << row << ", column " << column;
    }
}

struct Case {
    const char* name;
    const char* setup; // a statement run on both databases after start-up
    std::vector<const char*> commands;
    bool rowsShown = true; // every page has rows
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class RowCommands : public ::testing::TestWithParam<Case> { };

TEST_P(RowCommands, GiveTheWholeStatementsRowsAndPage)
{
    Side reusing(true);
    Side reading(false);
    if (*GetParam().setup) {
        for (Side* reader : {&reusing, &reading}) {
            reader->reader->catalogue().MainConnection->Execute(QString::fromUtf8(GetParam().setup));
            reader->reader->HandleCommand(QStringLiteral("_Control.htm__Row3 = 14")); // reloads the catalogue
        }
    }
    for (const char* command : GetParam().commands) {
        const QString step = QString::fromUtf8(command);
        reusing.reader->HandleCommand(step);
        reading.reader->HandleCommand(step);
        ASSERT_EQ(reusing.ui.messages, reading.ui.messages) << command;
        ASSERT_EQ(reusing.ui.captions.last(), reading.ui.captions.last()) << command;
        expectSameRows(reusing.rows(), reading.rows(), step);
        const QByteArray page = reusing.page();
        ASSERT_EQ(page, reading.page()) << command;
        if (GetParam().rowsShown) {
            EXPECT_GT(page.size(), 1000) << command << ": a page with rows";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RowCommands,
    ::testing::Values(
        // Another translation in a row, and back; one moved from row 1 to row
        // 2 (its rows change slot); the Arabic swapped; the same master
        // chosen again (nothing to read); a row emptied by a move.
        Case {"WholeQuranSearch", "",
            {"__Search_EN = *the", "_Control.htm__Row1 = 5", "_Control.htm__Row1 = 3", "_Control.htm__Row2 = 3", "_Control.htm__Row0 = 2",
                "_Control.htm__Row3 = 14", "_Control.htm__Row1 = 13", "__Search_EN = mercy", "_Control.htm__Row2 = 4"}},
        Case {"WordPage", "",
            {"__Word = الله", "_Control.htm__Row1 = 9", "_Control.htm__Row3 = 12", "_Control.htm__Row0 = 2", "__Word = رحيم",
                "_Control.htm__Row1 = 3"}},
        Case {"Surah", "", {"__Surah = 2", "_Control.htm__Row2 = 10", "_Control.htm__Row1 = 4"}},
        // Two masters in one slot: their rows' order is the engine's, so the
        // rows on show cannot serve and the statement is read.
        Case {"TwoMastersInOneRow", "UPDATE AP_Master_TAB SET UserSelection = 1, SortOrderUser = 1 WHERE MasterID = 5",
            {"__Surah = 1", "_Control.htm__Row2 = 6", "_Control.htm__Row0 = 2"}},
        // A row command before any page: nothing on show to keep.
        Case {"NoPageYet", "", {"_Control.htm__Row1 = 5", "_Control.htm__Row1 = 3"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
