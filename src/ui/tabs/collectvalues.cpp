/*
 * Merges the values of the tabs into one hash and passes it on to be written as a profile.
 */
#include "ui/tabs/collectvalues.h"

#include "core/profilefiles.h"
#include "ui/tabs/printertab.h"
#include "ui/widgets/tab.h"

ValueHash collectAllValues(const QList<Tab *> &tabs)
{
    ValueHash values;
    for (Tab *tab : tabs) {
        if (qobject_cast<PrinterTab *>(tab))
            continue;
        const QHash<QString, QString> own = tab->collectValues();
        for (auto it = own.constBegin(); it != own.constEnd(); ++it)
            values.replace(it.key(), it.value());
    }
    // Needs a pass of its own: replace() in the loop above could overwrite an extra value already
    // inserted under the same keyword.
    for (Tab *tab : tabs) {
        if (qobject_cast<PrinterTab *>(tab))
            continue;
        const ValueHash extra = tab->collectExtraValues();
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
            values.insert(it.key(), it.value());
    }
    return values;
}

bool saveProfile(const QString &name, const QString &description, const QList<Tab *> &tabs, QString *problem)
{
    // The hash as third argument selects the other overload, so this is no recursion.
    return saveProfile(name, description, collectAllValues(tabs), problem);
}
