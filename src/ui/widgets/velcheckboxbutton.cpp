/*
 * A section switch made of an icon with a check box over it, which turns a set of governed widgets
 * on and off. The check box alone holds the state; mouse, keyboard and setChecked all end in its
 * toggled signal, from which the rest follows. prepareGoverned is meant to run after the lists
 * have been filled: it takes the "off" choice out of each list and settles whether the section can
 * be on at all.
 */
#include "ui/widgets/velcheckboxbutton.h"

#include "ui/widgets/comboboxex.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

const QString VelCheckBoxButton::kNoDefault = QStringLiteral("no_default");

VelCheckBoxButton::VelCheckBoxButton(QWidget *parent, const QIcon &icon)
    : QFrame(parent)
    , m_iconButton(new QPushButton(this))
    , m_checkBox(new QCheckBox(this))
    , m_layout(new QGridLayout(this))
{
    m_iconButton->setIcon(icon);
    m_iconButton->setIconSize(QSize(50, 50));
    m_iconButton->setStyleSheet(QStringLiteral("border: none; outline: none;"));
    m_checkBox->setStyleSheet(QStringLiteral("margin: 0px"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_iconButton, 0, 0, Qt::AlignBottom);
    // Same grid cell as the icon, so the box lies over the icon's lower left corner.
    m_layout->addWidget(m_checkBox, 0, 0, Qt::AlignBottom | Qt::AlignLeft);
    setMinimumSize(50, 50);
    // One switch, one focus stop: the frame takes the focus, not the icon
    // and the box inside it (which a screen reader could not name).
    m_iconButton->setFocusPolicy(Qt::NoFocus);
    m_checkBox->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);

    connect(m_iconButton, &QPushButton::clicked, m_checkBox, &QCheckBox::toggle);
    // Slots run in the order they were connected: the governed widgets are enabled or disabled
    // first, then this object's own toggled signals go out, and the lists are set again last.
    // Listeners therefore see the widgets in their new state.
    connect(m_checkBox, &QCheckBox::toggled, this, &VelCheckBoxButton::set_enabled, Qt::UniqueConnection);
    connect(m_checkBox, &QCheckBox::toggled, this, &VelCheckBoxButton::emit_toggled, Qt::UniqueConnection);
    connect(m_checkBox, &QCheckBox::toggled, this, &VelCheckBoxButton::fire_signals, Qt::UniqueConnection);
}

void VelCheckBoxButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) && event->modifiers() == Qt::NoModifier) {
        event->accept();
        // click() acts like a mouse click and does nothing while the box is disabled. Other keys,
        // or Space with a modifier, go on to the base class.
        m_checkBox->click();
        return;
    }
    QFrame::keyPressEvent(event);
}

void VelCheckBoxButton::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // The children take no focus and so draw no focus mark; the frame draws it for them. The two
    // focus handlers below request the repaint.
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void VelCheckBoxButton::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    update();
}

void VelCheckBoxButton::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    update();
}

bool VelCheckBoxButton::isChecked() const
{
    return m_checkBox->isChecked();
}

void VelCheckBoxButton::setChecked(bool checked)
{
    // Setting the state it already has emits nothing and leaves the governed widgets alone.
    m_checkBox->setChecked(checked);
}

void VelCheckBoxButton::addGoverned(QWidget *widget, const QString &offValue)
{
    // Both lists share their indexes, so entries are added and removed in pairs. set_enabled uses
    // each pointer without a test, so a widget must be removed here before it is deleted.
    m_governed.append(widget);
    m_offValues.append(offValue);
}

void VelCheckBoxButton::removeGoverned(QWidget *widget)
{
    const int index = m_governed.indexOf(widget);
    if (index < 0)
        return;
    m_governed.removeAt(index);
    m_offValues.removeAt(index);
}

QString VelCheckBoxButton::offValueFor(QWidget *widget) const
{
    const int index = m_governed.indexOf(widget);
    return index < 0 ? QString() : m_offValues.at(index);
}

// Needs freshly filled lists: one that an earlier run has emptied would be skipped as not offered.
// A list holding only its off choice ends up empty, which unchecks and disables the toggle; one
// further choice keeps the section usable. This method never enables the toggle again.
void VelCheckBoxButton::prepareGoverned()
{
    bool allNonEmpty = true;
    bool state = m_checkBox->isChecked();
    for (int i = 0; i < m_governed.size(); ++i) {
        auto *combo = qobject_cast<ComboBoxEx *>(m_governed.at(i));
        // A list this printer does not offer at all (empty, or hidden by
        // its tab) is not part of the section.
        if (!combo || combo->count() == 0 || combo->isHidden())
            continue;
        // The off choice stays in the model; the toggle stands for it.
        const int offIndex = combo->findChoiceItem(m_offValues.at(i));
        if (offIndex >= 0)
            combo->removeItem(offIndex);
        // Nothing left to choose once "off" is gone: the section cannot be on.
        if (combo->count() == 0)
            allNonEmpty = false;
    }
    m_hasChoices = allNonEmpty;
    if (!m_hasChoices) {
        setEnabled(false);
        state = false;
    }
    m_checkBox->setChecked(state);
    // setChecked emits nothing when the box was already off, so the governed widgets are disabled
    // here explicitly.
    if (!state)
        set_enabled(false);
}

void VelCheckBoxButton::emit_toggled()
{
    const bool state = m_checkBox->isChecked();
    emit toggled(state);
    // The same change again as 1 or 0, for listeners that take an int.
    emit toggled(static_cast<int>(state));
}

void VelCheckBoxButton::fire_signals()
{
    // Sets each governed list to the index it already has, on switching off as well as on.
    // Governed widgets of other types are passed over.
    for (QWidget *widget : qAsConst(m_governed)) {
        if (auto *combo = qobject_cast<ComboBoxEx *>(widget))
            combo->setCurrentIndex(combo->currentIndex());
    }
}

void VelCheckBoxButton::set_enabled(bool toggle)
{
    for (QWidget *widget : qAsConst(m_governed))
        widget->setEnabled(toggle);
}
