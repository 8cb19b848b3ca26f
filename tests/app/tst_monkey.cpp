// A seeded random walk over the real window: each step clicks, chooses or
// types on a random reachable widget of a random available tab, and after
// each step what the window shows must be what the model holds (see
// invariants.h). Every so often the walk applies, and then lpoptions must
// hold exactly what was collected and a fresh window must show the same.
//
// A failing walk is shrunk to the fewest steps that still fail and written
// as a golden case ("monkey-found.golden" in the working folder, or
// OPTIDESK_MONKEY_OUT); move it into tests/fixtures/golden/monkey.golden,
// which every run replays. OPTIDESK_MONKEY_STEPS and OPTIDESK_MONKEY_SEED
// make longer or other walks (tools/monkey.sh).

#include "core/lpoptions.h"
#include "ui/tabs/collectvalues.h"
#include "app/startup.h"
#include "app/veldialog.h"
#include "core/cupsppd.h"
#include "goldenrunner.h"
#include "invariants.h"
#include "core/optionmodel.h"
#include "core/profilefiles.h"
#include "testsupport.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/tab.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/velcheckboxbutton.h"
#include "ui/widgets/veltabwidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

const char *const kQueues[] = { "velmora-c4500", "velmora-m2000", "velmora-vp900", "velmora-f3000" };
// Texts a user might type: empty, numbers, lists, words, blanks.
const char *const kTexts[] = { "", "3", "12", "3,5-7", "1-", "Memo", "a+b", "Ann", "99999", "x" };

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

QString blanksAsPlus(QString text)
{
    return text.replace(QLatin1Char(' '), QLatin1Char('+'));
}

// Every step a user could take now, as golden lines, in a fixed order.
QStringList possibleSteps(VelDialog &window)
{
    QHash<QString, int> names;
    for (const QWidget *widget : window.findChildren<QWidget *>())
        ++names[widget->accessibleName()];
    auto unique = [&names](const QWidget *widget) {
        return !widget->accessibleName().isEmpty() && !widget->accessibleName().contains(QLatin1Char(' '))
            && names.value(widget->accessibleName()) == 1;
    };
    QStringList steps;
    for (int i = 0; i < window.allTabs().size(); ++i) {
        Tab *tab = window.allTabs().at(i);
        // The queue table and installed options are the Printer tab's;
        // the walk stays on one queue and needs no root.
        if (tab->shortName() == QLatin1String("printer") || !window.strip()->isTabEnabled(i) || !tab->isAvailable())
            continue;
        for (QWidget *widget : tab->findChildren<QWidget *>()) {
            if (!tab->isReachable(widget) || !unique(widget))
                continue;
            const QString name = widget->accessibleName();
            if (qobject_cast<VelCheckBoxButton *>(widget)) {
                steps << QStringLiteral("do: click ") + name;
            } else if (auto *combo = qobject_cast<ComboBoxEx *>(widget)) {
                auto *model = qobject_cast<QStandardItemModel *>(combo->model());
                for (int item = 0; model && item < combo->count(); ++item) {
                    const QString choice = combo->itemData(item).toString();
                    if (item != combo->currentIndex() && !choice.isEmpty() && !choice.contains(QLatin1Char(' '))
                        && model->item(item)->flags().testFlag(Qt::ItemIsEnabled))
                        steps << QStringLiteral("do: choose %1 %2").arg(name, choice);
                }
            } else if (auto *group = qobject_cast<VelButtonGroup *>(widget)) {
                for (QPushButton *button : group->buttons()) {
                    if (button->isEnabled() && !button->isChecked() && !button->accessibleName().isEmpty())
                        steps << QStringLiteral("do: click %1:%2").arg(name, blanksAsPlus(button->accessibleName()));
                }
            } else if (qobject_cast<QCheckBox *>(widget)
                       && !qobject_cast<VelCheckBoxButton *>(widget->parentWidget())) {
                steps << QStringLiteral("do: click ") + name;
            } else if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
                if (!radio->isChecked())
                    steps << QStringLiteral("do: click ") + name;
            } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
                if (!edit->isReadOnly() && edit->echoMode() == QLineEdit::Normal) {
                    for (const char *text : kTexts)
                        steps << QStringLiteral("do: type %1 %2").arg(name, QLatin1String(text)).trimmed();
                }
            }
        }
    }
    // Profiles: save the settings under one of two names, load one back or
    // the printer's factory settings.
    if (window.saveAs()->isEnabled()) {
        for (const char *name : { "p1", "p2" })
            steps << QStringLiteral("do: save-profile ") + QLatin1String(name);
    }
    if (window.profiles()->isEnabled()) {
        steps << QStringLiteral("do: load-profile factory");
        for (const QString &name : listProfiles())
            steps << QStringLiteral("do: load-profile ") + name;
    }
    steps.sort();
    return steps;
}

// Apply, then lpoptions holds what was collected, and a fresh window shows
// what this one showed. Returns the problems.
QStringList applyAndReload(WindowSession &session, const QString &queue)
{
    VelDialog *window = session.window();
    QStringList problems;
    QPushButton *apply = window->buttons()->button(QDialogButtonBox::Apply);
    if (!apply->isEnabled())
        return problems;
    const ValueHash collected = collectAllValues(window->allTabs());
    const QStringList boxes = answerMessageBoxes([&] { QTest::mouseClick(apply, Qt::LeftButton); });
    if (boxes != QStringList({ successBox() }))
        return { QStringLiteral("Apply said: ") + boxes.join(QLatin1String(" / ")) };
    const QHash<QString, QString> applied = rawUserOptionValues(queue);
    const QHash<QString, QString> queueDefaults = servedPpdDefaults(queue);
    for (const vOption *option : currentCatalog->allOptions()) {
        const QString value = collected.value(option->keyword());
        if (!option->fromPPD() || value.isEmpty() || value.startsWith(QLatin1Char('"')))
            continue;
        // The queue's own default is left to the queue: no user default.
        const bool queueDefault = value == queueDefaults.value(option->keyword());
        const QString expected = queueDefault ? QString() : value;
        if (applied.value(option->keyword()) != expected)
            problems << QStringLiteral("lpoptions holds %1=%2, collected %3%4")
                            .arg(option->keyword(), applied.value(option->keyword()), value,
                                 queueDefault ? QStringLiteral(" (the queue's default)") : QString());
    }
    const QString before = windowStateText(*window);
    session.open(queue);
    const QString after = windowStateText(*session.window());
    if (before != after) {
        const QStringList a = before.split(QLatin1Char('\n')), b = after.split(QLatin1Char('\n'));
        for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
            if (a.at(i) != b.at(i))
                problems << QStringLiteral("after reload %1, before %2").arg(b.at(i), a.at(i));
        }
    }
    return problems;
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void walks_data();
    void walks();
    void sameSeedSameWalk();
    void foundCasesStayFixed_data();
    void foundCasesStayFixed();

private:
    // Plays the steps from a fresh window; the first problem, with the
    // number of steps it took, or empty.
    QString replay(const QString &queue, const QStringList &steps, int *failedAt = nullptr);
    QStringList shrink(const QString &queue, QStringList steps, const QString &problem);
    QString play(const QString &line);
    void report(const QString &queue, const QStringList &steps, const QString &problem);

    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<WindowSession> m_session;
};

void TestMonkey::initTestCase()
{
    m_translator = installSystemCatalogue();
}

void TestMonkey::init()
{
    m_session = std::make_unique<WindowSession>();
}

void TestMonkey::cleanup()
{
    m_session.reset();
}

void TestMonkey::walks_data()
{
    QTest::addColumn<QString>("queue");
    for (const char *queue : kQueues)
        QTest::newRow(queue) << QString::fromLatin1(queue);
}

void TestMonkey::walks()
{
    QFETCH(QString, queue);
    const int budget = envInt("OPTIDESK_MONKEY_STEPS", 300);
    const int applyEvery = 40;
    const quint32 seed = quint32(envInt("OPTIDESK_MONKEY_SEED", 1213)) ^ qHash(queue) ^ qHash(QLocale().name());
    QRandomGenerator random(seed);
    VelDialog *window = m_session->open(queue);
    QStringList taken;
    QString problem = windowInvariantProblems(*window).join(QLatin1String("; "));
    for (int step = 0; problem.isEmpty() && step < budget; ++step) {
        const QStringList possible = possibleSteps(*m_session->window());
        if (possible.isEmpty())
            break;
        const QString line = possible.at(int(random.bounded(quint32(possible.size()))));
        taken << line;
        problem = play(line);
        if (problem.isEmpty())
            problem = windowInvariantProblems(*m_session->window()).join(QLatin1String("; "));
        if (problem.isEmpty() && ((step + 1) % applyEvery == 0 || step + 1 == budget)) {
            problem = applyAndReload(*m_session, queue).join(QLatin1String("; "));
            if (!problem.isEmpty())
                taken << QStringLiteral("do: apply-and-reload");
        }
    }
    if (!problem.isEmpty()) {
        report(queue, taken, problem);
        QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3").arg(seed).arg(taken.size()).arg(problem)));
    }
    qInfo("%s: %lld steps, seed %u", qPrintable(queue), qint64(taken.size()), seed);
}

void TestMonkey::sameSeedSameWalk()
{
    const QString queue = QStringLiteral("velmora-c4500");
    QList<QStringList> runs;
    for (int run = 0; run < 2; ++run) {
        m_session.reset();
        m_session = std::make_unique<WindowSession>();
        m_session->open(queue);
        QRandomGenerator random(77);
        QStringList states;
        for (int step = 0; step < 30; ++step) {
            const QStringList possible = possibleSteps(*m_session->window());
            QVERIFY(!possible.isEmpty());
            const QString line = possible.at(int(random.bounded(quint32(possible.size()))));
            QCOMPARE(play(line), QString());
            states << line + QLatin1Char('\n') + windowStateText(*m_session->window());
        }
        runs << states;
    }
    for (int i = 0; i < runs.at(0).size(); ++i)
        QCOMPARE(runs.at(1).at(i), runs.at(0).at(i));
}

// What earlier walks found, shrunk, and fixed since: each case is played
// with the invariants checked after every step.
void TestMonkey::foundCasesStayFixed_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QStringList>("steps");
    for (const GoldenCase &found : readGoldenFile(QStringLiteral("monkey.golden")))
        QTest::newRow(qPrintable(found.name)) << found.queue << found.steps;
}

void TestMonkey::foundCasesStayFixed()
{
    QFETCH(QString, queue);
    QFETCH(QStringList, steps);
    int failedAt = 0;
    const QString problem = replay(queue, steps, &failedAt);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(failedAt).arg(problem)));
}

QString TestMonkey::play(const QString &line)
{
    // A step may open a message box (a refused name, a warning): it is
    // answered as a user would close it, and the walk goes on.
    QString problem;
    answerMessageBoxes([&] { problem = playGoldenStep(*m_session->window(), line); });
    return problem;
}

QString TestMonkey::replay(const QString &queue, const QStringList &steps, int *failedAt)
{
    m_session.reset();
    m_session = std::make_unique<WindowSession>();
    m_session->open(queue);
    QString problem = windowInvariantProblems(*m_session->window()).join(QLatin1String("; "));
    int done = 0;
    for (const QString &line : steps) {
        if (!problem.isEmpty())
            break;
        ++done;
        if (line == QLatin1String("do: apply-and-reload")) {
            problem = applyAndReload(*m_session, queue).join(QLatin1String("; "));
            continue;
        }
        problem = play(line);
        if (problem.isEmpty())
            problem = windowInvariantProblems(*m_session->window()).join(QLatin1String("; "));
    }
    if (failedAt)
        *failedAt = done;
    return problem;
}

// Drops steps, one at a time from the first, as long as the walk still
// fails; a step that no longer applies ("no such item") counts as passing.
QStringList TestMonkey::shrink(const QString &queue, QStringList steps, const QString &problem)
{
    // The same finding, not just any: its first line up to the values.
    const QString finding = problem.section(QLatin1String("; "), 0, 0);
    for (int i = 0; i < steps.size() - 1;) {
        QStringList shorter = steps;
        shorter.removeAt(i);
        if (replay(queue, shorter).section(QLatin1String("; "), 0, 0) == finding)
            steps = shorter;
        else
            ++i;
    }
    return steps;
}

void TestMonkey::report(const QString &queue, const QStringList &steps, const QString &problem)
{
    const QStringList shortest = shrink(queue, steps, problem);
    QString text = QStringLiteral("case: %1 (%2)\nqueue: %3\n").arg(problem.left(120), QLocale().name(), queue);
    for (const QString &line : shortest)
        text += line + QLatin1Char('\n');
    text += QStringLiteral("expect: invariants\nend\n");
    const QString folder = qEnvironmentVariable("OPTIDESK_MONKEY_OUT", QDir::currentPath());
    const QString path = folder + QStringLiteral("/monkey-found.golden");
    QFile file(path);
    if (file.open(QIODevice::Append))
        file.write(text.toUtf8());
    qWarning("shrunk to %lld steps, written to %s:\n%s", qint64(shortest.size()), qPrintable(path), qPrintable(text));
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
