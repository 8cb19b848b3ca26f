/*
 * Builds the Imaging tab and keeps toner saving, colour mode and the two adjustment dialogs
 * consistent with the current catalogue. Toner saving is one option, "Tsav", spread over an on/off
 * group and a level list: refreshTonerSave loads both from the stored value, and the toner-saving
 * slots write the user's choice back to the option. enableOptions can force the group on when a
 * constraint rules out its first choice. The selected colour mode decides which dialog opens and
 * which one is reset. collectValues adds the toner level and the dialogs' values to what the base
 * class collects.
 */
#include "ui/tabs/imagingtab.h"

#include "ui/tabs/adjustmentdialog.h"
#include "core/optionmodel.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/resourceicon.h"
#include "ui/widgets/optionbinding.h"
#include "ui/widgets/velbuttongroup.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Button positions, which must follow the order in which createWidgets adds the buttons. kOff and
// kOn belong to the toner-saving group, kBlackAndWhite to the colour group.
const int kOff = 0;
const int kOn = 1;
const int kBlackAndWhite = 1;


// Counts "On" and names containing "Level", such as "Level3", as toner saving switched on. "Off"
// and an empty name do not count, and the comparison is case-sensitive.
bool isOnChoice(const QString &name)
{
    return name == QLatin1String("On") || name.contains(QLatin1String("Level"));
}

} // namespace

ImagingTab::ImagingTab(QWidget *window)
    : Tab(window, QT_TR_NOOP("Imaging"), "imaging")
{
    // Has to come before the layout, which fetches many widgets by keyword from optionLabels and
    // optionWidgets. A keyword used there must be spelled as it is in createWidgets.
    createWidgets();
    connectWidgets();

    auto *row = new QHBoxLayout(this);
    auto *left = new QGridLayout;
    left->addWidget(iconTrapping, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(lblPrintQuality, 0, 1, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(optionLabels.value(QStringLiteral("Trap")), 1, 1, Qt::AlignLeft | Qt::AlignBottom);
    int r = 2;
    left->addWidget(optionWidgets.value(QStringLiteral("Trap")), r++, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(optionWidgets.value(QStringLiteral("VQGlossmode")), r++, 1, Qt::AlignLeft);
    for (const char *keyword : { "CIE", "VSCREENMODE" }) {
        left->addWidget(optionLabels.value(QLatin1String(keyword)), r++, 1, Qt::AlignLeft | Qt::AlignBottom);
        left->addWidget(optionWidgets.value(QLatin1String(keyword)), r++, 1, Qt::AlignLeft | Qt::AlignTop);
    }
    left->addWidget(lblResolution, r++, 1, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(cmbBxResolution, r++, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(separatorLine(QFrame::HLine), r++, 0, 1, 2);
    // The level list beside the toner-saving group, level with its buttons.
    left->addWidget(butGroupTsav, r, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(cmbBxTsav, r++, 1, Qt::AlignRight | Qt::AlignBottom);
    left->setColumnStretch(1, 1);
    // r is now 12, the first row without a widget, so the spare height collects below the last
    // entry.
    left->setRowStretch(r, 1);
    row->addLayout(left, 1);
    row->addWidget(separatorLine(QFrame::VLine));

    auto *right = new QGridLayout;
    r = 0;
    right->addWidget(butGroupColorModelImaging, r++, 0, 1, 2, Qt::AlignLeft);
    right->addWidget(separatorLine(QFrame::HLine), r++, 0, 1, 2);
    right->addWidget(lblAdjustment, r++, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    right->addWidget(butAdjustment, r++, 0, Qt::AlignLeft | Qt::AlignTop);
    for (const char *keyword : { "Crep", "RCM" }) {
        right->addWidget(optionLabels.value(QLatin1String(keyword)), r++, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
        right->addWidget(optionWidgets.value(QLatin1String(keyword)), r++, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    right->addWidget(separatorLine(QFrame::HLine), r++, 0, 1, 2);
    for (const char *keyword : { "Smoothing", "GBTn", "VMoirePrevention" })
        right->addWidget(optionWidgets.value(QLatin1String(keyword)), r++, 0, 1, 2, Qt::AlignLeft);
    right->setColumnStretch(1, 1);
    right->setRowStretch(r, 1);
    row->addLayout(right, 1);
}

bool ImagingTab::isAvailable()
{
    if (!currentCatalog)
        return false;
    // Toner saving and the adjustments are the tab's own widgets, not
    // bindings; a printer offering only those still needs the tab.
    for (const char *keyword : { "Tsav", "Cadj", "Madj" }) {
        if (lookup(keyword))
            return true;
    }
    return hasBoundOption();
}

void ImagingTab::createWidgets()
{
    updateTabName();
    const QLatin1Char colon(':');
    iconTrapping = addTitle(QStringLiteral("iconTrapping"), QString());
    iconTrapping->setPixmap(resourceIcon(QStringLiteral(":/icons/print-quality")).pixmap(40, 40));
    lblPrintQuality = addTitle(QStringLiteral("lblPrintQuality"), tr("Print quality") + colon);
    auto list = [this](const char *keyword, const QString &caption) {
        addLabel(QLatin1String(keyword), caption);
        addComboBox(QLatin1String(keyword))->setMinimumWidth(175);
    };
    list("Trap", tr("Trapping"));
    QCheckBox *gloss = addCheckBox(QStringLiteral("VQGlossmode"), tr("Gloss mode"));
    gloss->setAccessibleName(QStringLiteral("chkBxVQGlossMode"));
    list("CIE", tr("CIE optimization"));
    // The keyword is VSCREENMODE, while the accessible names of the label and the list contain
    // VQSCREENMODE; look the widgets up by the keyword.
    addLabel(QStringLiteral("VSCREENMODE"), tr("Halftone screen"))->setAccessibleName(QStringLiteral("lblVQSCREENMODE"));
    ComboBoxEx *screen = addComboBox(QStringLiteral("VSCREENMODE"));
    screen->setAccessibleName(QStringLiteral("cmbBxVQSCREENMODE"));
    screen->setMinimumWidth(175);
    lblResolution = addTitle(QStringLiteral("lblResolution"), tr("Resolution") + colon);
    cmbBxResolution = addComboBox(QStringLiteral("Resolution"));
    cmbBxResolution->setMinimumWidth(175);

    // "Tsav" is shown by the group and the level list together and kept in
    // the model by the tab itself; the group is only its title.
    butGroupTsav = new VelButtonGroup(this, tr("TonerSave") + colon);
    butGroupTsav->setAccessibleName(QStringLiteral("butGroupTsav"));
    butGroupTsav->addButton(translated(QT_TR_NOOP("Off")), QStringLiteral(":/icons/tonersave-off"),
                            { QStringLiteral("Off") }, QStringLiteral("Off"));
    butGroupTsav->addButton(translated(QT_TR_NOOP("On")), QStringLiteral(":/icons/tonersave-on"),
                            { QStringLiteral("On") }, QStringLiteral("On"));
    optionLabels.insert(QStringLiteral("Tsav"), butGroupTsav);
    // The list goes under "cTsav" although the option is "Tsav". refreshTonerSave fills it and
    // decides whether it is shown.
    cmbBxTsav = addComboBox(QStringLiteral("cTsav"));
    cmbBxTsav->setAccessibleName(QStringLiteral("cmbBxTsav"));

    butGroupColorModelImaging = addButtonGroup(
        QStringLiteral("ColorModel"), QStringLiteral("butGroupColorModelImaging"), tr("Color") + QLatin1String(": "),
        { { QT_TR_NOOP("Full color"), ":/icons/color", { QStringLiteral("CMYK"), QStringLiteral("RGB") } },
          { QT_TR_NOOP("Black & white"), ":/icons/monochrome", { QStringLiteral("Gray") } } });
    butGroupColorModelImaging->setFixedWidth(200);

    lblAdjustment = addLabel(QStringLiteral("Cadj"), tr("Adjustment"));
    lblAdjustment->setAccessibleName(QStringLiteral("lblAdjustment"));
    butAdjustment = new QPushButton(tr("Settings..."), this);
    butAdjustment->setAccessibleName(QStringLiteral("butAdjustment"));
    auto *adjustmentPicture = addTitle(QStringLiteral("iconAdjustment"), QString());
    adjustmentPicture->setPixmap(resourceIcon(QStringLiteral(":/icons/adjustment")).pixmap(32, 32));
    // The constructor puts this picture in neither grid, so it is hidden here and only registered
    // as the companion of "Cadj".
    adjustmentPicture->hide();
    optionCompanions.insert(QStringLiteral("Cadj"), adjustmentPicture);
    list("Crep", tr("Color reproduction"));
    list("RCM", tr("Color conversion"));
    addCheckBox(QStringLiteral("Smoothing"), tr("VIR"));
    addCheckBox(QStringLiteral("GBTn"), tr("Print grays with black toner"));
    addCheckBox(QStringLiteral("VMoirePrevention"), tr("Moire Prevention"));

    m_adjustment = new adjustmentDialog(this);
    m_mono = new monoDialog(this);

    // The tab keeps "Tsav" in the model before the window's pass sees it.
    connect(butGroupTsav, qOverload<int>(&VelButtonGroup::buttonClicked), this, &ImagingTab::tonersaveButtonToggled);
    // Qt calls slots in the order they were connected, so this connection has to stay after the
    // one above. Swapped, optionChanged would run while "Tsav" still held the earlier choice.
    connect(butGroupTsav, qOverload<int>(&VelButtonGroup::buttonClicked), this, &Tab::optionChanged);
    connect(cmbBxTsav, qOverload<int>(&QComboBox::currentIndexChanged), this, &ImagingTab::tonersaveComboBoxChanged);
    connect(butAdjustment, &QPushButton::clicked, this, &ImagingTab::showAdjustmentDialog);
    // The overload without arguments is connected, so the index sent by the signal is dropped and
    // the selection is read from the group instead.
    connect(butGroupColorModelImaging, qOverload<int>(&VelButtonGroup::buttonClicked), this,
            qOverload<>(&ImagingTab::clearDialogSettings));
}

void ImagingTab::beforeRefresh()
{
    m_adjustment->loadStoredValues();
    m_mono->loadStoredValues();
    // These three are plain titles rather than labels of a keyword, so they are enabled here
    // regardless of what the catalogue offers.
    for (QWidget *widget : { iconTrapping, lblPrintQuality, lblResolution })
        widget->setEnabled(true);
}

void ImagingTab::afterLoadValues()
{
    // After the titles: the label is Cadj's, but either adjustment counts.
    const bool adjustable = lookup("Cadj") || lookup("Madj");
    butAdjustment->setEnabled(adjustable);
    lblAdjustment->setEnabled(adjustable);
    refreshTonerSave();
    // Without the option the list shows one fixed entry. It is cleared first, so repeated
    // refreshes do not pile up copies.
    if (!lookup("Resolution")) {
        cmbBxResolution->clear();
        cmbBxResolution->addItem(tr("600 dpi"));
    }
    // Without ColorModel the group shows black and white; with one choice it is locked as well.
    // With more choices nothing is done here, and enableOptionsForButtonGroup sets the button from
    // the current choice.
    const vOption *colorModel = lookup("ColorModel");
    if (!colorModel) {
        butGroupColorModelImaging->selectButtonAt(kBlackAndWhite);
        butGroupColorModelImaging->setLabelNormal(true);
    } else if (colorModel->choiceCount() == 1) {
        lockColorToBlackAndWhite();
    }
}

void ImagingTab::lockColorToBlackAndWhite()
{
    butGroupColorModelImaging->selectButtonAt(kBlackAndWhite);
    butGroupColorModelImaging->setGroupEnabled(false);
    butGroupColorModelImaging->setLabelNormal(true);
}

void ImagingTab::refreshTonerSave()
{
    // Both widgets stay silent while they are loaded, so half-filled states do not reach the slots
    // that write to the option. The call at the end does that work once, when everything is in
    // place.
    const QSignalBlocker groupBlocker(butGroupTsav);
    const QSignalBlocker listBlocker(cmbBxTsav);
    const vOption *tonerSave = lookup("Tsav");
    if (!tonerSave) {
        butGroupTsav->setGroupEnabled(false);
        cmbBxTsav->hide();
        butGroupTsav->selectButtonAt(kOff);
        return;
    }
    butGroupTsav->setGroupEnabled(true);
    // A stored value takes precedence over the default. Stored "Level2" switches the group on and
    // remembers "Level2"; nothing stored with a default of "Level3" switches it on with "Level3";
    // stored "Off" stays off whatever the default is.
    const QString stored = readValue(QStringLiteral("Tsav"));
    const vChoice *defaultChoice = tonerSave->defaultChoice();
    QString remembered;
    if (isOnChoice(stored)) {
        butGroupTsav->selectButtonAt(kOn);
        remembered = stored;
    } else if (stored.isEmpty() && defaultChoice && isOnChoice(defaultChoice->name())) {
        butGroupTsav->selectButtonAt(kOn);
        remembered = defaultChoice->name();
    } else {
        butGroupTsav->selectButtonAt(kOff);
        cmbBxTsav->setEnabled(false);
    }
    // The list is filled before the mode is stored, so the level it shows
    // is the one the model gets.
    if (tonerSave->choiceCount() < 3) {
        cmbBxTsav->hide();
    } else {
        cmbBxTsav->show();
        cmbBxTsav->clear();
        const QList<vChoice *> choices = tonerSave->choices();
        // Starts at 1 to leave out the first choice, which is taken to be "Off" here and in
        // enableOptions. Six choices therefore give five levels in the list.
        for (int i = 1; i < choices.size(); ++i)
            addChoiceItem(cmbBxTsav, choices.at(i));
        const int index = cmbBxTsav->findData(remembered);
        // If the remembered name is not in the list, the third entry is taken, or the last one if
        // there are fewer. Five entries give qMin(2, 4) = 2, two entries give qMin(2, 1) = 1.
        cmbBxTsav->setCurrentIndex(index >= 0 ? index : qMin(2, cmbBxTsav->count() - 1));
    }
    // Called directly because the group's signals are blocked. It writes the loaded state to the
    // option and enables or disables the level list to match.
    tonersaveButtonToggled();
}

// Brings the option and the level list in line with the group. It reads the group's selected
// button, so callers must set that first.
void ImagingTab::tonersaveButtonToggled()
{
    vOption *tonerSave = lookup("Tsav");
    if (!tonerSave)
        return;
    if (butGroupTsav->selectedIndex() == kOn) {
        cmbBxTsav->setEnabled(true);
        // A level list: the level it shows; otherwise plain "On".
        const QString level = cmbBxTsav->isHidden() ? QString() : cmbBxTsav->currentData().toString();
        // "On" is tried first, then the level shown, then "Level3". With only "Off" and "On" the
        // result is "On"; with "Off" and five levels and "Level2" shown, it is "Level2". The test
        // above uses isHidden because isVisible would also be false while the whole tab is out of
        // view.
        if (tonerSave->hasChoice(QStringLiteral("On")))
            tonerSave->selectChoice(tonerSave->findChoice(QStringLiteral("On")));
        else if (!level.isEmpty() && tonerSave->hasChoice(level))
            tonerSave->selectChoice(tonerSave->findChoice(level));
        else
            tonerSave->selectChoice(tonerSave->findChoice(QStringLiteral("Level3")));
    } else {
        cmbBxTsav->setEnabled(false);
        // Six choices mean five levels in the list, and index 2 is the third. Switching off thus
        // drops the level picked before, and switching on again starts from the third. The blocker
        // keeps this move from being handled as a user's choice.
        if (tonerSave->choiceCount() == 6) {
            const QSignalBlocker blocker(cmbBxTsav);
            cmbBxTsav->setCurrentIndex(2);
        }
        tonerSave->selectChoice(tonerSave->findChoice(QStringLiteral("Off")));
    }
}

void ImagingTab::tonersaveComboBoxChanged()
{
    // The list is disabled while toner saving is off. Without that test, a change of its index
    // would write a level to the option although the group says "Off".
    vOption *tonerSave = lookup("Tsav");
    if (!tonerSave || !cmbBxTsav->isEnabled())
        return;
    // The item's data holds the choice name. A name the option does not know leaves the current
    // choice as it is.
    if (vChoice *level = tonerSave->findChoice(cmbBxTsav->currentData().toString()))
        tonerSave->selectChoice(level);
}

// Returns true if the base class or the toner-saving rule changed something. The test for an empty
// choice list must stay ahead of first(), which needs at least one element.
bool ImagingTab::enableOptions()
{
    bool changed = Tab::enableOptions();
    vOption *tonerSave = lookup("Tsav");
    if (!tonerSave || tonerSave->choices().isEmpty())
        return changed;
    const vChoice *off = tonerSave->choices().first();
    // While the first choice is allowed, the group is released and an earlier reason is removed
    // from its "Off" button. This undoes the lock below once the constraint is gone.
    if (!off->isConstrained()) {
        butGroupTsav->setGroupEnabled(true);
        butGroupTsav->setButtonReason(kOff, QString());
        return changed;
    }
    // Toner saving is forced: the group is locked on, and says why.
    butGroupTsav->setGroupEnabled(false);
    butGroupTsav->setLabelNormal(true);
    butGroupTsav->setButtonReason(kOff, blockReason(off));
    // Only a group that is not yet on is switched, so a later pass with the same constraint does
    // not report another change from here.
    if (butGroupTsav->selectedIndex() != kOn) {
        butGroupTsav->selectButtonAt(kOn);
        currentCatalog->selectByName(QStringLiteral("Tsav"), tonerSave->choiceCount() == 2 ? QStringLiteral("On")
                                                                                            : QStringLiteral("Level3"));
        // Needs the group to be on already. It enables the level list and sets the option again,
        // so a level shown in the list can replace the "Level3" selected just before.
        tonersaveButtonToggled();
        changed = true;
    }
    return changed;
}

bool ImagingTab::enableOptionsForButtonGroup(VelButtonGroup *button_group, vOption *option)
{
    const bool result = Tab::enableOptionsForButtonGroup(button_group, option);
    // The rules below concern the colour mode alone; other groups keep what the base class did.
    // The returned result is the base class's in every case.
    if (option->keyword() != QLatin1String("ColorModel"))
        return result;
    if (option->choiceCount() == 1) {
        lockColorToBlackAndWhite();
    } else if (const vChoice *current = option->currentChoice()) {
        // A constraint or a policy may have moved the colour mode.
        const bool colour = current->name() == QLatin1String("CMYK") || current->name() == QLatin1String("RGB");
        // "CMYK" and "RGB" select button 0 and any other name selects black and white. If there is
        // no current choice, the selection is left alone.
        button_group->selectButtonAt(colour ? 0 : kBlackAndWhite);
    }
    return result;
}

void ImagingTab::showAdjustmentDialog()
{
    // The button shown decides, not the option. A catalogue without ColorModel therefore opens the
    // monochrome dialog, since afterLoadValues selects black and white for it.
    if (butGroupColorModelImaging->selectedIndex() == kBlackAndWhite)
        m_mono->exec();
    else
        m_adjustment->exec();
}

// Resets the dialog of the mode that is not selected: index 0, full colour, resets the monochrome
// dialog, and any other index resets the colour one. The selected mode keeps its settings.
void ImagingTab::clearDialogSettings(int selection)
{
    if (selection != 0)
        m_adjustment->resetStates();
    else
        m_mono->resetStates();
}

void ImagingTab::clearDialogSettings()
{
    clearDialogSettings(butGroupColorModelImaging->selectedIndex());
}

QHash<QString, QString> ImagingTab::collectValues()
{
    Tab::collectValues();
    // Without a ColorModel option, "Gray" is reported, in line with the button that
    // afterLoadValues selects.
    if (!lookup("ColorModel"))
        collectedValues.insert(QStringLiteral("ColorModel"), QStringLiteral("Gray"));
    if (const vOption *tonerSave = lookup("Tsav")) {
        QString value = QStringLiteral("Off");
        // Taken from the widgets, not from the option's current choice. With six choices and
        // "Level2" in the list the value is "Level2"; with two choices, or an empty level, it is
        // "On"; with the group off it is "Off".
        if (butGroupTsav->selectedIndex() == kOn) {
            const QString level = cmbBxTsav->currentData().toString();
            value = tonerSave->choiceCount() > 2 && !level.isEmpty() ? level : QStringLiteral("On");
        }
        collectedValues.insert(QStringLiteral("Tsav"), value);
    }
    // A raster or PDF filter applies its own colour handling.
    if (currentCatalog && !currentCatalog->rasterFilter()) {
        // The colour dialog's values are added only if the printer has a colour mode option, the
        // monochrome ones in either case.
        if (lookup("ColorModel")) {
            for (const auto &pair : m_adjustment->reportedValues())
                collectedValues.insert(pair.first, pair.second);
        }
        // Inserted after the colour values, so if both dialogs report the same keyword, the
        // monochrome value replaces the other.
        for (const auto &pair : m_mono->reportedValues())
            collectedValues.insert(pair.first, pair.second);
    }
    return collectedValues;
}

void ImagingTab::clearConflictIndicators()
{
    Tab::clearConflictIndicators();
    // A disabled group keeps its tooltip, so an explanation shown on it is not wiped here.
    if (butGroupColorModelImaging->isEnabled())
        butGroupColorModelImaging->clearErrorToolTip();
}

void ImagingTab::queueChanged()
{
    // tr() looks the text up at each call, so these captions follow the translation in force now,
    // not the one at the time the widgets were created.
    lblAdjustment->setText(tr("Adjustment") + QLatin1Char(':'));
    butAdjustment->setText(tr("Settings..."));
    lblResolution->setText(tr("Resolution") + QLatin1Char(':'));
}
