#include "playback.h"

#include "platform/error/error.h"
#include "platform/error/log.h"
#include "platform/runtime/runtime.h"
#include "startup/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// The media search with a memory: where a file was found below a folder is
// kept, and used again while the file is still there, so that a large voice
// folder is walked once per file rather than on every click.
QString findRemembered(AppState& state, Ui& ui, const QString& folder, const QString& name)
{
    const QString key = folder + u'\n' + name;
    if (const auto known = state.FoundMediaFolders.constFind(key); known != state.FoundMediaFolders.cend()) {
        if (FileExists(*known + name))
            return *known;
        state.FoundMediaFolders.erase(known);
    }
    const QString found = FindMediaFile(ui, folder, name);
    if (!found.isEmpty())
        state.FoundMediaFolders.insert(key, found);
    return found;
}

void showCannotAccess(Ui& ui)
{
    ui.ShowMessage(QStringLiteral("Cannot Access the specified Media File\r\n"
                                  "Make sure that the Media Files folder exists in the same application folder !"),
        QStringLiteral(".:: Nurivox ::."), Ui::Critical);
}

void play(AppState& state, Ui& ui, qint16 ayahRef)
{
    db::Recordset& masters = state.MastersRecordset;
    masters.MoveFirst();
    masters.Filter(QStringLiteral("(SysTerm_MasterTypeID='") + schema::Voice + QStringLiteral("' AND UserSelection ='")
        + QStringLiteral("True") + QStringLiteral("')"));
    const db::Value& voiceFolder = masters.Field(QStringLiteral("Data"));
    if (voiceFolder.isNull())
        throw Error(Error::Kind::BadValue, QStringLiteral("the voice has no folder"));
    const QString stored = voiceFolder.toString();
    const QString home = VoiceFolderPath(state, stored);
    QString folder = home;

    if (!state.DetailRecordset.IsOpen() || state.DetailRecordset.RecordCount() < 1)
        throw Error(Error::Kind::NoCurrentRow, QStringLiteral("the voice's detail rows are not loaded"));
    db::Recordset rows = state.DetailRecordset.Clone();
    rows.MoveFirst();
    rows.Find(QStringLiteral("AyahRef='") + QString::number(ayahRef) + QStringLiteral("'"));
    if (rows.RecordCount() < 1 || rows.Eof())
        return;

    const db::Value& file = rows.Field(QStringLiteral("Data"));
    if (file.isNull())
        throw Error(Error::Kind::BadValue, QStringLiteral("the ayah's row names no file"));
    QString name = runtime::TrimBlanks(file.toString());
    bool exists = found(folder, name);
    if (!exists) {
        folder = findRemembered(state, ui, folder, name);
        exists = found(folder, name);
    }
    if (!exists) {
        bool switched = false;
        name = otherFormat(name, switched);
        if (switched)
            folder = home;
        exists = found(folder, name);
    }
    if (!exists) {
        folder = findRemembered(state, ui, folder, name);
        exists = found(folder, name);
    }
    if (!exists) {
        ui.ShowMessage(QStringLiteral("Media File ") + name + QStringLiteral(" is not present at the specified path...")
                + QStringLiteral("\r\n") + QStringLiteral("Current Path : ") + stored + QStringLiteral("\r\n\r\n")
                + QStringLiteral("Please Specify a valid path for Media Files (using the Controls Menu) and retry !"),
            QStringLiteral(".:: Nurivox ::. Media Files not found"), Ui::Information);
        return;
    }

    const db::Value& position = rows.Field(QStringLiteral("DataPos"));
    const QString start = runtime::TrimBlanks(position.toString());
    if (position.isNull() || start.isEmpty())
        throw Error(Error::Kind::NoData, QStringLiteral("the ayah has no start position"));
    bool isNumber = false;
    const double seconds = start.toDouble(&isNumber);
    if (!isNumber)
        throw Error(Error::Kind::BadValue, QStringLiteral("the start position %1 is not a number").arg(start));
    if (const QString refused = ui.Play(folder + Separator + name, seconds); !refused.isEmpty())
        throw Error(Error::Kind::File, refused);
}

} // namespace

QString VoiceFolderPath(const AppState& state, const QString& stored)
{
    if (stored.trimmed().isEmpty() || !QDir::isRelativePath(stored))
        return stored;
    return QDir::cleanPath(QDir(state.AppFolder).filePath(stored));
}

void PlayVoice(AppState& state, Ui& ui, qint16 ayahRef)
{
    // The media search lets other events run; a right-click meanwhile waits
    // for no one and is dropped, so two searches never share the voice filter.
    if (state.PlaybackRunning)
        return;
    state.PlaybackRunning = true;
    db::FilterReset clearFilter(state.MastersRecordset);
    try {
        play(state, ui, ayahRef);
    } catch (const std::exception& e) {
        logSwallowed(lcVoice(), "PlayVoice", e);
        const auto* error = dynamic_cast<const Error*>(&e);
        if (error && (error->kind() == Error::Kind::NoData || error->kind() == Error::Kind::MissingField))
            ui.ShowMessage(QStringLiteral("No Data found in the Database for selected record...\r\n\r\n"
                                          "Invalid Programs / Speakers added to database without related Data !"),
                QStringLiteral(".:: Nurivox ::.  ProgramID : "), Ui::Critical);
        else
            showCannotAccess(ui);
    }
    state.PlaybackRunning = false;
}

void PlaybackFailed(Ui& ui, const QString& reason)
{
    qCInfo(lcVoice) << "the player failed after it took the file:" << reason;
    showCannotAccess(ui);
}

QString FindMediaFile(Ui& ui, const QString& folder, const QString& fileName)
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
    for (const QString& entry : subfolders) {
        ui.ProcessEvents();
        const QString result = FindMediaFile(ui, here + entry + Separator, fileName);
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

void ResultPageContextMenu(AppState& state, Ui& ui, const QString& tableId)
{
    try {
        state.CurrentAyahRef = runtime::ToInt16(tableId);
    } catch (const std::exception& e) {
        logSwallowed(lcVoice(), "ResultPageContextMenu", e);
        return;
    }
    PlayVoice(state, ui, state.CurrentAyahRef);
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
