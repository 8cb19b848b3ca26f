#pragma once

#include <QObject>
#include <QStringList>

class QTextStream;

// The command-line front end: the same model, rules, files and CUPS calls
// as the window, without a display. Exit statuses: 0 done, 1 error,
// 2 usage, 3 conflict.
class OptideskCli : public QObject
{
    Q_OBJECT
public:
    enum Status { Done = 0, Error = 1, Usage = 2, Conflict = 3 };

    OptideskCli(QTextStream &out, QTextStream &err);
    // `arguments` without the program name.
    int run(const QStringList &arguments);

private:
    int list();
    int show(const QString &queue, bool json);
    int set(const QString &queue, const QStringList &assignments, bool dryRun);
    int profile(const QStringList &arguments);
    int usage();
    // Checks the assignments against the queue's model and applies (or,
    // dry, prints) them; shared by "set" and "profile apply". With
    // `onlyOwnOptions`, keys that are no PPD option of the queue (a profile
    // made for another model) are left out instead of refused.
    int apply(const QString &queue, const QList<QPair<QString, QString>> &assignments, bool dryRun,
              bool onlyOwnOptions);

    QTextStream &m_out;
    QTextStream &m_err;
};
