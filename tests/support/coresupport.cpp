/*
 * Sets up what a test needs from outside the process: a user with a settings directory of its own,
 * queues made with the CUPS command line tools, PPD files derived from fixtures, and a local HTTPS
 * server run as a Python child process. Command line tools run to their end through runCommand,
 * and most file access goes through readFileBytes and writeFileBytes. Setup steps tend to end the
 * process with qFatal when they fail, while queries give back an empty value that the test has to
 * notice. ScopedTestUser and FailingLpoptions change environment variables that child processes
 * inherit, and put the old values back when destroyed, so each must outlive the commands that
 * depend on it.
 */
#include "coresupport.h"

#include "core/cupsppd.h"
#include "core/optionmodel.h"
#include "core/settingsfiles.h"
#include "core/vcurl.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cups/cups.h>

namespace {
// Counts the ScopedTestUser objects of this process, so that no two share a name: in process 4321
// the first is "optidesk-test-4321-1", the second "optidesk-test-4321-2".
int g_serial = 0;
}

ScopedTestUser::ScopedTestUser(Start start)
    : m_oldUser(qgetenv("USER"))
{
    m_name = QStringLiteral("optidesk-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++g_serial);
    qputenv("USER", m_name.toLocal8Bit());
    m_dir = settingsDirForUser(m_name);
    setSettingsDir(m_dir);
    // Process IDs are used again over time, so a run that crashed may have left a directory of
    // this very name. Its old settings must not leak into the test.
    QDir(m_dir).removeRecursively();
    if (!QFileInfo(QStringLiteral("/usr/share/velmora")).isWritable())
        qFatal("/usr/share/velmora must exist and be writable by every user (mode 1777); the test command creates it");
    // Has to come after the removal above, which would take the record away again. Start::First
    // skips it, so the directory holds no consent.
    if (start == Start::Later && !writeTelemetryLine(m_dir, false))
        qFatal("cannot record the consent in %s", qPrintable(m_dir));
}

ScopedTestUser::~ScopedTestUser()
{
    // Deleting entries needs write and search permission on the directory, so the owner's rights
    // come back first in case a test took them away.
    QFile::setPermissions(m_dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir(m_dir).removeRecursively();
    qputenv("USER", m_oldUser);
    setActiveValuesFile(QString());
}

QString fixturePath(const QString &fileName)
{
    // The variable is read on each call. When it is unset the result is "/" and the name, so the
    // failure shows up where the file is read.
    return QString::fromLocal8Bit(qgetenv("OPTIDESK_FIXTURES")) + QLatin1Char('/') + fileName;
}

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    // A missing file is no error here. PrintgateStandIn::requests counts on that when nothing has
    // been recorded yet; readGoldenFile checks for the null array and stops.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeFileBytes(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // Truncate keeps the tail of a longer old file from surviving behind the new content. The
    // directory must exist already, as QFile does not create it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
}

int runCommand(const QString &program, const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    // Merged, so that a tool's complaint on standard error reaches the qFatal messages of the
    // callers.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Up to 10 s to start and 60 s to finish. After a timeout the QProcess destructor kills the
    // child; `output` is left as it was.
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000))
        return -1;
    if (output)
        *output = process.readAll();
    // The exit code means nothing after a crash, so a crash is reported as -1 too.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void addQueue(const QString &name, const QString &ppdPath)
{
    QByteArray output;
    // The place of "-E" matters: after "-p" it enables the queue and lets it accept jobs, before
    // it lpadmin would take it as a demand for encryption.
    if (runCommand(QStringLiteral("lpadmin"),
                   { "-p", name, "-E", "-v", "socket://127.0.0.1:9", "-P", ppdPath }, &output) != 0)
        qFatal("lpadmin could not add %s: %s", qPrintable(name), output.constData());
}

void removeQueue(const QString &name)
{
    // The exit code is dropped, so cleaning up a queue that was never added does not stop a test.
    runCommand(QStringLiteral("lpadmin"), { "-x", name });
}

QString variantPpd(const QString &dir, const QString &fixture, const QList<QPair<QByteArray, QByteArray>> &replacements)
{
    QByteArray text = readFileBytes(fixturePath(fixture));
    for (const auto &replacement : replacements) {
        // A replacement that finds nothing would leave the test running on the plain fixture, so
        // it is fatal. Pairs work in order on the text already changed, at each place they match:
        // with A to B and then B to C, an "A" ends as "C".
        if (!text.contains(replacement.first))
            qFatal("%s has no %s", qPrintable(fixture), replacement.first.constData());
        text.replace(replacement.first, replacement.second);
    }
    // Named after the content, so different variants can lie side by side in one directory, while
    // the same variant is written to the same path again.
    const QString path = dir + QLatin1Char('/') + QString::number(qHash(text)) + QStringLiteral(".ppd");
    writeFileBytes(path, text);
    return path;
}

QString englishOnlyPpd(const QString &dir, const QString &fixture)
{
    const QList<QByteArray> lines = readFileBytes(fixturePath(fixture)).split('\n');
    QByteArray text;
    // Matches a language prefix such as "*de." or "*pt_BR."; a main keyword like "*PageSize"
    // starts with a capital and stays.
    const QRegularExpression translated(QStringLiteral("^\\*[a-z][a-z](_[A-Z][A-Z])?\\."));
    for (const QByteArray &line : lines) {
        // Latin-1 turns each byte into one character, so the match works in whatever encoding the
        // fixture has, and the original bytes are what is written. "*cupsLanguages:" goes as well,
        // or the file would still announce the languages removed from it.
        if (!translated.match(QString::fromLatin1(line)).hasMatch() && !line.startsWith("*cupsLanguages:"))
            text += line + '\n';
    }
    const QString path = dir + QLatin1Char('/') + QFileInfo(fixture).completeBaseName() + QStringLiteral("-en.ppd");
    writeFileBytes(path, text);
    return path;
}





QString servedPpdDefault(const QString &queue, const QString &keyword)
{
    const char *path = cupsppd::fetchPPD(queue.toUtf8().constData());
    if (!path)
        return QString();
    // Copied before any further cupsppd call, in case the pointer refers to a buffer that gets
    // used again.
    const QByteArray copy(path);
    ppd_file_t *ppd = cupsppd::openFile(copy.constData());
    // The fetched copy has served once it is parsed. Removing it here, before `ppd` is tested,
    // cleans up after a failed open too.
    QFile::remove(QString::fromLocal8Bit(copy));
    QString value;
    if (ppd) {
        // The choice is turned into a QString while the PPD is open, since the option belongs to
        // it and must not be used after close.
        if (const ppd_option_t *option = cupsppd::findOption(ppd, keyword.toUtf8().constData()))
            value = QString::fromUtf8(option->defchoice);
        cupsppd::close(ppd);
    }
    return value;
}

QString ciRunPath(const QString &name)
{
    return QStringLiteral(OPTIDESK_CI_ROOT "/") + name;
}

QByteArray testAccountPassword()
{
    QFile file(ciRunPath(QStringLiteral("password")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s: the test command makes it (tests/harness/ci-setup.sh)", qPrintable(file.fileName()));
    QByteArray password = file.readLine();
    // Just the line end is cut; blanks around the password would count as part of it.
    if (password.endsWith('\n'))
        password.chop(1);
    return password;
}

QHash<QString, QString> servedPpdDefaults(const QString &queue)
{
    QHash<QString, QString> defaults;
    const char *path = cupsppd::fetchPPD(queue.toUtf8().constData());
    if (!path)
        return defaults;
    const QByteArray copy(path);
    if (ppd_file_t *ppd = cupsppd::openFile(copy.constData())) {
        for (int g = 0; g < ppd->num_groups; ++g) {
            for (int o = 0; o < ppd->groups[g].num_options; ++o) {
                const ppd_option_t &option = ppd->groups[g].options[o];
                // Both strings belong to `ppd`, so they are copied before it is closed.
                defaults.insert(QString::fromLatin1(option.keyword), QString::fromLatin1(option.defchoice));
            }
        }
        cupsppd::close(ppd);
    }
    QFile::remove(QString::fromLocal8Bit(copy));
    return defaults;
}

QStringList userOptions(const QString &queue)
{
    QByteArray output;
    runCommand(QStringLiteral("lpoptions"), { QStringLiteral("-p"), queue }, &output);
    // simplified() also folds line ends into single blanks, so the split gives one word per
    // option. No output at all gives one empty word, not an empty list.
    QStringList options = QString::fromUtf8(output).simplified().split(QLatin1Char(' '));
    QSet<QString> set;
    for (const QString &option : qAsConst(options))
        set.insert(option.section(QLatin1Char('='), 0, 0));
    const QHash<QString, QString> defaults = servedPpdDefaults(queue);
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it) {
        // The user's own value wins: with "PageSize=A4" listed, the set holds "PageSize" and the
        // PPD's default is left out. QHash has no fixed order, so tests should not rely on where
        // the added words stand.
        if (!set.contains(it.key()))
            options << it.key() + QLatin1Char('=') + it.value();
    }
    return options;
}

QHash<QString, QString> rawUserOptionValues(const QString &queue)
{
    // Read by libcups from the user's defaults, as lp reads them: the
    // listing of "lpoptions -p" shows values raw and cannot be parsed back
    // when they hold quotes or backslashes.
    QHash<QString, QString> values;
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
    if (!dest)
        return values;
    for (int i = 0; i < dest->num_options; ++i)
        values.insert(QString::fromUtf8(dest->options[i].name), QString::fromUtf8(dest->options[i].value));
    // The destination belongs to the caller and is freed here, after its names and values were
    // copied.
    cupsFreeDests(1, dest);
    return values;
}

QHash<QString, QString> userOptionValues(const QString &queue)
{
    QHash<QString, QString> values = rawUserOptionValues(queue);
    const QHash<QString, QString> defaults = servedPpdDefaults(queue);
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it) {
        // Same precedence as in userOptions: a user's A4 stays although the PPD says Letter.
        if (!values.contains(it.key()))
            values.insert(it.key(), it.value());
    }
    return values;
}

QHash<QString, QString> jobAttributes(int id)
{
    QHash<QString, QString> attributes;
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
    // cupsDoRequest frees the request itself, so just the response is deleted below. Without a
    // response the loop does not run and the result is empty.
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    for (ipp_attribute_t *attr = ippFirstAttribute(response); attr; attr = ippNextAttribute(response)) {
        // Attributes without a name merely separate groups in the response.
        if (!ippGetName(attr))
            continue;
        // Text values as they are: ippAttributeString would escape blanks
        // and quotes, which tests comparing exact texts must not see.
        if (ippGetCount(attr) == 1
            && (ippGetValueTag(attr) == IPP_TAG_TEXT || ippGetValueTag(attr) == IPP_TAG_NAME
                || ippGetValueTag(attr) == IPP_TAG_TEXTLANG || ippGetValueTag(attr) == IPP_TAG_NAMELANG)) {
            attributes.insert(QString::fromUtf8(ippGetName(attr)), QString::fromUtf8(ippGetString(attr, 0, nullptr)));
            continue;
        }
        // Numbers, keywords and texts with several values come here and are formatted by libcups,
        // cut to fit the buffer.
        char value[1024];
        ippAttributeString(attr, value, sizeof(value));
        attributes.insert(QString::fromUtf8(ippGetName(attr)), QString::fromUtf8(value));
    }
    ippDelete(response);
    return attributes;
}

QHash<QString, QString> heldJobAttributes(const QString &queue)
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.txt"));
    writeFileBytes(page, "A page.\n");
    // Stopped first, so that the job is still waiting when its attributes are read. If this fails
    // nothing has been sent, and nothing needs undoing.
    if (runCommand(QStringLiteral("cupsdisable"), { queue }) != 0)
        return {};
    QByteArray output;
    QHash<QString, QString> attributes;
    if (runCommand(QStringLiteral("lp"), { QStringLiteral("-d"), queue, page }, &output) == 0) {
        // Takes the digits between a "-" and a blank. In "request id is office-2-17 (1 file(s))"
        // the "-2" is followed by "-", so the match is 17, even with a number in the queue's name.
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("-(\\d+) ")).match(QString::fromUtf8(output));
        if (match.hasMatch())
            attributes = jobAttributes(match.captured(1).toInt());
    }
    // Also reached when lp failed. Cancelling comes before enabling, otherwise the queue would
    // start on the job. It clears the whole queue, not just this job.
    runCommand(QStringLiteral("cancel"), { QStringLiteral("-a"), queue });
    runCommand(QStringLiteral("cupsenable"), { queue });
    return attributes;
}



FailingLpoptions::FailingLpoptions()
    : m_bin(std::make_unique<QTemporaryDir>())
    , m_path(qgetenv("PATH"))
{
    const QString standIn = m_bin->filePath(QStringLiteral("lpoptions"));
    writeFileBytes(standIn, "#!/bin/sh\necho 'lpoptions: Unable to save defaults' >&2\nexit 1\n");
    // A freshly written file is not executable, and the shell must be able to read the script.
    QFile::setPermissions(standIn, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    qputenv("PATH", QFile::encodeName(m_bin->path()) + ':' + m_path);
}

FailingLpoptions::~FailingLpoptions()
{
    // Runs before m_bin is destroyed, so PATH never points at a deleted directory. Nested objects
    // must go in reverse order, or an outer PATH is lost.
    qputenv("PATH", m_path);
}






// ------------------------------------------------------------ Printgate stand-in

namespace {

// The two certificates, made on first use and kept for the process.
QTemporaryDir &certificateDir()
{
    // Static, so that fingerprint() and start() see the same certificates for the whole process.
    // Just the indexes 0 and 1 have files behind them.
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        for (int i = 0; i < 2; ++i) {
            QByteArray output;
            const int status = runCommand(
                QStringLiteral("python3"),
                { QStringLiteral(OPTIDESK_PRINTGATE_STANDIN), QStringLiteral("make-cert"), QStringLiteral("--cert"),
                  dir.filePath(QStringLiteral("cert%1.pem").arg(i)), QStringLiteral("--key"),
                  dir.filePath(QStringLiteral("key%1.pem").arg(i)) },
                &output);
            if (status != 0)
                qFatal("cannot make the stand-in's certificate: %s", output.constData());
        }
    }
    return dir;
}

} // namespace

// Defined here because the header merely declares QProcess and QTemporaryDir, and unique_ptr needs
// the full types to destroy them.
PrintgateStandIn::PrintgateStandIn() = default;

PrintgateStandIn::~PrintgateStandIn()
{
    stop();
}

QString PrintgateStandIn::certificatePath(int certificate)
{
    return certificateDir().filePath(QStringLiteral("cert%1.pem").arg(certificate));
}

QString PrintgateStandIn::fingerprint(int certificate)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certificatePath(certificate));
    return certificates.isEmpty() ? QString() : vcurl::fingerprint(certificates.first());
}

QString PrintgateStandIn::password(const QString &user)
{
    const QJsonObject users =
        QJsonDocument::fromJson(readFileBytes(fixturePath(QStringLiteral("printgate/users.json")))).object();
    for (const QJsonValue &entry : users.value(QLatin1String("users")).toArray()) {
        if (entry.toObject().value(QLatin1String("user")).toString() == user)
            return entry.toObject().value(QLatin1String("password")).toString();
    }
    qFatal("no stand-in user %s", qPrintable(user));
    return QString();
}

QString PrintgateStandIn::tag(const QString &user) const
{
    // Takes the port from the last successful start(), so it is of use after that; before, the
    // port is 0.
    return QStringLiteral("<https://127.0.0.1:%1 %2>").arg(m_port).arg(user);
}

bool PrintgateStandIn::start(const QString &mode, int certificate, int port, const QStringList &extraArguments)
{
    stop();
    const QString cert = certificatePath(certificate);
    const QString key = certificateDir().filePath(QStringLiteral("key%1.pem").arg(certificate));
    // A fresh directory for each start: an old ready file would end the wait below at once, and
    // old records would mix with the new ones.
    m_dir = std::make_unique<QTemporaryDir>();
    const QString ready = m_dir->filePath(QStringLiteral("ready"));
    m_process = std::make_unique<QProcess>();
    // Its complaints belong in the test log; nothing is left to fill a pipe.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->start(QStringLiteral("python3"),
                     QStringList{ QStringLiteral(OPTIDESK_PRINTGATE_STANDIN), QStringLiteral("--port"),
                                  QString::number(port), QStringLiteral("--users"),
                                  fixturePath(QStringLiteral("printgate/users.json")), QStringLiteral("--cert"), cert,
                                  QStringLiteral("--key"), key, QStringLiteral("--mode"), mode,
                                  QStringLiteral("--record"), m_dir->filePath(QStringLiteral("requests.jsonl")),
                                  QStringLiteral("--ready-file"), ready }
                         + extraArguments);
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(ready)) {
        // Gives up as soon as the child has ended, or after 15 s if it hangs.
        if (m_process->state() == QProcess::NotRunning || waited.elapsed() > 15000) {
            qWarning("the Printgate stand-in did not start (its messages are above)");
            m_process->kill();
            m_process->waitForFinished();
            return false;
        }
        // Lets QProcess notice that its child has ended; without events state() could go on saying
        // Running until the time is up.
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    // The ready file holds the port the server listens on, which is how a free port picked for 0
    // becomes known. Text that is no number gives 0, and so false.
    m_port = readFileBytes(ready).trimmed().toInt();
    return m_port > 0;
}

void PrintgateStandIn::stop()
{
    if (!m_process)
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(5000)) {
        m_process->kill();
        m_process->waitForFinished();
    }
    // The null pointer marks the server as stopped, so a second stop() returns at once. m_dir
    // stays, which lets a test read requests() after stopping.
    m_process.reset();
}

QList<QJsonObject> PrintgateStandIn::requests() const
{
    QList<QJsonObject> requests;
    if (!m_dir)
        return requests;
    for (const QByteArray &line : readFileBytes(m_dir->filePath(QStringLiteral("requests.jsonl"))).split('\n')) {
        // The piece after the last line end is empty and would otherwise add an empty object.
        if (!line.trimmed().isEmpty())
            requests << QJsonDocument::fromJson(line).object();
    }
    return requests;
}
