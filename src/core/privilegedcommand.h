#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs the PPD writer as root. The password goes only to the standard input
// of sudo or to su's terminal, never into an argument, the environment or a
// file; queue names and values are arguments, never shell text.

// The writer's name: sudo looks it up in its secure path.
extern const char kPpdWriterName[];

enum class RootMethod { Sudo, Su };

struct PrivilegedResult {
    bool ok = false;
    // The first lines the command wrote (sudo's or su's complaints and the
    // writer's error), at most three.
    QStringList output;
};

// sudo's arguments for a run with a password: it prints `prompt` on
// standard error when it wants the password, reads it from standard input
// and runs the writer with the queue and the assignments as separate
// arguments.
QStringList sudoWriterArguments(const QString &prompt, const QString &queue, const QStringList &assignments);

// su always hands its command to a shell. The shell text is fixed and runs
// its positional parameters ("$0" "$@") as they are: the writer's name,
// the queue and the assignments are never parsed by it.
QString suShellCommand();
QStringList suWriterArguments(const QString &queue, const QStringList &assignments);

// `sudo -k`: no cached credentials before or after an attempt.
void forgetSudoCredentials();

// One attempt; `password` is overwritten with zeros afterwards. With sudo,
// a run without a password (`sudo -n`) comes first; the password is
// written only when sudo then asks for it with the panel's own prompt, so
// under a NOPASSWD rule it never leaves the panel.
PrivilegedResult runPpdWriter(RootMethod method, const QString &queue, const QStringList &assignments,
                              QByteArray &password);
// The same for any program sudo or su may run (tests use a recorder).
PrivilegedResult runAsRoot(RootMethod method, const QString &program, const QStringList &arguments,
                           QByteArray &password);
