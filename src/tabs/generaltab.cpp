/*
 * Builds the tab for paper, collation, duplex and colour, and moves values between its widgets and
 * the option catalog. createWidgets() enters each widget in optionWidgets under its keyword;
 * refresh() then fills the widgets from the catalog, and collectValues() reads them back through
 * the same map. Colour needs extra care: with a single ColorModel choice the group is fixed to
 * black and white, both on refresh and when its options are enabled.
 */
#include "generaltab.h"

#include "app/veldialog.h"
#include "model/optionmodel.h"
#include "widgets/comboboxex.h"
#include "widgets/errormark.h"
#include "widgets/velbuttongroup.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QFrame *line(QWidget *parent, QFrame::Shape shape)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Plain);
    return frame;
}

} // namespace

GeneralTab::GeneralTab(VelDialog *window)
    : Tab(window)
{
    // The layout and the tab order below use the pointers that createWidgets() sets, so it has to
    // run first.
    createWidgets();
    connectWidgets();

    auto *row = new QHBoxLayout(this);
    auto *left = new QGridLayout;
    // Each label takes the given row and its list the one below: the media size uses rows 0 and 1,
    // the destination 7 and 8. Row 6 stays empty and serves as a gap of 12 pixels.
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
    for (const auto &pair : pairs) {
        left->addWidget(pair.label, pair.row, 0, Qt::AlignLeft | Qt::AlignBottom);
        left->addWidget(pair.combo, pair.row + 1, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    left->setRowMinimumHeight(6, 12);
    // Stretching an empty column and row pushes the widgets to the top left.
    left->setColumnStretch(2, 1);
    left->setRowStretch(12, 1);
    row->addLayout(left);
    row->addWidget(line(this, QFrame::VLine));

    auto *right = new QGridLayout;
    right->addWidget(butGroupCol, 0, 0, Qt::AlignLeft);
    right->addWidget(line(this, QFrame::HLine), 1, 0, 1, 3);
    right->addWidget(butGroupDuplex, 2, 0, Qt::AlignLeft);
    right->addWidget(line(this, QFrame::HLine), 3, 0, 1, 3);
    right->addWidget(butGroupColorModelGeneral, 4, 0, Qt::AlignLeft);
    right->setColumnStretch(2, 1);
    right->setRowStretch(9, 1);
    row->addLayout(right);

    setTabOrder(cmbBxPageSize, cmbBxMediaType);
    setTabOrder(cmbBxMediaType, cmbBxInputSlot);
    setTabOrder(cmbBxInputSlot, cmbBxOutputBin);
    // Relies on the collation group having at least two buttons, which createWidgets() adds.
    setTabOrder(cmbBxOutputBin, butGroupCol->buttons().at(0));
    setTabOrder(butGroupCol->buttons().at(0), butGroupCol->buttons().at(1));

    // The tab can exist without a window; the two window slots are then left unconnected.
    if (m_window) {
        connect(butGroupColorModelGeneral, qOverload<int>(&VelButtonGroup::buttonClicked), m_window,
                &VelDialog::toggleColorMode);
        connect(cmbBxMediaType, qOverload<int>(&QComboBox::currentIndexChanged), m_window,
                &VelDialog::togglePublishingFronAndBackLabel);
    }
}

void GeneralTab::updateTabName()
{
    m_tabName = tr("Basic");
}

QIcon GeneralTab::tabIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-basic"));
}

QIcon GeneralTab::tabConstraintIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-basic-constraint"));
}

bool GeneralTab::isAvailable()
{
    // Unlike a tab tied to certain options, this one needs only a catalog; options that it lacks
    // are handled in refresh().
    return currentCatalog != nullptr;
}

void GeneralTab::createWidgets()
{
    updateTabName();
    // Takes the addresses of the member pointers so that it can set them. The keyword also forms
    // the accessible names: PageSize gives lblPageSize and cmbBxPageSize.
    auto addList = [this](QLabel **label, ComboBoxEx **combo, const QString &text, const char *keyword) {
        *label = new QLabel(text + QLatin1Char(':'), this);
        (*label)->setAccessibleName(QStringLiteral("lbl") + QLatin1String(keyword));
        *combo = new ComboBoxEx(this);
        (*combo)->setAccessibleName(QStringLiteral("cmbBx") + QLatin1String(keyword));
        (*combo)->setFixedWidth(215);
        optionWidgets.insert(QLatin1String(keyword), *combo);
        optionLabels.insert(QLatin1String(keyword), *label);
    };
    addList(&lblPageSize, &cmbBxPageSize, tr("Media size"), "PageSize");
    addList(&lblMediaType, &cmbBxMediaType, tr("Media type"), "MediaType");
    addList(&lblInputSlot, &cmbBxInputSlot, tr("Source"), "InputSlot");
    addList(&lblOutputBin, &cmbBxOutputBin, tr("Destination"), "OutputBin");

    const QString groupStyle = QStringLiteral(
        "VelButtonGroup{ none; margin-top: 8px; margin-bottom: 8px } QPushButton { border: none; outline: } ");
    butGroupCol = new VelButtonGroup(this, tr("Collate") + QLatin1String(": "));
    butGroupCol->setAccessibleName(QStringLiteral("butGroupCol"));
    butGroupCol->addButton(tr("Off"), QStringLiteral(":/icons/collate-off"));
    butGroupCol->addButton(tr("On"), QStringLiteral(":/icons/collate-on"));
    // The keyword is the key by which collectValues() looks the option up in the catalog, so it
    // must match the catalog's spelling.
    optionWidgets.insert(QStringLiteral("Coll"), butGroupCol);
    optionLabels.insert(QStringLiteral("Coll"), butGroupCol);

    butGroupDuplex = new VelButtonGroup(this, tr("Duplex") + QLatin1String(": "));
    butGroupDuplex->setAccessibleName(QStringLiteral("butGroupDuplex"));
    butGroupDuplex->setStyleSheet(groupStyle);
    butGroupDuplex->addButton(tr("Off"), QStringLiteral(":/icons/duplex-off"));
    butGroupDuplex->addButton(tr("Long edge"), QStringLiteral(":/icons/duplex-long"));
    butGroupDuplex->addButton(tr("Short edge"), QStringLiteral(":/icons/duplex-short"));
    optionWidgets.insert(QStringLiteral("Duplex"), butGroupDuplex);
    optionLabels.insert(QStringLiteral("Duplex"), butGroupDuplex);

    butGroupColorModelGeneral = new VelButtonGroup(this, tr("Color") + QLatin1String(": "));
    butGroupColorModelGeneral->setAccessibleName(QStringLiteral("butGroupColorModelGeneral"));
    butGroupColorModelGeneral->setStyleSheet(groupStyle);
    butGroupColorModelGeneral->setFixedWidth(200);
    butGroupColorModelGeneral->addButton(tr("Full color"), QStringLiteral(":/icons/color"));
    butGroupColorModelGeneral->addButton(tr("Black & white"), QStringLiteral(":/icons/monochrome"));
    // Unlike the other groups, this one has no entry in optionLabels; clearConflictIndicators()
    // resets its mark by name.
    optionWidgets.insert(QStringLiteral("ColorModel"), butGroupColorModelGeneral);
}

void GeneralTab::fillComboBoxItems(QComboBox *combo, vOption *option)
{
    // The panel has no way to enter a custom size.
    for (const vChoice *choice : option->choices()) {
        // Skipping an entry shifts those after it: with A4, Custom, Letter the last is index 2 in
        // the option but index 1 in the list. A list index therefore cannot be used as a choice
        // index.
        if (choice->name() != QLatin1String("Custom"))
            combo->addItem(QIcon(), choice->text());
    }
}

// The three captions are set after updateLabels(), so they replace whatever text it gave these
// labels. The media size list, created as "Media size", is captioned "Print size" from here on.
void GeneralTab::updateLabelTexts()
{
    updateLabels();
    lblOutputBin->setText(tr("Destination") + QLatin1Char(':'));
    lblInputSlot->setText(tr("Source") + QLatin1Char(':'));
    lblPageSize->setText(tr("Print size") + QLatin1Char(':'));
}

// The button is looked up by its translated caption, so the source text here must stay the same as
// in createWidgets().
void GeneralTab::lockColorToBlackAndWhite()
{
    butGroupColorModelGeneral->selectButtonByName(tr("Black & white"));
    butGroupColorModelGeneral->setGroupEnabled(false);
    butGroupColorModelGeneral->setLabelNormal(true);
}

// Signals stay blocked while the widgets are filled, so that setting values does not set off the
// connected slots. A return added in between would have to unblock them.
void GeneralTab::refresh()
{
    blockWidgetSignals(true);
    updateTabName();
    customMarks.clear();
    clearConflictIndicators();
    updateLabelTexts();
    loadWidgetValues();
    storeWidgetValues();
    enableOptions();

    // The special cases come after loading and enabling, so they have the last word. Without a
    // ColorModel option the group shows black and white; with a single choice it is also disabled.
    const vOption *colorModel = currentCatalog ? currentCatalog->lookup(QStringLiteral("ColorModel")) : nullptr;
    if (!colorModel) {
        butGroupColorModelGeneral->selectButtonByName(tr("Black & white"));
        butGroupColorModelGeneral->setLabelNormal(true);
    } else if (colorModel->choiceCount() == 1) {
        lockColorToBlackAndWhite();
    }
    // Without a Duplex option the group shows Off, whatever was selected for an earlier catalog.
    if (!currentCatalog || !currentCatalog->lookup(QStringLiteral("Duplex"))) {
        butGroupDuplex->selectButtonByName(tr("Off"));
        butGroupDuplex->setLabelNormal(true);
    }
    butGroupColorModelGeneral->repaint();
    blockWidgetSignals(false);
}

// Options missing from the catalog and widgets without a value are left out, so without a catalog
// the result is empty. The same values are kept in collectedValues.
QHash<QString, QString> GeneralTab::collectValues()
{
    QHash<QString, QString> values;
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        vOption *option = currentCatalog ? currentCatalog->lookup(it.key()) : nullptr;
        if (!option)
            continue;
        const QString value = widgetValue(it.value(), option);
        if (value.isEmpty())
            continue;
        values.insert(it.key(), value);
        // One page size choice sets every keyword a driver may read it from.
        if (it.key() == QLatin1String("PageSize")) {
            // A size of A4 thus gives five entries, all with the value A4. These four keywords are
            // added without looking them up in the catalog.
            for (const char *keyword : { "PageRegion", "ImageableArea", "PaperDimension", "MediaSize" })
                values.insert(QLatin1String(keyword), value);
        }
    }
    collectedValues = values;
    return values;
}

// The base class runs first; the colour group is then cleared on its own.
void GeneralTab::clearConflictIndicators()
{
    Tab::clearConflictIndicators();
    butGroupColorModelGeneral->setErrorMark(false);
}

bool GeneralTab::enableOptionsForButtonGroup(VelButtonGroup *button_group, vOption *option)
{
    // The lock is applied after the base class has set the group up, so that it is not undone. The
    // base result is returned unchanged, and `option` must not be null.
    const bool result = Tab::enableOptionsForButtonGroup(button_group, option);
    if (option->keyword() == QLatin1String("ColorModel") && option->choiceCount() == 1)
        lockColorToBlackAndWhite();
    return result;
}
