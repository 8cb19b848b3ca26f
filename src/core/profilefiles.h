#pragma once

#include "core/settingsfiles.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>


// Profiles: named sets of tab values the user saves and loads later. Each
// is a file "NAME.cfg" in the settings folder, in the values-file format
// with a header: "[Profile]", "[MODEL]", "ProfileDescription=..." (line
// breaks written as backslash and n). Every file operation goes through
// the trusted folder, like the values files.

// The first entry of every profile list; it stands for no stored values.
extern const char *const kFactoryDefault;
const int kMaxProfiles = 25;
const int kMaxProfileNameLength = 251;
const int kMaxProfileDescriptionLength = 1024;

enum class ProfileNameProblem {
    None,
    Empty,
    Reserved,    // "Factory Default" in any of the six languages
    QueueName,   // a queue's name: its values file has that file name
    BadCharacter, // a leading ".", "/", a double quote, "`" or ";"
    TooLong,     // over 251 characters or 251 bytes in UTF-8
};

// Whether the text has a line that is exactly "[Profile]".
bool isProfileFile(const QByteArray &content);
// The names of the profiles in the settings folder, sorted without regard
// to case ("Factory Default" not included).
QStringList listProfiles();
// The files of the settings folder that hold "[Profile]" anywhere; a new
// profile may be added only while there are fewer than kMaxProfiles.
int countProfiles();
// The profile's file; for "Factory Default" the settings folder itself,
// which reads as no values at all.
QString profilePath(const QString &name);
// Every queue name the system knows: CUPS's destinations and the PPDs of
// "/etc/cups/ppd" that can be read.
QStringList systemQueueNames();
ProfileNameProblem checkProfileName(const QString &name, const QStringList &queueNames);

// Writes the profile (replacing one of the same name) with the values and
// the current model's name.
bool saveProfile(const QString &name, const QString &description, const ValueHash &values,
                 QString *problem = nullptr);
// Renames a profile and replaces its description. The new file is written
// completely before the old name goes, so a failure leaves the old profile
// as it was. A new name that is another profile's replaces that profile.
bool editProfile(const QString &oldName, const QString &newName, const QString &description,
                 QString *problem = nullptr);
// Removes the profile's file; the active values file is then that path,
// which reads as nothing.
bool deleteProfile(const QString &name);
// Makes the profile the active values file; the window then refreshes.
void loadProfile(const QString &name);
// A profile's description (line breaks restored) and the model line's name.
QString profileDescription(const QString &name);
QString profileModelName(const QString &name);

class vOptionCatalog;

// Where the model PPDs for summaries lie: the installation's share folder
// ("<prefix>/share/optidesk/models/", which only root can write), or the
// folder OPTIDESK_MODEL_PPD_DIR names (for tests and demos). Only files
// that root or this account put there, that no one else may write, are
// read (loadTrustedPPDFile).
QString modelPpdDir();
// The model PPD's file name derived from a profile's model line
// ("[Velmora C4500]" gives "Velmora_C4500.ppd"); empty when the line names
// no file inside that folder.
QString modelPpdFileName(const QString &modelLine);
// What a profile holds, as the summary shows it: key to display text (in
// the user's language where it is a choice's text, "ERROR 1/2/3" where it
// cannot be told). "Generic" and "VPSL" say for which kind of model it was
// saved.
QHash<QString, QString> profileSummary(const QString &name);
// The same for "Factory Default": the defaults of `catalog` (may be null).
QHash<QString, QString> factoryDefaultSummary(const vOptionCatalog *catalog);

// Sharing profiles between machines and colleagues.
enum class ProfileImport { Done, Unreadable, NotAProfile, BadName, Exists, LimitReached, NotWritten };
// Writes the profile's file to `target` without its stored secrets,
// replaced atomically in the opened folder: a new file is private (0600),
// a link in the target's place is replaced, never followed, and a file of
// another account is never replaced.
bool exportProfile(const QString &name, const QString &target, QString *problem = nullptr);
// Adds the profile file `source` under its base name ("Office A4.cfg" gives
// "Office A4"), after every name rule and the limit, without any stored
// secret it may carry; `name` receives the name.
ProfileImport importProfile(const QString &source, QString *name = nullptr);
