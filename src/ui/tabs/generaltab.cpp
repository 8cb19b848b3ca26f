/*
 * Builds the Basic tab and fits its colour and duplex groups to what the current catalogue offers.
 * The constructor creates the widgets, connects them and only then lays them out. afterRefresh
 * covers a colour or duplex option that the catalogue lacks and a colour option with a single
 * choice; enableOptionsForButtonGroup repeats the single-choice rule after the base class has done
 * its pass. collectValues lets the base class go first and then spreads the page size over the
 * related keywords in collectedValues.
 */
#include "ui/tabs/generaltab.h"

#include "core/optionmodel.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/velbuttongroup.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Positions of the buttons that the tab's own rules select.
const int kDuplexOff = 0;
// Must match the order of the entries in createWidgets: full colour is button 0, black and white
// is button 1.
const int kBlackAndWhite = 1;

} // namespace

GeneralTab::GeneralTab(QWidget *window)
    : Tab(window, QT_TR_NOOP("Basic"), "basic")
{
    // The widgets must exist before the layout code below uses their pointers. Inside a
    // constructor this virtual call runs GeneralTab's own createWidgets, even if the object
    // belongs to a derived class.
    createWidgets();
    connectWidgets();

    auto *row = new QHBoxLayout(this);
    auto *left = new QGridLayout;
    const struct {
        QLabel *label;
        ComboBoxEx *combo;
        int row;
    } pairs[] = {
        { lblPageSize, cmbBxPageSize, 0 },
        { lblMediaType, cmbBxMediaType, 2 },
        { lblInputSlot, cmbBxInputSlot, 4 },
        { lblOutputBin, cmbBxOutputBin, 7 },
    };
    // Each label takes its row and its list the row after, so the pairs fill rows 0-1, 2-3, 4-5
    // and 7-8. Row 6 stays empty and forms the gap above the destination.
    for (const auto &pair : pairs) {
        left->addWidget(pair.label, pair.row, 0, Qt::AlignLeft | Qt::AlignBottom);
        left->addWidget(pair.combo, pair.row + 1, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    left->setRowMinimumHeight(6, 12);
    left->setColumnStretch(2, 1);
    left->setRowStretch(12, 1);
    row->addLayout(left);
    row->addWidget(separatorLine(QFrame::VLine));

    auto *right = new QGridLayout;
    right->addWidget(butGroupCol, 0, 0, Qt::AlignLeft);
    right->addWidget(separatorLine(QFrame::HLine), 1, 0, 1, 3);
    right->addWidget(butGroupDuplex, 2, 0, Qt::AlignLeft);
    right->addWidget(separatorLine(QFrame::HLine), 3, 0, 1, 3);
    right->addWidget(butGroupColorModelGeneral, 4, 0, Qt::AlignLeft);
    right->setColumnStretch(2, 1);
    right->setRowStretch(9, 1);
    row->addLayout(right);

    setTabOrder(cmbBxPageSize, cmbBxMediaType);
    setTabOrder(cmbBxMediaType, cmbBxInputSlot);
    setTabOrder(cmbBxInputSlot, cmbBxOutputBin);
    setTabOrder(cmbBxOutputBin, butGroupCol->buttons().at(0));
    setTabOrder(butGroupCol->buttons().at(0), butGroupCol->buttons().at(1));
}

bool GeneralTab::isAvailable()
{
    return currentCatalog != nullptr;
}

void GeneralTab::createWidgets()
{
    updateTabName();
    // Takes the addresses of the member pointers, so one call sets a label and its list under the
    // same keyword.
    auto addList = [this](QLabel **label, ComboBoxEx **combo, const QString &text, const QString &keyword) {
        *label = addLabel(keyword, text);
        *combo = addComboBox(keyword);
        (*combo)->setMinimumWidth(215);
    };
    addList(&lblPageSize, &cmbBxPageSize, tr("Media size"), QStringLiteral("PageSize"));
    addList(&lblMediaType, &cmbBxMediaType, tr("Media type"), QStringLiteral("MediaType"));
    addList(&lblInputSlot, &cmbBxInputSlot, tr("Source"), QStringLiteral("InputSlot"));
    addList(&lblOutputBin, &cmbBxOutputBin, tr("Destination"), QStringLiteral("OutputBin"));

    const QString groupStyle = QStringLiteral(
        "VelButtonGroup{ none; margin-top: 8px; margin-bottom: 8px } QPushButton { border: none; outline: } ");
    butGroupCol = addButtonGroup(QStringLiteral("Coll"), QStringLiteral("butGroupCol"), tr("Collate") + QLatin1String(": "),
                                 { { QT_TR_NOOP("Off"), ":/icons/collate-off", { QStringLiteral("False") } },
                                   { QT_TR_NOOP("On"), ":/icons/collate-on", { QStringLiteral("True") } } });

    butGroupDuplex = addButtonGroup(
        QStringLiteral("Duplex"), QStringLiteral("butGroupDuplex"), tr("Duplex") + QLatin1String(": "),
        { { QT_TR_NOOP("Off"), ":/icons/duplex-off", { QStringLiteral("None") } },
          { QT_TR_NOOP("Long edge"), ":/icons/duplex-long", { QStringLiteral("DuplexNoTumble") } },
          { QT_TR_NOOP("Short edge"), ":/icons/duplex-short", { QStringLiteral("DuplexTumble") } } });
    butGroupDuplex->setStyleSheet(groupStyle);

    // A button can stand for several choice names: CMYK and RGB both belong to "Full color".
    butGroupColorModelGeneral = addButtonGroup(
        QStringLiteral("ColorModel"), QStringLiteral("butGroupColorModelGeneral"), tr("Color") + QLatin1String(": "),
        { { QT_TR_NOOP("Full color"), ":/icons/color", { QStringLiteral("CMYK"), QStringLiteral("RGB") } },
          { QT_TR_NOOP("Black & white"), ":/icons/monochrome", { QStringLiteral("Gray") } } },
        false);
    butGroupColorModelGeneral->setStyleSheet(groupStyle);
    butGroupColorModelGeneral->setFixedWidth(200);
}

void GeneralTab::fillComboBoxItems(QComboBox *combo, vOption *option)
{
    // The panel has no way to enter a custom size.
    for (const vChoice *choice : option->choices()) {
        // With a choice left out, a position in the list can differ from the position in
        // choices(), so the two must not be mixed.
        if (choice->name() != QLatin1String("Custom"))
            addChoiceItem(combo, choice);
    }
}

void GeneralTab::updateLabelTexts()
{
    // The base class goes first so that the three texts below have the last word. The page size
    // label is created as "Media size" but reads "Print size:" once this has run.
    updateLabels();
    lblOutputBin->setText(tr("Destination") + QLatin1Char(':'));
    lblInputSlot->setText(tr("Source") + QLatin1Char(':'));
    lblPageSize->setText(tr("Print size") + QLatin1Char(':'));
}

void GeneralTab::refreshLabels()
{
    updateLabelTexts();
}

// Works on the widgets alone and makes no call on the option. Both callers use it only when
// ColorModel has exactly one choice.
void GeneralTab::lockColorToBlackAndWhite()
{
    butGroupColorModelGeneral->selectButtonAt(kBlackAndWhite);
    butGroupColorModelGeneral->setGroupEnabled(false);
    butGroupColorModelGeneral->setLabelNormal(true);
}

void GeneralTab::afterRefresh()
{
    // Three cases: without ColorModel the group shows black and white but is not disabled here;
    // with one choice it is locked; with two or more it is left as it stands. A null catalogue
    // counts as having no option.
    const vOption *colorModel = currentCatalog ? currentCatalog->lookup(QStringLiteral("ColorModel")) : nullptr;
    if (!colorModel) {
        butGroupColorModelGeneral->selectButtonAt(kBlackAndWhite);
        butGroupColorModelGeneral->setLabelNormal(true);
    } else if (colorModel->choiceCount() == 1) {
        lockColorToBlackAndWhite();
    }
    if (!currentCatalog || !currentCatalog->lookup(QStringLiteral("Duplex"))) {
        butGroupDuplex->selectButtonAt(kDuplexOff);
        butGroupDuplex->setLabelNormal(true);
    }
    butGroupColorModelGeneral->repaint();
}

QHash<QString, QString> GeneralTab::collectValues()
{
    Tab::collectValues();
    // One page size choice sets every keyword a driver may read it from.
    const QString pageSize = collectedValues.value(QStringLiteral("PageSize"));
    // A page size of "A4" also sets the four keywords below to "A4", replacing values already
    // collected for them. An empty size adds nothing.
    if (!pageSize.isEmpty()) {
        for (const char *keyword : { "PageRegion", "ImageableArea", "PaperDimension", "MediaSize" })
            collectedValues.insert(QLatin1String(keyword), pageSize);
    }
    return collectedValues;
}

void GeneralTab::clearConflictIndicators()
{
    Tab::clearConflictIndicators();
    butGroupColorModelGeneral->clearErrorToolTip();
}

bool GeneralTab::enableOptionsForButtonGroup(VelButtonGroup *button_group, vOption *option)
{
    // The base class runs first so that its pass cannot undo the lock. The lock does not alter the
    // returned result, and option must not be null.
    const bool result = Tab::enableOptionsForButtonGroup(button_group, option);
    if (option->keyword() == QLatin1String("ColorModel") && option->choiceCount() == 1)
        lockColorToBlackAndWhite();
    return result;
}
