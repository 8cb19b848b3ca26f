/*
 * Picks the built-in string catalogue that fits the system's language and installs it in the
 * application.
 */
#include "core/catalogue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

QString catalogueForLocale(const QString &localeName)
{
    // Only the part before the underscore counts: "de_DE" gives "de", and "C" stays "C", matches
    // no entry and gets English.
    const QString language = localeName.section(QLatin1Char('_'), 0, 0);
    static const struct {
        const char *language;
        const char *resource;
    } catalogues[] = {
        { "en", ":/strings/english" },   { "fr", ":/strings/french" },
        { "de", ":/strings/german" },    { "it", ":/strings/italian" },
        { "pt", ":/strings/portuguese" }, { "es", ":/strings/spanish" },
    };
    for (const auto &entry : catalogues) {
        if (language == QLatin1String(entry.language))
            return QLatin1String(entry.resource);
    }
    return QStringLiteral(":/strings/english");
}

std::unique_ptr<QTranslator> installSystemCatalogue()
{
    auto translator = std::make_unique<QTranslator>();
    // If loading fails nothing is installed, yet the caller still receives a translator object,
    // not null.
    if (translator->load(catalogueForLocale(QLocale::system().name())))
        QCoreApplication::installTranslator(translator.get());
    return translator;
}

