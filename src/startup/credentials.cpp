/*
 * Reads the start-up settings and workgroup file, and hashes and checks passwords with libsodium's
 * Argon2 string format. A caller reads the [Database] keys with readDatabaseSettings, finds the
 * workgroup file with workgroupFilePath, and looks the user's stored hash up with
 * readWorkgroupHash. The stored hash's cost is then bounded by PasswordHashBeyondBounds before
 * verifyPassword spends it. A new hash comes from hashPassword and is stored by writeWorkgroupFile
 * through writePrivateFile. Each failure throws Error naming a file or key, never a password.
 */
#include "credentials.h"

#include "platform/file/replacingfile.h"

#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace nurivox {

namespace {

void ensureSodium()
{
    // sodium_init returns 1 when already started, so only a negative result is a failure and
    // repeated calls are harmless.
    if (sodium_init() < 0)
        throw Error(Error::Kind::Credentials, QStringLiteral("the password library cannot start"));
}

} // namespace

void RequireRegularFile(const QString& path, const QString& what)
{
    // A pipe or a device would be read for ever; a folder cannot be read at all.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw Error(Error::Kind::File, QStringLiteral("the %1 %2 is not a regular file").arg(what, QDir::toNativeSeparators(path)));
}

std::optional<QString> PasswordHashBeyondBounds(const QString& hash)
{
    // $argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$<salt>$<hash>: the cost is
    // read before the hash is checked, because checking it spends that cost.
    static const QRegularExpression costs(QStringLiteral("^\\$argon2id?\\$v=\\d+\\$m=(\\d{1,10}),t=(\\d{1,10}),p=(\\d{1,10})\\$"));
    const QRegularExpressionMatch match = costs.match(hash);
    if (!match.hasMatch())
        return std::nullopt; // not a hash this library reads: the check simply fails
    const quint64 kibibytes = match.captured(1).toULongLong();
    const quint64 passes = match.captured(2).toULongLong();
    const quint64 lanes = match.captured(3).toULongLong();
    // For example m=65536 is 64 MiB, within the 1 GiB bound, while m=2097152 asks for 2048 MiB and
    // is refused.
    if (kibibytes > MaxHashKibibytes)
        return QStringLiteral("it asks for %1 MiB of memory, more than %2 MiB").arg(kibibytes / 1024).arg(MaxHashKibibytes / 1024);
    if (passes > MaxHashPasses)
        return QStringLiteral("it asks for %1 passes, more than %2").arg(passes).arg(MaxHashPasses);
    if (lanes != 1)
        return QStringLiteral("it asks for %1 lanes; this reader checks hashes of one").arg(lanes);
    return std::nullopt;
}

DatabaseSettings readDatabaseSettings(const QString& settingsPath)
{
    const QFileInfo info(settingsPath);
    // Runs before the isFile test so that a folder or device is reported as not a regular file
    // rather than as missing.
    RequireRegularFile(settingsPath, QStringLiteral("settings file"));
    if (!info.isFile())
        throw Error(Error::Kind::File, QStringLiteral("the settings file %1 is missing").arg(QDir::toNativeSeparators(settingsPath)));
    if (!info.isReadable())
        throw Error(Error::Kind::File, QStringLiteral("the settings file %1 cannot be read").arg(QDir::toNativeSeparators(settingsPath)));
    QSettings ini(settingsPath, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw Error(Error::Kind::File, QStringLiteral("the settings file %1 cannot be read").arg(QDir::toNativeSeparators(settingsPath)));
    ini.beginGroup(QStringLiteral("Database"));
    DatabaseSettings s;
    const auto required = [&](const char* key) {
        const QVariant v = ini.value(QLatin1String(key));
        // A key that is present but empty is treated like an absent one.
        if (!v.isValid() || v.toString().isEmpty())
            throw Error(Error::Kind::Credentials,
                QStringLiteral("the settings file %1 has no [Database] %2")
                    .arg(QDir::toNativeSeparators(settingsPath), QLatin1String(key)));
        return v.toString();
    };
    s.userId = required("UserID");
    s.password = required("Password");
    s.databasePassword = required("DatabasePassword");
    // Optional, unlike the three above; an empty value sends workgroupFilePath to its default
    // location.
    s.systemDatabase = ini.value(QStringLiteral("SystemDatabase")).toString();
    return s;
}

QString workgroupFilePath(const DatabaseSettings& settings, const QString& programFolder)
{
    // absoluteFilePath leaves an absolute SystemDatabase unchanged and resolves a relative one
    // against the program folder.
    if (!settings.systemDatabase.isEmpty())
        return QDir(programFolder).absoluteFilePath(settings.systemDatabase);
    return qEnvironmentVariable("WinDir") + QStringLiteral("/Fonts") + QStringLiteral("/790625.rla");
}

QString hashPassword(const QString& password)
{
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, utf8.constData(), static_cast<unsigned long long>(utf8.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw Error(Error::Kind::Credentials, QStringLiteral("not enough memory to hash a password"));
    // crypto_pwhash_str writes a NUL-terminated ASCII string, so Latin-1 reads it whole and only
    // up to that terminator.
    return QString::fromLatin1(hash);
}

bool verifyPassword(const QString& hash, const QString& password)
{
    ensureSodium();
    const QByteArray h = hash.toLatin1();
    const QByteArray utf8 = password.toUtf8();
    // A malformed hash and a wrong password both give a nonzero result, so both come back as
    // false.
    return crypto_pwhash_str_verify(h.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size())) == 0;
}

std::optional<QString> readWorkgroupHash(const QString& workgroupPath, const QString& userId)
{
    RequireRegularFile(workgroupPath, QStringLiteral("workgroup file"));
    QFile file(workgroupPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(Error::Kind::File,
            QStringLiteral("the workgroup file %1 is missing or cannot be read").arg(QDir::toNativeSeparators(workgroupPath)));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        // The first line whose name matches exactly wins; a line that starts with a TAB has an
        // empty name and never matches.
        if (tab > 0 && line.left(tab) == userId)
            return line.mid(tab + 1).trimmed();
    }
    return std::nullopt;
}

void writeWorkgroupFile(const QString& workgroupPath, const QString& userId, const QString& passwordHash)
{
    // Holds only this one user, so writing it replaces every entry the file had; the leading '#'
    // line is skipped by readWorkgroupHash.
    const QByteArray content = "# Nurivox workgroup file: one user per line, the name, a TAB and the password hash\n" + userId.toUtf8()
        + '\t' + passwordHash.toLatin1() + '\n';
    writePrivateFile(workgroupPath, content);
}

void writePrivateFile(const QString& path, const QByteArray& content)
{
    // Creates any missing parent folders so that the write below has a folder to go into.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Private from its first byte, so the secret is never readable by others, not even for a moment.
    file::WriteWhole(path, content, file::Access::Private);
}

} // namespace nurivox
