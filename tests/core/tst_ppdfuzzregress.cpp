// Malformed and extreme PPDs through libcups and the loader: inputs the
// fuzzer once tripped over (tests/fixtures/fuzz/) and hand-made corner
// cases. Nothing may crash (the sanitizer build catches memory errors
// too), and the catalogue must stay consistent.

#include "core/optionmodel.h"
#include "core/ppdloader.h"
#include "coresupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// Puts a fixed header before the body, so a row only spells out what it tests. The body has to
// consist of whole lines, as it follows the last header line directly.
QByteArray ppd(const QByteArray &body)
{
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
           "*LanguageEncoding: ISOLatin1\n*PCFileName: \"CORNER.PPD\"\n*Manufacturer: \"Velmora\"\n"
           "*ModelName: \"Velmora Corner\"\n*NickName: \"Velmora Corner\"\n"
        + body;
}

// The keyword and the choice names serve as their own texts. An empty list of choices is allowed
// and gives an option with nothing between its opening and closing lines but the default.
QByteArray option(const QByteArray &keyword, const QList<QByteArray> &choices, const QByteArray &defaultChoice)
{
    QByteArray out = "*OpenUI *" + keyword + "/" + keyword + ": PickOne\n";
    // Null and empty differ here: QByteArray() leaves the default line out, while "" writes one
    // with no value after the colon.
    if (!defaultChoice.isNull())
        out += "*Default" + keyword + ": " + defaultChoice + "\n";
    for (const QByteArray &choice : choices)
        out += "*" + keyword + " " + choice + "/" + choice + ": \"\"\n";
    return out + "*CloseUI: *" + keyword + "\n";
}

// Groups of 50: libcups grows a group's option array one entry at a time,
// which under ASan would make one huge group take many seconds.
QByteArray manyOptions(int count)
{
    // Every 50th option closes the running group and opens the next; the first only opens M0. The
    // line after the loop closes the last group: for 1500 options that is 1499 / 50, so M29. The
    // count must be at least 1, or a group would be closed that was never opened.
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        const QByteArray k = "Many" + QByteArray::number(i);
        if (i % 50 == 0) {
            const QByteArray group = "M" + QByteArray::number(i / 50);
            out += (i ? "*CloseGroup: M" + QByteArray::number(i / 50 - 1) + "\n" : QByteArray())
                + "*OpenGroup: " + group + "/" + group + "\n";
        }
        out += option(k, { "A", "B", "C" }, "A");
        // Applies to options 1, 11, 21 and so on, so the option before exists and is in the same
        // group. Option 11 adds a pair, Many11 B with Many10 C, and a group of Many11 C, Many10 A
        // and Many0 B. As each of these groups names Many0 B, 1500 options put that one choice
        // into 150 rules.
        if (i % 10 == 1) {
            out += "*UIConstraints: *" + k + " B *Many" + QByteArray::number(i - 1) + " C\n";
            out += "*cupsUIConstraints m" + QByteArray::number(i) + ": \"*" + k + " C *Many"
                + QByteArray::number(i - 1) + " A *Many0 B\"\n";
        }
    }
    return out + "*CloseGroup: M" + QByteArray::number((count - 1) / 50) + "\n";
}

// Sorted, so that two catalogues can be compared whatever order allOptions has.
QStringList keywordsOf(const vOptionCatalog &catalog)
{
    QStringList keywords;
    for (const vOption *option : catalog.allOptions())
        keywords << option->keyword();
    keywords.sort();
    return keywords;
}

// Everything the tabs rely on when they walk a catalogue.
void verifyConsistent(const vOptionCatalog &catalog)
{
    // These options must be there whatever the PPD holds; loadsSafely takes a choice from
    // PGTToggle later. A failed QVERIFY2 leaves only this function: the test counts as failed, but
    // its caller carries on.
    for (const char *keyword : { "PGTToggle", "PGTDuplex", "PGTTonersave", "PGTColorMode" })
        QVERIFY2(catalog.lookup(QLatin1String(keyword)), keyword);
    for (const vOption *option : catalog.allOptions()) {
        const QByteArray where = option->keyword().toLatin1();
        const QList<vChoice *> choices = option->choices();
        // An option may have no current or default choice, but if it has one, it must be among its
        // own choices.
        QVERIFY2(!option->currentChoice() || choices.contains(option->currentChoice()), where);
        QVERIFY2(!option->defaultChoice() || choices.contains(option->defaultChoice()), where);
        for (const vChoice *choice : choices) {
            QVERIFY2(choice->option() == option, where);
            // The two halves of a reference must fit together: the choice belongs to the named
            // option, and that option lists it. Whether lookup finds this same option is not
            // asked, since a conflict may refer to a displaced one.
            for (const ChoiceRef &ref : choice->conflictList())
                QVERIFY2(ref.first && ref.second->option() == ref.first && ref.first->choices().contains(ref.second), where);
            for (const RefList &group : choice->groupConflicts())
                QVERIFY2(group.size() == 3, where);
        }
    }
}

} // namespace

class TestPpdFuzzRegress : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadsSafely_data();
    void loadsSafely();

private:
    // Shared by the rows, each of which overwrites the same input.ppd in it. The directory goes
    // away with the test object.
    QTemporaryDir m_dir;
};

// Qt Test calls this once before the other slots and skips them if it fails, so no row runs
// without a directory to write to.
void TestPpdFuzzRegress::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestPpdFuzzRegress::loadsSafely_data()
{
    QTest::addColumn<QByteArray>("text");
    // Whether libcups must accept the text; fuzzer finds need not.
    QTest::addColumn<bool>("mustOpen");
    // Keywords the catalogue must contain. They are checked only if the text was opened.
    QTest::addColumn<QStringList>("present");

    const QDir fuzzDir(fixturePath(QStringLiteral("fuzz")));
    // The rows come from the directory listing, so a new .ppd file there becomes a test without a
    // change here. Sorting by name keeps their order stable.
    for (const QString &name : fuzzDir.entryList({ QStringLiteral("*.ppd") }, QDir::Files, QDir::Name)) {
        QTest::newRow(qPrintable(QStringLiteral("fuzz/") + name))
            << readFileBytes(fuzzDir.filePath(name)) << false << QStringList();
    }

    QTest::newRow("no groups") << ppd("") << true << QStringList();
    // The constraints name choices that no option declares. The keywords from cStpl on do not
    // occur in the text, so the loader has to add them itself, even though the options they go
    // with are empty.
    QTest::newRow("options without choices")
        << ppd("*OpenGroup: F/F\n" + option("Stpl", {}, "None") + option("FldA", {}, QByteArray())
               + option("Pnch", {}, QByteArray()) + option("Option24", { "False" }, "False") + "*CloseGroup: F\n"
               + "*UIConstraints: *Stpl None *FldA Bifold\n"
               + "*cupsUIConstraints a: \"*Stpl Front *FldA Bifold *Pnch 2Hole\"\n")
        << true << QStringList{ "Stpl", "FldA", "Pnch", "cStpl", "cHole", "cBiFld", "cTriFldZ" };
    // Simplex and 8x10.Custom are not among the choices listed, and Coll gets a default line
    // without a value. The option must then have no default choice or one of its own, which
    // verifyConsistent checks.
    QTest::newRow("default naming no choice")
        << ppd("*OpenGroup: G/G\n" + option("Duplex", { "None", "DuplexTumble" }, "Simplex")
               + option("PageSize", { "A4", "A5" }, "8x10.Custom") + option("Coll", { "True" }, "") + "*CloseGroup: G\n")
        << true << QStringList{ "Duplex", "PageSize", "Coll" };
    // Repeats things at several levels: a choice within an option, a default, a whole option in a
    // second group, and both kinds of constraint. The pair also leaves out the choice on its
    // Duplex side. cCovBut is not in the text and has to come from the loader.
    QTest::newRow("duplicate keywords")
        << ppd("*OpenGroup: G/G\n" + option("Duplex", { "None", "DuplexTumble", "DuplexTumble" }, "None")
               + "*DefaultDuplex: DuplexTumble\n" + option("MediaType", { "Plain", "Transparency" }, "Plain")
               + "*CloseGroup: G\n*OpenGroup: H/H\n" + option("Duplex", { "DuplexNoTumble" }, "DuplexNoTumble")
               + option("CvrM", { "Transparency" }, "Transparency") + "*CloseGroup: H\n"
               + "*UIConstraints: *MediaType Transparency *Duplex\n*UIConstraints: *MediaType Transparency *Duplex\n"
               + "*cupsUIConstraints d: \"*Duplex None *MediaType Plain *CvrM Transparency\"\n"
               + "*cupsUIConstraints d: \"*Duplex None *MediaType Plain *CvrM Transparency\"\n")
        << true << QStringList{ "Duplex", "MediaType", "CvrM", "cCovBut" };
    // PPD options under the program's own keywords are displaced by the
    // pseudo options but still referenced by conflicts.
    QTest::newRow("program keywords in the PPD")
        << ppd("*OpenGroup: G/G\n" + option("cStpl", { "Yes", "True" }, "True") + option("PGTToggle", { "On" }, "On")
               + option("Stpl", { "None", "Front" }, "Front") + option("Duplex", { "None", "DuplexTumble" }, "None")
               + option("Option18", { "None" }, "None") + option("Coll", { "True", "False" }, "False")
               + "*CloseGroup: G\n"
               + "*UIConstraints: *cStpl True *Duplex DuplexTumble\n*UIConstraints: *PGTToggle On *Coll False\n"
               + "*UIConstraints: *Stpl Front *cStpl Yes\n*UIConstraints: *Coll False *PGTToggle On\n")
        << true << QStringList{ "cStpl", "PGTToggle", "Stpl" };
    // The pair sets a choice against itself, and the group names three choices of one option,
    // which can never be current together.
    QTest::newRow("self conflicts")
        << ppd("*OpenGroup: G/G\n" + option("Duplex", { "None", "DuplexTumble" }, "DuplexTumble")
               + option("Stpl", { "None", "Front", "Rear", "Center" }, "Front") + "*CloseGroup: G\n"
               + "*UIConstraints: *Duplex DuplexTumble *Duplex DuplexTumble\n"
               + "*cupsUIConstraints s: \"*Stpl Front *Stpl Rear *Stpl Center\"\n")
        << true << QStringList{ "Duplex", "cStpl" };
    // Covers doubled and trailing asterisks, a tab or nothing between members, entries with no
    // member or just one, and one with four. The row does not say which entries must be accepted,
    // only that the file loads and any group kept has exactly three members.
    QTest::newRow("stray blanks and asterisks in cupsUIConstraints")
        << ppd("*OpenGroup: G/G\n" + option("VQBooklet", { "None", "Left" }, "Left")
               + option("Option22", { "False", "True" }, "False") + option("Stpl", { "None", "Front" }, "None")
               + "*CloseGroup: G\n"
               + "*cupsUIConstraints a: \"**VQBooklet Left  *Option22 False *Stpl Front*\"\n"
               + "*cupsUIConstraints b: \" *VQBooklet Left *Option22 False *Stpl Front \"\n"
               + "*cupsUIConstraints c: \"*\"\n*cupsUIConstraints d: \"\"\n*cupsUIConstraints e: \"* * *\"\n"
               + "*cupsUIConstraints f: \"*VQBooklet\"\n*cupsUIConstraints g: \"*VQBooklet Left*Option22 False*Stpl Front\"\n"
               + "*cupsUIConstraints h: \"*VQBooklet Left\t*Option22 False *Stpl Front\"\n"
               + "*cupsUIConstraints i: \"*VQBooklet Left *Option22 False *Stpl Front *Stpl None\"\n")
        << true << QStringList{ "VQBooklet", "Option22", "cStpl" };
    // libcups refuses high bytes in option and choice keywords, but not in
    // texts, defaults and attribute values.
    QTest::newRow("non-UTF-8 texts")
        << QByteArray("*PPD-Adobe: \"4.3\"\n*LanguageVersion: English\n*LanguageEncoding: UTF-8\n"
                      "*ModelName: \"Velmora \xff\xfe\"\n*NickName: \"\xc3\x28\"\n*OpenGroup: G/Gr\xfc\xdf\n"
                      "*OpenUI *MediaType/M\xe9\x64ium \xf0\x28\x8c\xbc: PickOne\n*DefaultMediaType: Gr\xfcn\n"
                      "*MediaType Green/\xed\xa0\x80 surrogate: \"\"\n*MediaType Plain/\xc0\xaf overlong: \"\"\n"
                      "*CloseUI: *MediaType\n*CloseGroup: G\n"
                      "*cupsUIConstraints x: \"*MediaType Gr\xfcn *MediaType Plain *MediaType Gr\xfcn\"\n")
        << true << QStringList{ "MediaType" };
    // Leaves out the choice on the first side, the second or both, and ends with a constraint on
    // an option that does not exist.
    QTest::newRow("constraints with empty choices")
        << ppd("*OpenGroup: G/G\n" + option("MediaType", { "Plain", "Transparency" }, "Transparency")
               + option("Duplex", { "None", "DuplexTumble", "DuplexNoTumble" }, "None")
               + option("CvrM", { "Transparency" }, "Transparency") + option("Tmed", { "Plain" }, "Plain")
               + "*CloseGroup: G\n"
               + "*UIConstraints: *MediaType *Duplex\n*UIConstraints: *Duplex *MediaType Transparency\n"
               + "*UIConstraints: *Duplex *MediaType\n*UIConstraints: *Nothing Here *Duplex None\n")
        << true << QStringList{ "MediaType", "Duplex", "CvrM", "Tmed" };
    // Looks for the first and the last option, so a loss at either end of the 30 groups shows.
    QTest::newRow("huge option count") << ppd(manyOptions(1500)) << true << QStringList{ "Many0", "Many1499" };
}

void TestPpdFuzzRegress::loadsSafely()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, mustOpen);
    QFETCH(QStringList, present);

    const QString path = m_dir.filePath(QStringLiteral("input.ppd"));
    writeFileBytes(path, text);
    // A null catalogue means the text was refused. The fuzzer's files may end that way, and the
    // test then stops without a failure; for the hand-made rows it is an error.
    const std::unique_ptr<vOptionCatalog> catalog = loadPPDFile(path);
    if (!catalog) {
        QVERIFY2(!mustOpen, "libcups rejected the text");
        return;
    }
    verifyConsistent(*catalog);
    for (const QString &keyword : present)
        QVERIFY2(catalog->lookup(keyword), qPrintable(keyword));

    // Loads the file again while the first catalogue is still alive. It must open once more and
    // give the same keywords, so nothing may carry over from one load to the next.
    const std::unique_ptr<vOptionCatalog> again = loadPPDFile(path);
    QVERIFY(again);
    QCOMPARE(keywordsOf(*again), keywordsOf(*catalog));

    // Every selection, also of no choice and of another option's choice,
    // and then clearing must leave no mark from any option of the
    // catalogue behind.
    const QList<vOption *> options = catalog->allOptions();
    // value(0) gives null instead of failing if the list is empty. When the loop reaches PGTToggle
    // itself, this choice is not foreign, and selecting it is an ordinary selection.
    vChoice *foreign = catalog->lookup(QStringLiteral("PGTToggle"))->choices().value(0);
    for (vOption *option : options) {
        for (vChoice *choice : option->choices())
            option->selectChoice(choice);
        option->selectChoice(nullptr);
        option->selectChoice(foreign);
    }
    // Checks again after all the selections: in particular, the foreign choice must not have
    // become the current one of another option.
    verifyConsistent(*catalog);
    catalog->clearAllMarks();
    for (const vOption *option : options) {
        for (const vChoice *choice : option->choices()) {
            // A mark fails the test only if its option is the one lookup finds under that keyword.
            // A mark from a displaced option passes, because lookup gives the option that took its
            // place.
            for (const ChoiceRef &mark : choice->conflictMarks())
                QVERIFY2(catalog->lookup(mark.first->keyword()) != mark.first, qPrintable(option->keyword()));
        }
    }
}

QTEST_GUILESS_MAIN(TestPpdFuzzRegress)
#include "tst_ppdfuzzregress.moc"
