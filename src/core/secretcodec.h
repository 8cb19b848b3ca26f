#pragma once

#include <QString>

// Reversible storage form for secrets kept in the values files: AES-256-CBC
// under a fixed key, written as lower-case hexadecimal.
QString encodeSecret(const QString &value);
QString decodeSecret(const QString &stored);

// The keys whose values are stored in that form (Printgate and job
// passwords, access codes, login names). They stay in the user's private
// folder: a profile exported for others leaves them out, and an imported
// one cannot bring them in.
bool isStoredSecretKey(const QString &key);
