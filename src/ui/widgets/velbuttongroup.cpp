/*
 * Keeps the checked button, the icons and the title line of an exclusive button row in step. A
 * button's data sits in parallel lists filled by addButton, so one index reaches its widget, icon
 * path, name and choices. A user's change arrives through the toggled signal of the QButtonGroup,
 * redraws the selection and is then emitted. A change made by code through selectButtonAt does the
 * same redraw but raises m_selecting, which keeps it silent. The label's colour and its error tool
 * tip are stored apart and merged into one style sheet whenever either changes.
 */
#include "ui/widgets/velbuttongroup.h"

#include "ui/widgets/accessibility.h"

#include "ui/widgets/errormark.h"
#include "ui/widgets/plaintext.h"
#include "ui/widgets/resourceicon.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

// Appended to the label's style only while an error tool tip is set.
const QString kToolTipStyle = QStringLiteral("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }");
const int kIconSide = 50;

// A faded grey copy of the picture with a padlock in its lower right corner.
QPixmap lockedPixmap(const QIcon &plain, int side, qreal ratio)
{
    // Device pixels, not logical ones: side 50 at ratio 2.0 gives 100. The drawing below works in
    // these pixels, and the ratio is attached to the pixmap only at the end.
    const int pixels = qRound(side * ratio);
    // ARGB32 keeps colour and alpha independent, so the loop can write a new grey without
    // multiplying it by the alpha.
    QImage image = plain.pixmap(pixels, pixels).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            // Squeezes the grey into the upper range: black (0) becomes 150 and white (255) stays
            // 255. The alpha drops to 45 percent, so an opaque 255 becomes 114 and a fully
            // transparent pixel stays transparent.
            const int faded = 150 + grey * 105 / 255;
            line[x] = qRgba(faded, faded, faded, qAlpha(line[x]) * 45 / 100);
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The padlock is laid out on a grid of 50 units, so it keeps its proportions at each ratio. At
    // 100 pixels a unit is 2, and the body starts at (62, 70) and measures 32 by 24.
    const qreal unit = pixels / 50.0;
    const QRectF body(pixels - 19 * unit, pixels - 15 * unit, 16 * unit, 12 * unit);
    QPainterPath shackle;
    shackle.moveTo(body.left() + 3.5 * unit, body.top());
    // Starts at the left end (180 degrees) and sweeps clockwise over the top to the right end. The
    // body is painted afterwards and covers the lower ends of the shackle.
    shackle.arcTo(QRectF(body.left() + 3.5 * unit, body.top() - 7 * unit, 9 * unit, 12 * unit), 180, -180);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 2.2 * unit));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shackle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x55, 0x55, 0x55));
    painter.drawRoundedRect(body, 2 * unit, 2 * unit);
    // The painter has to let go of the image before the image is converted.
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

QIcon VelButtonGroup::buttonIcon(const QString &path)
{
    // Never destroyed, as resourceIcon's: the icons hold SVG engines.
    static auto *cache = new QHash<QString, QIcon>;
    // One icon per path is shared by all groups. The selected look has a path of its own, so it
    // gets its own entry.
    const auto cached = cache->constFind(path);
    if (cached != cache->constEnd())
        return *cached;
    // Drawn when a button first shows it: the groups of the tabs not shown
    // yet cost nothing at start-up.
    const QIcon icon = deferredIcon(path, [path] {
        const QIcon plain = resourceIcon(path);
        QIcon drawn;
        // Renders 50 and 100 pixels for the normal and the disabled state, so that a high density
        // screen need not enlarge the small picture.
        for (const qreal ratio : { 1.0, 2.0 }) {
            const int pixels = qRound(kIconSide * ratio);
            QPixmap normal = plain.pixmap(pixels, pixels);
            normal.setDevicePixelRatio(ratio);
            drawn.addPixmap(normal, QIcon::Normal);
            drawn.addPixmap(lockedPixmap(plain, kIconSide, ratio), QIcon::Disabled);
        }
        return drawn;
    });
    cache->insert(path, icon);
    return icon;
}

// The label takes row 0 across four columns, and addButton fills row 1 from column 0. The normal
// text colour is read once, here, so a later palette change does not reach the title. No button is
// checked until one is selected.
VelButtonGroup::VelButtonGroup(QWidget *parent, const QString &title)
    : QFrame(parent)
    , m_layout(new QGridLayout(this))
    , m_group(std::make_unique<QButtonGroup>())
    , m_label(new QLabel(title, this))
    , m_title(title)
    , m_normalColor((parent ? parent->palette() : palette()).color(QPalette::WindowText))
{
    m_layout->setSpacing(3);
    m_layout->setContentsMargins(0, 0, 0, 0);
    makePlain(m_label);
    m_layout->addWidget(m_label, 0, 0, 1, 4, Qt::AlignLeft);
    m_labelColor = m_normalColor.name();
    applyLabelStyle();
    setStyleSheet(QStringLiteral("QPushButton{ border: none; outline: none; }"));
    setFocusPolicy(Qt::StrongFocus);
    m_group->setExclusive(true);
    // On a user's click toggled comes first and does the reporting; this connection then selects
    // the same button again, silently. It also covers a click on the button already selected,
    // which toggles nothing.
    connect(m_group.get(), qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            qOverload<QAbstractButton *>(&VelButtonGroup::setButton), Qt::UniqueConnection);
    // Every way a button gets checked (mouse, keyboard, an assistive
    // technology's toggle action, setChecked) passes through toggled, so
    // that is where the group tells its listeners; a click on the button
    // that is already selected changes nothing and says nothing.
    connect(m_group.get(), qOverload<QAbstractButton *, bool>(&QButtonGroup::buttonToggled), this,
            &VelButtonGroup::buttonToggled);
}

// Defined here because the unique_ptr needs the complete QButtonGroup type to delete it, and the
// header only declares that class.
VelButtonGroup::~VelButtonGroup() = default;

void VelButtonGroup::addButton(const QString &name, const QString &iconPath, const QStringList &choices,
                               const QString &accessibleName)
{
    auto *button = new QPushButton(this);
    button->setAccessibleName(accessibleName.isEmpty() ? name : accessibleName);
    button->setIcon(buttonIcon(iconPath));
    button->setIconSize(QSize(kIconSide, kIconSide));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::StrongFocus);
    // The four lists must grow together and in the same order, since an index into one is used for
    // the others.
    m_buttons.append(button);
    m_iconPaths.append(iconPath);
    m_names.append(name);
    m_choices.append(choices);
    m_group->addButton(button);
    m_layout->addWidget(button, 1, m_buttonCount++, Qt::AlignLeft);
}

// Gives the button at `index` its "-selected" picture and each other button its plain one. A
// negative index leaves all of them plain and puts the bare title back. It does not touch the
// checked state.
void VelButtonGroup::showSelection(int index)
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        const QString path = i == index ? m_iconPaths.at(i) + QLatin1String("-selected") : m_iconPaths.at(i);
        m_buttons.at(i)->setIcon(buttonIcon(path));
    }
    if (index >= 0)
        constructLabel();
    else
        setLabelText(m_label, m_title);
}

void VelButtonGroup::selectButtonAt(int index)
{
    if (m_buttons.isEmpty())
        return;
    // An unknown name reaches this point as -1 from indexOfName, so selectButtonByName falls back
    // to the first button as well.
    if (index < 0 || index >= m_buttons.size())
        index = 0;
    // setChecked emits toggled synchronously, and buttonToggled returns early while the flag is
    // up. The redraw it would have done therefore follows explicitly. The exclusive group unchecks
    // the previous button by itself.
    m_selecting = true;
    m_buttons.at(index)->setChecked(true);
    m_selecting = false;
    showSelection(index);
}

void VelButtonGroup::selectButtonByName(const QString &name)
{
    selectButtonAt(indexOfName(name));
}

int VelButtonGroup::indexOfName(const QString &name) const
{
    return m_names.indexOf(name);
}

int VelButtonGroup::indexForChoice(const QString &choiceName) const
{
    for (int i = 0; i < m_choices.size(); ++i) {
        if (m_choices.at(i).contains(choiceName))
            return i;
    }
    return -1;
}

QString VelButtonGroup::selectedName() const
{
    const int index = selectedIndex();
    return index < 0 ? QString() : m_names.at(index);
}

int VelButtonGroup::selectedIndex() const
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i)->isChecked())
            return i;
    }
    return -1;
}

QStringList VelButtonGroup::buttonNames() const
{
    return m_names;
}

QString VelButtonGroup::nameAt(int index) const
{
    // value() yields an empty string for an index out of range, so the -1 of selectedIndex may be
    // passed in.
    return m_names.value(index);
}

QStringList VelButtonGroup::choicesAt(int index) const
{
    return m_choices.value(index);
}

// Ignores an index out of range, where selectButtonAt would fall back to the first button.
void VelButtonGroup::setButton(int button_index)
{
    if (button_index >= 0 && button_index < m_buttons.size())
        selectButtonAt(button_index);
}

void VelButtonGroup::setButton(QAbstractButton *button)
{
    // A null or foreign button is not in the list, gives -1 and changes nothing.
    const int index = m_buttons.indexOf(qobject_cast<QPushButton *>(button));
    if (index >= 0)
        selectButtonAt(index);
}

void VelButtonGroup::enableButton(QAbstractButton *button, bool enabled)
{
    // A disabled group keeps its buttons as they are.
    if (button && isEnabled())
        button->setEnabled(enabled);
}

void VelButtonGroup::enableButton(int index, bool enabled)
{
    if (index >= 0 && index < m_buttons.size())
        enableButton(m_buttons.at(index), enabled);
}

void VelButtonGroup::setButtonReason(int index, const QString &reason)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    QPushButton *button = m_buttons.at(index);
    // The tool tip is the name alone or, for a locked button, the name with the reason on a second
    // line. The description carries only the reason, so an empty reason clears it.
    button->setToolTip(plainToolTip(reason.isEmpty() ? m_names.at(index) : m_names.at(index) + QLatin1Char('\n') + reason));
    button->setAccessibleDescription(reason);
}

void VelButtonGroup::constructLabel()
{
    QString title = m_title;
    // Trailing spaces are cut so that exactly one separates the title from the name: "Quality:  "
    // with "Best" selected becomes "Quality: Best".
    while (title.endsWith(QLatin1Char(' ')))
        title.chop(1);
    setLabelText(m_label, title + QLatin1Char(' ') + selectedName());
}

void VelButtonGroup::setGroupEnabled(bool enabled)
{
    setEnabled(enabled);
    setLabelNormal(enabled);
}

void VelButtonGroup::setLabelNormal(bool normal)
{
    // A style sheet, not the palette: the tabs' style sheets make Qt
    // re-polish the label when the group is disabled, which would bring
    // back the disabled colour and so grey a title meant to stay normal.
    m_labelColor = normal ? m_normalColor.name() : QStringLiteral("#9f9e9e");
    applyLabelStyle();
}

// Rebuilds the whole style from the stored colour and flag, so changing the colour does not drop
// the tool tip style, nor the reverse.
void VelButtonGroup::applyLabelStyle()
{
    QString style = QStringLiteral("QLabel { color: %1; }").arg(m_labelColor);
    if (m_errorToolTip)
        style += kToolTipStyle;
    updateStyleSheet(m_label, style);
}

void VelButtonGroup::setErrorMark(bool on)
{
    setLabelErrorMark(m_label, on);
}

void VelButtonGroup::setErrorToolTip(const QString &message)
{
    setErrorMark(true);
    m_label->setToolTip(plainToolTip(message));
    setReasonDescription(m_label, message);
    // Set before applyLabelStyle, which reads it to decide on the tool tip style.
    m_errorToolTip = true;
    applyLabelStyle();
}

void VelButtonGroup::clearErrorToolTip()
{
    setErrorMark(false);
    m_label->setToolTip(QString());
    setReasonDescription(m_label, QString());
    m_errorToolTip = false;
    applyLabelStyle();
}

void VelButtonGroup::buttonToggled(QAbstractButton *button, bool checked)
{
    // Moving the selection toggles two buttons, the old one off and the new one on; only the
    // latter counts as a change.
    if (!checked || m_selecting)
        return;
    // The redraw comes before the signals, so listeners already find the new title and icons.
    showSelection(m_buttons.indexOf(static_cast<QPushButton *>(button)));
    emit_buttonClicked(button);
}

// Emits the pointer overload first and the index overload second. The cast holds because addButton
// puts only QPushButton objects into the group.
void VelButtonGroup::emit_buttonClicked(QAbstractButton *button)
{
    emit buttonClicked(button);
    emit buttonClicked(static_cast<int>(m_buttons.indexOf(static_cast<QPushButton *>(button))));
}
