#pragma once

// Helpers of the tests that need no widgets: files, commands, the private
// cupsd, the test user, the Printgate stand-in.

#include <QHash>
#include <QJsonObject>
#include <QList>

#include <functional>
#include <memory>
#include <QPair>
#include <QString>
#include <QStringList>

// Points USER and the process-wide settings directory at a per-process
// name below /usr/share/velmora, and removes that directory again. Unless
// the test plays a first start, the consent is on record ("Telemetry=False"),
// so no window asks for it.
class ScopedTestUser
{
public:
    enum class Start { Later, First };
    explicit ScopedTestUser(Start start = Start::Later);
    ~ScopedTestUser();
    ScopedTestUser(const ScopedTestUser &) = delete;
    ScopedTestUser &operator=(const ScopedTestUser &) = delete;

    const QString &name() const { return m_name; }
    const QString &dir() const { return m_dir; }

private:
    QByteArray m_oldUser;
    QString m_name;
    QString m_dir;
};

// Absolute path of a fixture under tests/fixtures.
QString fixturePath(const QString &fileName);

// Whole content of a file, or a null array when it cannot be read.
QByteArray readFileBytes(const QString &path);
void writeFileBytes(const QString &path, const QByteArray &content);

// Runs a command without a shell; returns its exit code (-1 when it could
// not run) and puts standard output and error into `output`.
int runCommand(const QString &program, const QStringList &arguments, QByteArray *output = nullptr);

// Adds a queue to the private cupsd from a PPD file; its device prints nowhere.
void addQueue(const QString &name, const QString &ppdPath);
void removeQueue(const QString &name);

// The default choice of an option in the PPD that the private cupsd
// serves for QUEUE now; empty when there is no such queue or option.
QString servedPpdDefault(const QString &queue, const QString &keyword);

// A path in root's folder of the test command's run (tests/harness/
// ci-setup.sh): "password", "share", "models-foe", "probe/stdin" ...
QString ciRunPath(const QString &name);
// The test account's password, made for this run only.
QByteArray testAccountPassword();

// Fixture text with some lines replaced, written to `dir`; returns the path.
QString variantPpd(const QString &dir, const QString &fixture, const QList<QPair<QByteArray, QByteArray>> &replacements);

// The fixture without its translated texts ("*de.Translation", "*fr.Coll
// True/..."): what a PPD written only in English looks like. Written to
// `dir`; returns the path.
QString englishOnlyPpd(const QString &dir, const QString &fixture);

// What a job on QUEUE gets by default: lpoptions -p QUEUE as the words it
// prints ("PageSize=A4" ...), and the served PPD's default for each PPD
// option the user has no default for (Apply leaves those to the queue).
QStringList userOptions(const QString &queue);
// The same as name to exact value.
QHash<QString, QString> userOptionValues(const QString &queue);
// Only the user's own defaults for QUEUE, name to exact value.
QHash<QString, QString> rawUserOptionValues(const QString &queue);
// The default choice of every option in the PPD that QUEUE serves.
QHash<QString, QString> servedPpdDefaults(const QString &queue);
// The attributes CUPS holds for a job, as text.
QHash<QString, QString> jobAttributes(int id);
// Prints one text page to QUEUE while it is stopped and returns the
// attributes the held job got from the user's defaults; the job is then
// cancelled and the queue started again. Empty when no job was made.
QHash<QString, QString> heldJobAttributes(const QString &queue);

class QProcess;
class QTemporaryDir;

// While it lives, "lpoptions" on PATH is a stand-in that fails the way a
// broken installation would: "lpoptions: Unable to save defaults" on
// standard error, status 1.
class FailingLpoptions
{
public:
    FailingLpoptions();
    ~FailingLpoptions();
    FailingLpoptions(const FailingLpoptions &) = delete;
    FailingLpoptions &operator=(const FailingLpoptions &) = delete;

private:
    std::unique_ptr<QTemporaryDir> m_bin;
    QByteArray m_path;
};
// The Printgate stand-in (tools/printgate-standin.py) over real TLS on
// loopback, with the users of tests/fixtures/printgate/users.json. Two
// self-signed certificates are made once per process, so that a test can
// let the server change its certificate.
class PrintgateStandIn
{
public:
    PrintgateStandIn();
    ~PrintgateStandIn();
    PrintgateStandIn(const PrintgateStandIn &) = delete;
    PrintgateStandIn &operator=(const PrintgateStandIn &) = delete;

    // Starts the server in a mode (normal, slow, silent, garbage, huge,
    // http-error, close) with certificate 0 or 1; port 0 picks a free one.
    // False, with the reason in the test log, when it does not listen.
    bool start(const QString &mode = QStringLiteral("normal"), int certificate = 0, int port = 0,
               const QStringList &extraArguments = {});
    void stop();
    int port() const { return m_port; }
    QString portText() const { return QString::number(m_port); }
    // "<https://127.0.0.1:PORT USER>"
    QString tag(const QString &user) const;
    // The login requests received since the last start, in order: path,
    // method, headers, body, userID, userPWD.
    QList<QJsonObject> requests() const;

    // As vcurl::fingerprint shows it.
    static QString fingerprint(int certificate);
    static QString certificatePath(int certificate);
    // A user's password in the users file.
    static QString password(const QString &user);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};
