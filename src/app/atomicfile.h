#pragma once

#include <QByteArray>
#include <QString>

// Replaces `path` with `content` through a private temporary file in the
// same directory and a rename, so the old file survives any failure.
// The file ends up readable and writable by its owner only.
bool writeFileAtomically(const QString &path, const QByteArray &content);
