/*
 * Runs two settings dialogs, one for colour and one for monochrome adjustment, in which a number
 * field and a slider show the same value and keep each other in step. The committed state is held
 * by the choices selected in currentCatalog and by each dialog's remembered values. exec() and
 * reject() rebuild the controls from that state through updateControls(), while OK runs
 * saveSettings() to write it. loadStoredValues() and resetStates() replace the state and then
 * refresh the controls the same way. reportedValues() reads the controls themselves, so it relies
 * on those refreshes having run.
 */
#include "ui/tabs/adjustmentdialog.h"

#include "ui/widgets/plaintext.h"
#include "ui/widgets/resourceicon.h"

#include "core/settingsfiles.h"
#include "core/optionmodel.h"
#include "ui/widgets/comboboxex.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>
#include <vector>

namespace {

// The exception among the colour keys: its slider counts whole units from -180 to 180 and is not
// scaled by kStepScale, which is why the code keeps testing for it.
const QString kMaster = QStringLiteral("CaHueMaster");
// Keys in the order they are remembered and reported.
const char *const kColourKeys[] = { "CaHueMaster", "CaHr", "CaHy", "CaHg", "CaHc", "CaHb", "CaHm",
                                    "Cast", "Cabt", "Cact", "CaCR", "CaMG", "CaYB" };
// These six and the master hue exclude each other: a nonzero value on one side sets the other side
// to 0.
const char *const kHueKeys[] = { "CaHr", "CaHy", "CaHg", "CaHc", "CaHb", "CaHm" };
const char *const kBalanceKeys[] = { "CaCR", "CaMG", "CaYB" };

// Without a current catalog the choice is dropped, and the caller gets no sign of it.
void select(const char *keyword, const QString &choice)
{
    if (currentCatalog)
        currentCatalog->selectByName(QLatin1String(keyword), choice);
}

// A missing option, or one without a current choice, counts as "no match", so callers need no null
// check of their own.
bool currentIs(const char *keyword, const char *choice)
{
    const vOption *option = lookup(QLatin1String(keyword));
    return option && option->currentChoice() && option->currentChoice()->name() == QLatin1String(choice);
}

// Has to run before the dialog is shown, because setWindowFlags() hides a window that is already
// visible.
void removeTitleButtons(QDialog *dialog)
{
    dialog->setWindowFlags(dialog->windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                                     | Qt::WindowContextHelpButtonHint));
}

// The validator tests the whole text against the pattern. It is a child of the field and is
// deleted with it.
QLineEdit *numberField(QWidget *parent, const QString &pattern, int maxLength)
{
    auto *field = new QLineEdit(parent);
    field->setMaximumWidth(45);
    field->setMaxLength(maxLength);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field));
    return field;
}

QSlider *numberSlider(QWidget *parent, int minimum, int maximum)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    slider->setFixedWidth(250);
    return slider;
}

// The print system gets whole steps: division that drops the fraction.
QString wholeSteps(int value, int divisor)
{
    // Integer division rounds towards zero, so both signs lose their fraction alike: 47 by 10
    // gives 4, and -47 gives -4.
    return QString::number(value / divisor);
}

} // namespace

// Zero is handled apart because -0.0 also equals 0 and would otherwise print as "-0". Other values
// get up to six significant digits without trailing zeros: 2.0 gives "2", 1.50 gives "1.5".
QString shortNumber(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 6);
}

double readNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

// ------------------------------------------------------------ colour

adjustmentDialog::adjustmentDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Adjustment Settings"));
    removeTitleButtons(this);
    auto *grid = new QGridLayout(this);
    // Holds the dialog at its layout's size hint, so it follows when a different group becomes
    // visible.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    m_custom = new QCheckBox(tr("Custom"), this);
    grid->addWidget(m_custom, 0, 0, 1, 2);
    auto *picture = new QLabel(this);
    picture->setPixmap(resourceIcon(QStringLiteral(":/icons/adjustment")).pixmap(48, 48));
    grid->addWidget(picture, 1, 0, 2, 1, Qt::AlignTop);
    // The two radio buttons share a parent, so Qt makes them exclusive; the toggled handlers below
    // rely on one going off when the other goes on.
    m_hsl = new QRadioButton(tr("HSL(hue, saturation and lightness)"), this);
    m_balance = new QRadioButton(tr("Color balance"), this);
    grid->addWidget(m_hsl, 1, 1);
    grid->addWidget(m_balance, 2, 1);

    m_hueGroup = new QGroupBox(tr("Hue Adjustment"), this);
    auto *hue = new QGridLayout(m_hueGroup);
    hue->addWidget(new QLabel(tr("Modify") + QLatin1Char(':'), m_hueGroup), 0, 0, 1, 2);
    m_hueSelector = new ComboBoxEx(m_hueGroup);
    hue->addWidget(m_hueSelector, 1, 0, 1, 2, Qt::AlignLeft);
    const struct {
        const char *key;
        const char *label;
    } hueRows[] = {
        { "CaHueMaster", QT_TR_NOOP("Master") }, { "CaHr", QT_TR_NOOP("Red") },  { "CaHy", QT_TR_NOOP("Yellow") },
        { "CaHg", QT_TR_NOOP("Green") },         { "CaHc", QT_TR_NOOP("Cyan") }, { "CaHb", QT_TR_NOOP("Blue") },
        { "CaHm", QT_TR_NOOP("Magenta") },
    };
    // The seven hue rows share their two grid rows: the selector shows one.
    for (const auto &row : hueRows)
        addRow(hue, 2, QLatin1String(row.key), tr(row.label) + QLatin1Char(':'), true);
    addRow(hue, 4, QStringLiteral("Cast"), tr("Saturation") + QLatin1Char(':'), false);
    addRow(hue, 6, QStringLiteral("Cabt"), tr("Lightness") + QLatin1Char(':'), false);
    addRow(hue, 8, QStringLiteral("Cact"), tr("Contrast") + QLatin1Char(':'), false);

    m_levelsGroup = new QGroupBox(tr("Color levels") + QLatin1Char(':'), this);
    auto *levels = new QGridLayout(m_levelsGroup);
    const struct {
        const char *key;
        const char *left;
        const char *right;
    } balanceRows[] = { { "CaCR", QT_TR_NOOP("Cyan"), QT_TR_NOOP("Red") },
                        { "CaMG", QT_TR_NOOP("Magenta"), QT_TR_NOOP("Green") },
                        { "CaYB", QT_TR_NOOP("Yellow"), QT_TR_NOOP("Blue") } };
    int levelRow = 0;
    for (const auto &row : balanceRows) {
        const QString key = QLatin1String(row.key);
        // One optional digit with up to two decimals, or exactly 10 or -10: "9.99" and ".5" pass,
        // "10.5" does not. Empty text and a lone minus pass too, so the user can retype a number;
        // they count as 0.
        QLineEdit *field = numberField(m_levelsGroup, QStringLiteral("-?([0-9])?(\\.([0-9]|[0-9][0-9]))?|10|-10"), 6);
        QSlider *slider = numberSlider(m_levelsGroup, -1000, 1000);
        levels->addWidget(new QLabel(tr(row.left), m_levelsGroup), levelRow, 0, Qt::AlignLeft);
        levels->addWidget(field, levelRow, 1, Qt::AlignHCenter);
        levels->addWidget(new QLabel(tr(row.right), m_levelsGroup), levelRow, 2, Qt::AlignRight);
        levels->addWidget(slider, levelRow + 1, 0, 1, 3);
        // Field and slider are stored under the same key, which is how the slots get from one to
        // its partner.
        m_fields.insert(key, field);
        m_sliders.insert(key, slider);
        levelRow += 2;
    }
    // Both groups sit in the same cell, so one of them has to be hidden.
    grid->addWidget(m_hueGroup, 3, 1);
    grid->addWidget(m_levelsGroup, 3, 1);
    m_levelsGroup->hide();

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    grid->addWidget(m_buttons, 4, 0, 1, 2);

    // toggled is sent when a button goes off as well as on. Qt signals the button going off first
    // and the newly checked one last, so the show and hide of the new mode win. As both buttons
    // toggle in a switch, both clearing slots run, and changing the mode zeroes the HSL and the
    // balance values.
    connect(m_hsl, &QRadioButton::toggled, m_hueGroup, &QWidget::show);
    connect(m_hsl, &QRadioButton::toggled, m_levelsGroup, &QWidget::hide);
    connect(m_hsl, &QRadioButton::toggled, this, &adjustmentDialog::markCaColorSpace);
    connect(m_hsl, &QRadioButton::toggled, this, &adjustmentDialog::clearColorBalanceSettings);
    connect(m_balance, &QRadioButton::toggled, m_hueGroup, &QWidget::hide);
    connect(m_balance, &QRadioButton::toggled, m_levelsGroup, &QWidget::show);
    connect(m_balance, &QRadioButton::toggled, this, &adjustmentDialog::markCaColorSpace);
    connect(m_balance, &QRadioButton::toggled, this, &adjustmentDialog::clearHSLSettings);
    for (QWidget *widget : { static_cast<QWidget *>(m_hsl), static_cast<QWidget *>(m_hueGroup),
                             static_cast<QWidget *>(m_balance), static_cast<QWidget *>(m_levelsGroup) })
        connect(m_custom, &QCheckBox::toggled, widget, &QWidget::setEnabled);
    connect(m_custom, &QCheckBox::toggled, this, &adjustmentDialog::markCaColorSpace);
    connect(m_hueSelector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { hueSelectedChanged(m_hueSelector->currentText()); });
    for (auto it = m_sliders.constBegin(); it != m_sliders.constEnd(); ++it) {
        const QString &key = it.key();
        // Slots run in the order they were connected. The partner control must be in step before
        // the clearing slots below run, because those read the sliders and not the signal's
        // argument.
        connect(it.value(), &QSlider::valueChanged, this, &adjustmentDialog::setLineEditText);
        connect(m_fields.value(key), &QLineEdit::textChanged, this, &adjustmentDialog::setSliderValue);
        if (key == kMaster) {
            connect(it.value(), &QSlider::valueChanged, this, &adjustmentDialog::clearOtherSliderValues);
            connect(m_fields.value(key), &QLineEdit::textChanged, this, &adjustmentDialog::clearOtherSliderValues);
        } else if (key.startsWith(QLatin1String("CaH"))) {
            connect(it.value(), &QSlider::valueChanged, this, &adjustmentDialog::clearMasterSliderValue);
            connect(m_fields.value(key), &QLineEdit::textChanged, this, &adjustmentDialog::clearMasterSliderValue);
        }
    }
    // Connected before accept(), so the values are committed by the time the dialog closes.
    connect(m_buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &adjustmentDialog::saveSettings);
    connect(m_buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &QDialog::accept);
    connect(m_buttons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &adjustmentDialog::reject);

    // Has to wait until the sliders exist, since the toggled handlers set them to 0. Custom starts
    // unchecked without having sent a signal, so the widgets it governs are disabled by hand.
    m_hsl->setChecked(true);
    for (QWidget *widget : { static_cast<QWidget *>(m_hsl), static_cast<QWidget *>(m_hueGroup),
                             static_cast<QWidget *>(m_balance), static_cast<QWidget *>(m_levelsGroup) })
        widget->setEnabled(false);
}

// Takes two grid rows: caption and field in `row`, the slider below. Adding the widgets to the
// grid moves them from the dialog into the grid's group box, so hiding or disabling the group
// covers them too.
void adjustmentDialog::addRow(QGridLayout *grid, int row, const QString &key, const QString &label, bool hueRow)
{
    const bool master = key == kMaster;
    QLineEdit *field = master ? numberField(this, QStringLiteral("-?(([0-9]|[0-9][0-9]|1[0-7][0-9])?)|180|-180"), 7)
                              : numberField(this, QStringLiteral("-?([0-9])?(\\.([0-9]|[0-9][0-9]))?|10|-10"), 6);
    QSlider *slider = master ? numberSlider(this, -180, 180) : numberSlider(this, -1000, 1000);
    auto *caption = new QLabel(label, this);
    makePlain(caption);
    grid->addWidget(caption, row, 0, Qt::AlignLeft);
    grid->addWidget(field, row, 1, Qt::AlignHCenter);
    grid->addWidget(slider, row + 1, 0, 1, 2);
    m_fields.insert(key, field);
    m_sliders.insert(key, slider);
    // m_labels holds the hue rows alone. hueSelectedChanged() hides what it finds there, so the
    // saturation, lightness and contrast rows stay visible.
    if (hueRow) {
        m_labels.insert(key, caption);
        caption->hide();
        field->hide();
        slider->hide();
    }
}

int adjustmentDialog::sliderFor(const QString &key, double number) const
{
    if (key == kMaster)
        return int(std::lround(number));
    return int(std::lround(number * kStepScale));
}

// Unlike QSignalBlocker this does not restore the former state: false lifts the block outright, so
// pairs of calls must not be nested.
void adjustmentDialog::blockControls(bool block)
{
    for (QSlider *slider : qAsConst(m_sliders))
        slider->blockSignals(block);
    for (QLineEdit *field : qAsConst(m_fields))
        field->blockSignals(block);
    m_hsl->blockSignals(block);
    m_balance->blockSignals(block);
}

// Finds its row through sender(), so it works only as the slot of a slider; otherwise no field
// matches and it returns.
void adjustmentDialog::setLineEditText(int value)
{
    const QString key = m_sliders.key(qobject_cast<QSlider *>(sender()));
    QLineEdit *field = m_fields.value(key);
    if (!field)
        return;
    blockControls(true);
    field->setText(key == kMaster ? QString::number(value) : shortNumber(value / double(kStepScale)));
    blockControls(false);
}

void adjustmentDialog::setSliderValue()
{
    const QString key = m_fields.key(qobject_cast<QLineEdit *>(sender()));
    QSlider *slider = m_sliders.value(key);
    if (!slider)
        return;
    // With signals on, the slider would rewrite the text while the user types: cutting "-5" down
    // to "-" moves the slider to 0, and the field would jump to "0".
    blockControls(true);
    slider->setValue(sliderFor(key, readNumber(m_fields.value(key)->text())));
    blockControls(false);
}

void adjustmentDialog::clearOtherSliderValues()
{
    // Ends the cycle with clearMasterSliderValue(): setting the master to 0 signals back here, and
    // the colour that caused it must keep its value.
    if (m_sliders.value(kMaster)->value() == 0)
        return;
    // While the colours go to 0 one by one, the ones not yet cleared must
    // not clear the master that asked for it.
    m_clearingColourHues = true;
    // Signals stay on here so that setLineEditText() brings the fields to 0 as well.
    for (const char *key : kHueKeys)
        m_sliders.value(QLatin1String(key))->setValue(0);
    m_clearingColourHues = false;
}

// Looks at the six colours rather than the sender: the master is cleared as soon as one of them is
// nonzero, and left alone while they are all 0.
void adjustmentDialog::clearMasterSliderValue()
{
    if (m_clearingColourHues)
        return;
    for (const char *key : kHueKeys) {
        if (m_sliders.value(QLatin1String(key))->value() != 0) {
            m_sliders.value(kMaster)->setValue(0);
            return;
        }
    }
}

// Sets the sliders and lets their signals update the fields. The selector may still be empty, as
// when the constructor first checks m_hsl.
void adjustmentDialog::clearHSLSettings()
{
    for (const char *key : { "CaHueMaster", "CaHr", "CaHy", "CaHg", "CaHc", "CaHb", "CaHm", "Cast", "Cabt", "Cact" })
        m_sliders.value(QLatin1String(key))->setValue(0);
    hueIndex = 0;
    if (m_hueSelector->count() > 0)
        m_hueSelector->setCurrentIndex(0);
}

void adjustmentDialog::clearColorBalanceSettings()
{
    for (const char *key : kBalanceKeys)
        m_sliders.value(QLatin1String(key))->setValue(0);
}

// Acts when Custom is off: zeroes everything and goes back to HSL. Checking m_hsl can signal back
// into this slot, but the second pass finds it already checked and ends.
void adjustmentDialog::markCaColorSpace()
{
    if (m_custom->isChecked())
        return;
    clearHSLSettings();
    clearColorBalanceSettings();
    m_hsl->setChecked(true);
}

void adjustmentDialog::hueSelectedChanged(const QString &hue)
{
    if (hue.isEmpty())
        return;
    for (auto it = m_labels.constBegin(); it != m_labels.constEnd(); ++it) {
        it.value()->hide();
        m_fields.value(it.key())->hide();
        m_sliders.value(it.key())->hide();
    }
    // A text without a keyword gives an empty key, which has no label, so the hue rows all stay
    // hidden.
    const QString key = hueKeywords.value(hue);
    if (QLabel *label = m_labels.value(key)) {
        label->show();
        m_fields.value(key)->show();
        m_sliders.value(key)->show();
    }
}

// Restores the mode before the values, because changing Custom or the radio buttons sends toggled
// signals that set the sliders to 0.
void adjustmentDialog::updateControls()
{
    hueKeywords.clear();
    {
        const QSignalBlocker blocker(m_hueSelector);
        m_hueSelector->clear();
    }
    if (lookup(QStringLiteral("Cadj"))) {
        m_custom->setChecked(currentIs("Cadj", "True"));
        // The checkbox sends toggled only when it changes, so the enabled state is also set here
        // for the case where it already had the right value.
        for (QWidget *widget : { static_cast<QWidget *>(m_hsl), static_cast<QWidget *>(m_hueGroup),
                                 static_cast<QWidget *>(m_balance), static_cast<QWidget *>(m_levelsGroup) })
            widget->setEnabled(m_custom->isChecked());
    }
    if (const vOption *space = lookup(QStringLiteral("CaColorSpace"))) {
        const QList<vChoice *> choices = space->choices();
        // The captions are taken by position, the second choice for HSL and the third for balance;
        // a shorter list leaves the built-in captions.
        if (choices.size() > 1)
            m_hsl->setText(choices.at(1)->text());
        if (choices.size() > 2)
            m_balance->setText(choices.at(2)->text());
        // Falls back to the default choice. The name "1" means balance; any other name, or no
        // choice at all, shows HSL.
        const vChoice *current = space->currentChoice() ? space->currentChoice() : space->defaultChoice();
        const bool balance = current && current->name() == QLatin1String("1");
        m_balance->setChecked(balance);
        m_hsl->setChecked(!balance);
        m_hueGroup->setVisible(!balance);
        m_levelsGroup->setVisible(balance);
    }
    // The order of this list is also the order of the selector's entries, and hueIndex is a
    // position among them, so reordering kColourKeys would change what a stored index means. Keys
    // the catalog lacks are skipped.
    for (const auto &remembered : qAsConst(rememberedValues)) {
        const vOption *option = lookup(remembered.first);
        if (!option)
            continue;
        if (option->keyword().contains(QLatin1String("CaH"))) {
            // The first item added to an empty combo box becomes current and sends a signal, at a
            // moment when hueKeywords does not yet hold its text.
            const QSignalBlocker blocker(m_hueSelector);
            m_hueSelector->addItem(option->text(), option->keyword());
        }
        hueKeywords.insert(option->text(), option->keyword());
        m_sliders.value(remembered.first)->setValue(sliderFor(remembered.first, remembered.second));
        // The text is set after the slider, whose signal rewrites the field from rounded steps. It
        // is blocked so that it does not move the slider in turn.
        const QSignalBlocker blocker(m_fields.value(remembered.first));
        m_fields.value(remembered.first)->setText(shortNumber(remembered.second));
    }
    {
        const QSignalBlocker blocker(m_hueSelector);
        // Keeps the index inside the list: with seven entries 9 becomes 6, and an empty list gives
        // -1, no selection.
        m_hueSelector->setCurrentIndex(qBound(-1, hueIndex, m_hueSelector->count() - 1));
    }
    // The selector was blocked throughout, so the matching row is brought up here.
    hueSelectedChanged(m_hueSelector->currentText());
}

int adjustmentDialog::exec()
{
    updateControls();
    return QDialog::exec();
}

// Cancel, Escape and the close button: the controls show again what was
// committed, so values the user cancelled are never reported.
void adjustmentDialog::reject()
{
    updateControls();
    QDialog::reject();
}

void adjustmentDialog::saveSettings()
{
    select("Cadj", m_custom->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    // Custom being off wins over the radio buttons: "-1" is off, "0" HSL and "1" balance.
    select("CaColorSpace", !m_custom->isChecked() ? QStringLiteral("-1")
                               : m_hsl->isChecked() ? QStringLiteral("0")
                                                    : QStringLiteral("1"));
    rememberedValues.clear();
    // Takes the numbers from the fields, whose text updateControls() later puts back.
    for (const char *key : kColourKeys)
        rememberedValues.append({ QLatin1String(key), readNumber(m_fields.value(QLatin1String(key))->text()) });
    hueIndex = m_hueSelector->currentIndex();
}

void adjustmentDialog::resetStates()
{
    select("Cadj", QStringLiteral("False"));
    select("CaColorSpace", QStringLiteral("-1"));
    rememberedValues.clear();
    // Zeros are stored instead of leaving the list empty, because updateControls() fills the hue
    // selector from these entries.
    for (const char *key : kColourKeys)
        rememberedValues.append({ QLatin1String(key), 0 });
    updateControls();
}

// Reads back the "f" keys that reportedValues() writes; text that is no number becomes 0. The
// choices have to be selected before updateControls(), which takes the mode from them.
void adjustmentDialog::loadStoredValues()
{
    rememberedValues.clear();
    for (const char *key : kColourKeys)
        rememberedValues.append({ QLatin1String(key), readNumber(readValue(QLatin1Char('f') + QLatin1String(key))) });
    const QString custom = readValue(QStringLiteral("Cadj"));
    select("Cadj", custom.isEmpty() ? QStringLiteral("False") : custom);
    const QString space = readValue(QStringLiteral("CaColorSpace"));
    select("CaColorSpace", space.isEmpty() ? QStringLiteral("-1") : space);
    bool ok = false;
    const int index = readValue(QStringLiteral("HueIndex")).toInt(&ok);
    // Guards against text that is no number; an index out of range is bounded in updateControls().
    hueIndex = ok ? index : 0;
    updateControls();
}

ReportedValues adjustmentDialog::reportedValues() const
{
    ReportedValues values;
    const QString space = !m_custom->isChecked() ? QStringLiteral("-1")
                          : m_hsl->isChecked()   ? QStringLiteral("0")
                                                 : QStringLiteral("1");
    values.append({ QStringLiteral("Cadj"), m_custom->isChecked() ? QStringLiteral("True") : QStringLiteral("False") });
    values.append({ QStringLiteral("CaColorSpace"), space });
    // The selector belongs to the HSL group, so its position is reported in that mode and "0"
    // otherwise.
    values.append({ QStringLiteral("HueIndex"),
                    space == QLatin1String("0") ? QString::number(m_hueSelector->currentIndex()) : QStringLiteral("0") });
    // The print system takes whole steps: tens of degrees for the master
    // hue, whole units for the others; the "f" keys keep the exact values.
    const int master = m_sliders.value(kMaster)->value();
    // The last digit is replaced by a zero added as text: 47 gives "4" and then "40", -125 gives
    // "-120".
    values.append({ kMaster, wholeSteps(master, 10) + QLatin1Char('0') });
    // At a scale of 100, a slider at 250 is reported as "2.0" here and as "2.5" under its "f" key
    // below.
    for (const char *key : kColourKeys) {
        if (QLatin1String(key) != kMaster)
            values.append({ QLatin1String(key), wholeSteps(m_sliders.value(QLatin1String(key))->value(), kStepScale)
                                                    + QLatin1String(".0") });
    }
    values.append({ QStringLiteral("fCaHueMaster"), shortNumber(master) });
    for (const char *key : kColourKeys) {
        if (QLatin1String(key) != kMaster)
            values.append({ QLatin1Char('f') + QLatin1String(key),
                            shortNumber(m_sliders.value(QLatin1String(key))->value() / double(kStepScale)) });
    }
    return values;
}

// ------------------------------------------------------------ monochrome

monoDialog::monoDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Adjustment Settings"));
    removeTitleButtons(this);
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    m_custom = new QCheckBox(tr("Custom"), this);
    // Whole numbers from -100 to 100. Empty text and a lone minus pass as well and are read as 0.
    const QString pattern = QStringLiteral("-?([0-9]|[1-9][0-9]|100)?");
    m_brightnessLabel = new QLabel(tr("Brightness") + QLatin1Char(':'), this);
    m_brightnessField = numberField(this, pattern, 6);
    m_brightness = numberSlider(this, -100, 100);
    m_contrastLabel = new QLabel(tr("Contrast") + QLatin1Char(':'), this);
    m_contrastField = numberField(this, pattern, 6);
    m_contrast = numberSlider(this, -100, 100);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    grid->addWidget(m_custom, 0, 0, 1, 2);
    grid->addWidget(m_brightnessLabel, 1, 0, Qt::AlignLeft);
    grid->addWidget(m_brightnessField, 1, 1, Qt::AlignRight);
    grid->addWidget(m_brightness, 2, 0, 1, 2);
    grid->addWidget(m_contrastLabel, 3, 0, Qt::AlignLeft);
    grid->addWidget(m_contrastField, 3, 1, Qt::AlignRight);
    grid->addWidget(m_contrast, 4, 0, 1, 2);
    grid->addItem(new QSpacerItem(25, 25), 5, 0);
    grid->addWidget(buttons, 6, 0, 1, 2);

    connect(m_custom, &QCheckBox::toggled, this, &monoDialog::toggleAdjustment);
    connect(m_brightness, &QSlider::valueChanged, this, &monoDialog::setLineEditText);
    connect(m_contrast, &QSlider::valueChanged, this, &monoDialog::setLineEditText);
    connect(m_brightnessField, &QLineEdit::textChanged, this, &monoDialog::setSliderValue);
    connect(m_contrastField, &QLineEdit::textChanged, this, &monoDialog::setSliderValue);
    connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &monoDialog::saveSettings);
    connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &monoDialog::reject);
    // Custom starts unchecked without sending a signal, so this call disables the rows and puts
    // "0" into the fields, which start empty.
    toggleAdjustment(false);
}

void monoDialog::setLineEditText(int value)
{
    const QSignalBlocker brightness(m_brightness);
    const QSignalBlocker contrast(m_contrast);
    // Contrast is recognised by its sender; anything else is taken as brightness.
    QLineEdit *field = sender() == m_contrast ? m_contrastField : m_brightnessField;
    const QSignalBlocker fieldBlocker(field);
    field->setText(QString::number(value));
}

void monoDialog::setSliderValue()
{
    // The sliders are silenced so that setLineEditText() does not overwrite the text being typed.
    const QSignalBlocker brightness(m_brightness);
    const QSignalBlocker contrast(m_contrast);
    QSlider *slider = sender() == m_contrastField ? m_contrast : m_brightness;
    QLineEdit *field = sender() == m_contrastField ? m_contrastField : m_brightnessField;
    bool ok = false;
    const int value = field->text().toInt(&ok);
    slider->setValue(ok ? value : 0);
}

// Switching off also discards the numbers, so reportedValues() then yields zeros. Field and slider
// are each set with signals blocked, as neither needs to update the other.
void monoDialog::toggleAdjustment(bool enabled)
{
    for (QWidget *widget : { static_cast<QWidget *>(m_brightnessLabel), static_cast<QWidget *>(m_contrastLabel),
                             static_cast<QWidget *>(m_brightnessField), static_cast<QWidget *>(m_contrastField),
                             static_cast<QWidget *>(m_brightness), static_cast<QWidget *>(m_contrast) })
        widget->setEnabled(enabled);
    if (enabled)
        return;
    for (QLineEdit *field : { m_brightnessField, m_contrastField }) {
        const QSignalBlocker blocker(field);
        field->setText(QStringLiteral("0"));
    }
    for (QSlider *slider : { m_brightness, m_contrast }) {
        const QSignalBlocker blocker(slider);
        slider->setValue(0);
    }
}

void monoDialog::updateControls()
{
    if (lookup(QStringLiteral("Madj"))) {
        // Blocked because toggled would run toggleAdjustment(), which is called once at the end
        // instead.
        const QSignalBlocker blocker(m_custom);
        m_custom->setChecked(currentIs("Madj", "True"));
    }
    auto show = [](QLineEdit *field, QSlider *slider, int value) {
        const QSignalBlocker fieldBlocker(field);
        const QSignalBlocker sliderBlocker(slider);
        field->setText(QString::number(value));
        slider->setValue(value);
    };
    // The list is empty after resetStates(), and until values are loaded or saved.
    if (rememberedValues.isEmpty()) {
        show(m_brightnessField, m_brightness, 0);
        show(m_contrastField, m_contrast, 0);
    }
    for (const auto &remembered : qAsConst(rememberedValues)) {
        if (remembered.first == QLatin1String("Mact"))
            show(m_contrastField, m_contrast, remembered.second);
        else
            show(m_brightnessField, m_brightness, remembered.second);
    }
    // Has to come last: with Custom off it sets the values just shown back to 0.
    toggleAdjustment(m_custom->isChecked());
}

int monoDialog::exec()
{
    updateControls();
    return QDialog::exec();
}

void monoDialog::reject()
{
    updateControls();
    QDialog::reject();
}

void monoDialog::saveSettings()
{
    select("Madj", m_custom->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    bool ok = false;
    const int brightness = m_brightnessField->text().toInt(&ok);
    // Settled before `ok` is reused for the contrast field.
    const int brightnessValue = ok ? brightness : 0;
    const int contrast = m_contrastField->text().toInt(&ok);
    rememberedValues = { { QStringLiteral("Malt"), brightnessValue }, { QStringLiteral("Mact"), ok ? contrast : 0 } };
}

void monoDialog::resetStates()
{
    select("Madj", QStringLiteral("False"));
    // An empty list is enough here, as updateControls() then shows zeros itself.
    rememberedValues.clear();
    updateControls();
}

void monoDialog::loadStoredValues()
{
    const QString custom = readValue(QStringLiteral("Madj"));
    select("Madj", custom.isEmpty() ? QStringLiteral("False") : custom);
    // Stored in tenths ("1.5"), shown in slider steps (15).
    rememberedValues = { { QStringLiteral("Malt"), int(readNumber(readValue(QStringLiteral("fMalt"))) * 10) },
                         { QStringLiteral("Mact"), int(readNumber(readValue(QStringLiteral("fMact"))) * 10) } };
    updateControls();
}

// The plain keys carry whole units and the "f" keys tenths, which loadStoredValues() reads back: a
// slider at 15 gives "1.0" and "1.5", one at -5 gives "0.0" and "-0.5".
ReportedValues monoDialog::reportedValues() const
{
    return { { QStringLiteral("Madj"), m_custom->isChecked() ? QStringLiteral("True") : QStringLiteral("False") },
             { QStringLiteral("Malt"), wholeSteps(m_brightness->value(), 10) + QLatin1String(".0") },
             { QStringLiteral("Mact"), wholeSteps(m_contrast->value(), 10) + QLatin1String(".0") },
             { QStringLiteral("fMalt"), shortNumber(m_brightness->value() / 10.0) },
             { QStringLiteral("fMact"), shortNumber(m_contrast->value() / 10.0) } };
}
