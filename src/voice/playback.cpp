#include "playback.h"

#include "platform/db/criteria.h"
#include "platform/error/error.h"
#include "platform/error/log.h"
#include "platform/runtime/runtime.h"
#include "startup/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace nurivox {

namespace {

const QChar Separator = QDir::separator();

// Test: folder, a separator and name name an existing file. A blank folder
// names no folder at all.
bool found(const QString& folder, const QString& name)
{
    if (folder.trimmed().isEmpty())
        return false;
    const QFileInfo info(folder + Separator + name);
    return info.isFile() && !info.isHidden();
}

// The name with its ".MP3" switched to ".wma" or its ".WMA" to ".mp3"
// (matched in any case, at the first occurrence); unchanged when it has neither.
QString otherFormat(const QString& name, bool& switched)
{
    const QString upper = name.toUpper();
    switched = true;
    if (const qsizetype at = upper.indexOf(QLatin1String(".MP3")); at >= 0)
        return name.left(at) + QStringLiteral(".wma");
    if (const qsizetype at = upper.indexOf(QLatin1String(".WMA")); at >= 0)
        return name.left(at) + QStringLiteral(".mp3");
    switched = false;
    return name;
}

void showCannotAccess(Ui& ui)
{
    ui.ShowTranslatedMessage(TranslatedText::translate("Playback", "Cannot Access the specified Media File") + QStringLiteral("\r\n")
            + TranslatedText::translate("Playback", "Make sure that the Media Files folder exists in the same application folder !"),
        TranslatedText::translate("Playback", ".:: Nurivox ::."), MessageStyle::Critical);
}

void showNoData(Ui& ui)
{
    ui.ShowTranslatedMessage(TranslatedText::translate("Playback", "No Data found in the Database for selected record...")
            + QStringLiteral("\r\n\r\n")
            + TranslatedText::translate("Playback", "Invalid Programs / Speakers added to database without related Data !"),
        TranslatedText::translate("Playback", ".:: Nurivox ::.  ProgramID : "), MessageStyle::Critical);
}

// "2:5" for the ayah, as readers name it; nothing when no ayah has that
// number (no ayah was recited yet when a voice is chosen).
std::optional<QString> ayahName(db::Connection& connection, qint16 ayahRef)
{
    db::Recordset ayah;
    ayah.Open(QStringLiteral("SELECT SurahNo, AyahNo FROM MD_Ayah_TAB WHERE AyahRef = ?"), connection, {db::Value::integer(ayahRef)});
    if (ayah.Eof())
        return std::nullopt;
    return ayah.Field(0).toString() + u':' + ayah.Field(1).toString();
}

void showNoFileFor(Ui& ui, Catalogue& catalogue, qint16 ayahRef)
{
    if (const std::optional<QString> name = ayahName(*catalogue.MainConnection, ayahRef))
        ui.ShowTranslatedMessage(TranslatedText::translate("Playback", "This recitation has no file for %1.").arg(*name),
            TranslatedText::translate("Playback", ".:: Nurivox ::."), MessageStyle::Information);
}

// The message for a failure of playback, by its kind.
void showFailure(Ui& ui, const std::exception& e)
{
    logSwallowed(lcVoice(), "PlayVoice", e);
    const auto* error = dynamic_cast<const Error*>(&e);
    if (error && (error->kind() == Error::Kind::NoData || error->kind() == Error::Kind::MissingField))
        showNoData(ui);
    else
        showCannotAccess(ui);
}

// The surahs a folder holds files of: the first three digits of every file
// name there that starts with a surah's number (SSSAAA.mp3, SSS.wma).
QList<int> surahsWithFiles(const QString& folder)
{
    QList<int> surahs;
    if (folder.trimmed().isEmpty())
        return surahs;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        bool isNumber = false;
        const int surah = name.left(3).toInt(&isNumber);
        if (isNumber && surah >= 1 && surah <= 114 && !surahs.contains(surah))
            surahs.append(surah);
    }
    std::sort(surahs.begin(), surahs.end());
    return surahs;
}

// "1, 112–114": runs of following surahs written as one range.
QString surahRanges(const QList<int>& surahs)
{
    QStringList parts;
    for (qsizetype i = 0; i < surahs.size();) {
        qsizetype last = i;
        while (last + 1 < surahs.size() && surahs[last + 1] == surahs[last] + 1)
            ++last;
        parts << (last == i ? QString::number(surahs[i]) : QStringLiteral("%1\u2013%2").arg(surahs[i]).arg(surahs[last]));
        i = last + 1;
    }
    return parts.join(QStringLiteral(", "));
}

// A sample recitation recites a few surahs only: the reader is told which,
// and where whole recitations come from, rather than to fix a folder.
void showSampleCovers(Ui& ui, const QList<int>& surahs)
{
    const TranslatedText covers = surahs.isEmpty()
        ? TranslatedText::translate("Playback", "The sample recitation has no files here.")
        : TranslatedText::translate("Playback", "The sample recitation covers surahs %1 only.").arg(surahRanges(surahs));
    ui.ShowTranslatedMessage(covers + QStringLiteral("\r\n\r\n")
            + TranslatedText::translate("Playback", "For a whole recitation, download a reciter with Controls > Download Reciters."),
        TranslatedText::translate("Playback", ".:: Nurivox ::. Sample recitation"), MessageStyle::Information);
}

} // namespace

// One look-up of an ayah's file: what the event loop found out before, what
// the search found, and whether a newer click or Esc made it pointless.
struct Playback::Search {
    QString stored; // the voice's folder as stored
    QString home; // the folder that names
    QString name; // the file's name in the detail row, trimmed
    QString played; // the name found: that one, or the same in the other format
    db::Value position; // DataPos of the row
    bool sample = false; // one of the sample recitations
    // Found by the search:
    QString folder;
    bool exists = false;
    QList<int> sampleSurahs; // the surahs a sample's folder holds, when the file is missing
    std::optional<QString> failure; // the search itself failed (the file system)
    std::atomic<bool> cancelled {false};
};

Playback::Playback(TaskRunner& runner, Ui& ui, const Options& options) : m_runner(runner), m_ui(ui), m_options(options)
{
}

Playback::~Playback() = default;

bool Playback::RequestStop()
{
    if (!m_search)
        return false;
    m_search->cancelled = true;
    return true;
}

QHash<QString, QString> Playback::FoundMediaFolders() const
{
    const std::lock_guard<std::mutex> lock(m_foundLock);
    return m_found;
}

void Playback::ForgetFoundFolders()
{
    const std::lock_guard<std::mutex> lock(m_foundLock);
    m_found.clear();
}

void Playback::PlayVoice(Catalogue& catalogue, RecitationState& recitation, qint16 ayahRef)
{
    // A newer click wins over a search still walking the folders.
    RequestStop();
    auto search = std::make_shared<Search>();
    // What to look for, from the catalogue and the loaded rows: quick, and
    // both live on the event loop's side.
    try {
        db::Recordset& masters = catalogue.MastersRecordset;
        db::FilterReset clearFilter(masters);
        masters.MoveFirst();
        masters.Filter(db::Condition::Equals(QStringLiteral("SysTerm_MasterTypeID"), schema::Voice)
            && db::Condition::Equals(QStringLiteral("UserSelection"), QStringLiteral("True")));
        const db::Value& voiceFolder = masters.Field(QStringLiteral("Data"));
        if (voiceFolder.isNull())
            throw Error(Error::Kind::BadValue, QStringLiteral("the voice has no folder"));
        search->stored = voiceFolder.toString();
        search->home = VoiceFolderPath(m_options.AppFolder, search->stored);
        search->sample = masters.Field(QStringLiteral("SysTerm")).toString() == schema::SampleVoice;

        if (!recitation.DetailRecordset.IsOpen())
            throw Error(Error::Kind::NoCurrentRow, QStringLiteral("the voice's detail rows are not loaded"));
        db::Recordset rows = recitation.DetailRecordset.Clone();
        if (rows.RecordCount() > 0) {
            rows.MoveFirst();
            rows.Find(db::Condition::Equals(QStringLiteral("AyahRef"), ayahRef));
        }
        if (rows.RecordCount() < 1 || rows.Eof()) {
            // A recitation of some surahs only: no folder would help, so
            // the folder is not blamed.
            showNoFileFor(m_ui, catalogue, ayahRef);
            return;
        }
        const db::Value& file = rows.Field(QStringLiteral("Data"));
        if (file.isNull())
            throw Error(Error::Kind::BadValue, QStringLiteral("the ayah's row names no file"));
        search->name = runtime::TrimBlanks(file.toString());
        search->position = rows.Field(QStringLiteral("DataPos"));
    } catch (const std::exception& e) {
        showFailure(m_ui, e);
        return;
    }
    m_search = search;
    m_runner.Run([this, search] { locate(*search); },
        [this, search] {
            if (m_search == search)
                m_search = nullptr;
            if (!search->cancelled)
                finish(*search);
        });
}

QString Playback::findRemembered(const QString& folder, const QString& name, const std::atomic<bool>& cancelled)
{
    // Where a file was found below a folder is kept, and used again while the
    // file is still there, so that a large voice folder is walked once per
    // file rather than on every click.
    const QString key = folder + u'\n' + name;
    QString known;
    {
        const std::lock_guard<std::mutex> lock(m_foundLock);
        known = m_found.value(key);
    }
    if (!known.isEmpty()) {
        if (FileExists(known + name))
            return known;
        const std::lock_guard<std::mutex> lock(m_foundLock);
        m_found.remove(key);
    }
    const QString where = FindMediaFile(folder, name, &cancelled, &m_foldersListed);
    if (!where.isEmpty()) {
        const std::lock_guard<std::mutex> lock(m_foundLock);
        m_found.insert(key, where);
    }
    return where;
}

void Playback::locate(Search& search)
{
    try {
        QString folder = search.home;
        QString name = search.name;
        bool exists = found(folder, name);
        if (!exists) {
            folder = findRemembered(folder, name, search.cancelled);
            exists = found(folder, name);
        }
        if (!exists) {
            bool switched = false;
            name = otherFormat(name, switched);
            if (switched)
                folder = search.home;
            exists = found(folder, name);
        }
        if (!exists) {
            folder = findRemembered(folder, name, search.cancelled);
            exists = found(folder, name);
        }
        search.folder = folder;
        search.played = name;
        search.exists = exists;
        if (!exists && search.sample)
            search.sampleSurahs = surahsWithFiles(search.home);
    } catch (...) {
        search.failure = describeCurrentException();
    }
}

void Playback::finish(const Search& search)
{
    try {
        if (search.failure)
            throw Error(Error::Kind::File, *search.failure);
        if (!search.exists && search.sample) {
            showSampleCovers(m_ui, search.sampleSurahs);
            return;
        }
        if (!search.exists) {
            m_ui.ShowTranslatedMessage(
                TranslatedText::translate("Playback", "Media File %1 is not present at the specified path...").arg(search.name)
                    + QStringLiteral("\r\n") + TranslatedText::translate("Playback", "Current Path : %1").arg(search.stored)
                    + QStringLiteral("\r\n\r\n")
                    + TranslatedText::translate(
                        "Playback", "Please Specify a valid path for Media Files (using the Controls Menu) and retry !"),
                TranslatedText::translate("Playback", ".:: Nurivox ::. Media Files not found"), MessageStyle::Information);
            return;
        }
        const QString start = runtime::TrimBlanks(search.position.toString());
        if (search.position.isNull() || start.isEmpty())
            throw Error(Error::Kind::NoData, QStringLiteral("the ayah has no start position"));
        bool isNumber = false;
        const double seconds = start.toDouble(&isNumber);
        if (!isNumber)
            throw Error(Error::Kind::BadValue, QStringLiteral("the start position %1 is not a number").arg(start));
        if (const QString refused = m_ui.Play(search.folder + Separator + search.played, seconds); !refused.isEmpty())
            throw Error(Error::Kind::File, refused);
    } catch (const std::exception& e) {
        showFailure(m_ui, e);
    }
}

QString VoiceFolderPath(const QString& appFolder, const QString& stored)
{
    if (stored.trimmed().isEmpty() || !QDir::isRelativePath(stored))
        return stored;
    return QDir::cleanPath(QDir(appFolder).filePath(stored));
}

void PlaybackFailed(Ui& ui, const QString& reason)
{
    qCInfo(lcVoice) << "the player failed after it took the file:" << reason;
    showCannotAccess(ui);
}

QString FindMediaFile(const QString& folder, const QString& fileName, const std::atomic<bool>* cancelled, std::atomic<int>* listed)
{
    if (fileName.isEmpty() || folder.trimmed().isEmpty())
        return {};
    QString here = folder;
    if (!here.endsWith(Separator))
        here += Separator;
    if (FileExists(here + fileName))
        return here;
    // Subfolders in the order the file system lists them; hidden ones and links are left out.
    const QStringList subfolders = QDir(here).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    if (listed)
        ++*listed;
    for (const QString& entry : subfolders) {
        if (cancelled && *cancelled)
            return {};
        const QString result = FindMediaFile(here + entry + Separator, fileName, cancelled, listed);
        if (!result.isEmpty())
            return result;
    }
    return {};
}

bool FileExists(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isHidden())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

void ResultPageDoubleClick(Ui& ui, const QString& selectedText)
{
    try {
        ui.SetSearchBoxText(selectedText);
        ui.SetClipboardText(selectedText);
    } catch (const std::exception& e) {
        logSwallowed(lcVoice(), "ResultPageDoubleClick", e);
    }
}

} // namespace nurivox
