/*
 * Turns the values held by the tabs into options stored by lpoptions. collectAllValues merges them
 * into one hash, lpoptionsArguments picks out the keywords the PPD knows and quotes their values,
 * and runLpoptions runs the command with such a list, blocking its caller until the process ends
 * or times out.
 */
#include "applyoptions.h"

#include "model/cupsppd.h"
#include "tabs/printertab.h"
#include "widgets/tab.h"

#include <QProcess>

ValueHash collectAllValues(const QList<Tab *> &tabs)
{
    // The first pass uses replace, so a keyword that two tabs collect keeps only the later tab's
    // value.
    ValueHash values;
    for (Tab *tab : tabs) {
        if (qobject_cast<PrinterTab *>(tab))
            continue;
        const QHash<QString, QString> own = tab->collectValues();
        for (auto it = own.constBegin(); it != own.constEnd(); ++it)
            values.replace(it.key(), it.value());
    }
    for (Tab *tab : tabs) {
        if (qobject_cast<PrinterTab *>(tab))
            continue;
        // insert adds beside what is there, so repeated keywords survive. This has to follow the
        // first pass, whose replace would overwrite an entry added here.
        const ValueHash extra = tab->collectExtraValues();
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
            values.insert(it.key(), it.value());
    }
    return values;
}

namespace {

// lpoptions parses "-o" like a command line of its own: blanks separate
// options and quotes group. A value that holds either is quoted, so it is
// stored whole and exactly as the tab collected it.
QString quoteOptionValue(const QString &value)
{
    static const QString special = QStringLiteral(" \t\"'\\");
    bool needsQuotes = false;
    for (const QChar c : value) {
        if (special.contains(c))
            needsQuotes = true;
    }
    if (!needsQuotes)
        return value;
    QString quoted = value;
    // Backslashes go first, or the ones added before quotes would be doubled too. The value 5" x
    // becomes "5\" x" with its outer quotes.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

// The PPD decides what is sent: values under keywords it does not list are left out, as are empty
// ones. ppd must not be null.
QStringList lpoptionsArguments(ppd_file_t *ppd, const QString &queue, const ValueHash &values)
{
    QStringList arguments = { QStringLiteral("-p"), queue };
    for (int g = 0; g < ppd->num_groups; ++g) {
        const ppd_group_t &group = ppd->groups[g];
        for (int o = 0; o < group.num_options; ++o) {
            const QString keyword = QString::fromLatin1(group.options[o].keyword);
            const QString value = values.value(keyword);
            if (!value.isEmpty())
                arguments << QStringLiteral("-o") << keyword + QLatin1Char('=') + quoteOptionValue(value);
        }
    }
    return arguments;
}

CommandResult runLpoptions(const QStringList &arguments, int timeoutMs)
{
    CommandResult result;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("lpoptions"), arguments);
    if (!process.waitForStarted(timeoutMs)) {
        result.details = process.errorString();
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        // Starting and finishing each get the full timeout. The second wait lets the killed
        // process end before its QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        result.details = QStringLiteral("lpoptions did not finish within %1 seconds.").arg(timeoutMs / 1000);
        return result;
    }
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        result.details = output.isEmpty() ? QStringLiteral("lpoptions exited with status %1.").arg(process.exitCode())
                                          : output;
        return result;
    }
    result.ok = true;
    return result;
}
