/*
 * Gives assistive technology its own picture of lists, section toggles, button groups and the tab
 * strip, and fills in the descriptions read out with widgets. installAccessibleInterfaces()
 * registers panelInterfaces() with Qt, which picks an interface class by widget type, and puts an
 * event filter on the application. That filter passes a window being shown to
 * describeForAssistiveTechnology(), which pairs labels with widgets and stores a resting
 * description. A reason set later covers the resting text until it is withdrawn. The factory has
 * to be installed before a widget is first queried, because Qt caches the interface it made for an
 * object.
 */
#include "ui/widgets/accessibility.h"

#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/velcheckboxbutton.h"
#include "ui/widgets/veltabwidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Goes through the combo's model column and root index, so the flags belong to the very item the
// list shows. An index outside the model gives an invalid model index and counts as disabled.
bool itemEnabled(const QComboBox *combo, int index)
{
    const QModelIndex modelIndex = combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
    return modelIndex.isValid() && (combo->model()->flags(modelIndex) & Qt::ItemIsEnabled);
}

// Choosing a list item the way the mouse does: the item becomes current
// and the list reports it activated, which is what the tabs listen to.
void chooseItem(QComboBox *combo, int index)
{
    // setCurrentIndex() by itself emits the change signals but not activated() or textActivated(),
    // which Qt keeps for choices made by the user, so both are emitted by hand after the item has
    // become current.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    emit combo->textActivated(combo->itemText(index));
}

// A child without a widget of its own (a list item, a tab): registered
// with Qt's accessibility cache by its parent, which removes it again.
class ChildInterface : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ChildInterface(QWidget *owner, int index)
        : m_owner(owner)
        , m_index(index)
    {
    }
    // There is no QObject behind a child, so events about it have to be sent on the owner with a
    // child number, as tabChanged() does.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        QAccessibleInterface *owner = parent();
        return owner ? owner->window() : nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_owner.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_owner)
            return QRect();
        // The owner's whole area stands in for the child's place. StripTab overrides this with the
        // rectangle of its own tab.
        return QRect(m_owner->mapToGlobal(QPoint(0, 0)), m_owner->size());
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the actions through this cast; without it actionNames() and doAction() would
        // not be reached from outside.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void setIndex(int index) { m_index = index; }

protected:
    // Clears itself when the widget is destroyed, so a child that outlives its owner turns invalid
    // instead of reading freed memory.
    QPointer<QWidget> m_owner;
    int m_index;
};

// One entry of a combo box, read through to the widget on each call. After a refill from ten items
// to four, the child made for index 7 still exists but isValid() is false: its text and state come
// back empty and its action does nothing. It becomes valid again once the list has more than seven
// items.
class ComboItem : public ChildInterface
{
public:
    using ChildInterface::ChildInterface;
    QComboBox *combo() const { return qobject_cast<QComboBox *>(m_owner.data()); }
    bool isValid() const override { return combo() && m_index < combo()->count(); }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return QString();
        return combo()->itemText(m_index);
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.selectable = true;
        state.selected = combo()->currentIndex() == m_index;
        // A child reports itself disabled either because the whole list is locked or because just
        // this item is greyed out; doAction() refuses in the same two cases.
        state.disabled = !combo()->isEnabled() || !itemEnabled(combo(), m_index);
        state.invisible = !combo()->isVisible();
        return state;
    }
    void doAction(const QString &action) override
    {
        // A greyed-out item cannot be chosen, as with the mouse.
        if (action != pressAction() || !isValid() || !combo()->isEnabled() || !itemEnabled(combo(), m_index))
            return;
        // Choosing the item that is already current emits nothing, so listeners don't run for a
        // choice that changes nothing.
        if (combo()->currentIndex() != m_index)
            chooseItem(combo(), m_index);
    }
};

// Children are made on demand and kept per index; their texts are read
// live, so a list refilled for another queue needs no new interfaces.
template<typename Child>
class ChildCache
{
public:
    ~ChildCache()
    {
        // Registering handed the children to Qt's cache, so they are deleted through their ids
        // there and not with a plain delete.
        for (QAccessible::Id id : qAsConst(m_ids))
            QAccessible::deleteAccessibleInterface(id);
    }
    Child *at(QWidget *owner, int index)
    {
        // A missing key reads as 0, which Qt doesn't give out as an id, so 0 means no child has
        // been made for this index yet. The owner matters only on that first call; later calls
        // return the same child.
        if (const QAccessible::Id id = m_ids.value(index))
            return static_cast<Child *>(QAccessible::accessibleInterface(id));
        auto *child = new Child(owner, index);
        m_ids.insert(index, QAccessible::registerAccessibleInterface(child));
        return child;
    }
    int indexOf(const QAccessibleInterface *child) const
    {
        // Searches by pointer among the children made so far, so an interface from another owner,
        // or null, gives -1.
        for (auto it = m_ids.constBegin(); it != m_ids.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }

private:
    QHash<int, QAccessible::Id> m_ids;
};

// Qt names a list by its current item on Linux, whatever its accessible
// name says, so automation cannot find it and a screen reader says the
// value twice. Here the name is the identifier, the value the item, and
// each item is a child that can be chosen.
class AccessibleComboBox : public QAccessibleWidget
{
public:
    explicit AccessibleComboBox(QComboBox *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // A list without an identifier is named by its label, if any.
            return QAccessibleWidget::text(QAccessible::Name);
        // The chosen item is reported as the value, apart from the name, so that the name stays
        // the same while the selection changes.
        case QAccessible::Value:
            return combo()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return combo()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= combo()->count())
            return nullptr;
        return m_items.at(combo(), index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_items.indexOf(child); }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // The list counts as expanded while its popup view is on screen.
        state.expanded = combo()->view() && combo()->view()->isVisible();
        return state;
    }
    QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }
    void doAction(const QString &action) override
    {
        if (!combo()->isEnabled())
            return;
        if (action == showMenuAction() || action == pressAction())
            combo()->showPopup();
    }

private:
    // Mutable because child() is const in Qt's interface yet creates the item the first time it is
    // asked for.
    mutable ChildCache<ComboItem> m_items;
};

// A section toggle is one check box to the user: the icon and the small
// box inside are the same switch. It takes the focus itself.
class AccessibleSectionToggle : public QAccessibleWidget
{
public:
    explicit AccessibleSectionToggle(VelCheckBoxButton *toggle)
        : QAccessibleWidget(toggle, QAccessible::CheckBox)
    {
    }
    VelCheckBoxButton *toggle() const { return static_cast<VelCheckBoxButton *>(widget()); }
    // The inner check box is hidden from the tree; otherwise the same switch would be found twice.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = toggle()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return { toggleAction(), pressAction() }; }
    void doAction(const QString &action) override
    {
        // Clicks the inner box instead of setting its state, so the signals of a user's click are
        // emitted and the box flips from whatever state it is in.
        if ((action == toggleAction() || action == pressAction()) && toggle()->isEnabled())
            toggle()->checkBox()->click();
    }
};

// The buttons of a group exclude each other: radio buttons to a screen
// reader, named by the choice they stand for.
class AccessibleGroupButton : public QAccessibleWidget
{
public:
    explicit AccessibleGroupButton(QPushButton *button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }
    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && button()->isEnabled())
            button()->click();
    }
};

// One tab, held by its index on the bar and not by its place among the enabled tabs.
// AccessibleTabStrip translates between the two.
class StripTab : public ChildInterface
{
public:
    using ChildInterface::ChildInterface;
    QTabBar *bar() const { return qobject_cast<QTabBar *>(m_owner.data()); }
    bool isValid() const override { return bar() && m_index < bar()->count(); }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return spokenText(bar()->tabText(m_index));
        if (t == QAccessible::Description)
            return bar()->tabToolTip(m_index);
        return QString();
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.selectable = true;
        state.focusable = true;
        state.selected = bar()->currentIndex() == m_index;
        // Keyboard focus belongs to the bar as a whole, so the current tab is the one that reports
        // it.
        state.focused = state.selected && bar()->hasFocus();
        state.invisible = !bar()->isVisible();
        return state;
    }
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect tab = bar()->tabRect(m_index);
        return QRect(bar()->mapToGlobal(tab.topLeft()), tab.size());
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && isValid() && bar()->isTabEnabled(m_index))
            bar()->setCurrentIndex(m_index);
    }
    int tabIndex() const { return m_index; }
};

// Only the tabs this printer has are children: the others take no room on
// the strip and must not be counted or read out either.
class AccessibleTabStrip : public QAccessibleWidget
{
public:
    explicit AccessibleTabStrip(QTabBar *bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList)
    {
    }
    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }
    // Lists the bar indexes of the enabled tabs; a position in this list is the child number. With
    // four tabs and tab 1 disabled it gives 0, 2, 3, so child 1 is tab 2. It is rebuilt on each
    // call, as tabs can be enabled or disabled at any time.
    QList<int> shown() const
    {
        QList<int> tabs;
        for (int i = 0; i < bar()->count(); ++i) {
            if (bar()->isTabEnabled(i))
                tabs.append(i);
        }
        return tabs;
    }
    int childCount() const override { return shown().size(); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<int> tabs = shown();
        if (index < 0 || index >= tabs.size())
            return nullptr;
        // The cache is keyed by bar index, so a tab keeps its interface when enabling or disabling
        // another one shifts the child numbers.
        return m_tabs.at(bar(), tabs.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // An unknown child comes back from the cache as -1, which is not in the list either, so
        // the result is again -1. A child whose tab has since been disabled also gives -1.
        return shown().indexOf(m_tabs.indexOf(child));
    }
    QAccessibleInterface *focusChild() const override
    {
        const int current = bar()->currentIndex();
        return bar()->hasFocus() && current >= 0 ? m_tabs.at(bar(), current) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && bar()->accessibleName().isEmpty())
            return QString(); // not the current tab's title, which the selected child says
        return QAccessibleWidget::text(t);
    }
    // The event of a changed tab names the child by its place on the strip.
    void tabChanged(int index) const
    {
        // No event is sent for a disabled tab or for index -1, since neither has a child number to
        // report.
        const int place = shown().indexOf(index);
        if (place < 0)
            return;
        // Focus is reported only while the bar really has it; a tab changed from elsewhere sends
        // the selection event alone and leaves the reader where it is.
        if (bar()->hasFocus()) {
            QAccessibleEvent focus(bar(), QAccessible::Focus);
            focus.setChild(place);
            QAccessible::updateAccessibility(&focus);
        }
        QAccessibleEvent selection(bar(), QAccessible::Selection);
        selection.setChild(place);
        QAccessible::updateAccessibility(&selection);
    }

private:
    mutable ChildCache<StripTab> m_tabs;
};

// Qt asks with a class name and the object; the name is ignored and the object's real type
// decides. Returning null leaves the widget to Qt's own interfaces, as for a push button outside a
// VelButtonGroup.
QAccessibleInterface *panelInterfaces(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto *toggle = qobject_cast<VelCheckBoxButton *>(object))
        return new AccessibleSectionToggle(toggle);
    if (auto *combo = qobject_cast<QComboBox *>(object))
        return new AccessibleComboBox(combo);
    if (auto *button = qobject_cast<QPushButton *>(object)) {
        if (qobject_cast<VelButtonGroup *>(button->parentWidget()))
            return new AccessibleGroupButton(button);
        return nullptr;
    }
    if (auto *bar = dynamic_cast<VelTabBar *>(object))
        return new AccessibleTabStrip(bar);
    return nullptr;
}

// Property under which describeWith() leaves the label chosen for a widget, to be read by
// describeForAssistiveTechnology().
const char *const kDescribedBy = "optideskDescribedBy";
// The description a widget has while no reason replaces it.
const char *const kResting = "optideskRestingDescription";

// Sets the resting description; a reason shown now stays until withdrawn.
void setResting(QWidget *widget, const QString &text)
{
    const QString before = widget->property(kResting).toString();
    widget->setProperty(kResting, text);
    const QString current = widget->accessibleDescription();
    // The visible description is replaced only if it is empty or still the old resting text. With
    // "Size" resting and "Locked" shown as a reason, a new text "Format" is stored but "Locked"
    // stays; setReasonDescription() with an empty reason then brings up "Format".
    if ((current.isEmpty() || current == before) && current != text)
        widget->setAccessibleDescription(text);
}

// The label naming a widget by the naming scheme, among its siblings.
QLabel *schemeLabelFor(QWidget *widget, const QHash<QString, QLabel *> &labels)
{
    static const char *const prefixes[] = { "cmbBx", "chkBut", "lnEdit", "butGroup", "chkBx", "rdBut" };
    const QString name = widget->accessibleName();
    for (const char *prefix : prefixes) {
        // The rest after the prefix is the key: "cmbBxWang" looks up "Wang", which was filed from
        // "lblWang". Case counts, and a name that is nothing but a prefix is skipped. Without a
        // matching label the result is null.
        if (name.startsWith(QLatin1String(prefix)) && name.size() > int(qstrlen(prefix)))
            return labels.value(name.mid(int(qstrlen(prefix))));
    }
    return nullptr;
}

// Every window is described when it is shown, dialogs and message boxes
// included, so that no window needs to remember it.
class DescribeOnShow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            // Child widgets get show events too; stopping at windows avoids walking the same tree
            // again for each of them.
            if (widget->isWindow())
                describeForAssistiveTechnology(widget);
        }
        // The event is only observed, so it goes on to the window as usual.
        return false;
    }
};

} // namespace

void VelTabBar::announceCurrentTab(int index)
{
    // Spares the work of building interfaces while no assistive technology is listening.
    if (!QAccessible::isActive())
        return;
    // The cast fails, and nothing is announced, if Qt made its default interface for the bar
    // before the factory was installed.
    if (auto *strip = dynamic_cast<AccessibleTabStrip *>(QAccessible::queryAccessibleInterface(this)))
        strip->tabChanged(index);
}

void installAccessibleInterfaces()
{
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        factoryInstalled = true;
        QAccessible::installFactory(panelInterfaces);
    }
    static QPointer<QObject> describer;
    // May be called repeatedly. Before the application object exists just the factory is
    // installed, and a later call adds the filter. The filter is a child of the application, so
    // the pointer clears with it and a new application would get a new one.
    if (!describer && QCoreApplication::instance()) {
        describer = new DescribeOnShow(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(describer);
    }
}

QString spokenText(const QString &shown)
{
    QString text = shown;
    // Compiled once: every widget's description passes through here.
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    // Drops an ampersand not followed by another: "&Save" becomes "Save". Of a doubled pair the
    // second one goes, so "A && B" is already "A & B" here; the next line reduces pairs left over
    // from longer runs.
    text.remove(mnemonic);
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    // Trimmed again because removing the colon can uncover a space, as in "Size :".
    return text.trimmed();
}

void setReasonDescription(QWidget *widget, const QString &reason)
{
    // An empty reason withdraws the current one and restores the resting text, which is empty for
    // a widget that has not been described yet.
    widget->setAccessibleDescription(reason.isEmpty() ? widget->property(kResting).toString() : reason);
}

void describeWith(QLabel *label, QWidget *widget)
{
    if (!label || !widget || label == widget)
        return;
    label->setBuddy(widget);
    // Stored as a QObject pointer because that is the type asked for when it is read back. The
    // label's text is not read here but when the window is described, so it can still be set in
    // between.
    widget->setProperty(kDescribedBy, QVariant::fromValue(static_cast<QObject *>(label)));
}

void describeForAssistiveTechnology(QWidget *root)
{
    if (!root)
        return;
    installAccessibleInterfaces();
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    QHash<QString, QLabel *> labelsBySuffix;
    // Labels are collected in a pass of their own, since a label can come after the widget it
    // names in the child order.
    for (QWidget *widget : widgets) {
        auto *label = qobject_cast<QLabel *>(widget);
        if (!label)
            continue;
        const QString name = label->accessibleName();
        // When two labels share a suffix, the first one found keeps it.
        if (name.startsWith(QLatin1String("lbl")) && name.size() > 3 && !labelsBySuffix.contains(name.mid(3)))
            labelsBySuffix.insert(name.mid(3), label);
        // Labels set to rich text are left out: their text is markup, and spokenText() doesn't
        // remove tags.
        if (label->textFormat() != Qt::RichText && !label->text().isEmpty())
            setResting(label, spokenText(label->text()));
    }
    auto setDescription = setResting;
    for (QWidget *widget : widgets) {
        if (qobject_cast<QLabel *>(widget))
            continue;
        // A reason set by a group for a locked button is its description.
        if (qobject_cast<VelButtonGroup *>(widget->parentWidget()))
            continue;
        // A label given through describeWith() wins over one found by name.
        QLabel *label = qobject_cast<QLabel *>(widget->property(kDescribedBy).value<QObject *>());
        if (!label)
            label = schemeLabelFor(widget, labelsBySuffix);
        // A buddy already set is kept, so a label stays with its first widget.
        if (label && label->buddy() == nullptr)
            label->setBuddy(widget);
        if (label && !label->text().isEmpty()) {
            setDescription(widget, spokenText(label->text()));
        } else if (auto *group = qobject_cast<VelButtonGroup *>(widget)) {
            setDescription(widget, spokenText(group->title()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // The text is added only where it says something the identifier doesn't; a button
            // named "Save" and labelled "&Save" would otherwise be read out twice. A button
            // without an identifier is left alone, as Qt names it by its text.
            if (!button->text().isEmpty() && !button->accessibleName().isEmpty()
                && spokenText(button->text()) != button->accessibleName())
                setDescription(widget, spokenText(button->text()));
        }
    }
}
