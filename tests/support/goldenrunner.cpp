/*
 * Reads test cases from text files and plays their steps against a live VelDialog. readGoldenFile
 * cuts a file into cases, each with a name, a queue and its raw step lines; playGoldenStep takes
 * one such line and either works the window ("do:") or checks the window or the option model
 * ("expect:"). The answer is a string: empty when the step went well, otherwise the step and what
 * was found, and the caller decides whether to go on. Steps find most widgets by accessible name,
 * which has to be unique in the window. Each step starts from what the earlier ones left behind,
 * so their order counts.
 */
#include "goldenrunner.h"

#include "invariants.h"

#include "app/veldialog.h"
#include "core/optionmodel.h"
#include "ui/dialogs/profiledialogs.h"
#include "testsupport.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/errormark.h"
#include "ui/widgets/tab.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/velcheckboxbutton.h"
#include "ui/widgets/veltabwidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QtTest>

namespace {

// Gives for example "expect: apply enabled  ->  disabled". The arrow is in every result, so a
// failure can't be mistaken for the empty string of success, even when `found` is empty.
QString fail(const QString &step, const QString &found)
{
    return step + QStringLiteral("  ->  ") + found;
}

// The one widget with that accessible name; "GROUP:BUTTON" names a button
// of a group.
QWidget *named(VelDialog &window, const QString &name, QString *problem)
{
    // "Duplex:Long+edge" looks for a widget "Duplex" and in it for the button "Long edge"; without
    // a colon the whole name is the widget's.
    const int colon = name.indexOf(QLatin1Char(':'));
    const QString own = colon < 0 ? name : name.left(colon);
    QList<QWidget *> found;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->accessibleName() == own)
            found << widget;
    }
    // Two widgets of one name are refused like none at all, since taking the first might test the
    // wrong one. Hidden widgets are counted too.
    if (found.size() != 1) {
        *problem = QStringLiteral("%1 widgets named %2").arg(found.size()).arg(own);
        return nullptr;
    }
    if (colon < 0)
        return found.first();
    auto *group = qobject_cast<VelButtonGroup *>(found.first());
    // Blanks in a button's name are written "+" in golden files.
    QPushButton *button = group ? groupButton(group, name.mid(colon + 1).replace(QLatin1Char('+'), QLatin1Char(' '))) : nullptr;
    // Reached both when the widget is no group and when the group has no such button.
    if (!button)
        *problem = QStringLiteral("no button %1").arg(name);
    return button;
}

bool isMarked(QWidget *widget)
{
    // A group shows its mark on its label, so the label is examined in its place.
    if (auto *group = qobject_cast<VelButtonGroup *>(widget))
        widget = group->label();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text().contains(errorMarkText());
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        return !box->icon().isNull();
    // Other kinds of widget count as unmarked, so "unmarked" holds for them without proving much.
    return false;
}

bool isChecked(QWidget *widget)
{
    if (auto *toggle = qobject_cast<VelCheckBoxButton *>(widget))
        return toggle->isChecked();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->isChecked();
    // As in isMarked, a widget that can't be checked passes as "unchecked".
    return false;
}

QString reasonOf(QWidget *widget)
{
    if (auto *combo = qobject_cast<ComboBoxEx *>(widget)) {
        // The reason of the list's blocked items.
        QStringList reasons;
        for (int i = 0; i < combo->count(); ++i) {
            const QString tip = combo->itemData(i, Qt::ToolTipRole).toString();
            if (!tip.isEmpty())
                reasons << tip;
        }
        // Items blocked for the same reason give it once; two different reasons read "first |
        // second".
        reasons.removeDuplicates();
        return reasons.join(QLatin1String(" | "));
    }
    if (auto *group = qobject_cast<VelButtonGroup *>(widget))
        return group->label()->toolTip();
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return button->accessibleDescription();
    return widget->toolTip();
}

// Checks one "expect:" line, split at blanks. The first word is a fixed subject (model,
// invariants, apply, strip) or else a widget's name, so a widget with one of those four names
// can't be reached. Missing words are read through value(), which gives an empty string where at()
// would be out of range.
QString state(VelDialog &window, const QStringList &words, const QString &step)
{
    const QString &subject = words.at(0);
    if (subject == QLatin1String("model")) {
        const vOption *option = currentCatalog ? currentCatalog->lookup(words.value(1)) : nullptr;
        // No catalogue, no such option and no current choice all read "(none)", and a step may
        // expect just that.
        const QString current = option && option->currentChoice() ? option->currentChoice()->name() : QStringLiteral("(none)");
        return current == words.value(2) ? QString() : fail(step, current);
    }
    if (subject == QLatin1String("invariants")) {
        const QStringList problems = windowInvariantProblems(window);
        return problems.isEmpty() ? QString() : fail(step, problems.join(QLatin1String("; ")));
    }
    if (subject == QLatin1String("apply")) {
        const bool enabled = window.buttons()->button(QDialogButtonBox::Apply)->isEnabled();
        // Any word but "enabled" is taken as a demand for a disabled button; the item check below
        // treats "blocked" the same way.
        return enabled == (words.value(1) == QLatin1String("enabled")) ? QString()
                                                                       : fail(step, enabled ? "enabled" : "disabled");
    }
    if (subject == QLatin1String("strip")) {
        for (int i = 0; i < window.allTabs().size(); ++i) {
            Tab *tab = window.allTabs().at(i);
            const QImage shown = window.strip()->tabIcon(i).pixmap(28).toImage();
            // Icons can't be compared directly, so both are drawn at one size and compared as
            // images. Icon i of the strip is taken to belong to tab i, and the first tab that
            // shows its constraint icon settles the answer.
            if (shown == tab->tabConstraintIcon().pixmap(28).toImage())
                return words.value(1) == QLatin1String("constraint") ? QString() : fail(step, tab->shortName());
        }
        return words.value(1) == QLatin1String("normal") ? QString() : fail(step, "no constraint icon");
    }
    QString problem;
    QWidget *widget = named(window, subject, &problem);
    if (!widget)
        return fail(step, problem);
    if (words.value(1) == QLatin1String("item")) {
        auto *combo = qobject_cast<ComboBoxEx *>(widget);
        // Looks for the item's data, not for the text the user sees.
        const int index = combo ? combo->findData(words.value(2)) : -1;
        if (index < 0)
            return fail(step, "no such item");
        auto *model = qobject_cast<QStandardItemModel *>(combo->model());
        const bool blocked = !model->item(index)->flags().testFlag(Qt::ItemIsEnabled);
        return blocked == (words.value(3) == QLatin1String("blocked")) ? QString()
                                                                       : fail(step, blocked ? "blocked" : "free");
    }
    if (words.value(1) == QLatin1String("reason")) {
        // The reason was split at blanks with the rest of the line and is put together again. It
        // need be just a part of the text shown.
        const QString expected = QStringList(words.mid(2)).join(QLatin1Char(' '));
        const QString reason = reasonOf(widget);
        return reason.contains(expected) ? QString() : fail(step, reason);
    }
    // Every word must hold, and the first that doesn't is reported: "enabled unmarked" on a marked
    // widget gives "not unmarked". With no words the step merely proves that the widget exists.
    for (const QString &word : words.mid(1)) {
        bool ok = true;
        // "visible" and "hidden" further down use isHidden(), the widget's own flag, so a widget
        // on a tab page that is not in front still counts as visible.
        if (word == QLatin1String("enabled"))
            ok = widget->isEnabled();
        else if (word == QLatin1String("disabled"))
            ok = !widget->isEnabled();
        else if (word == QLatin1String("checked"))
            ok = isChecked(widget);
        else if (word == QLatin1String("unchecked"))
            ok = !isChecked(widget);
        else if (word == QLatin1String("visible"))
            ok = !widget->isHidden();
        else if (word == QLatin1String("hidden"))
            ok = widget->isHidden();
        else if (word == QLatin1String("marked"))
            ok = isMarked(widget);
        else if (word == QLatin1String("unmarked"))
            ok = !isMarked(widget);
        else
            return fail(step, QStringLiteral("unknown state ") + word);
        if (!ok)
            return fail(step, QStringLiteral("not ") + word);
    }
    return QString();
}

} // namespace

QList<GoldenCase> readGoldenFile(const QString &fileName)
{
    QList<GoldenCase> cases;
    const QByteArray bytes = readFileBytes(fixturePath(QStringLiteral("golden/") + fileName));
    // A lost or emptied table must fail, not leave a test with no rows.
    if (bytes.isNull())
        qFatal("golden file %s cannot be read", qPrintable(fileName));
    const QString text = QString::fromUtf8(bytes);
    GoldenCase current;
    bool open = false;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        // Trimmed, so steps may be indented in the file.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1String("case:"))) {
            // Without this the steps of the unfinished case would be dropped silently when
            // `current` is reset.
            if (open)
                qFatal("golden file %s: case %s has no end", qPrintable(fileName), qPrintable(current.name));
            current = GoldenCase();
            current.name = line.mid(5).trimmed();
            open = true;
        } else if (line.startsWith(QLatin1String("queue:"))) {
            current.queue = line.mid(6).trimmed();
        } else if (line == QLatin1String("end")) {
            cases << current;
            open = false;
        } else {
            // Kept without a look at its meaning; a misspelt line surfaces when playGoldenStep
            // answers "unknown line".
            current.steps << line;
        }
    }
    // Catches a last case without "end", which never reached the list, and a file of nothing but
    // comments.
    if (open || cases.isEmpty())
        qFatal("golden file %s holds no complete case", qPrintable(fileName));
    return cases;
}

QString playGoldenStep(VelDialog &window, const QString &step)
{
    // Split at the first colon, so later ones stay in the name: "do: click Duplex:Long+edge" gives
    // the verb "do", the action "click" and the target "Duplex:Long+edge".
    const int colon = step.indexOf(QLatin1Char(':'));
    const QString verb = step.left(colon);
    const QString rest = step.mid(colon + 1).trimmed();
    if (verb == QLatin1String("expect"))
        return state(window, rest.split(QLatin1Char(' ')), step);
    if (verb != QLatin1String("do"))
        return fail(step, "unknown line");
    const QString action = rest.section(QLatin1Char(' '), 0, 0);
    const QString target = rest.section(QLatin1Char(' '), 1, 1);
    QString problem;
    if (action == QLatin1String("click")) {
        QWidget *widget = named(window, target, &problem);
        if (!widget)
            return fail(step, problem);
        // The click has to land on the icon button inside the toggle, and the check for enabled
        // then looks at that button too.
        if (auto *toggle = qobject_cast<VelCheckBoxButton *>(widget))
            widget = toggle->iconButton();
        // A user cannot click what is greyed out.
        if (!widget->isEnabled())
            return fail(step, "not enabled");
        QTest::mouseClick(widget, Qt::LeftButton);
        return QString();
    }
    if (action == QLatin1String("choose")) {
        auto *combo = qobject_cast<ComboBoxEx *>(named(window, target, &problem));
        const int index = combo ? combo->findData(rest.section(QLatin1Char(' '), 2, 2)) : -1;
        // An empty `problem` means that named() did find a widget, so either the item is missing
        // or the widget is no such combo box.
        if (index < 0)
            return fail(step, problem.isEmpty() ? QStringLiteral("no such item") : problem);
        auto *items = qobject_cast<QStandardItemModel *>(combo->model());
        // setCurrentIndex would select a blocked item without complaint, so the item is checked as
        // well as the box.
        if (!combo->isEnabled() || (items && !items->item(index)->isEnabled()))
            return fail(step, "not enabled");
        combo->setCurrentIndex(index);
        return QString();
    }
    if (action == QLatin1String("type")) {
        // "do: type NAME TEXT": the field emptied, then TEXT typed key by
        // key ("+" for each blank; nothing after NAME empties it).
        auto *edit = qobject_cast<QLineEdit *>(named(window, target, &problem));
        if (!edit)
            return fail(step, problem.isEmpty() ? QStringLiteral("not a text field") : problem);
        if (!edit->isEnabled())
            return fail(step, "not enabled");
        // Emptied by key press, not by clear(), so the field reports an edit by the user even when
        // no text follows.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, rest.section(QLatin1Char(' '), 2, 2).replace(QLatin1Char('+'), QLatin1Char(' ')));
        return QString();
    }
    if (action == QLatin1String("save-profile")) {
        // "do: save-profile NAME": "Save As..." with that name, OK.
        if (!window.saveAs()->isEnabled())
            return fail(step, "not enabled");
        // The click returns with the dialog open, and the lines below work in it. The name is a
        // single word here, and "+" is not turned into a blank.
        QTest::mouseClick(window.saveAs(), Qt::LeftButton);
        ProfileSaveDialog *dialog = window.profileSaveDialog();
        // Text already in the field would otherwise stand before the typed name.
        dialog->nameField()->clear();
        QTest::keyClicks(dialog->nameField(), target);
        QPushButton *ok = dialog->buttons()->button(QDialogButtonBox::Ok);
        if (!ok->isEnabled()) {
            // Closed before returning, so that the dialog is not left open for the next step.
            dialog->reject();
            return fail(step, "name refused");
        }
        // A message box opened by this click would keep mouseClick from returning until it is
        // answered, so the answering must be arranged around the click.
        answerMessageBoxes([&] { QTest::mouseClick(ok, Qt::LeftButton); });
        return QString();
    }
    if (action == QLatin1String("load-profile")) {
        // "do: load-profile NAME", or "factory" for the first row.
        if (!window.profiles()->isEnabled())
            return fail(step, "not enabled");
        QTest::mouseClick(window.profiles(), Qt::LeftButton);
        ProfileDialog *dialog = window.profileDialog();
        // Row 0 stands for "factory", so a saved profile of that name can't be picked by it.
        int row = 0;
        if (target != QLatin1String("factory")) {
            // Compares the whole text of the cells, in all columns; the row of the first hit is
            // used.
            const QList<QTableWidgetItem *> found = dialog->table()->findItems(target, Qt::MatchExactly);
            if (found.isEmpty()) {
                dialog->reject();
                return fail(step, "no such profile");
            }
            row = found.first()->row();
        }
        // OK acts on the dialog's current choice, so the row is set before the click.
        dialog->table()->setCurrentCell(row, 0);
        answerMessageBoxes(
            [&] { QTest::mouseClick(dialog->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton); });
        return QString();
    }
    return fail(step, "unknown action");
}
