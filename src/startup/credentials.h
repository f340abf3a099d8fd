#pragma once

#include "platform/error/error.h"

#include <QString>

#include <optional>

namespace nurivox {

// Start-up failures are Error(Credentials) or Error(File); their messages name
// the file or the user that is wrong and never a password.

// The [Database] section of the settings file beside the program.
struct DatabaseSettings {
    QString userId;
    QString password;
    QString databasePassword;
    QString systemDatabase; // the workgroup file as written in the settings; may be empty
};

// Reads the settings file; throws Error when it is missing or a key is.
DatabaseSettings readDatabaseSettings(const QString& settingsPath);

// Where the workgroup file lies: SystemDatabase relative to the program folder,
// or, without it, under the Windows folder named by the environment
// ("WinDir" + "/Fonts" + "/790625.rla", nothing before it when WinDir is unset).
QString workgroupFilePath(const DatabaseSettings& settings, const QString& programFolder);

// Throws Error(File) naming `what` when path is there but is not a regular
// file (a folder, a pipe, a device).
void RequireRegularFile(const QString& path, const QString& what);

// A stored hash sets the cost of checking it. Hashes that would take the
// start-up more than a few seconds are refused before they are checked: the
// reason, or nothing when the hash is within these bounds.
inline constexpr quint64 MaxHashKibibytes = quint64(1024) * 1024; // 1 GiB
inline constexpr quint64 MaxHashPasses = 8;
std::optional<QString> PasswordHashBeyondBounds(const QString& hash);

// Salted, slow password hashes (Argon2id).
QString hashPassword(const QString& password);
bool verifyPassword(const QString& hash, const QString& password);

// The workgroup file: one user per line, the name, a TAB and the password hash.
std::optional<QString> readWorkgroupHash(const QString& workgroupPath, const QString& userId);
void writeWorkgroupFile(const QString& workgroupPath, const QString& userId, const QString& passwordHash);

// Writes a file that only its owner may read; throws Error on failure.
void writePrivateFile(const QString& path, const QByteArray& content);

} // namespace nurivox
