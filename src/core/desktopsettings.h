#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What a refresh of the desktop applications' print settings did.
struct DesktopRefresh {
    bool homeFound = false;
    QStringList removed;   // full paths
    QStringList rewritten; // full paths
};

// Brings desktop applications' own print settings in line with the new
// defaults after every successful write: gedit's, evince's and eog's saved
// print settings are removed, gedit's page setup is rewritten for
// `pageSize`, and collation is switched off in the office suite's user
// registry. Every copy below the home's hidden folders counts (.config,
// .local, .var ...; not the trash); the user's documents, in the home
// itself or in any folder that is not hidden, are never touched. The tree
// is walked without following links and without leaving the home's file
// system or entering a bind mount, on up to four threads, one of them the
// caller's; `keepAlive` is called on the caller's thread every 256 entries
// listed and while it waits, so that a window can repaint meanwhile.
DesktopRefresh refreshDesktopPrintSettings(const QString &pageSize, const std::function<void()> &keepAlive = {});
// The same below `home`.
DesktopRefresh refreshDesktopPrintSettingsIn(const QString &home, const QString &pageSize,
                                             const std::function<void()> &keepAlive = {});

// The target name a path is a copy of ("gedit-print-settings",
// "gedit-page-setup", "evince/print-settings", "eog-print-settings.ini",
// "/user/registrymodifications.xcu"), or empty: the file's name must be the
// target's exactly ("print-settings" in a folder named "evince",
// "registrymodifications.xcu" in one named "user"), and the path must not
// contain ".tmp" anywhere.
QString classifyPath(const QString &path);

// Both replace the file through a temporary file in its folder and a
// rename, keeping its permissions; a file that is not a regular file of
// this account open to its owner's writing stays as it is.
// gedit's page setup for `pageSize`; empty for a size without a template.
bool writePageSetup(const QString &path, const QString &pageSize);
// Every line naming the "Collate" property has its "true" made "false";
// every line ends in a line feed afterwards.
bool switchOffCollation(const QString &path);
QByteArray switchOffCollationText(const QByteArray &registry);
