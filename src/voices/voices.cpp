/*
 * Makes and removes voice masters for reciter folders through the content store, and mirrors each
 * one as a "voice:<folder>" option in the user store, so that RestoreDownloaded can make it again
 * after the content is rebuilt. inProgramFolder turns a folder into its form relative to the
 * program folder where it lies inside it, and that form is the key in both stores. Add and Remove
 * run the change callback when done; RemoveDownloadedReciter asks through the attached Ui before
 * anything goes.
 */
#include "voices.h"

#include "platform/error/error.h"
#include "platform/error/log.h"
#include "queries/selectedmasters.h"
#include "startup/startup.h"
#include "ui/voicemenu.h"
#include "voice/recitationplan.h"

#include <QDir>
#include <QRegularExpression>

namespace nurivox {

QString Voices::inProgramFolder(const QString& folder) const
{
    const QDir program(m_kept.folder());
    const QString cleaned = QDir::cleanPath(program.absoluteFilePath(folder));
    const QString relative = program.relativeFilePath(cleaned);
    // With program folder /app, "reciters/x" becomes "/app/reciters/x" and comes back as
    // "reciters/x"; "/data/v" gives "../data/v", so "/data/v" is returned.
    return relative.startsWith(QLatin1String("..")) ? cleaned : relative;
}

void Voices::changed()
{
    // No callback set: changes go unreported.
    if (m_changed)
        m_changed();
}

qint64 Voices::saveMaster(const QString& name, const QString& folder)
{
    // The layout reads the folder as an absolute path while the master keeps the program-relative
    // form; the lambda maps each surah and ayah through the layout, which lives until
    // SaveVoiceMaster returns.
    DownloadedVoiceLayout layout(QDir::cleanPath(QDir(m_kept.folder()).absoluteFilePath(folder)));
    return m_content.SaveVoiceMaster(name, inProgramFolder(folder), VoiceMenu::Size, [&layout](int surah, int ayah) {
        const DownloadedVoiceLayout::File file = layout.of(surah, ayah);
        return ContentStore::VoiceFile {file.name, file.position};
    });
}

qint64 Voices::Add(const QString& name, const QString& folder)
{
    const qint64 id = saveMaster(name, folder);
    // Kept in the user store too: a content rebuilt without it gets it back at the next start.
    try {
        m_kept.Store().SetOption(QStringLiteral("voice:") + inProgramFolder(folder), name);
    } catch (const Error& e) {
        qCWarning(lcNavigation) << "the downloaded voice cannot be kept:" << e.message();
    }
    changed();
    return id;
}

QString Voices::Remove(const QString& folder)
{
    const QString relative = inProgramFolder(folder);
    const std::optional<qint64> master = m_content.VoiceMasterOf(relative);
    if (!master)
        throw Error(Error::Kind::BadValue, QStringLiteral("no voice plays the folder %1").arg(relative));
    m_content.RemoveMaster(*master);
    // Only when the kept store reports InFolder is its option removed; otherwise the master alone
    // goes.
    if (m_kept.InFolder()) {
        try {
            m_kept.Store().RemoveOption(QStringLiteral("voice:") + relative);
        } catch (const Error& e) {
            qCWarning(lcNavigation) << "the removed voice stays in the user store:" << e.message();
        }
    }
    changed();
    return relative;
}

void Voices::RemoveDownloadedReciter(const QString& reciterId)
{
    // The id names a folder under reciters/ and nothing else.
    static const QRegularExpression plainId(QRegularExpression::anchoredPattern(QStringLiteral("[a-z0-9][a-z0-9._-]{0,63}")));
    // The id must start with a lowercase letter or digit, followed by at most 63 of those or ".",
    // "_", "-"; "a..b" passes the pattern but is refused by the ".." check.
    if (!plainId.match(reciterId).hasMatch() || reciterId.contains(QLatin1String("..")))
        throw Error(Error::Kind::BadValue, QStringLiteral("%1 is no reciter's id").arg(reciterId));
    const QString relative = QStringLiteral("reciters/") + reciterId;
    QDir folder(QDir(m_kept.folder()).filePath(relative));
    const std::optional<QString> master = m_content.MasterNameOf(relative);
    // Either a master for reciters/<id> or its folder on disk is enough to go on; the question
    // falls back to the id as its name.
    if (!master && !folder.exists())
        throw Error(Error::Kind::BadValue, QStringLiteral("no reciter %1 was downloaded").arg(reciterId));
    const QString name = master.value_or(reciterId);
    const qsizetype files = folder.entryList(QDir::Files).size();
    // Needs a Ui attached; any answer but Yes returns with nothing removed.
    if (m_ui->ShowTranslatedMessage(TranslatedText::translate("Reader", "Remove the reciter %1 and its %2 files?").arg(name).arg(files),
            TranslatedText::translate("Reader", ".:: Nurivox ::. Remove a reciter"), MessageStyle::YesNo)
        != Ui::Answer::Yes)
        return;
    // The master goes first, so files that resist removal throw after the voice is already gone.
    if (master)
        Remove(relative);
    if (folder.exists() && !folder.removeRecursively())
        throw Error(Error::Kind::File, QStringLiteral("some files of %1 cannot be removed").arg(folder.path()));
}

void Voices::RestoreDownloaded()
{
    // Each kept voice whose master a rebuilt content lacks comes back, one file per ayah.
    bool added = false;
    for (const auto& [key, name] : m_kept.Store().OptionsStartingWith(QStringLiteral("voice:"))) {
        // mid(6) strips the six characters of "voice:".
        const QString folder = key.mid(6);
        // A folder gone from disk is skipped and its option stays.
        if (!QDir(m_kept.folder()).exists(folder))
            continue;
        if (m_content.MasterNameOf(folder))
            continue; // the content has it
        // saveMaster rather than Add: the option exists already and no change callback runs, so
        // the masters are reloaded below instead.
        saveMaster(name, folder);
        added = true;
    }
    // The Voice menu is filled from the masters as they are now.
    if (added)
        LoadSelectedMasters(m_catalogue);
}

std::optional<QString> Voices::StoredFolderOf(const QString& masterId)
{
    const db::Value stored = LookupField(m_catalogue.MastersRecordset, QStringLiteral("MasterID"), masterId, QStringLiteral("Data"));
    // A null Data gives none; an empty string is returned as an empty folder.
    if (stored.isNull())
        return std::nullopt;
    return stored.toString();
}

} // namespace nurivox
