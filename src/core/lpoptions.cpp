#include "core/lpoptions.h"

#include "core/cupsppd.h"

#include <QProcess>

namespace {

// lpoptions parses "-o" like a command line of its own: blanks separate
// options and quotes group. A value that holds either is quoted, so it is
// stored whole and exactly as the tab collected it. The file lpoptions
// writes is read back with "#" starting a comment unless a backslash
// stands before it, and lpoptions writes "#" as it is: the value gets that
// backslash itself, which the reader then takes away again.
QString quoteOptionValue(const QString &value)
{
    static const QString special = QStringLiteral("\"'\\#");
    bool needsQuotes = false;
    for (const QChar c : value) {
        if (special.contains(c) || c.isSpace())
            needsQuotes = true;
    }
    if (!needsQuotes)
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('#'), QLatin1String("\\#"));
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

const QString kWatermarkEscaped = QStringLiteral(" !#$@");

} // namespace

QString quotedWatermarkText(const QString &text)
{
    QString quoted;
    quoted.reserve(text.size() + 8);
    quoted += QLatin1Char('"');
    for (const QChar c : text) {
        if (kWatermarkEscaped.contains(c))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString watermarkTextFromQuoted(const QString &value)
{
    if (value.size() < 2 || !value.startsWith(QLatin1Char('"')) || !value.endsWith(QLatin1Char('"')))
        return value;
    // Only a backslash before one of the escaped characters was added;
    // every other backslash is the user's own.
    const QString inner = value.mid(1, value.size() - 2);
    QString text;
    text.reserve(inner.size());
    for (int i = 0; i < inner.size(); ++i) {
        if (inner.at(i) == QLatin1Char('\\') && i + 1 < inner.size() && kWatermarkEscaped.contains(inner.at(i + 1)))
            continue;
        text += inner.at(i);
    }
    return text;
}

bool isWritableOptionValue(const QString &value)
{
    // lpoptions splits at \v, \f, \r and \n even inside quotes, and its
    // file holds one destination per line: no control character can be
    // stored as part of a value.
    for (const QChar c : value) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QStringList lpoptionsArguments(ppd_file_t *ppd, const QString &queue, const ValueHash &values, QStringList *unsafe)
{
    QStringList arguments = { QStringLiteral("-p"), queue };
    for (int g = 0; g < ppd->num_groups; ++g) {
        const ppd_group_t &group = ppd->groups[g];
        for (int o = 0; o < group.num_options; ++o) {
            const QString keyword = QString::fromLatin1(group.options[o].keyword);
            // A custom watermark text is collected in its quoted form; the
            // printer gets the text itself, quoted for lpoptions below.
            const QString value = keyword == QLatin1String("Wtxt") ? watermarkTextFromQuoted(values.value(keyword))
                                                                   : values.value(keyword);
            if (value.isEmpty())
                continue;
            if (!isWritableOptionValue(value)) {
                if (unsafe)
                    *unsafe << keyword;
                continue;
            }
            // The PPD's own default is not made the user's: a later change
            // of the queue's default by the administrator then reaches
            // this user too. A user default equal to it goes.
            if (value == QString::fromLatin1(group.options[o].defchoice))
                arguments << QStringLiteral("-r") << keyword;
            else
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
