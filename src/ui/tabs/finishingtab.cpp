/*
 * Keeps the finishing controls in step with the option catalogue: section toggles for folding,
 * stapling and punching, their detail lists, and button groups for separation and rotation. Going
 * out, a toggle's signal runs slots that put the lists of a section switched off on their first
 * item, and markFold() turns the four fold toggles into one FldA choice. Coming in, refresh() sets
 * the toggles from the stored values while the bound signals are blocked, then calls some of the
 * slots itself. collectValues() works from the toggles, so a section that is off gives "None"
 * whatever its lists show.
 */
#include "ui/tabs/finishingtab.h"

#include "core/optionmodel.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/optionbinding.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/velcheckboxbutton.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

namespace {

const QString kNone = QStringLiteral("None");


// Sets a choice in the catalogue directly, without going through a widget. Without a catalogue it
// does nothing.
void select(const char *keyword, const char *choice)
{
    if (currentCatalog)
        currentCatalog->selectByName(QLatin1String(keyword), QLatin1String(choice));
}

// Puts a list on its first item, as switching its section off does.
void toFirstItem(ComboBoxEx *combo)
{
    // Goes by position, not by the name "None", so the order in which the list was filled decides
    // what is chosen. An empty list is left alone.
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

} // namespace

FinishingTab::FinishingTab(QWidget *window)
    : Tab(window, QT_TR_NOOP("Finishing"), "finishing")
{
    // Has to come first: the connections and the layout below use the pointers set here. Called
    // from the constructor, the virtual call runs this class's version.
    createWidgets();
    connectFinishingSignals();

    auto *row = new QHBoxLayout(this);
    // Kept as a member because showFoldUnits() later moves the bi-fold's sheets label and list to
    // other cells of this grid.
    leftGrid = new QGridLayout;
    QGridLayout *left = leftGrid;
    left->addWidget(butGroupSep, 0, 0, 1, 3, Qt::AlignLeft);
    left->addWidget(separatorLine(QFrame::HLine), 1, 0, 1, 4);
    left->addWidget(lblTriFld, 2, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(chkButTriFld, 3, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(lblFldB, 3, 1, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(cmbBxFldB, 4, 1, Qt::AlignLeft | Qt::AlignTop);
    // Tri-fold and Z-fold details share their cells; one set shows at a time.
    const struct {
        QWidget *triFold;
        QWidget *zFold;
        int row;
    } shared[] = { { lblFldC, lblZFldC, 5 }, { cmbBxFldC, cmbBxZFldC, 6 }, { lblFldD, lblZFldD, 7 }, { cmbBxFldD, cmbBxZFldD, 8 } };
    for (const auto &cell : shared) {
        // Odd rows (5 and 7) hold labels and sit at the bottom of their cell, even rows (6 and 8)
        // hold lists and sit at the top, so that each label stands close above its list.
        const Qt::Alignment align = cell.row % 2 ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignLeft | Qt::AlignTop;
        left->addWidget(cell.triFold, cell.row, 1, align);
        left->addWidget(cell.zFold, cell.row, 1, align);
    }
    left->addWidget(lblTriFldZ, 5, 0, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(chkButTriFldZ, 6, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(separatorLine(QFrame::HLine), 9, 0, 1, 4);
    left->addWidget(lblBiFld, 10, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(chkButBiFld, 12, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(cmbBxLblBiFld, 12, 1, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(cmbBxBiFld, 13, 1, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(lblBFpS, 14, 1, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(cmbBxFldA, 15, 1, Qt::AlignLeft | Qt::AlignTop);
    // This line is a member, unlike the other separators, because showFoldUnits() shows and hides
    // it together with the engineering fold.
    engineeringLine = separatorLine(QFrame::HLine);
    left->addWidget(engineeringLine, 16, 0, 1, 4);
    left->addWidget(lblHalfZFld, 17, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(chkButHalfZFld, 18, 0, Qt::AlignLeft | Qt::AlignTop);
    left->setColumnStretch(3, 1);
    left->setRowStretch(19, 1);
    row->addLayout(left);
    row->addWidget(separatorLine(QFrame::VLine));

    auto *right = new QGridLayout;
    right->addWidget(lblStaple, 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    right->addWidget(chkButStpl, 1, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(lblStpl, 1, 1, Qt::AlignLeft | Qt::AlignBottom);
    right->addWidget(cmbBxStpl, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(lblScnt, 3, 1, Qt::AlignLeft | Qt::AlignBottom);
    right->addWidget(cmbBxScnt, 4, 1, Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(separatorLine(QFrame::HLine), 5, 0, 1, 3);
    right->addWidget(lblHolePunch, 6, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    right->addWidget(chkButPnch, 7, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(lblPnch, 7, 1, Qt::AlignLeft | Qt::AlignBottom);
    right->addWidget(cmbBxPnch, 8, 1, Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(separatorLine(QFrame::HLine), 9, 0, 1, 3);
    right->addWidget(butGroupRot, 10, 0, 1, 3, Qt::AlignLeft);
    right->setColumnStretch(2, 1);
    right->setRowStretch(11, 1);
    row->addLayout(right);

    // The tri-fold set has the shared cells at the start. Without this both sets would be drawn on
    // top of each other until toggleZFold() first runs.
    for (QWidget *zFold : { static_cast<QWidget *>(lblZFldC), static_cast<QWidget *>(cmbBxZFldC),
                            static_cast<QWidget *>(lblZFldD), static_cast<QWidget *>(cmbBxZFldD) })
        zFold->hide();
}

QString FinishingTab::localizedRotateTitle()
{
    // From the catalogue like every other title, so that the Finishing tab
    // and the profile summary use the catalogue's one term for it.
    return tr("Rotate 180°");
}

bool FinishingTab::has(const char *keyword) const
{
    // Only the presence of the option counts here, not its current choice.
    return lookup(keyword) != nullptr;
}

bool FinishingTab::isAvailable()
{
    return hasBoundOption();
}

void FinishingTab::createWidgets()
{
    updateTabName();
    const QString colon = QStringLiteral(":");
    butGroupSep = addButtonGroup(QStringLiteral("Sep"), QStringLiteral("butGroupSep"), tr("Separation") + QLatin1String(": "),
                                 { { QT_TR_NOOP("Off"), ":/icons/separation-off", { kNone } },
                                   { QT_TR_NOOP("Offset jobs"), ":/icons/separation-offset", { QStringLiteral("Jog") } },
                                   { QT_TR_NOOP("Rotate copies"), ":/icons/separation-rotate", { QStringLiteral("Rot") } } });

    auto detailList = [this](const char *keyword) {
        ComboBoxEx *combo = addComboBox(QLatin1String(keyword));
        combo->setMinimumWidth(160);
        return combo;
    };
    // The tri-fold section.
    lblTriFld = addTitle(QStringLiteral("lblTriFld"), tr("Tri-Fold") + colon);
    chkButTriFld = addSectionToggle(QStringLiteral("cTriFld"), QStringLiteral("chkButTriFld"), QStringLiteral(":/icons/trifold"));
    lblFldB = addTitle(QStringLiteral("lblFldB"), tr("Print side") + colon);
    cmbBxFldB = detailList("FldB");
    lblFldC = addTitle(QStringLiteral("lblFldC"), tr("Direction of fold") + colon);
    cmbBxFldC = detailList("FldC");
    lblFldD = addTitle(QStringLiteral("lblFldD"), tr("Number of sheets") + colon);
    cmbBxFldD = detailList("FldD");
    // The Z-fold section.
    lblTriFldZ = addTitle(QStringLiteral("lblTriFldZ"), tr("Z-Fold") + colon);
    chkButTriFldZ = addSectionToggle(QStringLiteral("cTriFldZ"), QStringLiteral("chkButTriFldZ"), QStringLiteral(":/icons/zfold"));
    lblZFldC = addTitle(QStringLiteral("lblZFldC"), tr("Direction of fold") + colon);
    cmbBxZFldC = detailList("ZFldC");
    lblZFldD = addTitle(QStringLiteral("lblZFldD"), tr("Number of sheets") + colon);
    cmbBxZFldD = detailList("ZFldD");
    // The bi-fold section. Its sheets label has a name of its own, so that
    // assistive technology can tell it from the tri-fold's print side.
    lblBiFld = addTitle(QStringLiteral("lblBiFld"), tr("Bi-Fold") + colon);
    chkButBiFld = addSectionToggle(QStringLiteral("cBiFld"), QStringLiteral("chkButBiFld"), QStringLiteral(":/icons/bifold"));
    cmbBxLblBiFld = addTitle(QStringLiteral("cmbBxLblBiFld"), tr("Print side") + colon);
    cmbBxBiFld = detailList("BiFldB");
    cmbBxBiFld->setAccessibleName(QStringLiteral("cmbBxBiFld"));
    lblBFpS = addTitle(QStringLiteral("lblBFpS"), tr("Number of sheets") + colon);
    // Bound to BFpS, not to FldA. FldA has no list on this tab: refreshFolds() reads it into the
    // four fold toggles, and markFold() writes it from them.
    cmbBxFldA = detailList("BFpS");
    cmbBxFldA->setAccessibleName(QStringLiteral("cmbBxFldA"));
    // The engineering fold: a toggle without details.
    lblHalfZFld = addTitle(QStringLiteral("lblHalfZFld"), tr("Engineering Fold") + colon);
    chkButHalfZFld = addSectionToggle(QStringLiteral("cEngrFld"), QStringLiteral("chkButHalfZFld"), QStringLiteral(":/icons/efold"));

    // Staple: the section title shows the PPD's text of "Stpl".
    lblStaple = addLabel(QStringLiteral("Stpl"), QString());
    lblStaple->setAccessibleName(QStringLiteral("lblStaple"));
    lblStaple->setText(tr("Staple:"));
    chkButStpl = addSectionToggle(QStringLiteral("cStpl"), QStringLiteral("chkButStpl"), QStringLiteral(":/icons/staple"));
    lblStpl = addTitle(QStringLiteral("lblStpl"), tr("Staple location:"));
    cmbBxStpl = addComboBox(QStringLiteral("Stpl"));
    cmbBxStpl->setMinimumWidth(160);
    lblScnt = addLabel(QStringLiteral("Scnt"), QString());
    lblScnt->setText(tr("Staple method"));
    cmbBxScnt = addComboBox(QStringLiteral("Scnt"));
    cmbBxScnt->setMinimumWidth(160);
    // Punch: the method's label shows the PPD's text of "Pnch".
    lblHolePunch = addTitle(QStringLiteral("lblHolePunch"), tr("Punch") + QLatin1String(": "));
    chkButPnch = addSectionToggle(QStringLiteral("cHole"), QStringLiteral("chkButPnch"), QStringLiteral(":/icons/punch"));
    lblPnch = addLabel(QStringLiteral("Pnch"), QString());
    lblPnch->setText(tr("Punch Method:"));
    cmbBxPnch = addComboBox(QStringLiteral("Pnch"));
    cmbBxPnch->setMinimumWidth(160);

    // The Off button stands for two choice names, "False" and "None", while On stands for "True"
    // alone.
    butGroupRot = addButtonGroup(QStringLiteral("Rotate"), QStringLiteral("butGroupRot"),
                                 localizedRotateTitle() + QLatin1String(": "),
                                 { { QT_TR_NOOP("Off"), ":/icons/Rotate-180-off", { QStringLiteral("False"), kNone } },
                                   { QT_TR_NOOP("On"), ":/icons/Rotate-180-on", { QStringLiteral("True") } } });

    // Governed widgets: a section switched off gives its lists the choice
    // "None"; labels carry no value.
    chkButTriFld->addGoverned(lblFldB, VelCheckBoxButton::kNoDefault);
    chkButTriFld->addGoverned(cmbBxFldB, kNone);
    chkButTriFld->addGoverned(lblFldC, VelCheckBoxButton::kNoDefault);
    chkButTriFld->addGoverned(cmbBxFldC, kNone);
    chkButTriFld->addGoverned(lblFldD, VelCheckBoxButton::kNoDefault);
    chkButTriFld->addGoverned(cmbBxFldD, kNone);
    chkButTriFldZ->addGoverned(lblZFldC, VelCheckBoxButton::kNoDefault);
    chkButTriFldZ->addGoverned(cmbBxZFldC, kNone);
    chkButTriFldZ->addGoverned(lblZFldD, VelCheckBoxButton::kNoDefault);
    chkButTriFldZ->addGoverned(cmbBxZFldD, kNone);
    chkButBiFld->addGoverned(cmbBxLblBiFld, VelCheckBoxButton::kNoDefault);
    chkButBiFld->addGoverned(cmbBxBiFld, kNone);
    chkButBiFld->addGoverned(lblBFpS, VelCheckBoxButton::kNoDefault);
    chkButBiFld->addGoverned(cmbBxFldA, kNone);
    chkButStpl->addGoverned(lblScnt, VelCheckBoxButton::kNoDefault);
    chkButStpl->addGoverned(cmbBxScnt, kNone);
    chkButStpl->addGoverned(lblStpl, VelCheckBoxButton::kNoDefault);
    chkButStpl->addGoverned(cmbBxStpl, kNone);
    chkButPnch->addGoverned(lblPnch, VelCheckBoxButton::kNoDefault);
    chkButPnch->addGoverned(cmbBxPnch, kNone);

    // collectValues() walks this list to write "None" for the lists of sections that are off. A
    // new section toggle has to be added here as well, or its lists keep the values the base class
    // collected.
    checkBoxButtons = { chkButPnch, chkButStpl, chkButTriFld, chkButBiFld, chkButHalfZFld, chkButTriFldZ };
}

void FinishingTab::connectFinishingSignals()
{
    const auto toggled = qOverload<bool>(&VelCheckBoxButton::toggled);
    connect(chkButPnch, toggled, this, &FinishingTab::togglePunch);
    connect(chkButStpl, toggled, this, &FinishingTab::toggleStaple);
    // Qt calls slots in the order they were connected. A click on a fold therefore runs markFold()
    // and checkFoldConstraints() before the section's own slot, connected further down, resets the
    // lists or swaps the shared cells.
    for (VelCheckBoxButton *fold : foldToggles()) {
        connect(fold, toggled, this, &FinishingTab::markFold);
        connect(fold, toggled, this, &FinishingTab::checkFoldConstraints);
    }
    connect(chkButTriFld, toggled, this, &FinishingTab::toggleTriFold);
    connect(chkButBiFld, toggled, this, &FinishingTab::toggleBiFold);
    connect(chkButHalfZFld, toggled, this, &FinishingTab::toggleBiFold);
    connect(chkButTriFldZ, toggled, this, &FinishingTab::toggleBiFold);
    connect(chkButTriFldZ, toggled, this, &FinishingTab::toggleZFold);
    connectWidgets();
}

QList<VelCheckBoxButton *> FinishingTab::foldToggles() const
{
    return { chkButTriFld, chkButBiFld, chkButHalfZFld, chkButTriFldZ };
}

// The order differs from foldToggles(): here the Z-fold comes before the engineering fold, there
// it comes after. The two lists must not be paired by index.
QList<QLabel *> FinishingTab::foldTitles() const
{
    return { lblTriFld, lblBiFld, lblTriFldZ, lblHalfZFld };
}

void FinishingTab::refresh()
{
    {
        // The braces end this blocker before Tab::refresh() runs. A second one further down covers
        // the remaining steps.
        const BoundSignalsBlocked blocked(*this);
        showFoldUnits();
        refreshFolds();
        refreshStaple();
        refreshPunch();
        refreshRotation();
        refreshSeparation();
    }
    Tab::refresh();
    // The base class has refreshed its widgets by now, so the visible fold units, the fold toggles
    // and the shared cells are set once more from the catalogue and the stored FldA.
    hideZFold();
    hideBiFoldPrintSide();
    hideZFoldOptions();
    const BoundSignalsBlocked blocked(*this);
    CheckBoxMarkConstraintsWithSender(chkButPnch);
    CheckBoxMarkConstraintsWithSender(chkButStpl);
    // Called directly, so that the staple method's list is enabled or disabled to suit the loaded
    // toggle whether or not a toggled signal arrived.
    toggleStaple(chkButStpl->isChecked());
    // The fold option follows the loaded toggles, so that the rules on
    // "FldA" itself (the folding tray's paper sizes) hold from the start.
    markFold();
}

void FinishingTab::refreshFolds()
{
    const QList<VelCheckBoxButton *> toggles = foldToggles();
    if (has("FldA")) {
        // Bi-fold and tri-fold need FldA alone. Z-fold and engineering fold need Option24 as well,
        // and are disabled without it.
        const bool unit = has("Option24");
        for (QWidget *widget : { static_cast<QWidget *>(chkButBiFld), static_cast<QWidget *>(lblBiFld),
                                 static_cast<QWidget *>(chkButTriFld), static_cast<QWidget *>(lblTriFld) })
            widget->setEnabled(true);
        for (QWidget *widget : { static_cast<QWidget *>(chkButTriFldZ), static_cast<QWidget *>(lblTriFldZ),
                                 static_cast<QWidget *>(chkButHalfZFld), static_cast<QWidget *>(lblHalfZFld) })
            widget->setEnabled(unit);
        const QString stored = readValue(QStringLiteral("FldA"));
        // One stored text is compared with four different names, so at most one toggle ends up on.
        // A stored "Zfold" checks chkButTriFldZ and unchecks the other three; "None" or an unknown
        // value unchecks all four.
        chkButBiFld->setChecked(stored == QLatin1String("Bifold"));
        chkButTriFld->setChecked(stored == QLatin1String("Trifold"));
        chkButTriFldZ->setChecked(stored == QLatin1String("Zfold"));
        chkButHalfZFld->setChecked(stored == QLatin1String("EngrFold"));
    } else {
        for (VelCheckBoxButton *toggle : toggles) {
            toggle->setEnabled(false);
            toggle->setChecked(false);
        }
        for (QLabel *title : foldTitles())
            title->setEnabled(false);
    }
    // Runs after both branches, so that the marks on the titles match the toggles just set even
    // while their signals are blocked.
    checkFoldConstraints();
}

void FinishingTab::refreshStaple()
{
    if (!has("Stpl")) {
        chkButStpl->setChecked(false);
        return;
    }
    const QString stored = readValue(QStringLiteral("Stpl"));
    bool on = false;
    // Looks for a part of the text, not the whole of it: a choice name that contains one of these
    // words anywhere switches the section on. "None" contains none of them and leaves it off.
    for (const char *position : { "Center", "Rear", "Front", "BookletStitch", "Internal" })
        on = on || stored.contains(QLatin1String(position));
    chkButStpl->setChecked(on);
}

void FinishingTab::refreshPunch()
{
    lblHolePunch->setEnabled(has("Pnch"));
    // The stored value is read only if the option exists. Any choice name containing "Hole" counts
    // as on.
    chkButPnch->setChecked(has("Pnch") && readValue(QStringLiteral("Pnch")).contains(QLatin1String("Hole")));
}

void FinishingTab::refreshRotation()
{
    // Handles only the missing option, which selects Off. If the option exists, the group keeps
    // the button it has.
    if (!has("Rotate"))
        butGroupRot->selectButtonAt(0);
}

void FinishingTab::refreshSeparation()
{
    const vOption *separation = lookup("Sep");
    if (!separation) {
        butGroupSep->selectButtonAt(0);
        return;
    }
    // The group is enabled first, so that the settings for single buttons have the last word.
    // Indexes 1 and 2 are the Jog and Rot buttons in the order given in createWidgets(); button 0,
    // Off, is not restricted.
    butGroupSep->setGroupEnabled(true);
    butGroupSep->enableButton(1, separation->hasChoice(QStringLiteral("Jog")));
    butGroupSep->enableButton(2, separation->hasChoice(QStringLiteral("Rot")));
}

void FinishingTab::showFoldUnits()
{
    const bool unit = has("Option24");
    for (QWidget *widget : { static_cast<QWidget *>(lblTriFldZ), static_cast<QWidget *>(chkButTriFldZ),
                             static_cast<QWidget *>(lblHalfZFld), static_cast<QWidget *>(chkButHalfZFld),
                             static_cast<QWidget *>(engineeringLine) })
        widget->setVisible(unit);
    // Without a print side the bi-fold's sheets take its place.
    const bool printSide = has("BiFldB");
    cmbBxLblBiFld->setVisible(printSide);
    cmbBxBiFld->setVisible(printSide);
    // The cells depend on the print side: with BiFldB the sheets label and list go to rows 14 and
    // 15, without it to rows 12 and 13, where the hidden print side would be. removeWidget() only
    // takes a widget out of the layout and does not delete it, so it can be added again at once.
    leftGrid->removeWidget(lblBFpS);
    leftGrid->removeWidget(cmbBxFldA);
    leftGrid->addWidget(lblBFpS, printSide ? 14 : 12, 1, Qt::AlignLeft | Qt::AlignBottom);
    leftGrid->addWidget(cmbBxFldA, printSide ? 15 : 13, 1, Qt::AlignLeft | Qt::AlignTop);
}

void FinishingTab::hideZFold()
{
    showFoldUnits();
    const BoundSignalsBlocked blocked(*this);
    refreshFolds();
}

// Takes the same steps as hideZFold(): visibility from the catalogue, then the toggles from the
// stored FldA with the bound signals blocked.
void FinishingTab::hideBiFoldPrintSide()
{
    showFoldUnits();
    const BoundSignalsBlocked blocked(*this);
    refreshFolds();
}

void FinishingTab::hideZFoldOptions()
{
    // Passes on the current state, so the shared cells are right even if the toggle did not change
    // and sent no signal.
    toggleZFold(chkButTriFldZ->isChecked());
}

void FinishingTab::toggleStaple(bool toggled)
{
    if (!toggled) {
        toFirstItem(cmbBxStpl);
        toFirstItem(cmbBxScnt);
        return;
    }
    const vOption *method = lookup("Scnt");
    // Counts "None" as one of the choices. With two choices only one real method is left and there
    // is nothing to choose, so label and list are disabled; from three on they are enabled. A
    // missing Scnt disables them too.
    const bool choosable = method && method->choiceCount() > 2;
    lblScnt->setEnabled(choosable);
    cmbBxScnt->setEnabled(choosable);
}

void FinishingTab::togglePunch(bool toggled)
{
    if (!toggled)
        toFirstItem(cmbBxPnch);
}

// Also connected to the engineering fold and Z-fold toggles, so switching either of them off
// resets the bi-fold's lists as well. Switching on changes nothing here.
void FinishingTab::toggleBiFold(bool toggled)
{
    if (!toggled) {
        toFirstItem(cmbBxFldA);
        toFirstItem(cmbBxBiFld);
    }
}

void FinishingTab::toggleTriFold(bool toggled)
{
    // Switching on only clears the Z-fold details from the shared cells. Making the tri-fold
    // details visible again is left to toggleZFold(), which runs with false when the Z-fold goes
    // off.
    if (toggled) {
        for (QWidget *zFold : { static_cast<QWidget *>(lblZFldC), static_cast<QWidget *>(cmbBxZFldC),
                                static_cast<QWidget *>(lblZFldD), static_cast<QWidget *>(cmbBxZFldD) })
            zFold->hide();
        return;
    }
    toFirstItem(cmbBxFldC);
    toFirstItem(cmbBxFldD);
    toFirstItem(cmbBxFldB);
}

void FinishingTab::toggleZFold(bool toggled)
{
    const QList<QWidget *> triFold = { lblFldC, cmbBxFldC, lblFldD, cmbBxFldD };
    const QList<QWidget *> zFold = { lblZFldC, cmbBxZFldC, lblZFldD, cmbBxZFldD };
    if (!toggled) {
        toFirstItem(cmbBxZFldC);
        toFirstItem(cmbBxZFldD);
    }
    // Both loops use the same flag in opposite senses, so exactly one of the two sets is left
    // showing in the shared cells. The tri-fold's print side has a cell of its own and is not
    // touched.
    for (QWidget *widget : triFold)
        widget->setVisible(!toggled);
    for (QWidget *widget : zFold)
        widget->setVisible(toggled);
}

void FinishingTab::markFold()
{
    static const struct {
        const char *fold;
        const char *pseudo;
    } folds[] = { { "Bifold", "cBiFld" }, { "Trifold", "cTriFld" }, { "Zfold", "cTriFldZ" }, { "EngrFold", "cEngrFld" } };
    // Must keep the order of folds[] above, because one index serves both arrays. If only
    // chkButTriFldZ is on, the loop ends with on = 1 and which = 2, which selects "Zfold" for FldA
    // and "True" for cTriFldZ.
    const VelCheckBoxButton *toggles[] = { chkButBiFld, chkButTriFld, chkButTriFldZ, chkButHalfZFld };
    int on = 0;
    int which = -1;
    for (int i = 0; i < 4; ++i) {
        if (toggles[i]->isChecked()) {
            ++on;
            which = i;
        }
    }
    if (on == 1) {
        select("FldA", folds[which].fold);
        select(folds[which].pseudo, "True");
    } else if (on == 0) {
        // With no fold on, the details of all fold kinds are cleared along with FldA, so that no
        // earlier choice stays behind in the catalogue to take part in constraints.
        for (const char *detail : { "FldA", "FldB", "FldC", "FldD", "ZFldC", "ZFldD", "BiFldB", "BFpS" })
            select(detail, "None");
        for (const auto &fold : folds)
            select(fold.pseudo, "False");
    }
    // Two or more: the conflicts between the fold modes report it.
}

// A fold the constraints switched off goes quietly: the fold option must
// follow as it does after a click.
bool FinishingTab::enableOptionsForCheckBoxButton(VelCheckBoxButton *checkbox_button, vOption *option)
{
    const bool changed = Tab::enableOptionsForCheckBoxButton(checkbox_button, option);
    // Only a fold toggle that really changed needs this. The base class's answer is returned as it
    // is.
    if (changed && foldToggles().contains(checkbox_button)) {
        markFold();
        checkFoldConstraints();
    }
    return changed;
}

void FinishingTab::checkFoldConstraints()
{
    bool all = true;
    // One toggle that is off makes this false, so the titles are marked only with all four folds
    // on. With three on, the marks are removed.
    for (const VelCheckBoxButton *toggle : foldToggles())
        all = all && toggle->isChecked();
    for (QLabel *title : foldTitles()) {
        if (all)
            addCustomMark(title);
        else
            removeCustomMark(title);
    }
}

QHash<QString, QString> FinishingTab::collectValues()
{
    // Called for what it puts into collectedValues; its return value is not used. The inserts
    // below come later and so replace its entries for the same keywords.
    Tab::collectValues();
    if (has("FldA")) {
        QString fold = kNone;
        // FldA holds a single fold, so with several toggles on the first in this chain wins:
        // bi-fold and Z-fold together give "Bifold".
        if (chkButBiFld->isChecked())
            fold = QStringLiteral("Bifold");
        else if (chkButTriFld->isChecked())
            fold = QStringLiteral("Trifold");
        else if (chkButHalfZFld->isChecked())
            fold = QStringLiteral("EngrFold");
        else if (chkButTriFldZ->isChecked())
            fold = QStringLiteral("Zfold");
        collectedValues.insert(QStringLiteral("FldA"), fold);
    }
    // A section that is off writes "None" for each of its lists.
    for (const VelCheckBoxButton *toggle : qAsConst(checkBoxButtons)) {
        if (toggle->isChecked())
            continue;
        for (QWidget *governed : toggle->governedWidgets()) {
            // Finds the keyword by searching for the widget. A governed widget that is not in
            // optionWidgets gives an empty keyword and is skipped. With stapling off, for example,
            // Stpl and Scnt are written as "None" if the catalogue has them.
            const QString keyword = optionWidgets.key(governed);
            if (!keyword.isEmpty() && currentCatalog && currentCatalog->lookup(keyword))
                collectedValues.insert(keyword, kNone);
        }
    }
    return collectedValues;
}

// A toggle has no title of its own in the bindings: a conflict on its
// program option marks its section's title, with the reason.
void FinishingTab::markOptionConflict(const QString &keyword, const QString &choice)
{
    Tab::markOptionConflict(keyword, choice);
    const QHash<QString, QLabel *> sectionTitles = {
        { QStringLiteral("cTriFld"), lblTriFld }, { QStringLiteral("cTriFldZ"), lblTriFldZ },
        { QStringLiteral("cBiFld"), lblBiFld },   { QStringLiteral("cEngrFld"), lblHalfZFld },
        { QStringLiteral("cStpl"), lblStaple },   { QStringLiteral("cHole"), lblHolePunch },
    };
    // For any other keyword this is null, and the base class's handling above is all that happens.
    QLabel *title = sectionTitles.value(keyword);
    if (!title)
        return;
    const vOption *option = currentCatalog ? currentCatalog->lookup(keyword) : nullptr;
    // hasConflicts() reads this flag. It is set even if the catalogue lacks the option or the
    // choice; the title is then marked with whatever blockReason() gives for null.
    conflictFlag = true;
    OptionTitle::mark(title, blockReason(option ? option->findChoice(choice) : nullptr));
}

void FinishingTab::clearConflictIndicators()
{
    Tab::clearConflictIndicators();
    // Clears the titles made with addTitle() that markOptionConflict() marks by itself.
    for (QLabel *title : foldTitles())
        OptionTitle::clear(title);
    OptionTitle::clear(lblHolePunch);
}

bool FinishingTab::hasConflicts()
{
    // A flag still set on a tab that has no bound option is not reported as a conflict.
    return isAvailable() && conflictFlag;
}

void FinishingTab::resetWhileDisabled()
{
    // Unchecks the folds only; staple and punch keep their state. Signals are not blocked here, so
    // once the last fold goes off markFold() can set FldA and the fold details to "None".
    for (VelCheckBoxButton *toggle : foldToggles())
        toggle->setChecked(false);
}
