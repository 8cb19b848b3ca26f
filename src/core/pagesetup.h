#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The complete text of gedit's "gedit-page-setup" file for each PPD page
// size keyword ("A4", "Letter", ...): 28 entries.
QMap<QString, QByteArray> pageSetupTemplates();
