// Real drivers' PPDs, as Debian ships them, loaded side by side with libcups:
// the catalogue, its defaults and the pairwise conflicts must be libcups'
// own. The PPDs are made at run time from the installed drivers (hpcups'
// driver information file through ppdc, Gutenprint's driver program) plus
// cups-filters' ready-made files; a seeded sample keeps the run short.

#include "core/cupsppd.h"
#include "core/optionmodel.h"
#include "core/ppdloader.h"
#include "coresupport.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

const char *const kHpcupsDrv = "/usr/share/cups/drv/hpcups.drv";
const char *const kGutenprintDriver = "/usr/lib/cups/driver/gutenprint.5.3";
const char *const kCupsFiltersPpds = "/usr/share/ppd/cupsfilters";

// How many of each source one run compares; OPTIDESK_REALPPD_SEED picks
// another sample, OPTIDESK_REALPPD_ALL=1 takes every hpcups file.
constexpr int kHpcupsSample = 60;
constexpr int kGutenprintSample = 3;
constexpr int kRandomPairsPerPpd = 150;
constexpr int kConstraintPairsPerPpd = 400;

quint32 seed()
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable("OPTIDESK_REALPPD_SEED").toUInt(&ok);
    return ok ? value : 20261213u;
}

struct PpdCloser {
    void operator()(ppd_file_t *ppd) const { cupsppd::close(ppd); }
};
using PpdFile = std::unique_ptr<ppd_file_t, PpdCloser>;

bool run(const QString &program, const QStringList &arguments, QByteArray *out = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 process.readAllStandardError().constData());
        return false;
    }
    if (out)
        *out = process.readAllStandardOutput();
    return true;
}

template <typename T>
QList<T> sample(QList<T> items, int count, QRandomGenerator &random)
{
    std::sort(items.begin(), items.end());
    QList<T> picked;
    while (!items.isEmpty() && picked.size() < count)
        picked.append(items.takeAt(int(random.bounded(quint32(items.size())))));
    return picked;
}

struct Pair {
    QString option1, choice1, option2, choice2;
};

QString text(const Pair &pair)
{
    return pair.option1 + '=' + pair.choice1 + " / " + pair.option2 + '=' + pair.choice2;
}

// The top-level options, the ones the panel reads.
QList<const ppd_option_t *> topLevelOptions(const ppd_file_t *ppd)
{
    QList<const ppd_option_t *> options;
    for (int g = 0; g < ppd->num_groups; ++g) {
        for (int o = 0; o < ppd->groups[g].num_options; ++o)
            options.append(&ppd->groups[g].options[o]);
    }
    return options;
}

// Every choice pair a constraint line could concern (a missing choice
// stands for all of them, None included), and random pairs besides.
QList<Pair> candidatePairs(ppd_file_t *ppd, QRandomGenerator &random)
{
    QList<Pair> fromLines;
    auto choicesOf = [ppd](const char *keyword, const char *choice) {
        QStringList names;
        const ppd_option_t *option = cupsppd::findOption(ppd, keyword);
        if (!option)
            return names;
        for (int c = 0; c < option->num_choices; ++c) {
            if (!*choice || !strcasecmp(choice, option->choices[c].choice))
                names << QString::fromLatin1(option->choices[c].choice);
        }
        return names;
    };
    for (int i = 0; i < ppd->num_consts; ++i) {
        const ppd_const_t &line = ppd->consts[i];
        const ppd_option_t *o1 = cupsppd::findOption(ppd, line.option1);
        const ppd_option_t *o2 = cupsppd::findOption(ppd, line.option2);
        if (!o1 || !o2)
            continue;
        for (const QString &c1 : choicesOf(line.option1, line.choice1)) {
            for (const QString &c2 : choicesOf(line.option2, line.choice2))
                fromLines.append({ QString::fromLatin1(o1->keyword), c1, QString::fromLatin1(o2->keyword), c2 });
        }
    }
    QList<Pair> pairs;
    if (fromLines.size() > kConstraintPairsPerPpd) {
        for (int i = 0; i < kConstraintPairsPerPpd; ++i)
            pairs.append(fromLines.at(int(random.bounded(quint32(fromLines.size())))));
    } else {
        pairs = fromLines;
    }
    const QList<const ppd_option_t *> options = topLevelOptions(ppd);
    for (int i = 0; options.size() >= 2 && i < kRandomPairsPerPpd; ++i) {
        const ppd_option_t *a = options.at(int(random.bounded(quint32(options.size()))));
        const ppd_option_t *b = options.at(int(random.bounded(quint32(options.size()))));
        if (a == b || !a->num_choices || !b->num_choices)
            continue;
        pairs.append({ QString::fromLatin1(a->keyword),
                       QString::fromLatin1(a->choices[random.bounded(quint32(a->num_choices))].choice),
                       QString::fromLatin1(b->keyword),
                       QString::fromLatin1(b->choices[random.bounded(quint32(b->num_choices))].choice) });
    }
    return pairs;
}

bool isOffLike(const char *choice)
{
    return !strcasecmp(choice, "None") || !strcasecmp(choice, "Off") || !strcasecmp(choice, "False");
}

// libcups' verdict on one pair. cupsGetConflicts reports every constraint
// that the marked choices make active, not only those of the option asked
// about, so every other option is first set to a choice that no
// constraint line names (or an "off" choice, for lines without a choice).
class Oracle
{
public:
    explicit Oracle(ppd_file_t *ppd)
        : m_ppd(ppd)
    {
        QHash<QByteArray, QSet<QByteArray>> named;
        QSet<QByteArray> choiceless;
        for (int i = 0; i < ppd->num_consts; ++i) {
            const ppd_const_t &line = ppd->consts[i];
            using Member = std::pair<const char *, const char *>;
            for (const Member &member : { Member(line.option1, line.choice1), Member(line.option2, line.choice2) }) {
                const QByteArray keyword = QByteArray(member.first).toLower();
                if (*member.second)
                    named[keyword].insert(QByteArray(member.second).toLower());
                else
                    choiceless.insert(keyword);
            }
        }
        // Three-way lines count as well: "*A a *B b *C" names a and b, C
        // without a choice.
        for (ppd_attr_t *attr = ppdFindAttr(ppd, "cupsUIConstraints", nullptr); attr;
             attr = ppdFindNextAttr(ppd, "cupsUIConstraints", nullptr)) {
            for (const QByteArray &part : QByteArray(attr->value).split('*')) {
                const QList<QByteArray> words = part.simplified().split(' ');
                if (words.value(0).isEmpty())
                    continue;
                if (words.size() > 1)
                    named[words.at(0).toLower()].insert(words.at(1).toLower());
                else
                    choiceless.insert(words.at(0).toLower());
            }
        }
        for (ppd_option_t *option = ppdFirstOption(ppd); option; option = ppdNextOption(ppd)) {
            const QByteArray keyword = QByteArray(option->keyword).toLower();
            for (int c = 0; c < option->num_choices; ++c) {
                const char *choice = option->choices[c].choice;
                if (!named.value(keyword).contains(QByteArray(choice).toLower())
                    && (!choiceless.contains(keyword) || isOffLike(choice))) {
                    m_neutral.insert(option->keyword, choice);
                    break;
                }
            }
        }
    }

    // True or false; -1 when libcups' answer cannot be told apart from a
    // constraint between option 2 and an option without a neutral choice.
    int conflict(const Pair &pair)
    {
        const QByteArray o1 = pair.option1.toLatin1(), c1 = pair.choice1.toLatin1();
        const QByteArray o2 = pair.option2.toLatin1(), c2 = pair.choice2.toLatin1();
        if (!reports(o1, c1, o2, c2))
            return 0;
        const QByteArray neutral1 = m_neutral.value(o1);
        return !neutral1.isEmpty() && !reports(o1, neutral1, o2, c2) ? 1 : -1;
    }

private:
    bool reports(const QByteArray &o1, const QByteArray &c1, const QByteArray &o2, const QByteArray &c2)
    {
        ppdMarkDefaults(m_ppd);
        for (auto it = m_neutral.constBegin(); it != m_neutral.constEnd(); ++it)
            ppdMarkOption(m_ppd, it.key().constData(), it.value().constData());
        ppdMarkOption(m_ppd, o2.constData(), c2.constData());
        cups_option_t *options = nullptr;
        const int count = cupsGetConflicts(m_ppd, o1.constData(), c1.constData(), &options);
        bool found = false;
        for (int i = 0; i < count; ++i) {
            if (!strcasecmp(options[i].name, o2.constData()) && !strcasecmp(options[i].value, c2.constData()))
                found = true;
        }
        cupsFreeOptions(count, options);
        return found;
    }

    ppd_file_t *m_ppd;
    QHash<QByteArray, QByteArray> m_neutral;
};

bool ourConflict(const vOptionCatalog &catalog, const Pair &pair)
{
    const vOption *o1 = catalog.lookup(pair.option1);
    const vOption *o2 = catalog.lookup(pair.option2);
    const vChoice *c1 = o1 ? o1->findChoice(pair.choice1) : nullptr;
    const vChoice *c2 = o2 ? o2->findChoice(pair.choice2) : nullptr;
    return c1 && c2 && c1->conflictList().contains(ChoiceRef(const_cast<vOption *>(o2), const_cast<vChoice *>(c2)));
}

} // namespace

class TestRealPPDs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsLibcups_data();
    void sameAsLibcups();
    void cleanupTestCase();

private:
    QTemporaryDir m_dir;
    QStringList m_files;
    int m_pairs = 0;
    int m_conflicts = 0;
    int m_undecided = 0;
};

void TestRealPPDs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QRandomGenerator random(seed());
    qInfo("seed %u", seed());

    // hpcups: every model of its driver information file, made in one go.
    const QString hp = m_dir.filePath("hpcups");
    QVERIFY(QDir().mkpath(hp));
    QVERIFY2(QFile::exists(kHpcupsDrv), "printer-driver-hpcups is not installed");
    QVERIFY(run("ppdc", { "-d", hp, kHpcupsDrv }));
    QStringList hpFiles;
    for (const QString &name : QDir(hp).entryList({ "*.ppd" }, QDir::Files))
        hpFiles << hp + '/' + name;
    QVERIFY2(hpFiles.size() > 100, "ppdc made too few hpcups PPDs");
    m_files << (qEnvironmentVariableIntValue("OPTIDESK_REALPPD_ALL") ? hpFiles : sample(hpFiles, kHpcupsSample, random));

    // Gutenprint: its driver program lists its models and writes each PPD.
    QByteArray list;
    QVERIFY2(QFile::exists(kGutenprintDriver), "printer-driver-gutenprint is not installed");
    QVERIFY(run(kGutenprintDriver, { "list" }, &list));
    QStringList uris;
    for (const QByteArray &line : list.split('\n')) {
        const QList<QByteArray> fields = line.split('"');
        if (fields.size() > 1 && fields.at(1).endsWith("/expert"))
            uris << QString::fromLatin1(fields.at(1));
    }
    QVERIFY2(uris.size() > 100, "the Gutenprint driver lists too few models");
    int n = 0;
    for (const QString &uri : sample(uris, kGutenprintSample, random)) {
        QByteArray ppd;
        QVERIFY(run(kGutenprintDriver, { "cat", uri }, &ppd));
        const QString path = m_dir.filePath(QStringLiteral("gutenprint-%1.ppd").arg(++n));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(ppd) == ppd.size());
        m_files << path;
    }

    // cups-filters' files as they are.
    const QStringList filters = QDir(kCupsFiltersPpds).entryList(QDir::Files);
    QVERIFY2(!filters.isEmpty(), "cups-filters' PPDs are not installed");
    for (const QString &name : filters)
        m_files << QString::fromLatin1(kCupsFiltersPpds) + '/' + name;

    // Our own fixture of constraint lines written as drivers write them.
    m_files << fixturePath("choiceless-constraints.ppd") << fixturePath("foreign-office.ppd");
}

void TestRealPPDs::sameAsLibcups_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : qAsConst(m_files))
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

void TestRealPPDs::sameAsLibcups()
{
    QFETCH(QString, path);
    const auto catalog = loadPPDFile(path);
    QVERIFY(catalog);
    PpdFile ppd(cupsppd::openFile(QFile::encodeName(path).constData()));
    QVERIFY(ppd);
    cupsppd::localize(ppd.get());

    // Options, choices (names, order and texts) and defaults.
    QSet<QString> keywords;
    for (const ppd_option_t *option : topLevelOptions(ppd.get())) {
        const QString keyword = QString::fromLatin1(option->keyword);
        keywords.insert(keyword);
        const vOption *ours = catalog->lookup(keyword);
        QVERIFY2(ours && ours->fromPPD(), qPrintable(keyword + " missing"));
        QCOMPARE(ours->text(), QString::fromUtf8(option->text));
        QStringList theirs, mine;
        for (int c = 0; c < option->num_choices; ++c)
            theirs << QString::fromLatin1(option->choices[c].choice) + '/' + QString::fromUtf8(option->choices[c].text);
        for (const vChoice *choice : ours->choices())
            mine << choice->name() + '/' + choice->text();
        QCOMPARE(mine, theirs);
        QString expected = QString::fromLatin1(option->defchoice);
        if ((keyword.contains("PageSize") || keyword.contains("PageRegion")) && expected.contains("Custom", Qt::CaseInsensitive))
            expected = QStringLiteral("Letter");
        if (!ours->findChoice(expected))
            expected.clear();
        QCOMPARE(ours->defaultChoice() ? ours->defaultChoice()->name() : QString(), expected);
    }
    for (const vOption *option : catalog->allOptions())
        QVERIFY2(!option->fromPPD() || keywords.contains(option->keyword()), qPrintable(option->keyword()));

    // Pairwise conflicts over the sample, both ways round.
    QRandomGenerator random(seed() ^ qHash(QFileInfo(path).fileName()));
    QStringList differences;
    Oracle libcups(ppd.get());
    for (const Pair &pair : candidatePairs(ppd.get(), random)) {
        // libcups holds PageRegion to the lines that name PageSize; the
        // panel writes PageRegion as the PageSize choice, so the PageSize
        // pairs cover it.
        if (pair.option1 == QLatin1String("PageRegion") || pair.option2 == QLatin1String("PageRegion"))
            continue;
        const int theirs = libcups.conflict(pair);
        if (theirs < 0) {
            ++m_undecided;
            continue;
        }
        ++m_pairs;
        m_conflicts += theirs;
        if (bool(theirs) != ourConflict(*catalog, pair))
            differences << QStringLiteral("%1: libcups %2").arg(text(pair), theirs ? "conflict" : "free");
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 10).join('\n')));
}

void TestRealPPDs::cleanupTestCase()
{
    qInfo("%lld PPDs, %d choice pairs compared, %d of them in conflict (%d pairs left out: libcups' answer "
          "could not be told apart)",
          qint64(m_files.size()), m_pairs, m_conflicts, m_undecided);
}

QTEST_GUILESS_MAIN(TestRealPPDs)
#include "tst_realppds.moc"
