#pragma once

#include <QString>

#include <memory>

class QTranslator;

// The catalogue resource for a locale name such as "de_DE".
QString catalogueForLocale(const QString &localeName);
// Loads the catalogue for the system locale and installs it in the
// application; the translator must outlive every translated text.
std::unique_ptr<QTranslator> installSystemCatalogue();
