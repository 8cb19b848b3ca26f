#pragma once

#include <QMultiHash>
#include <QString>
#include <QStringList>

#include <optional>

// Collected option values: keyword to value text. A keyword may repeat
// (stored lists); looking it up gives the value inserted last.
using ValueHash = QMultiHash<QString, QString>;

// "/usr/share/velmora/<user>/" for the given user name.
QString settingsDirForUser(const QString &user);
// The same for the USER environment variable (empty when unset).
QString settingsDirFromEnvironment();

// Process-wide per-user directory, computed once by the main window.
const QString &settingsDir();
void setSettingsDir(const QString &dir);

// The values file that readValue and readValues read.
const QString &activeValuesFile();
void setActiveValuesFile(const QString &path);

QString settingsFilePath(const QString &dir);
// The queue's values file; empty for a name that cannot be a file name in
// the folder (one holding "/", or "." and ".."): nothing is stored for it.
QString queueValuesFile(const QString &queue);
bool queueValuesFileExists(const QString &queue);

enum class SettingsDirState {
    Missing,      // not there yet
    Usable,       // a real directory owned by this account
    ForeignOwner, // exists but belongs to someone else, is a link, or is not a directory
};
SettingsDirState settingsDirState(const QString &dir);

// Creates every missing level of `dir`; the last level is made private to
// the user. Returns whether the directory is usable afterwards.
bool ensureSettingsDir(const QString &dir);
bool ensureSettingsDir();
// Creates only the last level (the parent must exist already).
bool ensureSettingsDirLastLevel(const QString &dir);

// The command line's consent switch: the Settings file becomes exactly
// "Telemetry=True\n" or "Telemetry=False\n".
bool writeTelemetryLine(const QString &dir, bool consent);
// The consent dialog's way: the line goes over the start of the file and
// whatever lies beyond it stays.
bool recordTelemetryAnswer(const QString &dir, bool consent);
// Whether "Telemetry=True" occurs in the Settings file (before any zero
// byte); nothing when the file cannot be read.
std::optional<bool> storedTelemetryConsent(const QString &dir);
bool telemetryConsented(const QString &dir);
bool settingsFileExists(const QString &dir);

QString escapeStoredValue(const QString &key, const QString &value);
QString decodeStoredValue(const QString &key, const QString &stored);

// Both replace the file atomically in a trusted folder (see TrustedFolder);
// on failure the old file stays and `problem` says why.
bool writeValuesFile(const QString &path, const ValueHash &values, QString *problem = nullptr);
bool writeProfileFile(const QString &path, const ValueHash &values, const QString &description,
                      QString *problem = nullptr);

// Readers open the file only in a trusted folder, never through a link,
// never a FIFO or device, never one of another account, and at most
// 1 MiB of it; anything else reads as missing.
QString readValue(const QString &key);
QStringList readValues(const QString &key);
// Every entry of a values or profile file, decoded as readValue decodes.
ValueHash readAllValues(const QString &path);
// Why the last read refused a file that was there (empty when none was);
// taking it clears it, so the window reports each refusal once.
QString takeValuesFileProblem();

void revertValuesFile(const QString &path);
