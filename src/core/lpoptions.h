#pragma once

#include "core/settingsfiles.h"

#include <QList>
#include <QString>
#include <QStringList>

typedef struct ppd_file_s ppd_file_t;

// lpoptions' arguments for the queue: every option of the PPD's top-level
// groups, in PPD order, whose collected value is not empty: "-o" with the
// value when it differs from the PPD's default, else "-r" (the user's
// default goes, the queue's applies). Each option is one argument; a
// value with white space or quotes is quoted for lpoptions.
// A value with a control character cannot be stored safely: it is left
// out and its keyword added to `unsafe`, for the caller to report.
QStringList lpoptionsArguments(ppd_file_t *ppd, const QString &queue, const ValueHash &values,
                               QStringList *unsafe = nullptr);
// Whether lpoptions can store the value as one value: no control characters.
bool isWritableOptionValue(const QString &value);

// A custom watermark text as it is collected and stored for "Wtxt": in
// double quotes, with a backslash before every blank, "!", "#", "$" and
// "@" (other characters, backslashes too, unchanged).
QString quotedWatermarkText(const QString &text);
// The text a quoted form stands for; a value not in that form (a choice
// name) is returned as it is.
QString watermarkTextFromQuoted(const QString &value);

struct CommandResult {
    bool ok = false;
    QString details; // what went wrong, for the user
};

// Runs lpoptions without a shell and waits at most `timeoutMs`; a non-zero
// exit status is a failure.
CommandResult runLpoptions(const QStringList &arguments, int timeoutMs = 30000);
