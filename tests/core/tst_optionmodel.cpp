/*
 * Checks how the option catalogue, its options and their choices behave when conflicting choices
 * are selected. Most tests build a small catalogue with makeCatalog, add constraints between two
 * or three choices, select choices and read the result back. Two kinds of record matter
 * throughout: the conflicts, which the constraints store on the choices, and the marks, which a
 * selection puts on the choices it blocks and withdraws when it changes. isConstrained answers
 * from the marks, so a choice with conflicts counts as free until a selection marks it. The
 * priority levels of the options decide which side of a conflict is marked.
 */
#include "core/optionmodel.h"

#include <QtTest>

namespace {

// A catalogue with a few options; choices named as listed.
std::unique_ptr<vOptionCatalog> makeCatalog(const QList<QPair<QString, QStringList>> &options)
{
    auto catalog = std::make_unique<vOptionCatalog>();
    for (const auto &entry : options) {
        // Texts get a suffix the keywords and names lack, as in "A4" and "A4 text", so a name and
        // its text are never equal.
        auto *option = new vOption(entry.first, entry.first + QLatin1String(" text"));
        for (const QString &name : entry.second)
            option->addChoice(name, name + QLatin1String(" text"));
        catalog->insertOption(option);
    }
    return catalog;
}

// Gives null for an unknown keyword or name. Most callers use the result without a check, so the
// names must match the list given to makeCatalog exactly, case included.
vChoice *choice(vOptionCatalog &catalog, const QString &keyword, const QString &name)
{
    vOption *option = catalog.lookup(keyword);
    return option ? option->findChoice(name) : nullptr;
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data is no test
// itself: it fills the table for the slot of the same name, which then runs once for each row. The
// class has no fields, so no test depends on what an earlier one did.
class TestOptionModel : public QObject
{
    Q_OBJECT
private slots:
    void nullOption_data();
    void nullOption();
    void defaultValue();
    void findIsCaseSensitive();
    void selectForeignChoiceKeepsCurrentButWithdrawsMarks();
    void installedOptionsFixedOrder();
    void insertOptionReplacesAndKeepsDisplacedAlive();
    void constraintIsSymmetricAndIdempotent();
    void priorityDecidesWhoIsBlocked_data();
    void priorityDecidesWhoIsBlocked();
    void groupConstraintOrderedByPriority();
    void groupMarkLifecycle();
    void groupConstraintNeedsThreeResolvableMembers_data();
    void groupConstraintNeedsThreeResolvableMembers();
    void clearAllMarks();
    void longListsKeepMembersAndOrder_data();
    void longListsKeepMembersAndOrder();
};

// The keyword and the text must both be VNULL for an option to count as null; the two middle rows
// show that one of them alone is not enough.
void TestOptionModel::nullOption_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNull");
    QTest::newRow("both VNULL") << "VNULL" << "VNULL" << true;
    QTest::newRow("keyword only") << "VNULL" << "Duplex" << false;
    QTest::newRow("text only") << "Duplex" << "VNULL" << false;
    QTest::newRow("ordinary") << "Duplex" << "Two-sided" << false;
}

// The first comparison uses the row. The others check default-constructed objects and come out the
// same in each row: such an option is null, and such a choice is named VNULL and belongs to no
// option.
void TestOptionModel::nullOption()
{
    QFETCH(QString, keyword);
    QFETCH(QString, text);
    QFETCH(bool, isNull);
    QCOMPARE(vOption(keyword, text).isNull(), isNull);
    QVERIFY(vOption().isNull());
    const vChoice empty;
    QCOMPARE(empty.name(), QStringLiteral("VNULL"));
    QCOMPARE(empty.text(), QStringLiteral("VNULL"));
    QVERIFY(!empty.option());
}

// Without a default choice, defaultValue is the keyword with NULL appended, so Wtxt gives
// WtxtNULL. Once a default is set it is the name of that choice, here A.
void TestOptionModel::defaultValue()
{
    vOption wtxt(QStringLiteral("Wtxt"), QStringLiteral("Text"));
    QCOMPARE(wtxt.defaultValue(), QStringLiteral("WtxtNULL"));
    vChoice *a = wtxt.addChoice(QStringLiteral("A"), QStringLiteral("a"));
    // The made-up value names no choice, even after one has been added, so looking it up among the
    // choices finds nothing.
    QVERIFY(!wtxt.hasChoice(wtxt.defaultValue()));

    vOption other(QStringLiteral("Other"), QStringLiteral("Other"));
    vChoice *foreign = other.addChoice(QStringLiteral("B"), QStringLiteral("b"));
    // A choice of another option does not become the default. There was no default before this
    // call, so the result stays null.
    wtxt.setDefaultChoice(foreign);
    QVERIFY(!wtxt.defaultChoice());
    wtxt.setDefaultChoice(a);
    QCOMPARE(wtxt.defaultChoice(), a);
    QCOMPARE(wtxt.defaultValue(), QStringLiteral("A"));
}

// Names and texts are compared exactly and kept apart. True and true are two choices, TRUE matches
// neither, and searching the texts for True fails although a choice has that name.
void TestOptionModel::findIsCaseSensitive()
{
    vOption option(QStringLiteral("Coll"), QStringLiteral("Collate"));
    vChoice *upper = option.addChoice(QStringLiteral("True"), QStringLiteral("On"));
    vChoice *lower = option.addChoice(QStringLiteral("true"), QStringLiteral("on"));
    QCOMPARE(option.findChoice(QStringLiteral("True")), upper);
    QCOMPARE(option.findChoice(QStringLiteral("true")), lower);
    QCOMPARE(option.findChoice(QStringLiteral("TRUE")), nullptr);
    QCOMPARE(option.findChoiceByText(QStringLiteral("On")), upper);
    QCOMPARE(option.findChoiceByText(QStringLiteral("on")), lower);
    QCOMPARE(option.findChoiceByText(QStringLiteral("True")), nullptr);
    QCOMPARE(option.choiceCount(), 2);
}

// Selecting a choice that is not the option's own, or null, leaves currentChoice alone but still
// takes back the marks the option had set. The current choice and the marks can therefore be out
// of step until a proper selection follows.
void TestOptionModel::selectForeignChoiceKeepsCurrentButWithdrawsMarks()
{
    auto catalog = makeCatalog({ { "PageSize", { "A4", "A6" } }, { "Duplex", { "None", "DuplexNoTumble" } } });
    catalog->addConstraint("PageSize", "A6", "Duplex", "DuplexNoTumble");
    vOption *pageSize = catalog->lookup("PageSize");
    vChoice *a6 = choice(*catalog, "PageSize", "A6");
    vChoice *noTumble = choice(*catalog, "Duplex", "DuplexNoTumble");

    pageSize->selectChoice(a6);
    QVERIFY(noTumble->isConstrained());

    pageSize->selectChoice(choice(*catalog, "Duplex", "None")); // belongs to another option
    QCOMPARE(pageSize->currentChoice(), a6);
    QVERIFY(!noTumble->isConstrained());

    pageSize->selectChoice(nullptr);
    QCOMPARE(pageSize->currentChoice(), a6);

    // A6 is still the current choice here, but its mark is gone. Selecting it again has to set the
    // mark anew, so selectChoice must not return early when the choice is already current. The
    // size check makes sure there is one mark, not two.
    pageSize->selectChoice(a6);
    QVERIFY(noTumble->isConstrained());
    QCOMPARE(noTumble->conflictMarks().size(), 1);
}

// The result follows neither the order of insertion (01, 17, 28) nor the numbers: Option17 comes
// before Option01. Duplex is in the catalogue but is left out of the list.
void TestOptionModel::installedOptionsFixedOrder()
{
    auto catalog = makeCatalog({ { "Option01", { "True", "False" } }, { "Duplex", { "None" } },
                                 { "Option17", { "True", "False" } }, { "Option28", { "True" } } });
    QStringList keywords;
    for (vOption *option : catalog->installedOptions())
        keywords << option->keyword();
    QCOMPARE(keywords, QStringList({ "Option17", "Option01", "Option28" }));
}

// A constraint is stored as pointers to an option and its choice. Inserting a second Duplex
// changes what lookup finds, but MediaType's Labels still points at the first one, so that must
// live on after it is replaced.
void TestOptionModel::insertOptionReplacesAndKeepsDisplacedAlive()
{
    auto catalog = makeCatalog({ { "Duplex", { "None", "DuplexTumble" } }, { "MediaType", { "Plain", "Labels" } } });
    catalog->addConstraint("Duplex", "DuplexTumble", "MediaType", "Labels");
    vOption *first = catalog->lookup("Duplex");
    auto *second = new vOption(QStringLiteral("Duplex"), QStringLiteral("Second"));
    catalog->insertOption(second);
    QCOMPARE(catalog->lookup("Duplex"), second);
    // Labels still refers to the displaced option; using it must stay safe.
    first->selectChoice(first->findChoice("DuplexTumble"));
    QVERIFY(choice(*catalog, "MediaType", "Labels")->isConstrained());
    // Now the other direction: Labels is selected, and its conflict leads to a choice of the
    // displaced option. No check follows, since the point is that the pointers can still be used.
    catalog->lookup("MediaType")->selectChoice(choice(*catalog, "MediaType", "Labels"));
}

// One call records the conflict on both choices. Adding it again, in either direction, must leave
// one entry on each side.
void TestOptionModel::constraintIsSymmetricAndIdempotent()
{
    auto catalog = makeCatalog({ { "A", { "x", "y" } }, { "B", { "u", "v" } } });
    catalog->addConstraint("A", "x", "B", "v");
    catalog->addConstraint("B", "v", "A", "x");
    catalog->addConstraint("A", "x", "B", "v");
    // This call names an unknown choice and the next an unknown option. Neither may leave half an
    // entry behind: v must still list x alone.
    catalog->addConstraint("A", "missing", "B", "v");
    catalog->addConstraint("Nope", "x", "B", "v");
    const RefList fromX = choice(*catalog, "A", "x")->conflicts();
    const RefList fromV = choice(*catalog, "B", "v")->conflicts();
    QCOMPARE(fromX, RefList({ ChoiceRef(catalog->lookup("B"), choice(*catalog, "B", "v")) }));
    QCOMPARE(fromV, RefList({ ChoiceRef(catalog->lookup("A"), choice(*catalog, "A", "x")) }));
    QVERIFY(choice(*catalog, "A", "y")->conflicts().isEmpty());
}

// A lower level wins. With 3 against 5, selecting A6 blocks DuplexNoTumble, but selecting
// DuplexNoTumble leaves A6 free. At equal levels each side blocks the other.
void TestOptionModel::priorityDecidesWhoIsBlocked_data()
{
    QTest::addColumn<int>("levelA");
    QTest::addColumn<int>("levelB");
    QTest::addColumn<bool>("selectingABlocksB");
    QTest::addColumn<bool>("selectingBBlocksA");
    QTest::newRow("page size 3 over duplex 5") << 3 << 5 << true << false;
    QTest::newRow("reverse") << 5 << 3 << false << true;
    QTest::newRow("equal levels block each other") << 4 << 4 << true << true;
    QTest::newRow("unassigned 99 both") << 99 << 99 << true << true;
}

void TestOptionModel::priorityDecidesWhoIsBlocked()
{
    QFETCH(int, levelA);
    QFETCH(int, levelB);
    QFETCH(bool, selectingABlocksB);
    QFETCH(bool, selectingBBlocksA);
    auto catalog = makeCatalog({ { "PageSize", { "A4", "A6" } }, { "Duplex", { "None", "DuplexNoTumble" } } });
    catalog->addConstraint("PageSize", "A6", "Duplex", "DuplexNoTumble");
    catalog->setPriority("PageSize", levelA);
    catalog->setPriority("Duplex", levelB);
    vChoice *a6 = choice(*catalog, "PageSize", "A6");
    vChoice *noTumble = choice(*catalog, "Duplex", "DuplexNoTumble");

    catalog->selectByName("PageSize", "A6");
    QCOMPARE(noTumble->isConstrained(), selectingABlocksB);
    // Leaving A6 takes its mark back, so the second half, which selects from the Duplex side,
    // starts without marks.
    catalog->selectByName("PageSize", "A4");
    QVERIFY(!noTumble->isConstrained());

    catalog->selectByName("Duplex", "DuplexNoTumble");
    QCOMPARE(a6->isConstrained(), selectingBBlocksA);
    catalog->selectByName("Duplex", "None");
    QVERIFY(!a6->isConstrained());
}

// The members of a group are stored by rising level, whatever their order in the rule: levels 4, 1
// and 6 give Option22, VQBooklet, cStpl. All three choices hold the same complete list, each
// including itself.
void TestOptionModel::groupConstraintOrderedByPriority()
{
    auto catalog = makeCatalog({ { "VQBooklet", { "None", "Left" } }, { "Option22", { "True", "False" } },
                                 { "cStpl", { "False", "True" } }, { "Other", { "p", "q" } } });
    catalog->setPriority("VQBooklet", 4);
    catalog->setPriority("Option22", 1);
    catalog->setPriority("cStpl", 6);
    catalog->addGroupConstraint({ { "VQBooklet", "Left" }, { "Option22", "False" }, { "cStpl", "True" } });
    const RefList expected = {
        ChoiceRef(catalog->lookup("Option22"), choice(*catalog, "Option22", "False")),
        ChoiceRef(catalog->lookup("VQBooklet"), choice(*catalog, "VQBooklet", "Left")),
        ChoiceRef(catalog->lookup("cStpl"), choice(*catalog, "cStpl", "True")),
    };
    for (vChoice *member : { choice(*catalog, "VQBooklet", "Left"), choice(*catalog, "Option22", "False"),
                             choice(*catalog, "cStpl", "True") })
        QCOMPARE(member->groupConflicts(), QList<RefList>({ expected }));

    // Equal levels keep the order of the rule: the later member is blocked.
    catalog->addGroupConstraint({ { "Other", "q" }, { "cStpl", "False" }, { "VQBooklet", "None" } });
    // The rule names Other, cStpl and VQBooklet, but the stored order is VQBooklet at 4, cStpl at
    // 6, then Other, for which no level was set.
    const QList<RefList> groups = choice(*catalog, "Other", "q")->groupConflicts();
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().at(0).second, choice(*catalog, "VQBooklet", "None"));
    QCOMPARE(groups.first().at(1).second, choice(*catalog, "cStpl", "False"));
    QCOMPARE(groups.first().at(2).second, choice(*catalog, "Other", "q"));
}

// Levels 1, 4 and 6 put the group in the order Option22, VQBooklet, cStpl. The last member, the
// True choice of cStpl, is blocked once the other two are selected; one of them alone does
// nothing.
void TestOptionModel::groupMarkLifecycle()
{
    auto catalog = makeCatalog({ { "VQBooklet", { "None", "Left" } }, { "Option22", { "True", "False" } },
                                 { "cStpl", { "False", "True" } } });
    catalog->setPriority("VQBooklet", 4);
    catalog->setPriority("Option22", 1);
    catalog->setPriority("cStpl", 6);
    catalog->addGroupConstraint({ { "VQBooklet", "Left" }, { "Option22", "False" }, { "cStpl", "True" } });
    vChoice *staple = choice(*catalog, "cStpl", "True");

    catalog->selectByName("Option22", "False");
    QVERIFY(!staple->isConstrained());
    catalog->selectByName("VQBooklet", "Left"); // completes the walk: blocks staple
    QVERIFY(staple->isConstrained());
    catalog->selectByName("VQBooklet", "Left"); // re-selecting marks once only
    QCOMPARE(staple->groupMarks().size(), 1);

    // The blocked member keeps its mark when it is itself selected and left.
    catalog->selectByName("cStpl", "True");
    catalog->selectByName("cStpl", "False");
    QVERIFY(staple->isConstrained());

    // This also leaves Option22 on True, which the steps below rely on to have an incomplete
    // group.
    catalog->selectByName("Option22", "True"); // another member leaves: mark goes
    QVERIFY(!staple->isConstrained());

    // Order of selection matters: walking from the first member stops at
    // the unselected Option22, so selecting VQBooklet first marks nothing,
    // and Option22 then completes it.
    catalog->selectByName("VQBooklet", "None");
    catalog->selectByName("VQBooklet", "Left");
    QVERIFY(!staple->isConstrained());
    catalog->selectByName("Option22", "False");
    QVERIFY(staple->isConstrained());
}

// A group is accepted only with exactly three members that all exist. The rows break this by
// number (two, four) and by name (an unknown option, an unknown choice).
void TestOptionModel::groupConstraintNeedsThreeResolvableMembers_data()
{
    QTest::addColumn<QStringList>("members"); // keyword=choice
    QTest::newRow("two members") << QStringList({ "A=x", "B=u" });
    QTest::newRow("four members") << QStringList({ "A=x", "B=u", "C=m", "A=y" });
    QTest::newRow("missing option") << QStringList({ "A=x", "B=u", "Z=m" });
    QTest::newRow("missing choice") << QStringList({ "A=x", "B=u", "C=zz" });
}

void TestOptionModel::groupConstraintNeedsThreeResolvableMembers()
{
    QFETCH(QStringList, members);
    auto catalog = makeCatalog({ { "A", { "x", "y" } }, { "B", { "u" } }, { "C", { "m" } } });
    QList<QPair<QString, QString>> pairs;
    // Splits at the first equals sign: "A=x" becomes keyword A and choice x.
    for (const QString &member : members)
        pairs.append({ member.section('=', 0, 0), member.section('=', 1) });
    catalog->addGroupConstraint(pairs);
    // The whole catalogue is searched, because a refused group must not leave entries on the
    // members that could be found either.
    for (vOption *option : catalog->allOptions()) {
        for (vChoice *c : option->choices())
            QVERIFY(c->groupConflicts().isEmpty());
    }
}

// Selecting u and then x sets both kinds of mark: v is blocked by the pair, and n by the group now
// that its first two members are selected. clearAllMarks has to remove both.
void TestOptionModel::clearAllMarks()
{
    auto catalog = makeCatalog({ { "A", { "x", "y" } }, { "B", { "u", "v" } }, { "C", { "m", "n" } } });
    catalog->addConstraint("A", "x", "B", "v");
    catalog->addGroupConstraint({ { "A", "x" }, { "B", "u" }, { "C", "n" } });
    catalog->selectByName("B", "u");
    catalog->selectByName("A", "x");
    QVERIFY(choice(*catalog, "B", "v")->isConstrained());
    QVERIFY(choice(*catalog, "C", "n")->isConstrained());
    catalog->clearAllMarks();
    for (vOption *option : catalog->allOptions()) {
        for (vChoice *c : option->choices())
            QVERIFY2(!c->isConstrained(), qPrintable(option->keyword() + '=' + c->name()));
    }
}

void TestOptionModel::longListsKeepMembersAndOrder_data()
{
    // Around the length from which a list keeps an index, and far past it.
    QTest::addColumn<int>("blockers");
    QTest::newRow("15") << 15;
    QTest::newRow("16") << 16;
    QTest::newRow("17") << 17;
    QTest::newRow("300") << 300;
}

// Each blocker is an option of its own with the choices off and on, and its on conflicts with t.
// Selecting on adds a mark to t, and selecting off withdraws it. The lists expected and marks
// mirror what t must hold, in order.
void TestOptionModel::longListsKeepMembersAndOrder()
{
    QFETCH(int, blockers);
    QList<QPair<QString, QStringList>> options = { { "T", { "t" } } };
    for (int i = 0; i < blockers; ++i)
        options.append({ QStringLiteral("B%1").arg(i), { "off", "on" } });
    auto catalog = makeCatalog(options);
    vChoice *target = choice(*catalog, "T", "t");
    RefList expected;
    for (int i = 0; i < blockers; ++i) {
        const QString keyword = QStringLiteral("B%1").arg(i);
        catalog->addConstraint("T", "t", keyword, "on");
        // Again, and from the other side: still one entry each.
        catalog->addConstraint(keyword, "on", "T", "t");
        expected.append(ChoiceRef(catalog->lookup(keyword), choice(*catalog, keyword, "on")));
    }
    // Adds the first pair once more at full length, so duplicates are refused after the list has
    // grown as well as while it grows.
    catalog->addConstraint("T", "t", "B0", "on");
    QCOMPARE(target->conflictList(), expected);

    for (const ChoiceRef &ref : qAsConst(expected))
        ref.first->selectChoice(ref.second);
    QCOMPARE(target->conflictMarks(), expected);

    // Marks withdrawn in a scattered order leave the others in theirs; a
    // withdrawn mark can be set again.
    RefList marks = expected;
    // Each pass removes one mark for good, so the loop ends after as many passes as there are
    // blockers. With 15 blockers the first passes take index 0 of 15, 7 of 14, 1 of 13 and 9 of
    // 12.
    for (int step = 0; !marks.isEmpty(); ++step) {
        const ChoiceRef ref = marks.takeAt((step * 7) % marks.size());
        ref.first->selectChoice(ref.first->findChoice("off"));
        QCOMPARE(target->conflictMarks(), marks);
        // On steps 0, 5, 10 and so on the mark just withdrawn is set again. It must then stand at
        // the end, not in its old place, and it is withdrawn once more so that the pass still
        // shortens the list by one.
        if (step % 5 == 0) {
            ref.first->selectChoice(ref.second);
            marks.append(ref);
            QCOMPARE(target->conflictMarks(), marks);
            ref.first->selectChoice(ref.first->findChoice("off"));
            marks.removeLast();
            QCOMPARE(target->conflictMarks(), marks);
        }
    }
    QVERIFY(!target->isConstrained());
}

// This main needs no display. The moc include after it is required because the Q_OBJECT class is
// declared in a source file.
QTEST_GUILESS_MAIN(TestOptionModel)
#include "tst_optionmodel.moc"
