#pragma once

#include <QIcon>
#include <QString>

#include <functional>

// The icon of a resource path, made once: every QIcon made from a path
// looks the file's type up again, and the constraint pass sets tab and
// mark icons on every click. The picture is read when the icon is first
// drawn or measured, so the icons of tabs not yet shown cost nothing at
// start-up.
QIcon resourceIcon(const QString &path);

// An icon that `make` builds when it is first drawn or measured. `path`
// is the resource it is drawn from: until then the icon is null when the
// resource does not exist, as an icon read at once would be. The panel
// does not set Qt::AA_UseHighDpiPixmaps, so a size asked of this icon is
// the size asked of the one `make` returns.
QIcon deferredIcon(const QString &path, std::function<QIcon()> make);
