#pragma once

#include "core/settingsfiles.h"

#include <QList>
#include <QString>

class Tab;

// The values of every tab but the Printer tab: each tab's own values, one
// per keyword (later tabs win), then every tab's extra values added on top.
ValueHash collectAllValues(const QList<Tab *> &tabs);

// Writes the profile (replacing one of the same name) with the values of
// `tabs` (all but the Printer tab's) and the current model's name.
bool saveProfile(const QString &name, const QString &description, const QList<Tab *> &tabs,
                 QString *problem = nullptr);
