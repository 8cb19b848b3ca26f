#pragma once

#include <QMultiHash>
#include <QString>
#include <QStringList>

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
QString queueValuesFile(const QString &queue);
bool queueValuesFileExists(const QString &queue);

enum class SettingsDirState {
    Missing,      // not there yet
    Usable,       // a real directory owned by this account
    ForeignOwner, // exists but belongs to someone else, or is not a plain directory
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
bool telemetryConsented(const QString &dir);

QString escapeStoredValue(const QString &key, const QString &value);
QString decodeStoredValue(const QString &key, const QString &stored);

bool writeValuesFile(const QString &path, const ValueHash &values);
bool writeProfileFile(const QString &path, const ValueHash &values, const QString &description);

QString readValue(const QString &key);
QStringList readValues(const QString &key);

void revertValuesFile(const QString &path);
