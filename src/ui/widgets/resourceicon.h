#pragma once

#include <QIcon>
#include <QString>

// The icon of a resource path, made once: every QIcon made from a path
// looks the file's type up again, and the constraint pass sets tab and
// mark icons on every click.
QIcon resourceIcon(const QString &path);
