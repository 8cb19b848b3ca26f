/*
 * Keeps the widgets of one settings page and the option model in step. Widgets are registered
 * under an option keyword as they are made, and that entry brings them into connecting, loading,
 * storing and the constraint step. refresh() loads the stored values, writes what the widgets show
 * to the model and then moves them off blocked choices. A user's change reaches the model through
 * markOption, which finds the option by the sending widget. What differs between kinds of widget
 * is left to the WidgetBinding, which calls back into the tab; conflicts are marked on the titles
 * and noted in conflictFlag.
 */
#include "ui/widgets/tab.h"

#include "ui/widgets/accessibility.h"

#include "ui/widgets/comboboxex.h"
#include "ui/widgets/errormark.h"
#include "core/optionmodel.h"
#include "ui/widgets/optionbinding.h"
#include "ui/widgets/plaintext.h"
#include "ui/widgets/resourceicon.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/velcheckboxbutton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>


namespace {

const QString kTrue = QStringLiteral("True");
const QString kToolTipStyle = QStringLiteral("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }");


// Takes a null option, so the result of a failed lookup can be passed straight in.
const vChoice *choiceNamed(const vOption *option, const QString &name)
{
    return option ? option->findChoice(name) : nullptr;
}

// A missing option, or a name the option does not have, counts as not blocked.
bool isBlocked(const vOption *option, const QString &name)
{
    const vChoice *choice = choiceNamed(option, name);
    return choice && choice->isConstrained();
}

// True when every choice that blocks `choice` is blocked by it in turn
// (equal rank), and no three-way rule blocks it.
bool blockedOnlyInTurn(const vChoice *choice)
{
    // Without the check for empty conflict marks, a choice that nothing blocks would pass the loop
    // below untested and be reported as blocked in turn.
    if (!choice || !choice->groupMarks().isEmpty() || choice->conflictMarks().isEmpty())
        return false;
    for (const ChoiceRef &blocker : choice->conflictMarks()) {
        // The cast only serves to build the pair that is searched for in the blocker's own marks.
        if (!blocker.second->conflictMarks().contains(ChoiceRef(choice->option(), const_cast<vChoice *>(choice))))
            return false;
    }
    return true;
}

// Any other kind of widget counts as off.
bool widgetChecked(QWidget *widget)
{
    if (auto *button = qobject_cast<VelCheckBoxButton *>(widget))
        return button->isChecked();
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        return box->isChecked();
    return false;
}

} // namespace

namespace {
// One value for the whole process, not one per tab; it reads false until setConstraintsSatisfied()
// is called.
bool g_constraintsSatisfied = false;
}

bool constraintsSatisfied()
{
    return g_constraintsSatisfied;
}

void setConstraintsSatisfied(bool satisfied)
{
    g_constraintsSatisfied = satisfied;
}

// The title is kept as source text, so updateTabName() can translate it anew at each refresh. A
// null parent is accepted and leaves the tab without a window.
Tab::Tab(QWidget *window, const char *title, const char *shortName)
    : QWidget(window)
    , m_window(window ? window->window() : nullptr)
    , m_titleSource(title)
    , m_shortName(QLatin1String(shortName))
{
    setStyleSheet(QStringLiteral("ComboBoxEx{ margin-bottom: 8px }VelButtonGroup{ margin-bottom: 8px }"
                                 "QCheckBox{ margin-bottom: 8px }VelCheckBoxButton{ margin-bottom: 8px }"));
    setContentsMargins(10, 10, 10, 10);
}

Tab::~Tab() = default;

// ------------------------------------------------------------ binding

Tab::BoundSignalsBlocked::BoundSignalsBlocked(const Tab &tab)
{
    m_blockers.reserve(tab.optionWidgets.size());
    for (QWidget *widget : tab.optionWidgets)
        m_blockers.emplace_back(widget);
}

// The translation context is the class name of the actual tab, because metaObject() is virtual: a
// derived tab with its own Q_OBJECT finds its texts under its own name. While a base class
// constructor runs, it is still the base class's name.
QString Tab::translated(const char *source) const
{
    return QCoreApplication::translate(metaObject()->className(), source);
}

QLabel *Tab::addTitle(const QString &accessibleName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent ? parent : this);
    makePlain(label);
    label->setAccessibleName(accessibleName);
    return label;
}

// The entry in optionLabels makes this label the place where updateLabels() shows the option's
// title and where a conflict is marked. For keyword "PageSize" the accessible name is
// "lblPageSize".
QLabel *Tab::addLabel(const QString &keyword, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text + QLatin1Char(':'), parent ? parent : this);
    makePlain(label);
    label->setAccessibleName(QStringLiteral("lbl") + keyword);
    optionLabels.insert(keyword, label);
    return label;
}

ComboBoxEx *Tab::addComboBox(const QString &keyword, QWidget *parent)
{
    auto *combo = new ComboBoxEx(parent ? parent : this);
    combo->setAccessibleName(QStringLiteral("cmbBx") + keyword);
    optionWidgets.insert(keyword, combo);
    return combo;
}

QCheckBox *Tab::addCheckBox(const QString &keyword, const QString &text, bool isTitle, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent ? parent : this);
    box->setAccessibleName(QStringLiteral("chkBx") + keyword);
    optionWidgets.insert(keyword, box);
    // The box's own text then serves as the option's title, so title updates and conflict marks go
    // to the box itself.
    if (isTitle)
        optionLabels.insert(keyword, box);
    return box;
}

VelButtonGroup *Tab::addButtonGroup(const QString &keyword, const QString &accessibleName, const QString &title,
                                    const QList<ButtonSpec> &buttons, bool isTitle)
{
    auto *group = new VelButtonGroup(this, title);
    group->setAccessibleName(accessibleName);
    for (const ButtonSpec &button : buttons)
        group->addButton(translated(button.text), QLatin1String(button.icon), button.choices,
                         QLatin1String(button.text));
    optionWidgets.insert(keyword, group);
    if (isTitle)
        optionLabels.insert(keyword, group);
    return group;
}

QLineEdit *Tab::addLineEdit(const QString &accessibleName, int maxLength, const QString &pattern, bool password,
                            QWidget *parent)
{
    auto *edit = new QLineEdit(parent ? parent : this);
    edit->setAccessibleName(accessibleName);
    edit->setMaxLength(maxLength);
    // An empty pattern sets no validator, so any text up to maxLength is taken. The validator
    // matches the pattern against the whole text; it needs no anchors.
    if (!pattern.isEmpty())
        // Typed text is Unicode: \w and \s take letters and blanks of every script.
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption), edit));
    if (password)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// The toggle goes into two containers: optionWidgets for the option it is bound to,
// checkBoxButtons for the lists it governs.
VelCheckBoxButton *Tab::addSectionToggle(const QString &keyword, const QString &accessibleName,
                                         const QString &iconPath)
{
    auto *toggle = new VelCheckBoxButton(this, resourceIcon(iconPath));
    toggle->setAccessibleName(accessibleName);
    optionWidgets.insert(keyword, toggle);
    checkBoxButtons << toggle;
    return toggle;
}

void Tab::connectWidgets()
{
    for (QWidget *widget : qAsConst(optionWidgets)) {
        if (const WidgetBinding *binding = bindingFor(widget))
            binding->connect(*this, widget);
    }
    // The governed lists follow the section first (toggled(bool) comes
    // before toggled(int)); the toggle's own binding then stores its value
    // and tells the window, so the pass sees the section complete. A toggle
    // that is not bound tells the window here.
    for (VelCheckBoxButton *button : qAsConst(checkBoxButtons)) {
        // With Qt::UniqueConnection a repeated call of connectWidgets() adds no second connection
        // here.
        connect(button, qOverload<bool>(&VelCheckBoxButton::toggled), this, &Tab::CheckBoxMarkConstraints,
                Qt::UniqueConnection);
        // key() gives an empty string for a widget that is not in optionWidgets, so no binding has
        // connected this toggle in the loop above.
        if (optionWidgets.key(button).isEmpty())
            connect(button, qOverload<bool>(&VelCheckBoxButton::toggled), this, &Tab::optionChanged,
                    Qt::UniqueConnection);
    }
}

void Tab::connectComboBox(QComboBox *combo)
{
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    relayChange(combo, qOverload<int>(&QComboBox::currentIndexChanged));
}

// An object of another kind is passed over silently, here and in the two methods that follow.
void Tab::connectCheckBox(QObject *box)
{
    if (auto *checkBox = qobject_cast<QCheckBox *>(box))
        relayChange(checkBox, &QCheckBox::stateChanged);
}

void Tab::connectSlider(QObject *slider)
{
    if (auto *s = qobject_cast<QSlider *>(slider))
        relayChange(s, &QSlider::valueChanged);
}

void Tab::connectButtonGroup(QObject *group)
{
    if (auto *g = qobject_cast<VelButtonGroup *>(group))
        relayChange(g, qOverload<int>(&VelButtonGroup::buttonClicked));
}

// Sets each widget's flag outright and remembers no earlier state, so a call with false also
// releases signals that were blocked elsewhere.
void Tab::blockWidgetSignals(bool block)
{
    for (QWidget *widget : qAsConst(optionWidgets))
        widget->blockSignals(block);
}

// One button can stand for several choice names, and the first one the option has wins. If a
// button lists "Gray" and "Mono" and the option knows only "Mono", the result is "Mono". When none
// of the names is known, the button's own name is compared with the choice texts.
vChoice *Tab::choiceForButton(const VelButtonGroup *group, const vOption *option, int index)
{
    if (!option)
        return nullptr;
    for (const QString &name : group->choicesAt(index)) {
        if (vChoice *choice = option->findChoice(name))
            return choice;
    }
    return option->findChoiceByText(group->nameAt(index));
}

// The way back from choiceForButton(), in the same order: the choice name first, then its text. A
// null choice gives -1.
int Tab::buttonForChoice(const VelButtonGroup *group, const vChoice *choice)
{
    if (!choice)
        return -1;
    const int index = group->indexForChoice(choice->name());
    return index >= 0 ? index : group->indexOfName(choice->text());
}

// The text is what the user reads; the choice name goes along as the item's user data.
void Tab::addChoiceItem(QComboBox *combo, const vChoice *choice)
{
    combo->addItem(QIcon(), choice->text(), choice->name());
}

// ------------------------------------------------------------ titles

void Tab::updateLabels()
{
    // Without a catalogue the titles keep what they show.
    if (!currentCatalog)
        return;
    for (auto it = optionLabels.constBegin(); it != optionLabels.constEnd(); ++it) {
        const vOption *option = currentCatalog->lookup(it.key());
        // A companion widget can be used only while its option exists in the catalogue.
        if (QWidget *companion = optionCompanions.value(it.key()))
            companion->setEnabled(option != nullptr);
        OptionTitle::update(it.value(), option);
        if (auto *label = qobject_cast<QLabel *>(it.value()))
            describeWith(label, optionWidgets.value(it.key()));
    }
    describeForAssistiveTechnology(this);
}

// Only remembers the widget: the mark appears with the next markCustomConstraints(), and refresh()
// forgets the entries.
void Tab::addCustomMark(QWidget *widget)
{
    customMarks.insert(widget);
}

void Tab::removeCustomMark(QWidget *widget)
{
    customMarks.remove(widget);
}

void Tab::updateTabName()
{
    if (m_titleSource)
        m_tabName = translated(m_titleSource);
}

// updateTabName() fills the name and refresh() calls it, so one of them has to run before the name
// is asked for. Otherwise the user gets an error box and the caller the text "ERROR".
QString Tab::tabName()
{
    if (!m_tabName.isEmpty())
        return m_tabName;
    QMessageBox::critical(this, tr("Error"), tr("ERROR: tabName not init'd!"));
    return QStringLiteral("ERROR");
}

// Stays the same in every language as long as the tab has a source title, unlike tabName().
QString Tab::sourceName() const
{
    return m_titleSource ? QLatin1String(m_titleSource) : m_tabName;
}

// A short name "basic" gives ":/icons/tab-basic" here and ":/icons/tab-basic-constraint" in
// tabConstraintIcon().
QIcon Tab::tabIcon()
{
    return resourceIcon(QStringLiteral(":/icons/tab-") + m_shortName);
}

QIcon Tab::tabConstraintIcon()
{
    return resourceIcon(QStringLiteral(":/icons/tab-") + m_shortName + QLatin1String("-constraint"));
}

bool Tab::isAvailable()
{
    return false;
}

QFrame *Tab::separatorLine(QFrame::Shape shape)
{
    auto *frame = new QFrame(this);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Plain);
    return frame;
}

// One keyword known to the catalogue is enough; without a catalogue the answer is no.
bool Tab::hasBoundOption() const
{
    if (!currentCatalog)
        return false;
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        if (currentCatalog->lookup(it.key()))
            return true;
    }
    return false;
}

// ------------------------------------------------------------ loading

QString Tab::choiceNameForText(const vOption *option, const QString &text)
{
    // A null option or an unknown text gives an empty name.
    const vChoice *choice = option ? option->findChoiceByText(text) : nullptr;
    return choice ? choice->name() : QString();
}

QString Tab::widgetValue(QWidget *widget, vOption *option) const
{
    const WidgetBinding *binding = bindingFor(widget);
    return binding ? binding->value(widget, option) : QString();
}

void Tab::loadWidgetValues()
{
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        // The binding is called even when lookup() finds no option, since it then has to disable
        // the widget.
        if (const WidgetBinding *binding = bindingFor(it.value()))
            binding->load(*this, it.value(), lookup(it.key()), readValue(it.key()));
    }
    // A loop of its own, because a governed list may come after its toggle in optionWidgets and is
    // filled only once the first loop is done.
    for (VelCheckBoxButton *button : qAsConst(checkBoxButtons))
        button->prepareGoverned();
}

void Tab::loadComboBox(QComboBox *combo, vOption *option)
{
    combo->clear();
    if (!option) {
        combo->setEnabled(false);
        return;
    }
    combo->setEnabled(true);
    fillComboBoxItems(combo, option);
    auto *box = qobject_cast<ComboBoxEx *>(combo);
    auto indexOf = [&](const vChoice *choice) {
        if (!choice)
            return -1;
        // A plain QComboBox leaves `box` null and is searched by text only; a ComboBoxEx is
        // searched by choice name first.
        const int index = box ? box->findChoiceItem(choice->name()) : -1;
        return index >= 0 ? index : combo->findText(choice->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    };
    const QString stored = readValue(option->keyword());
    // The stored choice comes first. A stored name that the option does not know, or that has no
    // item in the list, falls back to the default choice. If that has no item either, the index
    // stays -1 and the list shows no selection.
    int index = stored.isEmpty() ? -1 : indexOf(option->findChoice(stored));
    if (index < 0)
        index = indexOf(option->defaultChoice());
    combo->setCurrentIndex(index);
}

void Tab::fillComboBoxItems(QComboBox *combo, vOption *option)
{
    for (const vChoice *choice : option->choices())
        addChoiceItem(combo, choice);
}

void Tab::createWidgets()
{
}

void Tab::afterLoadValues()
{
}

void Tab::beforeRefresh()
{
}

void Tab::refreshLabels()
{
    updateLabels();
}

void Tab::afterRefresh()
{
}

int TabsLoading::s_depth = 0;

// Changes made by the program while tabs load are not passed on, so `func` runs only for edits
// outside a load. The tab is the context object, which ends the connection when the tab is
// destroyed.
void Tab::relayEdits(QLineEdit *edit, std::function<void()> func)
{
    connect(edit, &QLineEdit::textChanged, this, [func = std::move(func)] {
        if (!TabsLoading::active())
            func();
    });
}

// The steps depend on their order. The two guards come first, so that what is set here is not
// taken for a user's change. The old marks go before the titles are set, the widgets are loaded
// before they are stored, and the constraints come after that, since they work on the choices the
// model then holds.
void Tab::refresh()
{
    const TabsLoading loading;
    const BoundSignalsBlocked blocked(*this);
    updateTabName();
    // Comes before beforeRefresh(), so custom marks added in that hook are kept.
    customMarks.clear();
    beforeRefresh();
    clearConflictIndicators();
    refreshLabels();
    loadWidgetValues();
    // The widgets' signals are held during the load, so the model has heard nothing yet. This
    // brings it up to what is shown, including defaults taken where no usable value was stored.
    storeWidgetValues();
    afterLoadValues();
    enableOptions();
    afterRefresh();
}

// ------------------------------------------------------------ model

void Tab::markOptionFromWidget(int value, QWidget *widget)
{
    if (!widget)
        return;
    // Searches the map backwards, from widget to keyword. A widget that is not bound gives an
    // empty keyword and leaves the model alone.
    const QString keyword = optionWidgets.key(widget);
    vOption *option = keyword.isEmpty() ? nullptr : lookup(keyword);
    const WidgetBinding *binding = bindingFor(widget);
    if (!option || !binding)
        return;
    vChoice *choice = binding->shownChoice(widget, option, value);
    // A widget that shows none of the option's choices puts the option on its default.
    option->selectChoice(choice ? choice : option->defaultChoice());
}

void Tab::storeWidgetValues()
{
    for (QWidget *widget : qAsConst(optionWidgets)) {
        if (const WidgetBinding *binding = bindingFor(widget))
            markOptionFromWidget(binding->state(widget), widget);
    }
    // Must follow the loop above, which stored the choice every bound list shows: a section that
    // is off now replaces that with the "off" choice of its lists.
    for (VelCheckBoxButton *button : qAsConst(checkBoxButtons))
        CheckBoxMarkConstraintsWithSender(button);
}

// sender() is set only while a signal is being delivered to a slot of this tab. In a direct call
// it is null, and nothing is stored; code that has the widget at hand calls
// markOptionFromWidget().
void Tab::markOption(bool value)
{
    markOptionFromWidget(value, qobject_cast<QWidget *>(sender()));
}

void Tab::markOption(int value)
{
    markOptionFromWidget(value, qobject_cast<QWidget *>(sender()));
}

QHash<QString, QString> Tab::collectValues()
{
    collectedValues.clear();
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        vOption *option = lookup(it.key());
        if (!option)
            continue;
        const QString value = widgetValue(it.value(), option);
        // Options without a value stay out of the result instead of appearing with an empty one.
        if (!value.isEmpty())
            collectedValues.insert(it.key(), value);
    }
    // Runs second because it overwrites entries the first loop collected from the lists of
    // switched-off sections.
    for (VelCheckBoxButton *button : qAsConst(checkBoxButtons)) {
        if (button->isChecked())
            continue;
        for (QWidget *governed : button->governedWidgets()) {
            const QString offValue = button->offValueFor(governed);
            const QString keyword = optionWidgets.key(governed);
            // A list without an off value keeps what the first loop collected for it, even though
            // its section is off.
            if (keyword.isEmpty() || offValue == VelCheckBoxButton::kNoDefault)
                continue;
            // A switched-off section applies its "off" choice, which the
            // model holds, not the choice its greyed list still shows.
            const vOption *own = lookup(keyword);
            if (const vChoice *off = own ? own->findChoice(offValue) : nullptr)
                collectedValues.insert(keyword, off->name());
            else if (vOption *option = lookup(offValue))
                collectedValues.insert(option->keyword(), widgetValue(governed, option));
        }
    }
    return collectedValues;
}

ValueHash Tab::collectExtraValues()
{
    return ValueHash();
}

void Tab::queueChanged()
{
}

void Tab::resetWhileDisabled()
{
}

// Slot for a section's toggled signal; it knows the section only through sender(), so direct
// callers use CheckBoxMarkConstraintsWithSender().
void Tab::CheckBoxMarkConstraints()
{
    if (auto *button = qobject_cast<VelCheckBoxButton *>(sender()))
        CheckBoxMarkConstraintsWithSender(button);
}

// Sets the model for the lists of a section. Only ComboBoxEx widgets are handled; other governed
// widgets are passed over. The lists themselves are not changed, so a list in a switched-off
// section can show one choice while the model holds another.
void Tab::CheckBoxMarkConstraintsWithSender(VelCheckBoxButton *check_button)
{
    for (QWidget *widget : check_button->governedWidgets()) {
        auto *combo = qobject_cast<ComboBoxEx *>(widget);
        if (!combo)
            continue;
        if (check_button->isChecked()) {
            // Switched on, the model takes the choice the list is showing, which replaces the
            // "off" choice.
            markOptionFromWidget(combo->currentIndex(), combo);
            continue;
        }
        vOption *option = lookup(optionWidgets.key(combo));
        if (!option)
            continue;
        // The off value names a choice; older callers gave its text.
        const QString offValue = check_button->offValueFor(combo);
        vChoice *off = option->findChoice(offValue);
        if (!off)
            off = option->findChoiceByText(offValue);
        // An off value that matches neither a name nor a text leaves the model's choice as it is.
        if (off)
            option->selectChoice(off);
    }
}

// ------------------------------------------------------------ constraints

bool Tab::enableOptions()
{
    // In keyword order: which of two widgets moves first must not depend
    // on a hash's order.
    QStringList keywords = optionWidgets.keys();
    keywords.sort();
    bool changed = false;
    for (const QString &keyword : qAsConst(keywords)) {
        QWidget *widget = optionWidgets.value(keyword);
        vOption *option = lookup(keyword);
        const WidgetBinding *binding = bindingFor(widget);
        if (option && binding)
            changed |= binding->enable(*this, widget, option);
    }
    return changed;
}

void Tab::setComboItemBlocked(QComboBox *combo, int index, bool blocked, const QString &reason)
{
    // Only a QStandardItemModel, which a QComboBox has by default, can be marked item by item.
    // With another model, or an index out of range, nothing changes.
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    QStandardItem *item = model ? model->item(index) : nullptr;
    if (!item)
        return;
    if (blocked) {
        // The user can no longer pick the item, but setCurrentIndex() still accepts it, so the
        // program can go on showing a blocked choice.
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        item->setForeground(combo->palette().color(QPalette::Disabled, QPalette::Text));
        item->setToolTip(plainToolTip(reason));
        item->setData(reason, Qt::AccessibleDescriptionRole);
    } else {
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // An empty value removes the role, and the item is drawn in the list's normal colour
        // again.
        item->setData(QVariant(), Qt::ForegroundRole);
        item->setData(QVariant(), Qt::ToolTipRole);
        item->setData(QVariant(), Qt::AccessibleDescriptionRole);
    }
}

bool Tab::enableOptionsForComboBox(ComboBoxEx *combo_box, vOption *option)
{
    // A list the user cannot reach (its section switched off) moves off a
    // blocked choice like any other: it is applied all the same. One that
    // does not show the model's choice (the model holds the section's
    // "off" choice) has nothing to move.
    const bool showsModel = combo_box->isEnabled() || !option->currentChoice()
        || combo_box->choiceAt(combo_box->currentIndex()) == option->currentChoice()->name();
    // The first free item is found in the order of the option's choices. With items 0 and 1
    // blocked, item 2 free and item 1 shown, item 1 sets currentBlocked and item 2 becomes
    // firstFree; the list moves to 2 and the method returns true.
    int firstFree = -1;
    bool currentBlocked = false;
    for (const vChoice *choice : option->choices()) {
        const int index = combo_box->findChoiceItem(choice->name());
        if (index < 0)
            continue;
        const bool blocked = choice->isConstrained();
        if (index == combo_box->currentIndex() && blocked)
            currentBlocked = true;
        else if (!blocked && firstFree < 0)
            firstFree = index;
        setComboItemBlocked(combo_box, index, blocked, blockReason(choice));
    }
    // By now every item has its blocked state and reason, also in a list that does not have to
    // move.
    if (!currentBlocked || !showsModel)
        return false;
    // The change signal would also tell the window. Only the store is wanted here, and
    // markOptionFromWidget() does that directly.
    const QSignalBlocker blocker(combo_box);
    if (firstFree < 0) {
        // Nothing is free: the list goes to its first item, blocked too,
        // which the constraint pass then marks as a conflict. The model
        // follows, so the mark and Apply speak of what is shown.
        combo_box->setCurrentIndex(0);
        markOptionFromWidget(0, combo_box);
        return false;
    }
    combo_box->setCurrentIndex(firstFree);
    markOptionFromWidget(firstFree, combo_box);
    return true;
}

// Sets a toggle without its change signals and then does by hand the part of their work that is
// needed: it stores the value and, for a section, brings the lists along. The window is not told;
// callers report the move through their own result.
void Tab::forceChecked(QWidget *widget, bool checked)
{
    if (auto *button = qobject_cast<VelCheckBoxButton *>(widget)) {
        {
            const QSignalBlocker blocker(button);
            button->setChecked(checked);
        }
        markOptionFromWidget(checked, button);
        // Governed lists follow the section, as a click would make them.
        CheckBoxMarkConstraintsWithSender(button);
    } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        {
            const QSignalBlocker blocker(box);
            box->setChecked(checked);
        }
        markOptionFromWidget(checked, box);
    }
}

bool Tab::enableToggle(QWidget *widget, vOption *option)
{
    // A section whose lists have nothing left to choose stays locked off,
    // whatever the constraints allow.
    const auto *toggle = qobject_cast<VelCheckBoxButton *>(widget);
    // Only a section toggle can run out of choices; a plain check box passes this test.
    const bool hasChoices = !toggle || toggle->hasChoices();
    bool changed = false;
    QString reason;
    if (toggle && isBlocked(option, kTrue) && widgetChecked(widget) && blockedOnlyInTurn(choiceNamed(option, kTrue))) {
        // Two sections of equal rank that exclude each other, both on as a
        // stored file had them (a click cannot do it: the other section
        // is locked while one is on). Turning either off would be a guess,
        // so both stay on, reachable and marked until the user decides.
        widget->setEnabled(true);
    } else if (isBlocked(option, kTrue)) {
        // Also reached when "False" is blocked as well: off wins over on. A ticked box is unticked
        // and stored before it is locked, and the method returns true; one that is already off is
        // only locked.
        if (widgetChecked(widget)) {
            forceChecked(widget, false);
            changed = true;
        }
        widget->setEnabled(false);
        reason = blockReason(choiceNamed(option, kTrue));
    } else if (!isBlocked(option, QStringLiteral("False"))) {
        widget->setEnabled(hasChoices);
    } else {
        // "False" is blocked and "True" is free, so the box is switched on and locked. A section
        // without choices is locked too, but stays off.
        if (!widgetChecked(widget) && hasChoices) {
            forceChecked(widget, true);
            changed = true;
        }
        widget->setEnabled(false);
        reason = blockReason(choiceNamed(option, QStringLiteral("False")));
    }
    // Set on every pass: an empty reason clears what an earlier lock left behind.
    widget->setProperty(OptionTitle::kLockReason, reason);
    widget->setToolTip(plainToolTip(reason));
    setReasonDescription(widget, reason);
    return changed;
}

bool Tab::enableOptionsForCheckBox(QCheckBox *check_box, vOption *option)
{
    return enableToggle(check_box, option);
}

bool Tab::enableOptionsForCheckBoxButton(VelCheckBoxButton *checkbox_button, vOption *option)
{
    return enableToggle(checkbox_button, option);
}

// Works from the model's choice, not from the button shown as pressed. The result tells that this
// choice was blocked on entry, even when there was no free button to move to.
bool Tab::enableOptionsForButtonGroup(VelButtonGroup *button_group, vOption *option)
{
    button_group->setGroupEnabled(true);
    int firstFree = -1;
    int blockedCount = 0;
    bool result = false;
    const int buttons = button_group->buttonNames().size();
    for (int i = 0; i < buttons; ++i) {
        // A button whose names the option does not have is skipped and keeps its state.
        vChoice *choice = choiceForButton(button_group, option, i);
        if (!choice)
            continue;
        const bool blocked = choice->isConstrained();
        button_group->enableButton(i, !blocked);
        button_group->setButtonReason(i, blockReason(choice));
        if (!blocked && firstFree < 0)
            firstFree = i;
        else if (blocked)
            ++blockedCount;
        if (choice == option->currentChoice() && blocked)
            result = true;
    }
    if (result) {
        if (firstFree < 0) {
            option->selectChoice(nullptr);
        } else {
            // The first free button, in the order of the group, takes over from the blocked
            // choice, in the model and on screen.
            option->selectChoice(choiceForButton(button_group, option, firstFree));
            button_group->setButton(firstFree);
        }
    }
    // The group is locked when at most one choice is left. Of three choices, three blocked lock it
    // on the first choice, two blocked lock it because nothing remains to decide, and one blocked
    // leaves it open.
    const int n = option->choiceCount();
    if (blockedCount == n) {
        button_group->setGroupEnabled(false);
        button_group->setLabelNormal(true);
        // An option without choices gets here too, as 0 equals 0, and first() must not be called
        // on an empty list.
        if (!option->choices().isEmpty())
            option->selectChoice(option->choices().first());
        button_group->setButton(0);
    } else if (blockedCount == n - 1) {
        button_group->setGroupEnabled(false);
        button_group->setLabelNormal(true);
    } else {
        button_group->setGroupEnabled(true);
    }
    return result;
}

// ------------------------------------------------------------ marks

void Tab::setConflictIndicator(QWidget *widget, const QString &message, bool on)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        setLabelErrorMark(label, on);
        if (on) {
            label->setToolTip(plainToolTip(message));
            setReasonDescription(label, message);
            updateStyleSheet(label, kToolTipStyle);
        } else {
            label->setToolTip(QString());
            setReasonDescription(label, QString());
        }
    } else if (auto *group = qobject_cast<VelButtonGroup *>(widget)) {
        if (on)
            group->setErrorToolTip(message);
        else
            group->clearErrorToolTip();
    }
}

// Picks the place for the mark by the kind of title: a label takes it first, otherwise a bound
// check box carries it itself, and a button group that is its own title is handled last.
void Tab::markOptionConflict(const QString &keyword, const QString &choice)
{
    const vOption *option = lookup(keyword);
    const QString reason = blockReason(choiceNamed(option, choice));
    QWidget *title = optionLabels.value(keyword);
    QWidget *widget = optionWidgets.value(keyword);
    if (qobject_cast<QLabel *>(title)) {
        conflictFlag = true;
        OptionTitle::mark(title, reason);
    } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        // The check box bound to "Cadj" gets neither a mark nor the flag from this method.
        if (keyword != QLatin1String("Cadj")) {
            conflictFlag = true;
            OptionTitle::mark(box, reason);
        }
    }
    if (qobject_cast<VelButtonGroup *>(title)) {
        conflictFlag = true;
        OptionTitle::mark(title, reason);
    } else if (qobject_cast<VelCheckBoxButton *>(widget)) {
        // A section toggle raises the flag without a mark being drawn on it here.
        conflictFlag = true;
    }
}

// isVisibleTo() leaves out whether the tab itself is on show: a widget on a tab in the background
// counts as reachable unless it is hidden within the tab.
bool Tab::isReachable(const QWidget *widget) const
{
    return widget->isEnabled() && widget->isVisibleTo(this);
}

void Tab::markBlockedChoices()
{
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        const vOption *option = lookup(it.key());
        const vChoice *current = option ? option->currentChoice() : nullptr;
        // A widget the user cannot reach can hold no mark: nothing there
        // could be changed to clear it.
        if (!current || !current->isConstrained() || !isReachable(it.value()))
            continue;
        markOptionConflict(it.key(), current->name());
        // A group without a bound title (the Basic tab's colour group)
        // carries the mark on its own title line.
        if (!optionLabels.contains(it.key()) && qobject_cast<VelButtonGroup *>(it.value()))
            OptionTitle::mark(it.value(), blockReason(current));
        // Raised for any reachable widget on a blocked choice, even where markOptionConflict()
        // found no title to mark.
        conflictFlag = true;
    }
}

// Takes off the marks only; conflictFlag keeps its value.
void Tab::clearConflictIndicators()
{
    for (QWidget *widget : qAsConst(optionLabels))
        OptionTitle::clear(widget);
}

void Tab::beforeMarkConstraints()
{
}

// The marking methods only raise this flag, so the answer covers everything they found since it
// was last lowered.
bool Tab::hasConflicts()
{
    return conflictFlag;
}

void Tab::markCustomConstraints()
{
    for (QWidget *widget : qAsConst(customMarks)) {
        conflictFlag = true;
        // A custom mark has no blocked choice behind it, so there is no reason to give.
        OptionTitle::mark(widget, QString());
    }
}
