#include "ui/widgets/resourceicon.h"

#include <QHash>

QIcon resourceIcon(const QString &path)
{
    // GUI thread only, as every widget. Never destroyed: an SVG icon's
    // engine lives in a plugin that is gone by the time static objects die.
    static auto *icons = new QHash<QString, QIcon>;
    auto it = icons->find(path);
    if (it == icons->end())
        it = icons->insert(path, QIcon(path));
    return it.value();
}
