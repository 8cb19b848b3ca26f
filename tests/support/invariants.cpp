/*
 * Checks a live window against the option model behind it and renders the same state as text. Both
 * entry points walk the tabs and their bindings in keyword order, look the keyword up in
 * currentCatalog and skip a binding that has no option or no binding kind. The helpers settle
 * where a mark sits, which text explains it and whether a switched-off section excuses a
 * difference. The window is read and not driven, so a caller can run both after any step.
 */
#include "invariants.h"

#include "app/veldialog.h"
#include "core/optionmodel.h"
#include "ui/widgets/errormark.h"
#include "ui/widgets/optionbinding.h"
#include "ui/widgets/tab.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/velcheckboxbutton.h"
#include "ui/widgets/veltabwidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The widget that carries an option's mark: its label, else itself.
QWidget *titleOf(Tab *tab, const QString &keyword, QWidget *widget)
{
    // A keyword without a label yields null here, and the widget then has to carry the mark
    // itself.
    QWidget *title = tab->boundLabels().value(keyword);
    return title ? title : widget;
}

// Looks for the mark where each kind of widget shows it. A button group is judged by its label; a
// widget that is neither group, label nor check box counts as unmarked.
bool isMarked(QWidget *widget)
{
    if (auto *group = qobject_cast<VelButtonGroup *>(widget))
        widget = group->label();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return hasLabelErrorMark(label);
    // A check box has no separate label, so its icon is the mark: any icon set on it counts.
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        return !box->icon().isNull();
    return false;
}

// Takes the accessible description first and falls back to the tool tip, so an empty result means
// that neither explains the mark.
QString reasonOf(QWidget *widget)
{
    if (auto *group = qobject_cast<VelButtonGroup *>(widget))
        widget = group->label();
    return widget->accessibleDescription().isEmpty() ? widget->toolTip() : widget->accessibleDescription();
}

// True when a switched-off section governs the widget with a choice that
// stands for "off": the model holds that choice, the list keeps its last.
bool heldOffBySection(Tab *tab, QWidget *widget)
{
    // The search covers toggles at any depth in the tab. One unchecked toggle that governs the
    // widget and names an off value for it is enough; kNoDefault means that it names none.
    for (const VelCheckBoxButton *toggle : tab->findChildren<VelCheckBoxButton *>()) {
        if (!toggle->isChecked() && toggle->governedWidgets().contains(widget)
            && toggle->offValueFor(widget) != VelCheckBoxButton::kNoDefault)
            return true;
    }
    return false;
}

// Gives problem lines and state lines the same prefix, for example "basic/Duplex".
QString where(Tab *tab, const QString &keyword)
{
    return tab->shortName() + QLatin1Char('/') + keyword;
}

// Sorting by keyword keeps the result independent of the container's own order, which the
// step-by-step comparison of two walks relies on.
QList<QPair<QString, QWidget *>> sortedBindings(Tab *tab)
{
    QList<QPair<QString, QWidget *>> bindings;
    for (auto it = tab->boundWidgets().constBegin(); it != tab->boundWidgets().constEnd(); ++it)
        bindings.append({ it.key(), it.value() });
    std::sort(bindings.begin(), bindings.end(),
              [](const QPair<QString, QWidget *> &a, const QPair<QString, QWidget *> &b) { return a.first < b.first; });
    return bindings;
}

} // namespace

QStringList windowInvariantProblems(VelDialog &window)
{
    QStringList problems;
    // With no catalogue there is no model to compare with, so the button checks at the end are
    // skipped as well.
    if (!currentCatalog)
        return problems;
    bool anyMark = false;
    for (int i = 0; i < window.allTabs().size(); ++i) {
        Tab *tab = window.allTabs().at(i);
        // Both the strip and the tab itself must agree before marks on this tab count.
        const bool available = window.strip()->isTabEnabled(i) && tab->isAvailable();
        for (const auto &binding : sortedBindings(tab)) {
            const QString &keyword = binding.first;
            QWidget *widget = binding.second;
            const vOption *option = currentCatalog->lookup(keyword);
            const WidgetBinding *kind = bindingFor(widget);
            if (!option || !kind)
                continue;
            const vChoice *current = option->currentChoice();
            const QString shown = kind->value(widget, option);
            // An empty shown value is no mismatch, and neither is an option without a current
            // choice.
            if (!shown.isEmpty() && current && shown != current->name() && !heldOffBySection(tab, widget))
                problems << QStringLiteral("%1 shows %2, the model holds %3").arg(where(tab, keyword), shown, current->name());
            QWidget *title = titleOf(tab, keyword, widget);
            const bool reachable = available && tab->isReachable(widget);
            const bool blocked = current && current->isConstrained();
            // Section toggles are exempt: a blocked choice on one is not required to show a mark.
            if (reachable && blocked && !isMarked(title) && !qobject_cast<VelCheckBoxButton *>(widget))
                problems << QStringLiteral("%1 holds blocked %2 without a mark").arg(where(tab, keyword), current->name());
            // Reported just for a separate title that is itself disabled, on a tab that can be
            // opened.
            if (!reachable && available && title != widget && isMarked(title) && !title->isEnabled())
                problems << QStringLiteral("%1 cannot be reached but is marked").arg(where(tab, keyword));
        }
        if (!available)
            continue;
        // This second pass looks at all child widgets and not just the bound ones.
        // isVisibleTo(tab) is also true on a page that is not in front, so marks on background
        // tabs are found too.
        for (QWidget *widget : tab->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(tab) || !isMarked(widget))
                continue;
            if (qobject_cast<QLabel *>(widget) && qobject_cast<VelButtonGroup *>(widget->parentWidget()))
                continue; // counted with its group
            anyMark = true;
            if (reasonOf(widget).isEmpty())
                problems << QStringLiteral("%1: mark on %2 without a reason").arg(tab->shortName(), widget->accessibleName());
        }
    }
    const bool applyEnabled = window.buttons()->button(QDialogButtonBox::Apply)->isEnabled();
    const bool okEnabled = window.buttons()->button(QDialogButtonBox::Ok)->isEnabled();
    if (applyEnabled != okEnabled)
        problems << QStringLiteral("Apply and OK differ");
    // Equal values are the two wrong cases: enabled with a mark (true, true) and disabled without
    // one (false, false).
    if (applyEnabled == anyMark)
        problems << (anyMark ? QStringLiteral("Apply enabled with a mark shown")
                             : QStringLiteral("Apply disabled without a mark shown"));
    return problems;
}

QString windowStateText(VelDialog &window)
{
    QStringList lines;
    for (Tab *tab : window.allTabs()) {
        for (const auto &binding : sortedBindings(tab)) {
            // Without a catalogue each binding is skipped and the text shrinks to the "apply="
            // line.
            const vOption *option = currentCatalog ? currentCatalog->lookup(binding.first) : nullptr;
            const WidgetBinding *kind = bindingFor(binding.second);
            if (!option || !kind)
                continue;
            // A switched-off section's list keeps its last choice for when
            // the section comes back; what counts is the "off" choice the
            // model holds and Apply writes.
            const QString value = heldOffBySection(tab, binding.second) && option->currentChoice()
                ? option->currentChoice()->name() + QStringLiteral(" (section off)")
                : kind->value(binding.second, option);
            // A disabled, marked list on None reads "basic/Duplex=None off marked". The
            // four-argument arg() replaces in one pass, so a percent sign in a value is not taken
            // for a placeholder.
            lines << QStringLiteral("%1=%2%3%4").arg(where(tab, binding.first), value,
                                                   binding.second->isEnabled() ? QString() : QStringLiteral(" off"),
                                                   isMarked(titleOf(tab, binding.first, binding.second))
                                                       ? QStringLiteral(" marked")
                                                       : QString());
        }
    }
    // The bool is formatted as a number, giving "apply=1" or "apply=0".
    lines << QStringLiteral("apply=%1").arg(window.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    return lines.join(QLatin1Char('\n'));
}
