#pragma once

#include <QString>

// Reversible storage form for secrets kept in the values files: AES-256-CBC
// under a fixed key, written as lower-case hexadecimal.
QString encodeSecret(const QString &value);
QString decodeSecret(const QString &stored);
