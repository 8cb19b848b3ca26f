/*
 * Loads PPD fixtures, small PPDs built in memory and one queue of a running cupsd, and checks the
 * option catalogue that comes out: which options exist, their defaults, priorities, conflicts and
 * texts. The helpers at the top turn a catalogue into sorted or ordered lists of "Keyword=Choice"
 * strings, so that a table row can state a whole result as plain text. Conflicts and groups are
 * read as the loader left them; the tests of marks then select choices by name and ask whether
 * another choice is blocked. Each test function loads a catalogue of its own, so a selection made
 * in one cannot reach the next.
 */
#include "core/cupsppd.h"
#include "core/optionmodel.h"
#include "core/ppdloader.h"
#include "coresupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A fixture that does not open ends the whole run through qFatal, so callers use the result
// without checking it for null.
std::unique_ptr<vOptionCatalog> loadFixture(const QString &name)
{
    auto catalog = loadPPDFile(fixturePath(name));
    if (!catalog)
        qFatal("fixture %s does not open", qPrintable(name));
    return catalog;
}

// A small PPD around the given option blocks and attributes.
std::unique_ptr<vOptionCatalog> loadText(const QByteArray &body)
{
    // The folder and the PPD in it are deleted when this function returns, so the tests work on a
    // catalogue whose source file no longer exists.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("inline.ppd"));
    // The header carries no options, so what a test finds comes from its body or from the program.
    // The body is appended as it stands: it has to start at the beginning of a line and end each
    // of its own lines with a newline.
    writeFileBytes(path, QByteArray("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*LanguageVersion: English\n"
                                    "*LanguageEncoding: ISOLatin1\n*Manufacturer: \"Velmora\"\n"
                                    "*ModelName: \"Inline\"\n*NickName: \"Inline\"\n")
                             + body);
    auto catalog = loadPPDFile(path);
    if (!catalog)
        qFatal("inline PPD does not open");
    return catalog;
}

// Builds one OpenUI block for loadText. The default is written without comparing it with the
// choices, which lets a test ask for a default that names none of them: pickOne("Tsav", { "Off",
// "On" }, "Medium") gives "*DefaultTsav: Medium" above the choices Off and On.
QByteArray pickOne(const char *keyword, std::initializer_list<const char *> choices, const char *defaultChoice)
{
    QByteArray text = QByteArray("*OpenUI *") + keyword + ": PickOne\n*Default" + keyword + ": " + defaultChoice + "\n";
    // The choices keep the order of the list, and each has empty PostScript code, as the tests
    // look only at names and conflicts.
    for (const char *choice : choices)
        text += QByteArray("*") + keyword + " " + choice + ": \"\"\n";
    return text + "*CloseUI: *" + keyword + "\n";
}

// Gives null for an unknown keyword instead of dereferencing it. conflictsOf turns a null into a
// fatal error with the names in it, while groupsOf and blocked rely on the choice being there.
vChoice *find(const vOptionCatalog &catalog, const QString &keyword, const QString &choice)
{
    const vOption *option = catalog.lookup(keyword);
    return option ? option->findChoice(choice) : nullptr;
}

// "Keyword=Choice" for each conflict of one choice, sorted.
QStringList conflictsOf(const vOptionCatalog &catalog, const QString &keyword, const QString &choice)
{
    const vChoice *c = find(catalog, keyword, choice);
    // Several rows expect an empty conflict list. Without this stop, a misspelt keyword or choice
    // could look like such a row passing.
    if (!c)
        qFatal("no choice %s=%s", qPrintable(keyword), qPrintable(choice));
    QStringList names;
    for (const ChoiceRef &ref : c->conflicts())
        names << ref.first->keyword() + QLatin1Char('=') + ref.second->name();
    // The order in which the loader adds conflicts is not under test, so both sides are compared
    // sorted. QString sorts by character code, capitals before small letters, so an expected list
    // has to put "PGTToggle=On" before "cCovBut=True".
    names.sort();
    return names;
}

// Keeps the order of the members, unlike conflictsOf, because the loader sorts a group by priority
// and the tests check that order.
QStringList groupText(const RefList &group)
{
    QStringList names;
    for (const ChoiceRef &ref : group)
        names << ref.first->keyword() + QLatin1Char('=') + ref.second->name();
    return names;
}

// One list of member names for each group the choice belongs to, in the catalogue's order. The
// choice must exist.
QList<QStringList> groupsOf(const vOptionCatalog &catalog, const QString &keyword, const QString &choice)
{
    QList<QStringList> groups;
    for (const RefList &group : find(catalog, keyword, choice)->groupConflicts())
        groups << groupText(group);
    return groups;
}

// Tells whether the choice is blocked under the present selection, so the answer can change after
// each selectByName, while the lists from conflictsOf describe the rules themselves. The choice
// must exist.
bool blocked(const vOptionCatalog &catalog, const QString &keyword, const QString &choice)
{
    return find(catalog, keyword, choice)->isConstrained();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once for each
// row of the slot with the same name and the ending _data. A new table test therefore needs both
// names to match. Most cases need only files; the two queue tests also need the cupsd of the test
// run.
class TestPPDLoader : public QObject
{
    Q_OBJECT
private slots:
    void pseudoOptionPresence_data();
    void pseudoOptionPresence();
    void pseudoOptionShape();
    void filtersAndModel_data();
    void filtersAndModel();
    void defaults_data();
    void defaults();
    void installedOptionsInPanelOrder();
    void priorities_data();
    void priorities();
    void pairwiseRules_data();
    void pairwiseRules();
    void priorityDirectionAfterLoad();
    void foldModesWithoutZfold();
    void groups_data();
    void groups();
    void choicelessMemberOfAThreeWayLine();
    void groupMarksFollowSelection();
    void ppdOptionsNamedLikeProgramOptionsAreNotRead();
    void loadsQueueFromCups();
    void unknownQueueGivesNothing();
    void textsAreLibcupsLocalizedTexts_data();
    void textsAreLibcupsLocalizedTexts();
};

// Each row names options that must exist and options that must not, since a loader that created
// too many pseudo options would pass a test of presence alone.
void TestPPDLoader::pseudoOptionPresence_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // These four are expected in every row, the foreign maker's included: they do not depend on
    // what the PPD offers. The cover list, in contrast, is expected whole or not at all.
    const QStringList printgate = { "PGTToggle", "PGTDuplex", "PGTTonersave", "PGTColorMode" };
    const QStringList cover = { "cCovBut", "cCovTRad", "cCovBRad", "cCovPOFO", "cCovPOFI", "cCovPOBO",
                                "cCovPOBI", "cInsBut", "cInsPrnF", "cInsPrnB", "cIntBut", "cIntPrn" };
    QTest::newRow("full colour model")
        << "velmora-c4500.ppd"
        << QStringList({ "cBiFld", "cTriFld", "cTriFldZ", "cEngrFld", "cHole", "cStpl", "cJobStore", "cJobAccount",
                         "cUserLogin", "cEmail", "cJobName", "cPrivatePrint", "cCustomBox", "cSuper" })
               + cover + printgate
        << QStringList({ "ePrivatePrint" });
    // The mirror image of the row above: here ePrivatePrint exists and cPrivatePrint does not. The
    // next row expects neither, so the three rows cover the three outcomes for this pair.
    QTest::newRow("monochrome: private print neither True nor False")
        << "velmora-m2000.ppd" << QStringList({ "cStpl", "ePrivatePrint", "cJobStore" }) + printgate
        << QStringList({ "cBiFld", "cHole", "cPrivatePrint", "cCustomBox", "cSuper", "cUserLogin" }) + cover;
    // Has bi-fold and tri-fold but not the other two fold modes. foldModesWithoutZfold holds the
    // opposite case, where Option24 is there and all four modes appear.
    QTest::newRow("fold without Option24, private print False")
        << "velmora-vp900.ppd" << QStringList({ "cBiFld", "cTriFld" }) + cover + printgate
        << QStringList({ "cTriFldZ", "cEngrFld", "cPrivatePrint", "ePrivatePrint" });
    QTest::newRow("foreign maker") << "foreign-office.ppd" << printgate
                                   << QStringList({ "cStpl", "cBiFld", "cCovBut", "cEmail" });
    // The fixture column holds a marker here, not a file name; the test function swaps it for an
    // inline PPD whose only option is Option28.
    QTest::newRow("Option28 without CvrM gives no cover modes")
        << "inline:option28" << printgate << cover;
}

void TestPPDLoader::pseudoOptionPresence()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const auto catalog = fixture == QLatin1String("inline:option28")
        ? loadText(pickOne("Option28", { "True", "False" }, "True"))
        : loadFixture(fixture);
    // The message carries the keyword, because a plain failure inside the loop would not tell
    // which entry of the list was wrong.
    for (const QString &keyword : present)
        QVERIFY2(catalog->lookup(keyword), qPrintable(keyword + " missing"));
    for (const QString &keyword : absent)
        QVERIFY2(!catalog->lookup(keyword), qPrintable(keyword + " present"));
}

// Pseudo options are those for which fromPPD is false. They must come out of the loader with
// neither a default nor a current choice, so that they select nothing by themselves until a caller
// does.
void TestPPDLoader::pseudoOptionShape()
{
    const auto catalog = loadFixture("velmora-c4500.ppd");
    for (const vOption *option : catalog->allOptions()) {
        if (option->fromPPD())
            continue;
        QVERIFY(!option->defaultChoice());
        QVERIFY(!option->currentChoice());
        QStringList names;
        for (const vChoice *choice : option->choices())
            names << choice->name();
        // The two families use different words for their choices. The lists are compared with
        // their order, so the off choice has to come first in both: Off before On, False before
        // True.
        const bool printgate = option->keyword().startsWith(QLatin1String("PGT"));
        QCOMPARE(names, printgate ? QStringList({ "Off", "On" }) : QStringList({ "False", "True" }));
    }
    QCOMPARE(catalog->lookup("cStpl")->text(), QStringLiteral("Staple Mode"));
    QVERIFY(catalog->lookup("Duplex")->fromPPD());
}

// The filter flags are independent columns: among these rows one fixture sets neither, two set
// raster and one sets vpsl, so a loader that mixed the two up would fail.
void TestPPDLoader::filtersAndModel_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("raster");
    QTest::addColumn<bool>("vpsl");
    QTest::addColumn<QString>("model");
    QTest::newRow("PostScript input") << "velmora-c4500.ppd" << false << false << "Velmora C4500";
    QTest::newRow("raster filter") << "velmora-f3000.ppd" << true << false << "Velmora F3000";
    QTest::newRow("raster mime type only") << "velmora-m2000.ppd" << true << false << "Velmora M2000";
    QTest::newRow("second print language") << "velmora-vp900.ppd" << false << true << "Velmora VP900";
}

void TestPPDLoader::filtersAndModel()
{
    QFETCH(QString, fixture);
    QFETCH(bool, raster);
    QFETCH(bool, vpsl);
    QFETCH(QString, model);
    const auto catalog = loadFixture(fixture);
    QCOMPARE(catalog->rasterFilter(), raster);
    QCOMPARE(catalog->vpslFilter(), vpsl);
    QCOMPARE(catalog->modelName(), model);
    // A catalogue read from a file belongs to no queue. loadsQueueFromCups checks the other case,
    // where the name is filled in.
    QVERIFY(catalog->queueName().isEmpty());
}

void TestPPDLoader::defaults_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("expected"); // null: no default at all

    QTest::newRow("plain default") << "velmora-c4500.ppd" << "PageSize" << "A4";
    // The next three rows mark the limits of the replacement: it holds for PageSize and
    // PageRegion, while an InputSlot default that also begins with Custom stays as it is.
    QTest::newRow("custom page size becomes Letter") << "velmora-m2000.ppd" << "PageSize" << "Letter";
    QTest::newRow("custom page region becomes Letter") << "velmora-m2000.ppd" << "PageRegion" << "Letter";
    QTest::newRow("other options keep a custom default") << "velmora-m2000.ppd" << "InputSlot" << "CustomTray";
    // With no Letter to fall back on, the option ends up without a default. The null QString asks
    // the test function for its other branch.
    QTest::newRow("custom default without Letter") << "foreign-office.ppd" << "PageSize" << QString();
    QTest::newRow("default naming no choice") << "inline" << "Tsav" << QString();
}

void TestPPDLoader::defaults()
{
    QFETCH(QString, fixture);
    QFETCH(QString, keyword);
    QFETCH(QString, expected);
    const auto catalog = fixture == QLatin1String("inline")
        ? loadText(pickOne("Tsav", { "Off", "On" }, "Medium"))
        : loadFixture(fixture);
    const vOption *option = catalog->lookup(keyword);
    QVERIFY(option);
    // The test is for null, not for empty: only a default-constructed QString in the row means
    // that no default is expected.
    if (expected.isNull()) {
        QVERIFY(!option->defaultChoice());
        QVERIFY(!option->currentChoice());
        QVERIFY(!catalog->ppdDefaults().contains(keyword));
        // An option without a default still answers defaultValue, with its keyword and the word
        // NULL: for Tsav that is "TsavNULL". Code that wants to know whether a default exists has
        // to ask defaultChoice instead.
        QCOMPARE(option->defaultValue(), keyword + QLatin1String("NULL"));
    } else {
        QCOMPARE(option->defaultValue(), expected);
        // Loading also selects the defaults, so the current choice equals the default before
        // anything else is chosen.
        QCOMPARE(option->currentChoice(), option->defaultChoice());
        QCOMPARE(catalog->ppdDefaults().value(keyword), expected);
    }
}

// The expected order is a fixed one, neither alphabetical nor numeric: Option17 leads, Option8
// follows it, and Option01 stands between Option20 and Option21. Sorting the options by keyword
// anywhere on the way would break this test.
void TestPPDLoader::installedOptionsInPanelOrder()
{
    const auto catalog = loadFixture("velmora-c4500.ppd");
    QStringList keywords;
    for (const vOption *option : catalog->installedOptions())
        keywords << option->keyword();
    QCOMPARE(keywords, QStringList({ "Option17", "Option8", "Option18", "Option19", "Option20", "Option01", "Option21",
                                     "Option22", "Option23", "Option24", "Option25", "Option26", "Option27",
                                     "Option28" }));
}

// A lower level is the stronger one: a selected choice blocks choices of options at its own level
// or at a higher number. PageSize at 3 can therefore block Duplex at 5, but not the reverse;
// priorityDirectionAfterLoad shows it at work.
void TestPPDLoader::priorities_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("level");
    QTest::newRow("Option17") << "Option17" << 0;
    QTest::newRow("PGTToggle") << "PGTToggle" << 0;
    QTest::newRow("Option01") << "Option01" << 1;
    QTest::newRow("ColorModel") << "ColorModel" << 2;
    QTest::newRow("PageSize") << "PageSize" << 3;
    QTest::newRow("PGTDuplex") << "PGTDuplex" << 4;
    QTest::newRow("Duplex") << "Duplex" << 5;
    QTest::newRow("cStpl") << "cStpl" << 6;
    QTest::newRow("WTyp exact") << "WTyp" << 6;
    // Keywords are matched with their case, so Wtyp gets 99, the level of options that are not
    // listed, while WTyp gets 6.
    QTest::newRow("Wtyp is another option") << "Wtyp" << 99;
    QTest::newRow("cJobStore") << "cJobStore" << 7;
    QTest::newRow("cSuper") << "cSuper" << 8;
    QTest::newRow("OutputBin") << "OutputBin" << 9;
    QTest::newRow("Coll") << "Coll" << 10;
    QTest::newRow("PageRegion unlisted") << "PageRegion" << 99;
}

void TestPPDLoader::priorities()
{
    QFETCH(QString, keyword);
    QFETCH(int, level);
    auto catalog = loadFixture("velmora-c4500.ppd");
    // Both spellings are put side by side in one inline PPD, so the two W rows also show that the
    // catalogue keeps them apart as two options.
    if (keyword.startsWith(QLatin1String("W")))
        catalog = loadText(pickOne("WTyp", { "A", "B" }, "A") + pickOne("Wtyp", { "A", "B" }, "A"));
    QVERIFY(catalog->lookup(keyword));
    QCOMPARE(catalog->lookup(keyword)->priority(), level);
}

// Each row gives the full conflict list of one choice, so an extra conflict fails as surely as a
// missing one. Conflicts are held on both sides, and some pairs are checked from both:
// CvrM=Transparency lists PGTDuplex=On here, and the PGTDuplex row further down lists
// CvrM=Transparency.
void TestPPDLoader::pairwiseRules_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("conflicts");

    // Rule set A: the UIConstraints, with the media/duplex spread.
    QTest::newRow("cover tray of an unduplexable paper")
        << "velmora-c4500.ppd" << "CvrM" << "Transparency"
        << QStringList({ "Duplex=DuplexNoTumble", "Duplex=DuplexTumble", "PGTDuplex=On" });
    // The pseudo options at the end follow from the PPD choices before them: cBiFld from Bifold,
    // cTriFld from Trifold, and cHole and cStpl because all the listed hole counts and staple
    // positions are blocked. PGTDuplex=On is absent although both duplex choices are listed; the
    // PGTDuplex row below has the rule for that.
    QTest::newRow("a missing choice is every duplex choice but None, for MediaType too")
        << "velmora-c4500.ppd" << "MediaType" << "Transparency"
        << QStringList({ "Duplex=DuplexNoTumble", "Duplex=DuplexTumble", "FldA=Bifold", "FldA=Trifold",
                         "Pnch=2Hole", "Pnch=3Hole", "Pnch=4Hole", "Stpl=Center", "Stpl=Front", "Stpl=Rear",
                         "cBiFld=True", "cHole=True", "cStpl=True", "cTriFld=True" });
    QTest::newRow("labels: one duplex choice for MediaType, both for inserts")
        << "velmora-c4500.ppd" << "Pmed" << "Labels"
        << QStringList({ "Duplex=DuplexNoTumble", "Duplex=DuplexTumble", "PGTDuplex=On" });
    // The one conflict left is the one with the missing storage device, which the Option18=None
    // row shows from its own side. A conflict with Coll would appear in this list if it were not
    // skipped.
    QTest::newRow("Coll/VQCollate1 skipped both ways")
        << "velmora-c4500.ppd" << "VQCollate1" << "JobStorage" << QStringList({ "Option18=None" });
    // A constraint that names only the option stands for its real choices. All three hole counts
    // are then blocked, so punching as a whole is too, and cHole=True joins the list.
    QTest::newRow("constraint against a whole option: every hole choice")
        << "velmora-c4500.ppd" << "Option21" << "False"
        << QStringList({ "Pnch=2Hole", "Pnch=3Hole", "Pnch=4Hole", "cHole=True" });
    // Constraint lines as real drivers write them.
    QTest::newRow("no duplex without the duplexer")
        << "choiceless-constraints.ppd" << "OptionDuplex" << "False"
        << QStringList({ "Duplex=DuplexNoTumble", "Duplex=DuplexTumble", "PGTDuplex=On" });
    // Shows the other side of the row above: Duplex=None has no conflict with OptionDuplex=False,
    // as a printer without the duplexer must still be able to print one-sided. PGTDuplex=On is
    // there because that policy cannot hold with Duplex=None.
    QTest::newRow("the duplexer's absence blocks only real duplex choices")
        << "choiceless-constraints.ppd" << "Duplex" << "None" << QStringList({ "PGTDuplex=On" });
    // PGTDuplex=On is not listed, unlike in the OptionDuplex row, because PageSize has level 3 and
    // so ranks above PGTDuplex at 4.
    QTest::newRow("no duplex for envelopes")
        << "choiceless-constraints.ppd" << "PageSize" << "Env10"
        << QStringList({ "Duplex=DuplexNoTumble", "Duplex=DuplexTumble" });
    // The conflict has to be found although the constraint spells a keyword in another case. This
    // leniency belongs to constraint lines; the priority table tells WTyp and Wtyp apart.
    QTest::newRow("keyword written in another case")
        << "choiceless-constraints.ppd" << "ColorModel" << "RGB"
        << QStringList({ "EconoMode=True", "PGTColorMode=On" });
    // Only Gloss and Matte are listed. If the off choice were recognised in one spelling alone, it
    // would be blocked as well, and A5 would leave no Finish choice to select.
    QTest::newRow("an off choice in lower case is left out")
        << "choiceless-constraints.ppd" << "PageSize" << "A5" << QStringList({ "Finish=Gloss", "Finish=Matte" });
    QTest::newRow("installed option against a tray")
        << "velmora-c4500.ppd" << "Option17" << "False" << QStringList({ "InputSlot=Tray3" });

    // Rule set B: pseudo options copy the conflicts of their PPD choices.
    QTest::newRow("bi-fold copies Bifold and excludes other folds")
        << "velmora-c4500.ppd" << "cBiFld" << "True"
        << QStringList({ "MediaType=Transparency", "PageSize=A6", "cEngrFld=True", "cTriFld=True", "cTriFldZ=True" });
    // The mode stays usable as long as one hole choice is free, so it takes only the conflicts
    // shared by all of them. MediaType=Transparency and Option21=False each block 2Hole, 3Hole and
    // 4Hole, as their own rows show, so both are in the list.
    QTest::newRow("punch mode: only what blocks every hole choice")
        << "velmora-c4500.ppd" << "cHole" << "True" << QStringList({ "MediaType=Transparency", "Option21=False" });
    QTest::newRow("staple mode: only what blocks every position")
        << "velmora-c4500.ppd" << "cStpl" << "True" << QStringList({ "MediaType=Transparency" });
    // No single choice blocks every staple position of this printer, so the shared part is empty
    // and stapling stays free of conflicts.
    QTest::newRow("staple positions without a common conflict")
        << "velmora-m2000.ppd" << "cStpl" << "True" << QStringList();
    // Fold modes exclude each other only as far as they exist: this printer has two, so just
    // cTriFld is listed beside the conflict copied from the PPD.
    QTest::newRow("two fold modes only")
        << "velmora-vp900.ppd" << "cBiFld" << "True" << QStringList({ "PageSize=A5", "cTriFld=True" });

    // Rule set C.
    QTest::newRow("cover mode off forbids cover print sides")
        << "velmora-c4500.ppd" << "cCovBut" << "False"
        << QStringList({ "cCovPOBI=True", "cCovPOBO=True", "cCovPOFI=True", "cCovPOFO=True" });
    QTest::newRow("inserter cannot print the cover")
        << "velmora-c4500.ppd" << "CvrM" << "Inserter1" << QStringList({ "cCovPOFI=True", "cCovPOFO=True" });
    // The cover options do exist for this printer, as the presence table shows, so the empty list
    // means that the rule was not applied and not that it had nothing to point at.
    QTest::newRow("inserter rules need Option28")
        << "velmora-vp900.ppd" << "CvrM" << "Inserter1" << QStringList();

    // Rule sets D and E.
    QTest::newRow("accounting excludes user login")
        << "velmora-c4500.ppd" << "cJobAccount" << "True" << QStringList({ "PGTToggle=On", "cUserLogin=True" });
    // The MediaType entries are the papers other than transparencies; Transparency itself must
    // stay out of the list. The cover and insert modes are there because the three modes exclude
    // one another.
    QTest::newRow("interleaving needs transparencies")
        << "velmora-c4500.ppd" << "cIntBut" << "True"
        << QStringList({ "Coll=False", "MediaType=Labels", "MediaType=Plain", "MediaType=Recycled",
                         "MediaType=Thick", "Option18=None", "PGTToggle=On", "cCovBut=True", "cInsBut=True" });
    // PGTToggle=Off is listed because a single policy counts only with the toggle on; the
    // PGTDuplex row has the same entry.
    QTest::newRow("printgate colour policy")
        << "velmora-c4500.ppd" << "PGTColorMode" << "On"
        << QStringList({ "ColorModel=CMYK", "PGTToggle=Off" });
    QTest::newRow("grey watermark colours")
        << "velmora-c4500.ppd" << "ColorModel" << "Gray"
        << QStringList({ "Wclr=Blue", "Wclr=Green", "Wclr=Red" });

    // Rule set H: derived after the priorities.
    QTest::newRow("printgate duplex inherits only weaker duplex conflicts")
        << "velmora-c4500.ppd" << "PGTDuplex" << "On"
        << QStringList({ "CvrM=Transparency", "Duplex=None", "PGTToggle=Off", "Pmed=Labels", "Pmed=Transparency",
                         "Tmed=Transparency" });
    // The same pairs can be seen from the other side in the rows for VQCollate1=JobStorage and
    // cIntBut=True, which both list Option18=None.
    QTest::newRow("no storage device: collated-only features and job storage")
        << "velmora-c4500.ppd" << "Option18" << "None"
        << QStringList({ "VQCollate1=JobStorage", "VQCollate1=ProofHold", "cCovBut=True", "cCustomBox=True",
                         "cInsBut=True", "cIntBut=True", "cJobStore=True", "cPrivatePrint=True", "cSuper=True" });
}

// Nothing is selected here: the test reads the conflict lists as loaded. Whether a conflict really
// blocks depends on the levels and the selection, which the next test covers.
void TestPPDLoader::pairwiseRules()
{
    QFETCH(QString, fixture);
    QFETCH(QString, option);
    QFETCH(QString, choice);
    QFETCH(QStringList, conflicts);
    const auto catalog = loadFixture(fixture);
    // Joined, so a failure shows both lists.
    QCOMPARE(conflictsOf(*catalog, option, choice).join(", "), conflicts.join(", "));
}

void TestPPDLoader::priorityDirectionAfterLoad()
{
    const auto catalog = loadFixture("velmora-c4500.ppd");
    // PageSize has level 3 and Duplex level 5, so choosing A6 blocks duplex printing, and going
    // back to A4 has to withdraw that block again.
    catalog->selectByName("PageSize", "A6");
    QVERIFY(blocked(*catalog, "Duplex", "DuplexNoTumble"));
    catalog->selectByName("PageSize", "A4");
    QVERIFY(!blocked(*catalog, "Duplex", "DuplexNoTumble"));
    // Now the weaker side is selected. The pair still conflicts, but A6 stays free, so a user can
    // always change the paper size and have duplex give way.
    catalog->selectByName("Duplex", "DuplexNoTumble");
    QVERIFY(!blocked(*catalog, "PageSize", "A6"));

    // Equal levels block each other: cover and interleave modes are both 7.
    catalog->selectByName("cCovBut", "True");
    QVERIFY(blocked(*catalog, "cIntBut", "True"));
    // The cover mode is switched off first, so that the block found next comes from selecting
    // cIntBut.
    catalog->selectByName("cCovBut", "False");
    catalog->selectByName("cIntBut", "True");
    QVERIFY(blocked(*catalog, "cCovBut", "True"));
}

// FldA offers Bifold and EngrFold but no other fold, yet with Option24 present all four fold modes
// must be created. Their rules then differ, depending on whether FldA has a choice to copy
// conflicts from.
void TestPPDLoader::foldModesWithoutZfold()
{
    const auto catalog = loadText(pickOne("FldA", { "None", "Bifold", "EngrFold" }, "None")
                                  + pickOne("Option24", { "True", "False" }, "True")
                                  + pickOne("MediaType", { "Plain", "Thick" }, "Plain")
                                  + "*UIConstraints: *FldA EngrFold *MediaType Thick\n");
    for (const char *keyword : { "cBiFld", "cTriFld", "cTriFldZ", "cEngrFld" })
        QVERIFY(catalog->lookup(keyword));
    // The constraint on EngrFold reaches the pseudo option as MediaType=Thick, next to the
    // exclusion of the other three fold modes.
    QCOMPARE(conflictsOf(*catalog, "cEngrFld", "True"),
             QStringList({ "MediaType=Thick", "cBiFld=True", "cTriFld=True", "cTriFldZ=True" }));
    // FldA has no choice behind this mode, so there is no PPD conflict to copy and only the mutual
    // exclusion remains.
    QCOMPARE(conflictsOf(*catalog, "cTriFldZ", "True"), QStringList({ "cBiFld=True", "cEngrFld=True", "cTriFld=True" }));
}

// A group is a rule with at least three members: its last member is blocked once the others are
// selected. The members are written strongest first, so in
// "Option22=False|VQBooklet=Left|cStpl=True" it is stapling that gives way.
void TestPPDLoader::groups_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("expected"); // one group, ordered by priority, "|"-joined members

    QTest::newRow("booklet staple group by priority 1, 4, 6")
        << "cStpl" << "True"
        << QStringList({ "Option22=False|VQBooklet=Left|cStpl=True" });
    QTest::newRow("stray blanks still resolve, ordered 2, 3, 5")
        << "Duplex" << "DuplexTumble" << QStringList({ "InputSlot=MPTray|MediaType=Thick|Duplex=DuplexTumble" });
    // A constraint between two options is a plain conflict and must not turn up as a group as
    // well.
    QTest::newRow("two-option constraint ignored") << "Option19" << "False" << QStringList();
    QTest::newRow("double blank drops the rule") << "Tsav" << "Level3" << QStringList();
    QTest::newRow("punch choice maps to punch mode")
        << "cHole" << "True" << QStringList({ "InputSlot=MPTray|PageSize=A5|cHole=True" });
    // One rule about folding gives a separate group for each fold choice, since a group holds one
    // choice of each of its options. The row also fixes the order of the two groups, Bifold before
    // Trifold.
    QTest::newRow("stacker groups with the folding unit missing")
        << "OutputBin" << "FDStackerB"
        << QStringList({ "Option24=False|FldA=Bifold|OutputBin=FDStackerB",
                         "Option24=False|FldA=Trifold|OutputBin=FDStackerB" });
}

void TestPPDLoader::groups()
{
    QFETCH(QString, option);
    QFETCH(QString, choice);
    QFETCH(QStringList, expected);
    const auto catalog = loadFixture("velmora-c4500.ppd");
    const QList<QStringList> groups = groupsOf(*catalog, option, choice);
    // This choice is in several groups, so the count and the first group are checked instead of
    // the full list; the other rows state their lists completely.
    if (option == QLatin1String("cStpl")) {
        // The cupsUIConstraints booklet rule and the program's first group
        // coincide; the stapled-Legal rule adds one.
        QCOMPARE(groups.size(), 5);
        QCOMPARE(groups.first().join('|'), expected.first());
        return;
    }
    QStringList joined;
    for (const QStringList &group : groups)
        joined << group.join('|');
    // Compared unsorted, so both the order of the groups and the order inside each one count.
    QCOMPARE(joined, expected);
}

void TestPPDLoader::choicelessMemberOfAThreeWayLine()
{
    // "*ColorModel Gray *PageSize A5 *Duplex": one group per duplex choice
    // but None, each blocking its duplex choice once grey and A5 are chosen.
    const auto catalog = loadFixture("choiceless-constraints.ppd");
    QStringList joined;
    // None is asked as well, although no group is expected for it: a group made for None would
    // show up as an extra entry and fail the comparison.
    for (const char *duplex : { "None", "DuplexNoTumble", "DuplexTumble" }) {
        for (const QStringList &group : groupsOf(*catalog, "Duplex", duplex))
            joined << group.join('|');
    }
    // The order across the three choices does not matter here, so the joined groups are sorted to
    // match the expected list.
    joined.sort();
    QCOMPARE(joined, QStringList({ "ColorModel=Gray|PageSize=A5|Duplex=DuplexNoTumble",
                                   "ColorModel=Gray|PageSize=A5|Duplex=DuplexTumble" }));
    // Duplex is chosen first and the two stronger options after it: ColorModel has level 2,
    // PageSize 3 and Duplex 5. The block therefore has to fall on a choice that is already
    // selected, not only on ones still to be picked.
    catalog->selectByName("Duplex", "DuplexTumble");
    catalog->selectByName("ColorModel", "Gray");
    catalog->selectByName("PageSize", "A5");
    QVERIFY(blocked(*catalog, "Duplex", "DuplexTumble"));
    QVERIFY(blocked(*catalog, "Duplex", "DuplexNoTumble"));
    // One-sided printing must stay free, or grey on A5 would leave no duplex choice at all.
    QVERIFY(!blocked(*catalog, "Duplex", "None"));
}

void TestPPDLoader::groupMarksFollowSelection()
{
    const auto catalog = loadFixture("velmora-c4500.ppd");
    // Fold group from the file: A3 and FldA Trifold block the fold tray.
    catalog->selectByName("PageSize", "A3");
    // The second member completes the group, so the third is blocked from here on. Taking one
    // member away again, as the change to A4 does, must be enough to free it, with Trifold still
    // selected.
    catalog->selectByName("FldA", "Trifold");
    QVERIFY(blocked(*catalog, "OutputBin", "FLDTRAY"));
    catalog->selectByName("PageSize", "A4");
    QVERIFY(!blocked(*catalog, "OutputBin", "FLDTRAY"));

    // Booklet: stapling is blocked once both other members are selected.
    catalog->selectByName("Option22", "False");
    catalog->selectByName("VQBooklet", "Left");
    QVERIFY(blocked(*catalog, "cStpl", "True"));
    // The reverse check with a program option as the blocked member: Option22=False stays
    // selected, and only the change of VQBooklet releases stapling.
    catalog->selectByName("VQBooklet", "None");
    QVERIFY(!blocked(*catalog, "cStpl", "True"));
}

// A PPD option under a program option's name ("PGTToggle" defaulting to
// On) would block choices from its default and then be displaced by the
// program's option, leaving the blocks for good.
void TestPPDLoader::ppdOptionsNamedLikeProgramOptionsAreNotRead()
{
    // Both clashing options default to the choice that the constraints name, so if they were read,
    // their conflicts would take effect as soon as the defaults were selected.
    const auto catalog = loadText(pickOne("PGTToggle", { "Off", "On" }, "On")
                                  + pickOne("cStpl", { "True", "False" }, "True")
                                  + pickOne("Duplex", { "None", "DuplexNoTumble", "DuplexTumble" }, "None")
                                  + pickOne("Coll", { "True", "False" }, "True")
                                  + "*UIConstraints: *PGTToggle On *Duplex DuplexTumble\n"
                                  + "*UIConstraints: *cStpl True *Coll False\n");
    const vOption *toggle = catalog->lookup("PGTToggle");
    // The keyword is found, but it is the program's own option, recognisable by fromPPD being
    // false and by the missing default, although the PPD asks for On.
    QVERIFY(toggle && !toggle->fromPPD());
    QVERIFY(!toggle->defaultChoice());
    // Here no option of that name is left: the PPD's one is not read, and the program has not made
    // its own.
    QVERIFY(!catalog->lookup("cStpl"));
    QVERIFY(!catalog->ppdDefaults().contains("PGTToggle"));
    QVERIFY(!blocked(*catalog, "Duplex", "DuplexTumble"));
    QVERIFY(!blocked(*catalog, "Coll", "False"));
    // Withdrawing every mark leaves nothing behind either.
    catalog->clearAllMarks();
    QVERIFY(!blocked(*catalog, "Duplex", "DuplexTumble"));
}

void TestPPDLoader::loadsQueueFromCups()
{
    // A folder of its own for temporary files: /tmp is shared with the
    // tests running beside this one.
    QTemporaryDir temp;
    // Kept so that the variable can be put back. A null result means that it was not set at all,
    // which is restored by unsetting it and not by setting it to an empty value.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    // Held in a variable because QDir::tempPath follows TMPDIR, which is put back before the
    // folder is listed a second time.
    const QString tempDir = QDir::tempPath();
    // If the changed variable did not take effect, the two listings would look at a folder that
    // the loader does not use and prove nothing.
    QCOMPARE(tempDir, temp.path());
    const QStringList before = QDir(tempDir).entryList(QDir::Files);
    const auto catalog = loadQueueCatalog(QStringLiteral("velmora-c4500"));
    if (oldTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp);
    // Checked only after TMPDIR has been restored, since a failing check leaves the function at
    // once.
    QVERIFY2(catalog, "the private cupsd should serve the fixture queue");
    QCOMPARE(catalog->queueName(), QStringLiteral("velmora-c4500"));
    QCOMPARE(catalog->modelName(), QStringLiteral("Velmora C4500"));
    QCOMPARE(catalog->ppdDefaults().value("PageSize"), QStringLiteral("A4"));
    // The temporary copy of the PPD is gone again.
    QCOMPARE(QDir(tempDir).entryList(QDir::Files), before);
}

// A queue that cupsd does not know must give a null catalogue, not an empty one, so callers have
// to test the pointer before using it.
void TestPPDLoader::unknownQueueGivesNothing()
{
    QVERIFY(!loadQueueCatalog(QStringLiteral("no-such-queue")));
}

void TestPPDLoader::textsAreLibcupsLocalizedTexts_data()
{
    // The session's language, as libcups reads it once the C locale is set;
    // the PPD's translations; whether libcups shows them.
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("translations");
    QTest::addColumn<bool>("translated");

    // Builds the translation lines for one language: the option's text, the text of DuplexNoTumble
    // and the text of the group. With "de" the first line is "*de.Translation Duplex/Beidseitig".
    // The choice None gets no translation, so each case also has a text that stays as it is.
    const auto lines = [](const char *prefix, const char *option, const char *choice) {
        return QByteArray("*") + prefix + ".Translation Duplex/" + option + ": \"\"\n*" + prefix
            + ".Duplex DuplexNoTumble/" + choice + ": \"\"\n*" + prefix + ".Translation Page/Seite: \"\"\n";
    };
    const QByteArray german = lines("de", "Beidseitig", "Lange Kante");
    QTest::newRow("English session, German texts") << QByteArray("en_US.UTF-8") << german << false;
    QTest::newRow("German session") << QByteArray("de_DE.UTF-8") << german << true;
    // The country does not have to match: the PPD has texts for "de" alone, and a session in de_AT
    // must still get them. The next row goes the other way, with texts for de_DE only.
    QTest::newRow("Austrian session, German texts") << QByteArray("de_AT.UTF-8") << german << true;
    QTest::newRow("German session, texts for de_DE") << QByteArray("de_DE.UTF-8")
                                                     << lines("de_DE", "Beidseitig", "Lange Kante") << true;
    QTest::newRow("French session, German texts") << QByteArray("fr_FR.UTF-8") << german << false;
    // Texts in a second language must not get in the way. Comparing with libcups in the test
    // function shows whether the right one of the two was taken.
    QTest::newRow("French session, French and German texts")
        << QByteArray("fr_FR.UTF-8") << german + lines("fr", "Recto verso", "Bord long") << true;
    // This row and the next hold languages whose texts stand under a different code than the
    // session's. A shortcut that only compared the first letters of the codes would skip
    // localizing here and show the English text.
    QTest::newRow("Bokmal session, texts under no") << QByteArray("nb_NO.UTF-8")
                                                    << lines("no", "Tosidig", "Lang kant") << true;
    QTest::newRow("Hong Kong session, texts under zh_TW")
        << QByteArray("zh_HK.UTF-8") << lines("zh_TW", "\xe9\x9b\x99\xe9\x9d\xa2", "\xe9\x95\xb7\xe9\x82\x8a") << true;
    QTest::newRow("no translations at all") << QByteArray("de_DE.UTF-8") << QByteArray() << false;
}

// libcups' localizing is skipped where it cannot change a text: whatever
// the session's language, the catalogue shows what libcups would.
void TestPPDLoader::textsAreLibcupsLocalizedTexts()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, translations);
    QFETCH(bool, translated);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texts.ppd"));
    writeFileBytes(path, "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*LanguageVersion: English\n"
                         "*LanguageEncoding: ISOLatin1\n*Manufacturer: \"Velmora\"\n*ModelName: \"Texts\"\n"
                         "*NickName: \"Texts\"\n*OpenGroup: Page/Page\n"
                         "*OpenUI *Duplex/Two-Sided: PickOne\n*DefaultDuplex: None\n"
                         "*Duplex None/Off: \"\"\n*Duplex DuplexNoTumble/Long Edge: \"\"\n*CloseUI: *Duplex\n"
                         "*CloseGroup: Page\n"
                             + translations);

    // libcups reads the language from the environment under the C locale.
    const QByteArray oldLocale = setlocale(LC_ALL, nullptr);
    const QByteArray oldMessages = qgetenv("LC_MESSAGES");
    // The name of the old locale has been copied into a QByteArray by now, because the string that
    // setlocale returns may be overwritten by a later call such as this one.
    setlocale(LC_ALL, "C");
    qputenv("LC_MESSAGES", language);
    // A guard rather than plain statements at the end, since a failing check returns early and the
    // rest of the run would otherwise keep the changed locale and language.
    const auto restore = qScopeGuard([&] {
        if (oldMessages.isNull())
            qunsetenv("LC_MESSAGES");
        else
            qputenv("LC_MESSAGES", oldMessages);
        setlocale(LC_ALL, oldLocale.constData());
    });

    // The catalogue and the reference below are both read under the same locale and language, so a
    // difference between them can only come from the loader.
    const auto catalog = loadPPDFile(path);
    QVERIFY(catalog);
    ppd_file_t *ppd = cupsppd::openFile(QFile::encodeName(path).constData());
    QVERIFY(ppd);
    // Set up once the file is known to be open. Guards run in reverse order, so the PPD is closed
    // before the locale is put back.
    const auto closePPD = qScopeGuard([ppd] { cupsppd::close(ppd); });
    // The reference is localized in each case, without a shortcut, which makes it the measure for
    // the loader's decision to skip the step.
    cupsppd::localize(ppd);
    const ppd_option_t *duplex = cupsppd::findOption(ppd, "Duplex");
    QVERIFY(duplex);
    const vOption *option = catalog->lookup(QStringLiteral("Duplex"));
    QVERIFY(option);
    QCOMPARE(option->text(), QString::fromUtf8(duplex->text));
    // The counts have to agree before the loop may use one index for both lists.
    QCOMPARE(option->choiceCount(), duplex->num_choices);
    for (int c = 0; c < duplex->num_choices; ++c)
        QCOMPARE(option->choices().at(c)->text(), QString::fromUtf8(duplex->choices[c].text));
    // Equal texts alone would also pass if neither side had translated anything. In the German
    // session the text is "Beidseitig", which differs from "Two-Sided", so the row expects true;
    // for the English session it stays "Two-Sided" and the row expects false.
    QCOMPARE(option->text() != QLatin1String("Two-Sided"), translated);
}

// The main function creates an application without a GUI, so the tests need no display. The moc
// file is included because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestPPDLoader)
#include "tst_ppdloader.moc"
