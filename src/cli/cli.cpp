/*
 * Carries out the subcommands of the command-line tool and turns the outcome into an exit status.
 * The subcommand is picked by its name and its number of arguments. Showing and applying both
 * install the queue's catalogue as the shared currentCatalog, read the current values and select
 * them there, because what is blocked follows from the selections. Both "set" and "profile apply"
 * end in apply, which puts the new values into the model, looks for conflicts, and only then
 * writes the values file and runs lpoptions. Results go to m_out, error messages and the usage
 * text to m_err.
 */
#include "cli/cli.h"

#include "core/constraintreason.h"
#include "core/cupsppd.h"
#include "core/lpoptions.h"
#include "core/optionmodel.h"
#include "core/ppdloader.h"
#include "core/profilefiles.h"
#include "core/queuelist.h"
#include "core/settingsfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QTextStream>

namespace {

using Assignment = QPair<QString, QString>;

// Options whose value is a text of the user's, not a choice: the panel
// writes the text itself (a custom watermark text in its quoted form).
bool takesText(const QString &keyword)
{
    return keyword == QLatin1String("Email") || keyword == QLatin1String("JobName");
}

// One option's value and the place it was found. The value is empty when the PPD default was used
// and the option has no default choice; the source is a fixed, untranslated text that both output
// forms of show print as it is.
struct Current {
    QString value;
    QString source; // "values file", "lpoptions", "PPD default"
};

// The user's own lpoptions defaults for the queue.
QHash<QString, QString> userDefaults(const QString &queue)
{
    // Stays empty when CUPS does not know the queue, so that currentValues falls through to the
    // PPD defaults.
    QHash<QString, QString> values;
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
    if (!dest)
        return values;
    for (int i = 0; i < dest->num_options; ++i)
        values.insert(QString::fromUtf8(dest->options[i].name), QString::fromUtf8(dest->options[i].value));
    // The destination belongs to the caller and is freed as an array of one. The names and values
    // were copied into QStrings above, so nothing in the hash points into it.
    cupsFreeDests(1, dest);
    return values;
}

bool isValueOf(const vOption *option, const QString &value)
{
    // A free text passes whatever it holds, even when empty. A Wtxt value passes either as a
    // choice of the PPD or, when it starts with a double quote, as a custom text in its stored
    // form.
    return takesText(option->keyword()) || option->findChoice(value)
        || (option->keyword() == QLatin1String("Wtxt") && value.startsWith(QLatin1Char('"')));
}

// The PPD options of the current catalogue, by keyword.
QList<vOption *> ppdOptions()
{
    // Needs an installed catalogue, so callers test currentCatalog first. Options that do not come
    // from the PPD are left out, as they are neither shown nor set here.
    QList<vOption *> options;
    for (vOption *option : currentCatalog->allOptions()) {
        if (option->fromPPD())
            options.append(option);
    }
    // Sorting by keyword gives the listing and the conflict messages a fixed order.
    std::sort(options.begin(), options.end(),
              [](const vOption *a, const vOption *b) { return a->keyword() < b->keyword(); });
    return options;
}

// What the panel would show for each PPD option: the values file first (what
// the window loads), then the user's lpoptions default, then the PPD's.
QMap<QString, Current> currentValues(const QString &queue)
{
    QMap<QString, Current> values;
    const ValueHash stored = readAllValues(queueValuesFile(queue));
    const QHash<QString, QString> lp = userDefaults(queue);
    for (const vOption *option : ppdOptions()) {
        const QString keyword = option->keyword();
        const QString fromFile = stored.value(keyword);
        // A stored value counts only while the option still accepts it. If the file holds X, which
        // this PPD does not offer, and lpoptions holds Y, which it does, the result is Y from
        // "lpoptions". An empty value in the file counts as no value.
        if (!fromFile.isEmpty() && isValueOf(option, fromFile)) {
            values.insert(keyword, { fromFile, QStringLiteral("values file") });
        } else if (lp.contains(keyword) && isValueOf(option, lp.value(keyword))) {
            values.insert(keyword, { lp.value(keyword), QStringLiteral("lpoptions") });
        } else {
            values.insert(keyword, { option->defaultChoice() ? option->defaultChoice()->name() : QString(),
                                     QStringLiteral("PPD default") });
        }
    }
    return values;
}

// Makes the current values the model's selections, so that the marks say
// what is blocked now.
void selectAll(const QMap<QString, Current> &values)
{
    // The keys must come from the catalogue installed now, as they do from currentValues, because
    // the result of lookup is used without a null test. Values that are no choice, such as a job
    // name or a custom watermark, have nothing to select and are passed over.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (currentCatalog->lookup(it.key())->findChoice(it.value().value))
            currentCatalog->selectByName(it.key(), it.value().value);
    }
}

} // namespace

// Both streams are kept as references, so they must outlive this object.
OptideskCli::OptideskCli(QTextStream &out, QTextStream &err)
    : m_out(out)
    , m_err(err)
{
}

// Returns the usage status so that a caller can print the text and end with it in one statement.
int OptideskCli::usage()
{
    m_err << tr("Usage: optidesk-cli COMMAND ...\n"
                "  list                          the maker's printers with device and state\n"
                "  show QUEUE [--json]           every option, its value, where it comes from, and what is blocked\n"
                "  set QUEUE KEY=VALUE... [--dry-run]\n"
                "                                applies values as the panel does (exit status 3 on a conflict)\n"
                "  profile list | show NAME | apply NAME QUEUE | export NAME FILE | import FILE\n"
                "  --help, --version\n"
                "Exit status: 0 done, 1 error, 2 usage, 3 conflict.")
          << '\n';
    return Usage;
}

int OptideskCli::run(const QStringList &arguments)
{
    // With no arguments value(0) gives an empty string instead of reading out of range; it matches
    // no command and ends in the usage text.
    const QString command = arguments.value(0);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        // The returned status is dropped: help that was asked for ends with 0, while the same text
        // after a wrong command line ends with 2.
        usage();
        return Done;
    }
    if (command == QLatin1String("--version")) {
        m_out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
        return Done;
    }
    if (command == QLatin1String("list") && arguments.size() == 1)
        return list();
    if (command == QLatin1String("show") && (arguments.size() == 2 || arguments.size() == 3)) {
        const bool json = arguments.size() == 3;
        if (json && arguments.at(2) != QLatin1String("--json"))
            return usage();
        return show(arguments.at(1), json);
    }
    if (command == QLatin1String("set") && arguments.size() >= 3) {
        QStringList rest = arguments.mid(2);
        // The switch may stand anywhere after the queue name. "set Q --dry-run" has the three
        // arguments asked for above, but nothing is left once the switch is removed, hence the
        // second test for an empty list.
        const bool dryRun = rest.removeAll(QStringLiteral("--dry-run")) > 0;
        return rest.isEmpty() ? usage() : set(arguments.at(1), rest, dryRun);
    }
    if (command == QLatin1String("profile"))
        return profile(arguments.mid(1));
    return usage();
}

int OptideskCli::list()
{
    const QueueListing listing = listQueues();
    // One line for each queue, its fields separated by tabs; the state is empty when the listing
    // has none for that name.
    for (const QueueRow &row : listing.rows)
        m_out << row.name << '\t' << row.deviceUri << '\t' << listing.states.value(row.name) << '\n';
    return Done;
}

namespace {

bool isMakerQueue(const QString &queue)
{
    // Filled by listMakerQueues as a second result, which is not needed here.
    QSet<QString> known;
    for (const QueueRow &row : listMakerQueues(&known)) {
        if (row.name == queue)
            return true;
    }
    return false;
}

} // namespace

int OptideskCli::show(const QString &queue, bool json)
{
    // The order matters: the catalogue is loaded only for a queue that passed the first test, and
    // the comma operator installs it before currentCatalog is tested, so a PPD that gave no
    // catalogue ends here too.
    if (!isMakerQueue(queue) || (installCurrentCatalog(loadQueueCatalog(queue)), !currentCatalog)) {
        m_err << tr("\"%1\" is not one of the maker's printers, or its PPD could not be read.").arg(queue) << '\n';
        return Error;
    }
    setActiveValuesFile(queueValuesFile(queue));
    const QMap<QString, Current> values = currentValues(queue);
    // Must come before the loop, since isConstrained and blockReason answer for the values
    // selected at that moment.
    selectAll(values);
    QJsonArray options;
    for (const vOption *option : ppdOptions()) {
        const Current current = values.value(option->keyword());
        QJsonArray choices;
        QStringList lines;
        for (const vChoice *choice : option->choices()) {
            const QString reason = blockReason(choice);
            choices.append(QJsonObject{ { QStringLiteral("name"), choice->name() },
                                        { QStringLiteral("text"), choice->text() },
                                        { QStringLiteral("blocked"), choice->isConstrained() },
                                        { QStringLiteral("reason"), reason } });
            // The star marks the current value. A custom text matches no choice, so no line gets a
            // star and the text appears only in the heading. Passing all four texts to one arg
            // call keeps a "%1" inside a choice's text from being replaced in turn.
            lines << QStringLiteral("    %1%2  %3%4")
                         .arg(choice->name() == current.value ? QStringLiteral("* ") : QStringLiteral("  "),
                              choice->name(), choice->text(),
                              reason.isEmpty() ? QString() : QStringLiteral("  [") + reason + QLatin1Char(']'));
        }
        options.append(QJsonObject{
            { QStringLiteral("keyword"), option->keyword() },
            { QStringLiteral("text"), option->text() },
            { QStringLiteral("value"), current.value },
            { QStringLiteral("source"), current.source },
            { QStringLiteral("default"), option->defaultChoice() ? option->defaultChoice()->name() : QString() },
            { QStringLiteral("choices"), choices } });
        if (!json) {
            m_out << option->keyword() << " (" << option->text() << "): " << current.value << "  [" << current.source
                  << "]\n";
            for (const QString &line : qAsConst(lines))
                m_out << line << '\n';
        }
    }
    // JSON is written once, as a single document, after all options are collected; the plain form
    // was already printed option by option.
    if (json) {
        const QJsonObject document{ { QStringLiteral("queue"), queue }, { QStringLiteral("options"), options } };
        m_out << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
    }
    return Done;
}

int OptideskCli::set(const QString &queue, const QStringList &assignments, bool dryRun)
{
    // Every argument is parsed before anything is applied, so one malformed argument stops the
    // whole command.
    QList<Assignment> pairs;
    for (const QString &assignment : assignments) {
        // Only the first equals sign splits: "JobName=a=b" gives the key JobName and the value
        // "a=b". "=x" (position 0) and "x" (position -1) are refused, while "KEY=" passes on an
        // empty value.
        const int equals = assignment.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            m_err << tr("Not KEY=VALUE: %1").arg(assignment) << '\n';
            return Usage;
        }
        pairs.append({ assignment.left(equals), assignment.mid(equals + 1) });
    }
    return apply(queue, pairs, dryRun, false);
}

int OptideskCli::apply(const QString &queue, const QList<Assignment> &assignments, bool dryRun, bool onlyOwnOptions)
{
    if (!isMakerQueue(queue) || (installCurrentCatalog(loadQueueCatalog(queue)), !currentCatalog)) {
        m_err << tr("\"%1\" is not one of the maker's printers, or its PPD could not be read.").arg(queue) << '\n';
        return Error;
    }
    setActiveValuesFile(queueValuesFile(queue));
    // The starting point for the conflict check: the new values are judged together with the
    // settings already in force, not alone.
    const QMap<QString, Current> current = currentValues(queue);
    selectAll(current);

    // The values as the window would write them: the values file's, or the
    // shown values on a first use, with the new ones in place.
    const QString valuesPath = queueValuesFile(queue);
    ValueHash values = readAllValues(valuesPath);
    if (values.isEmpty()) {
        for (auto it = current.constBegin(); it != current.constEnd(); ++it) {
            if (!it.value().value.isEmpty())
                values.insert(it.key(), it.value().value);
        }
    }
    // Assignments are taken in order, so for a key given twice the last value is written. An error
    // returns from inside the loop, before any file is touched.
    for (const Assignment &assignment : assignments) {
        const vOption *option = currentCatalog->lookup(assignment.first);
        // The lookup can also find options that are not from the PPD; they are treated like
        // unknown keys.
        if ((!option || !option->fromPPD()) && onlyOwnOptions)
            continue;
        if (!option || !option->fromPPD()) {
            m_err << tr("\"%1\" has no option \"%2\".").arg(queue, assignment.first) << '\n';
            return Error;
        }
        QString value = assignment.second;
        // Text that is no Wtxt choice is quoted here rather than refused, because isValueOf
        // accepts a custom text only in its quoted form when it is read back.
        if (option->keyword() == QLatin1String("Wtxt") && !option->findChoice(value))
            value = quotedWatermarkText(value); // a custom watermark text
        else if (!isValueOf(option, value)) {
            QStringList names;
            for (const vChoice *choice : option->choices())
                names << choice->name();
            m_err << tr("\"%1\" is not a choice of %2 (%3): %4")
                         .arg(value, option->keyword(), option->text(), names.join(QLatin1String(", ")))
                  << '\n';
            return Error;
        }
        // Tested after the quoting, on the very text that would be stored.
        if (!isWritableOptionValue(value)) {
            m_err << tr("The value of %1 holds a control character, which the print system cannot store.")
                         .arg(option->keyword())
                  << '\n';
            return Error;
        }
        if (option->findChoice(value))
            currentCatalog->selectByName(option->keyword(), value);
        // Replaced rather than inserted, since a ValueHash can carry several values for one key.
        values.replace(option->keyword(), value);
    }

    // The same rules as the window: a choice that another one blocks now is
    // refused, with the reason the window gives; nothing is written.
    QStringList conflicts;
    // All PPD options are checked, not just the assigned ones, as a new value may block one set
    // earlier. Waiting until every assignment is in place means their order cannot cause a
    // conflict that the final combination does not have.
    for (const vOption *option : ppdOptions()) {
        const vChoice *choice = option->currentChoice();
        if (choice && choice->isConstrained())
            conflicts << QStringLiteral("%1=%2: %3").arg(option->keyword(), choice->name(), blockReason(choice));
    }
    if (!conflicts.isEmpty()) {
        m_err << tr("These settings cannot be used together, so nothing was applied:") << '\n';
        for (const QString &conflict : qAsConst(conflicts))
            m_err << "  " << conflict << '\n';
        return Conflict;
    }

    const FetchedPPD fetched(queue);
    if (!fetched.ppd()) {
        m_err << tr("The printer's PPD file could not be read.") << '\n';
        return Error;
    }
    const QStringList arguments = lpoptionsArguments(fetched.ppd(), queue, values);
    // Leaves before the settings directory, the values file or lpoptions is touched. It prints the
    // arguments one to a line, then the file's path and the lines meant for it.
    if (dryRun) {
        m_out << "lpoptions\n";
        for (const QString &argument : arguments)
            m_out << "  " << argument << '\n';
        m_out << valuesPath << '\n';
        QStringList lines;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            lines << QStringLiteral("  ") + it.key() + QLatin1Char('=') + escapeStoredValue(it.key(), it.value());
        // The hash has no fixed order; sorting makes two dry runs comparable.
        lines.sort();
        for (const QString &line : qAsConst(lines))
            m_out << line << '\n';
        return Done;
    }
    QString problem;
    // The file is written before lpoptions runs, so when saving fails the queue's options are
    // still the old ones.
    if (!ensureSettingsDir() || !writeValuesFile(valuesPath, values, &problem)) {
        m_err << tr("Your settings could not be saved, so nothing was applied.") << ' ' << problem << '\n';
        return Error;
    }
    // The values file is already written at this point; a failing command is reported with its own
    // details.
    const CommandResult result = runLpoptions(arguments);
    if (!result.ok) {
        m_err << result.details << '\n';
        return Error;
    }
    return Done;
}

int OptideskCli::profile(const QStringList &arguments)
{
    const QString action = arguments.value(0);
    if (action == QLatin1String("list") && arguments.size() == 1) {
        for (const QString &name : listProfiles())
            m_out << name << '\n';
        return Done;
    }
    if ((action == QLatin1String("show") && arguments.size() == 2)
        || (action == QLatin1String("apply") && arguments.size() == 3)) {
        const QString name = arguments.at(1);
        // Only a name that is in the listing goes on to profilePath and is read.
        if (!listProfiles().contains(name)) {
            m_err << tr("There is no profile \"%1\".").arg(name) << '\n';
            return Error;
        }
        const ValueHash values = readAllValues(profilePath(name));
        QStringList keys = values.uniqueKeys();
        keys.sort();
        if (action == QLatin1String("show")) {
            m_out << profileDescription(name) << '\n';
            for (const QString &key : qAsConst(keys)) {
                // Keys starting with a bracket are not settings, and the description was already
                // printed as the first line.
                if (key.startsWith(QLatin1Char('[')) || key == QLatin1String("ProfileDescription"))
                    continue;
                // A key stored more than once gets a line for each of its values.
                for (const QString &value : values.values(key))
                    m_out << key << '=' << value << '\n';
            }
            return Done;
        }
        // Applied as the window applies a loaded profile: its values for the
        // options this printer has (apply leaves out the others).
        QList<Assignment> assignments;
        for (const QString &key : qAsConst(keys)) {
            // Empty values are left out, so the queue keeps what it has for those options.
            if (!key.startsWith(QLatin1Char('[')) && !values.value(key).isEmpty())
                assignments.append({ key, values.value(key) });
        }
        // Only keys the queue lacks are tolerated. A value that is no choice of an option it does
        // have, or a conflict, still refuses the whole profile.
        return apply(arguments.at(2), assignments, false, true);
    }
    if (action == QLatin1String("export") && arguments.size() == 3) {
        QString problem;
        if (!exportProfile(arguments.at(1), arguments.at(2), &problem)) {
            m_err << problem << '\n';
            return Error;
        }
        return Done;
    }
    if (action == QLatin1String("import") && arguments.size() == 2) {
        QString name;
        if (importProfile(arguments.at(1), &name) != ProfileImport::Done) {
            m_err << tr("The profile could not be imported.") << '\n';
            return Error;
        }
        // Prints the name importProfile handed back, for use with "profile show" or "profile
        // apply".
        m_out << name << '\n';
        return Done;
    }
    return usage();
}
