// Command decoding and handling as the list and control pages would send
// them, on a small program folder: no crash, no sanitizer report, and no
// filter left on the shared catalogue.
#include "programfolder.h"
#include "quietui.h"

#include "testreader.h"

#include "platform/error/error.h"
#include "startup/startup.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* g_folder = nullptr;
QuietUi* g_ui = nullptr;
TestReader* g_reader = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_folder = new QTemporaryDir;
    nurivox::tools::BuildOptions options;
    options.outDir = g_folder->path();
    options.contentSql = QStringLiteral(NURIVOX_FIXTURES "/control.sql");
    nurivox::tools::buildProgramFolder(options);
    g_ui = new QuietUi;
    g_reader = new TestReader(g_folder->path(), *g_ui);
    (*g_reader)->LoadReader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the page that sends the address.
    static const nurivox::View Views[]
        = {nurivox::View::Search, nurivox::View::Control, nurivox::View::Surah, nurivox::View::Word, nurivox::View::Subject};
    const nurivox::View view = Views[data[0] % 5];
    const QString address = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    try {
        nurivox::DecodeCommand(address);
    } catch (const nurivox::Error&) {
    }
    try {
        (*g_reader)->BeforeNavigate(view, address);
    } catch (const nurivox::Error&) {
    }
    if ((*g_reader)->catalogue().MastersRecordset.IsFiltered())
        std::abort(); // a filter left behind narrows every later reader of the catalogue
    return 0;
}
