// The translation catalogues speak with one voice per language: each follows
// its glossary (glossary_<language>.tsv beside the catalogues), gives a
// source text one translation wherever it appears, keeps European
// Portuguese free of Brazilian words and leaves nothing untranslated.

#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

// Each code selects optidesk_<code>.ts and glossary_<code>.tsv, so a new language needs both files
// or its rows fail. The Portuguese word test names "pt" by itself and does not follow this list.
const QStringList kLanguages = { QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("it"),
                                 QStringLiteral("pt"), QStringLiteral("es") };

// One <message> of a .ts file, with the name of the <context> around it so that a failure can say
// where the text is used.
struct Message {
    QString context;
    QString source;
    QString translation;
    // A <comment> or <extracomment> tells the translator why this text
    // may be translated differently here.
    bool explained = false;
    bool unfinished = false;
};

// error is empty when the file was read in full. After an XML error messages may still hold what
// came before it, so the tests check error first.
struct Catalogue {
    QVector<Message> messages;
    QString error;
};

QString translationsDir()
{
    return QStringLiteral(OPTIDESK_TRANSLATIONS_DIR);
}

// Walks TS, context and message with one nested loop per level. Each loop ends at the closing tag
// of its own element, so every child has to be consumed whole, by readElementText or
// skipCurrentElement; otherwise the loops would lose track of their level.
Catalogue readCatalogue(const QString &language)
{
    Catalogue catalogue;
    QFile file(translationsDir() + QStringLiteral("/optidesk_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    // Another root element leaves the list empty and is reported below as a file without messages.
    if (xml.readNextStartElement() && xml.name() == QLatin1String("TS")) {
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("context")) {
                xml.skipCurrentElement();
                continue;
            }
            // Filled from <name>, which has to come before the messages of its context; a message
            // ahead of it would get an empty context.
            QString context;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("name")) {
                    context = xml.readElementText();
                    continue;
                }
                if (xml.name() != QLatin1String("message")) {
                    xml.skipCurrentElement();
                    continue;
                }
                Message message;
                message.context = context;
                bool gone = false;
                while (xml.readNextStartElement()) {
                    const QStringRef name = xml.name();
                    if (name == QLatin1String("source")) {
                        message.source = xml.readElementText();
                    } else if (name == QLatin1String("comment") || name == QLatin1String("extracomment")) {
                        // Added up with |= because a message may have both elements, and an empty
                        // one must not cancel one with text.
                        message.explained |= !xml.readElementText().trimmed().isEmpty();
                    } else if (name == QLatin1String("translation")) {
                        // The type has to be used before readElementText, which moves the reader
                        // past this element and its attributes.
                        const QStringRef type = xml.attributes().value(QLatin1String("type"));
                        // lupdate keeps texts the program no longer has as obsolete or vanished.
                        gone = type == QLatin1String("obsolete") || type == QLatin1String("vanished");
                        message.unfinished = type == QLatin1String("unfinished");
                        // Plural messages keep their text in <numerusform> children. Including
                        // child elements joins those texts into one string, where the default
                        // behaviour would raise an XML error.
                        message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    } else {
                        xml.skipCurrentElement();
                    }
                }
                // Texts the program no longer has are dropped here, so no test has to filter them.
                if (!gone)
                    catalogue.messages.append(message);
            }
        }
    }
    // A catalogue with nothing in it counts as an error, since every test that loops over its
    // messages would otherwise pass without checking anything.
    if (xml.hasError())
        catalogue.error = QStringLiteral("%1:%2: %3").arg(file.fileName()).arg(xml.lineNumber()).arg(xml.errorString());
    else if (catalogue.messages.isEmpty())
        catalogue.error = file.fileName() + QStringLiteral(" holds no messages");
    return catalogue;
}

// The text as a reader sees it: accelerator marks gone ("&&" is a literal
// "&", and "Black & white" keeps its ampersand), any run of white space,
// no-break spaces included, as one space.
QString shown(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // An ampersand at the very end of the text has nothing to mark and is kept.
        if (c == QLatin1Char('&') && i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            // Both characters are consumed and one is written, so "A && B" becomes "A & B" and the
            // second "&" is not taken for a mark of its own.
            if (next == QLatin1Char('&')) {
                out += c;
                ++i;
                continue;
            }
            // Only the mark is dropped; the letter after it is copied on the next turn, so "&File"
            // gives "File".
            if (!next.isSpace())
                continue;
        }
        out += c;
    }
    // Normalization Form C makes a letter followed by a combining accent equal to the single
    // accented letter, so the two spellings compare as the same text.
    return out.normalized(QString::NormalizationForm_C).simplified();
}

// Labels come with and without their colon ("Staple:" on the tab,
// "Staple" in the profile summary, "Agrafage :" in French): the same text.
QString comparable(const QString &text)
{
    // The pattern runs on the result of shown(), where a no-break space is already a plain one.
    // "Agrafage :" with such a space becomes "agrafage", the same as the label without its colon.
    static const QRegularExpression trailingColon(QStringLiteral("\\s*:\\s*$"));
    return shown(text).remove(trailingColon).toCaseFolded();
}

// Matches the word only where no letter, digit or underscore touches it: "tela" is found in "a
// tela." but not in "telas". The lookarounds, unlike \b, also work for a term that begins or ends
// with punctuation, and escape() keeps such characters literal.
QRegularExpression wholeWord(const QString &word, QRegularExpression::PatternOptions options)
{
    return QRegularExpression(QStringLiteral("(?<![\\p{L}\\p{N}_])") + QRegularExpression::escape(word)
                                  + QStringLiteral("(?![\\p{L}\\p{N}_])"),
                              options | QRegularExpression::UseUnicodePropertiesOption);
}

// Command-line syntax is the same in every language, so it names no
// terms: lines of a multi-line message that the translation repeats
// unchanged ("  profile list | show NAME | apply NAME QUEUE ..."), and
// upper-case placeholders the translation repeats (QUEUE, FILE).
QString prose(const QString &source, const QString &translation)
{
    QStringList lines = source.split(QLatin1Char('\n'));
    // A single line is never blanked this way. Otherwise a one-line text copied unchanged into the
    // translation would escape the glossary check.
    if (lines.size() > 1) {
        const QStringList translated = translation.split(QLatin1Char('\n'));
        for (QString &line : lines) {
            if (translated.contains(line))
                line.clear();
        }
    }
    QString text = lines.join(QLatin1Char('\n'));
    // Two characters or more, so a lone capital such as the "A" that opens a sentence is not a
    // placeholder.
    static const QRegularExpression upperCase(QStringLiteral("\\b[A-Z][A-Z0-9_]+\\b"));
    QRegularExpressionMatchIterator it = upperCase.globalMatch(text);
    QString masked = text;
    // The matches come from text while the edits go to masked. Each word is replaced by as many
    // spaces as it has characters, so later offsets still fit. "Print FILE on QUEUE", translated
    // as "FILE auf QUEUE drucken", keeps only "Print" and "on".
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (wholeWord(match.captured(), QRegularExpression::NoPatternOption).match(translation).hasMatch())
            masked.replace(match.capturedStart(), match.capturedLength(),
                           QString(match.capturedLength(), QLatin1Char(' ')));
    }
    return masked;
}

QString describe(const Message &message)
{
    return QStringLiteral("  [%1] \"%2\" -> \"%3\"").arg(message.context, message.source, message.translation);
}

// One line of a glossary. A malformed line is still returned, with problem set, so that it gets a
// test row of its own and fails there.
struct GlossaryEntry {
    QString term;
    QString translation;
    // The translation and the forms the note allows ("also: a|b").
    QStringList forms;
    QString problem;
    // Counted from 1, as an editor shows it.
    int line = 0;
};

// One concept a line: English term, TAB, translation, optionally TAB and a
// note; "also: form|form" in the note allows inflected forms. Lines
// starting with # are comments.
QVector<GlossaryEntry> readGlossary(const QString &language, QString *error)
{
    // error must point to a string that is empty on entry: it is written only when the file cannot
    // be opened or yields no entries. Faults in single lines go into the entries instead.
    QVector<GlossaryEntry> entries;
    QFile file(translationsDir() + QStringLiteral("/glossary_%1.tsv").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return entries;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QHash<QString, int> seen;
    static const QRegularExpression also(QStringLiteral("\\balso:\\s*([^;]*)"));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A comment needs its # in the first column; an indented one is read as a term.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        GlossaryEntry entry;
        entry.line = i + 1;
        const QStringList fields = line.split(QLatin1Char('\t'));
        // value() returns an empty string past the end, so a line with too few fields can be taken
        // apart before its field count is checked.
        entry.term = fields.value(0).trimmed();
        entry.translation = fields.value(1).trimmed();
        const QString where = QStringLiteral("%1 line %2").arg(file.fileName()).arg(entry.line);
        if (fields.size() < 2 || fields.size() > 3 || entry.term.isEmpty() || entry.translation.isEmpty()) {
            entry.problem = where + QStringLiteral(": not \"term<TAB>translation[<TAB>note]\": ") + line;
        } else if (seen.contains(entry.term.toCaseFolded())) {
            entry.problem = QStringLiteral("%1: \"%2\" is already on line %3")
                                .arg(where, entry.term)
                                .arg(seen.value(entry.term.toCaseFolded()));
        }
        seen.insert(entry.term.toCaseFolded(), entry.line);
        // The main translation is the first accepted form, so an entry without a note accepts that
        // one alone.
        entry.forms << entry.translation;
        // The list of forms stops at a semicolon, which leaves room for other remarks: "also: a|b;
        // plural" yields "a" and "b".
        const QRegularExpressionMatch alternatives = also.match(fields.value(2));
        if (alternatives.hasMatch()) {
            for (const QString &form : alternatives.captured(1).split(QLatin1Char('|'))) {
                // An empty form is contained in every translation, so with one in the list the
                // term could never fail. A bare "also:" ends up here too, because splitting an
                // empty string gives one empty part. A problem found earlier is kept.
                if (form.trimmed().isEmpty() && entry.problem.isEmpty())
                    entry.problem = where + QStringLiteral(": an empty form after \"also:\"");
                entry.forms << form.trimmed();
            }
        }
        entries.append(entry);
    }
    if (entries.isEmpty())
        *error = file.fileName() + QStringLiteral(" names no terms");
    return entries;
}

} // namespace

// Qt Test calls each _data function once and then its test once per row. All rows share the
// catalogues held in m_catalogues, so a file is parsed once and not again for every glossary term.
class TestCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void glossaryIsFollowed_data();
    void glossaryIsFollowed();
    void oneTranslationPerSource_data();
    void oneTranslationPerSource();
    void noBrazilianWordsInPortuguese_data();
    void noBrazilianWordsInPortuguese();
    void nothingUnfinished_data();
    void nothingUnfinished();

private:
    // Returns a reference into m_catalogues. Each test asks for one language and uses the
    // reference only while its row runs.
    const Catalogue &catalogue(const QString &language);
    static void addLanguageRows();

    QHash<QString, Catalogue> m_catalogues;
};

const Catalogue &TestCatalogues::catalogue(const QString &language)
{
    auto it = m_catalogues.find(language);
    // A failed read is stored as well, so every row of that language reports the same error
    // without opening the file again.
    if (it == m_catalogues.end())
        it = m_catalogues.insert(language, readCatalogue(language));
    return *it;
}

// Rows for the tests that judge a catalogue as a whole, one per language.
void TestCatalogues::addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// One row per glossary term and language, so a failure names the term. Problems found while
// reading travel in a column, and the test function turns them into failures.
void TestCatalogues::glossaryIsFollowed_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<QString>("problem");
    for (const QString &language : kLanguages) {
        QString error;
        const QVector<GlossaryEntry> entries = readGlossary(language, &error);
        // A glossary that cannot be read yields no terms. Without this extra row the language
        // would silently drop out of the test while the others pass.
        if (!error.isEmpty())
            QTest::newRow(qPrintable(language + QStringLiteral(": glossary")))
                << language << QString() << QStringList() << error;
        for (const GlossaryEntry &entry : entries) {
            const QString row = entry.problem.isEmpty()
                ? QStringLiteral("%1: %2").arg(language, entry.term)
                : QStringLiteral("%1: %2 (line %3)").arg(language, entry.term).arg(entry.line);
            QTest::newRow(qPrintable(row)) << language << entry.term << entry.forms << entry.problem;
        }
    }
}

// Wherever the source uses the English term, the translation uses the
// glossary's word for it: a translator who writes "Passwort" in one
// dialog and "Kennwort" in another is caught here.
void TestCatalogues::glossaryIsFollowed()
{
    QFETCH(QString, language);
    QFETCH(QString, term);
    QFETCH(QStringList, forms);
    QFETCH(QString, problem);
    if (!problem.isEmpty())
        QFAIL(qPrintable(problem));
    const Catalogue &messages = catalogue(language);
    QVERIFY2(messages.error.isEmpty(), qPrintable(messages.error));

    // The term goes through shown() like the source texts, so marks and spacing cannot keep the
    // two from matching.
    const QRegularExpression english = wholeWord(shown(term), QRegularExpression::CaseInsensitiveOption);
    QStringList wanted;
    for (const QString &form : forms)
        wanted << shown(form).toCaseFolded();
    QStringList offenders;
    for (const Message &message : messages.messages) {
        // Untranslated texts are nothingUnfinished's business.
        if (message.unfinished || message.translation.trimmed().isEmpty())
            continue;
        // prose() has to see the raw text first: it compares line by line, and shown() turns line
        // breaks into spaces.
        if (!english.match(shown(prose(message.source, message.translation))).hasMatch())
            continue;
        const QString translated = shown(message.translation).toCaseFolded();
        // Looser than the search for the English term: the form may be part of a longer word, so
        // "fach" is accepted inside "papierfach". One accepted form is enough.
        const auto used = [&](const QString &form) { return translated.contains(form); };
        if (std::none_of(wanted.cbegin(), wanted.cend(), used))
            offenders << describe(message);
    }
    // Reported after the loop, because QFAIL leaves the function and would otherwise show only the
    // first offender.
    if (!offenders.isEmpty())
        QFAIL(qPrintable(
            QStringLiteral("The glossary translates \"%1\" as \"%2\", but these translations use another word:\n%3")
                .arg(term, forms.join(QStringLiteral("\" or \"")), offenders.join(QLatin1Char('\n')))));
}

void TestCatalogues::oneTranslationPerSource_data()
{
    addLanguageRows();
}

// A label reads the same on its tab, in the profile summary and in a
// conflict message. Where the program means different things by one
// English text, a disambiguation comment says so, and the translations
// may differ.
void TestCatalogues::oneTranslationPerSource()
{
    QFETCH(QString, language);
    const Catalogue &messages = catalogue(language);
    QVERIFY2(messages.error.isEmpty(), qPrintable(messages.error));

    // Groups the messages by their comparable source, so "Staple:" and "&Staple" land together.
    // The pointers refer to the cached catalogue, which does not change while the test runs. The
    // sorted map keeps the report in a steady order.
    QMap<QString, QVector<const Message *>> bySource;
    for (const Message &message : messages.messages) {
        // An explained message is left out altogether: it neither fails nor counts as the
        // translation that others must match.
        if (!message.explained && !message.unfinished && !message.translation.trimmed().isEmpty())
            bySource[comparable(message.source)].append(&message);
    }
    QStringList offenders;
    for (const QVector<const Message *> &same : bySource) {
        // Translations are compared in the same loose way as sources, so a difference in colon,
        // accelerator or letter case does not count as a second translation.
        QMap<QString, QStringList> byTranslation;
        for (const Message *message : same)
            byTranslation[comparable(message->translation)] << message->context;
        if (byTranslation.size() < 2)
            continue;
        QString report = QStringLiteral("  \"%1\":").arg(same.first()->source);
        // Lists every use in the group, not just the odd ones, since the test cannot tell which
        // translation is the right one.
        for (const Message *message : same)
            report += QStringLiteral("\n    [%1] \"%2\"").arg(message->context, message->translation);
        offenders << report;
    }
    if (!offenders.isEmpty())
        QFAIL(qPrintable(QStringLiteral("These source texts have more than one translation:\n")
                        + offenders.join(QLatin1Char('\n'))));
}

// Words are matched whole, so a plural needs a row of its own, as "arquivo" and "arquivos" have.
// The European word appears only in the failure message; the test does not look for it.
void TestCatalogues::noBrazilianWordsInPortuguese_data()
{
    QTest::addColumn<QString>("brazilian");
    QTest::addColumn<QString>("european");
    QTest::newRow("mídia") << "mídia" << "suporte";
    QTest::newRow("arquivo") << "arquivo" << "ficheiro";
    QTest::newRow("arquivos") << "arquivos" << "ficheiros";
    QTest::newRow("tela") << "tela" << "ecrã";
    QTest::newRow("usuário") << "usuário" << "utilizador";
    QTest::newRow("usuários") << "usuários" << "utilizadores";
    QTest::newRow("senha") << "senha" << "palavra-passe";
    QTest::newRow("senhas") << "senhas" << "palavras-passe";
    QTest::newRow("salvar") << "salvar" << "guardar";
    QTest::newRow("excluir") << "excluir" << "eliminar";
    QTest::newRow("deletar") << "deletar" << "eliminar";
    // A printer's tray; Portugal keeps "bandeja" for serving trays.
    QTest::newRow("bandeja") << "bandeja" << "tabuleiro";
    QTest::newRow("aplicativo") << "aplicativo" << "aplicação";
    QTest::newRow("registrar") << "registrar" << "registar";
    QTest::newRow("contato") << "contato" << "contacto";
    // Progress in Portugal is "a" and the infinitive, not the gerund.
    QTest::newRow("imprimindo") << "imprimindo" << "a imprimir";
    QTest::newRow("carregando") << "carregando" << "a carregar";
    QTest::newRow("recarregando") << "recarregando" << "a recarregar";
    QTest::newRow("salvando") << "salvando" << "a guardar";
    QTest::newRow("aguardando") << "aguardando" << "a aguardar";
    QTest::newRow("conectando") << "conectando" << "a ligar";
    QTest::newRow("verificando") << "verificando" << "a verificar";
    QTest::newRow("processando") << "processando" << "a processar";
}

void TestCatalogues::noBrazilianWordsInPortuguese()
{
    QFETCH(QString, brazilian);
    QFETCH(QString, european);
    const Catalogue &messages = catalogue(QStringLiteral("pt"));
    QVERIFY2(messages.error.isEmpty(), qPrintable(messages.error));

    const QRegularExpression word = wholeWord(brazilian, QRegularExpression::CaseInsensitiveOption);
    QStringList offenders;
    // Unfinished translations are checked here too, unlike in the glossary and one-translation
    // tests.
    for (const Message &message : messages.messages) {
        // Without shown() an accelerator inside the word, as in "Sal&var", would hide it from the
        // search.
        if (word.match(shown(message.translation)).hasMatch())
            offenders << describe(message);
    }
    if (!offenders.isEmpty())
        QFAIL(qPrintable(QStringLiteral("Brazilian \"%1\" (in Portugal: \"%2\") in:\n%3")
                            .arg(brazilian, european, offenders.join(QLatin1Char('\n')))));
}

void TestCatalogues::nothingUnfinished_data()
{
    addLanguageRows();
}

// An unfinished or empty translation shows the English text to the user.
void TestCatalogues::nothingUnfinished()
{
    QFETCH(QString, language);
    const Catalogue &messages = catalogue(language);
    QVERIFY2(messages.error.isEmpty(), qPrintable(messages.error));

    QStringList offenders;
    for (const Message &message : messages.messages) {
        // Either is enough: a text marked unfinished fails even when it is filled in, and a blank
        // one fails even without the mark.
        if (message.unfinished || message.translation.trimmed().isEmpty())
            offenders << describe(message);
    }
    if (!offenders.isEmpty())
        QFAIL(qPrintable(QStringLiteral("Unfinished or empty translations:\n") + offenders.join(QLatin1Char('\n'))));
}

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
