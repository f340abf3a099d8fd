// Pieces of the reader's speed on the demo folder with its default masters
// (Arabic and three rows); whole commands are measured by bench/compare.
// Run scripts/bench.sh, which makes the folder first.
#include "programfolder.h"
#include "queries/keylist.h"
#include "quietui.h"
#include "startup/startup.h"
#include "testreader.h"
#include "voice/playback.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace nurivox;

namespace {

QString demoFolder()
{
    const char* folder = std::getenv("NURIVOX_DEMO");
    return QString::fromLocal8Bit(folder ? folder : NURIVOX_DEMO_DIR);
}

struct Demo {
    QuietUi ui;
    TestReader reader {demoFolder(), ui};
    Demo() { reader->LoadReader(); }
    db::Connection& connection() { return *reader->catalogue().MainConnection; }
};

// The first step of a whole-Quran search alone, to compare with the sqlite3 shell.
void firstStep(benchmark::State& bench, const QString& keyword)
{
    Demo reader;
    const QString sql = QStringLiteral(
        "SELECT DISTINCT AP_Detail_TAB.AyahRef FROM AP_Detail_TAB INNER JOIN (AP_Master_TAB INNER JOIN AP_TypesMaster_TAB ON "
        "AP_Master_TAB.MasterTypeID = AP_TypesMaster_TAB.MasterTypeID) ON AP_Detail_TAB.MasterID = AP_Master_TAB.MasterID WHERE "
        "((AP_TypesMaster_TAB.SysTerm IN ('MATAN', 'TAFSEER', 'TRANSLATION')) AND (AP_Detail_TAB.Data LIKE '%%1%' OR "
        "AP_Detail_TAB.DataSearchable LIKE '%%1%')) ORDER By AP_Detail_TAB.AyahRef")
                            .arg(keyword);
    for (auto _ : bench) {
        db::Recordset rs;
        rs.Open(sql, reader.connection());
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}

void BM_FirstStepMercy(benchmark::State& bench)
{
    firstStep(bench, QStringLiteral("mercy"));
}
BENCHMARK(BM_FirstStepMercy)->Unit(benchmark::kMillisecond);

void BM_FirstStepAllah(benchmark::State& bench)
{
    firstStep(bench, QStringLiteral("الله"));
}
BENCHMARK(BM_FirstStepAllah)->Unit(benchmark::kMillisecond);

// The named-column key list over 25,000 rows in ayah order, repeats among them.
void BM_KeyListNamedColumn(benchmark::State& bench)
{
    Demo reader;
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT AyahRef FROM AP_Detail_TAB ORDER BY AyahRef LIMIT 25000"), reader.connection());
    QString keys;
    for (auto _ : bench)
        benchmark::DoNotOptimize(keys = BuildKeyList(rs, NoValue, QStringLiteral("AyahRef")));
    bench.counters["rows"] = rs.RecordCount();
    bench.counters["keys"] = keys.count(u',') + 1;
}
BENCHMARK(BM_KeyListNamedColumn)->Unit(benchmark::kMillisecond);

// A right-click on an ayah whose file lies in the last of 20,000 folders of
// the voice folder, after the first click found it there.
void BM_ClickIn20000Folders(benchmark::State& bench)
{
    QTemporaryDir program;
    tools::BuildOptions options;
    options.outDir = program.path();
    options.contentSql = QStringLiteral(NURIVOX_FIXTURES "/control.sql");
    tools::buildProgramFolder(options);
    QTemporaryDir media;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 100; ++j)
            QDir().mkpath(media.filePath(QStringLiteral("%1/%2").arg(i).arg(j)));
    QFile file(media.filePath(QStringLiteral("199/99/001001.mp3")));
    if (!file.open(QIODevice::WriteOnly))
        bench.SkipWithError("cannot make the media file");
    file.write("audio");
    file.close();

    QuietUi ui;
    TestReader reader(program.path(), ui);
    reader->catalogue().MainConnection->Execute(
        QStringLiteral("UPDATE AP_Master_TAB SET Data = '%1' WHERE MasterID = 9").arg(media.path()));
    reader->LoadReader();
    reader->PlayAyah(1); // the first click walks the tree
    const bool firstClick = bench.range(0) == 0;
    for (auto _ : bench) {
        if (firstClick)
            reader->playback().ForgetFoundFolders(); // as before anything was remembered: a walk on every click
        reader->PlayAyah(1);
    }
    bench.counters["remembered"] = static_cast<double>(reader->playback().FoundMediaFolders().size());
}
// Arg 0: every click walks (the baseline); arg 1: the second click.
BENCHMARK(BM_ClickIn20000Folders)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

// Whole-Quran searches for the costliest keywords the bounds let through
// (200 characters, 10 wildcards), as whole commands; each must stay under a
// second. The last matches every ayah, so its page is the whole Quran, as
// the page of "*the" is.
const QString BoundKeywords[] = {
    QString(200, u'a'), QStringLiteral("the ").repeated(50), QString(10, u'_') + QString(190, u'a'),
    QStringLiteral("%e").repeated(10) + QString(180, u'e'), QStringLiteral("e%").repeated(10) + QStringLiteral("qx").repeated(90),
    QString(200, QChar(0x0627)), // alif
    QString(200, QChar(0x00E9)), // a letter the index does not fold: every row is read
    QStringLiteral("_a").repeated(10) + QStringLiteral("é").repeated(180),
    QString(10, u'%') + QStringLiteral("e"), // every row: the page of the whole Quran
};

void BM_SearchAtTheKeywordBounds(benchmark::State& bench)
{
    Demo reader;
    const QString address = QStringLiteral("__Search_EN = *") + BoundKeywords[bench.range(0)];
    for (auto _ : bench)
        reader.reader->HandleCommand(address);
}
BENCHMARK(BM_SearchAtTheKeywordBounds)->DenseRange(0, 8)->Iterations(3)->Unit(benchmark::kMillisecond);

// The concordance of the name of God (2,699 words in 1,821 ayahs) against the
// root filter of its root (2,851 words in 1,879 ayahs), as whole commands.
const QString ConcordanceAddresses[] = {
    QStringLiteral("__Root = \u0627\u0644\u0647"),
    QStringLiteral("__Lemma = \u0671\u0644\u0644\u0651\u064E\u0647"),
};

void BM_LemmaAgainstRoot(benchmark::State& bench)
{
    Demo reader;
    const QString& address = ConcordanceAddresses[bench.range(0)];
    bench.SetLabel(address.section(u' ', 0, 0).toStdString());
    for (auto _ : bench)
        reader.reader->HandleCommand(address);
}
BENCHMARK(BM_LemmaAgainstRoot)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
