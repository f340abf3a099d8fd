// The reader's commands from the address to the written page file, on a demo
// program folder (NURIVOX_DEMO), with its default masters. Only the reader's
// entry points are used, in either of their two shapes (the core of one
// state object, or the core object with its parts), so the same file
// measures any tree.
#if __has_include("navigation/reader.h")
#include "navigation/reader.h"
#include "ui/taskrunner.h"
#define NURIVOX_READER_CORE 1
#else
#include "navigation/navigation.h"
#endif
#include "startup/startup.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace nurivox;

namespace {

QString demoFolder()
{
    const char* folder = std::getenv("NURIVOX_DEMO");
    return QString::fromLocal8Bit(folder ? folder : "");
}

// Resident-set figures of this process from /proc, in kB.
long statusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::char_traits<char>::length(field));
    }
    return -1;
}

// A screen that shows nothing and answers every question with OK, in the
// screen interface of the tree measured.
class QuietUi : public Ui {
public:
#if NURIVOX_READER_CORE
    Answer ShowMessage(const QString&, const QString&, MessageStyle) override
    {
        return Answer::Ok;
    }
    std::optional<QString> ChooseFolder(const QString&) override
    {
        return std::nullopt;
    }
    void ReportFailure(const QString&) override
    {
    }
#else
    Answer ShowMessage(const QString&, const QString&, int) override
    {
        return Answer::Ok;
    }
    QString ChooseFolder(const QString&) override
    {
        return QStringLiteral("CANCEL");
    }
#endif
    void SetLabelCaption(const QString&) override
    {
    }
    void SetBusy(bool) override
    {
    }
    void ShowResultPage(const QString&) override
    {
    }
    void ShowControlPage(const QString&) override
    {
    }
    void ShowVoiceMenu(const VoiceMenu&) override
    {
    }
    void ResetList(View, const QString&) override
    {
    }
    QString Play(const QString&, double) override
    {
        return {};
    }
    void SetSearchBoxText(const QString&) override
    {
    }
    void SetClipboardText(const QString&) override
    {
    }
};

// The reader on the demo folder, started and set up as nurivox-cli does.
#if NURIVOX_READER_CORE
class Demo {
public:
    Demo()
    {
        m_reader.Start(demoFolder());
        m_reader.Attach(m_ui, m_runner, m_runner);
        m_reader.LoadReader();
    }
    void command(const QString& address) { m_reader.HandleCommand(address); }
    int rowsOnShow() { return m_reader.pages().Shown().ResultRecordset.RecordCount(); }

private:
    QuietUi m_ui;
    InlineTaskRunner m_runner;
    Reader m_reader;
};
#else
class Demo {
public:
    Demo()
    {
        Main(m_state, demoFolder());
        LoadReader(m_state, m_ui);
    }
    void command(const QString& address) { HandleCommand(m_state, m_ui, address); }
    int rowsOnShow() { return m_state.ResultRecordset.RecordCount(); }

private:
    AppState m_state;
    QuietUi m_ui;
};
#endif

struct Measured {
    const char* name;
    std::vector<const char*> setup; // run once before the timing starts
    std::vector<const char*> before; // run before each timed command, untimed
    std::vector<const char*> commands; // timed in turn, one per iteration
};

void run(benchmark::State& bench, const Measured& m)
{
    Demo demo;
    for (const char* command : m.setup)
        demo.command(QString::fromUtf8(command));
    size_t next = 0;
    for (auto _ : bench) {
        if (!m.before.empty()) {
            bench.PauseTiming();
            for (const char* command : m.before)
                demo.command(QString::fromUtf8(command));
            bench.ResumeTiming();
        }
        demo.command(QString::fromUtf8(m.commands[next++ % m.commands.size()]));
    }
    bench.counters["rows"] = demo.rowsOnShow();
}

// The peak resident size while the whole-Quran page of "the" is made, above
// the size after start-up, beside the size of the page file it writes. Run it
// alone in its process (--benchmark_filter=memory): memory that earlier
// benchmarks left to the allocator would hide the growth.
void BM_MemoryOfTheSearch(benchmark::State& bench)
{
    Demo demo;
    {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5"; // the peak starts again from the present size
    }
    const long start = statusKb("VmRSS:");
    for (auto _ : bench)
        demo.command(QStringLiteral("__Search_EN = *the"));
    bench.counters["rss_before_kb"] = static_cast<double>(start);
    bench.counters["peak_kb"] = static_cast<double>(statusKb("VmHWM:"));
    bench.counters["page_kb"] = static_cast<double>(QFile(demoFolder() + QStringLiteral("/Main.htm")).size()) / 1024;
}

const std::vector<Measured> Commands = {
    {"search_en_mercy", {}, {}, {"__Search_EN = *mercy"}},
    {"search_ar_rahma", {}, {}, {"__Search_AR = *رحمة"}},
    {"search_ar_allah", {}, {}, {"__Search_AR = *الله"}},
    {"search_ur_rahmat", {}, {}, {"__Search_UR = *رحمت"}},
    {"search_en_rare_quraysh", {}, {}, {"__Search_EN = *Quraysh"}},
    {"in_page_search_god_in_surah_2", {}, {"__Surah = 2"}, {"__Search_EN = god"}},
    // Two pages in turn, so that no page reads the same ayahs as the one before.
    {"word_allah_rahim", {}, {}, {"__Word = الله", "__Word = رحيم"}},
    {"root_ilah_qawl", {}, {}, {"__Root = اله", "__Root = قول"}},
    {"subject_1", {}, {}, {"__Subject = 1"}},
    {"surah_2", {}, {}, {"__Surah = 2"}},
    // A page, then the first translation row switched between two masters
    // by the control page's command.
    {"row_after_whole_quran_the", {"__Search_EN = *the"}, {}, {"_Control.htm__Row1 = 5", "_Control.htm__Row1 = 3"}},
    {"row_after_root_ilah", {"__Root = اله"}, {}, {"_Control.htm__Row1 = 5", "_Control.htm__Row1 = 3"}},
};

} // namespace

int main(int argc, char** argv)
{
    for (const Measured& m : Commands)
        benchmark::RegisterBenchmark(m.name, [m](benchmark::State& bench) { run(bench, m); })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("memory_of_the_search", BM_MemoryOfTheSearch)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
