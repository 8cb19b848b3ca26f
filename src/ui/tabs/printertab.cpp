/*
 * Lists the print queues in a table, loads the catalogue of the row the user picks and shows that
 * queue's installed options below it as check boxes and lists. Picking a row runs changePrinter,
 * which replaces the shared current catalogue and the active values file; refresh then builds the
 * option widgets from that catalogue before the base class sequence runs. takeInstalledSnapshot
 * records the values shown, and checkForChanges compares the widgets with that record to show or
 * hide the root warning. Code here that moves the current row itself blocks signals first, since
 * an unblocked move loads a queue.
 */
#include "ui/tabs/printertab.h"

#include "core/settingsfiles.h"
#include "core/optionmodel.h"
#include "core/ppdloader.h"
#include "core/queuelist.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/rowtable.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Replaced as a whole by fillQueueTable, so a queue that has gone drops out at the next reload.
QSet<QString> g_knownQueues;

// Qt makes the first row current when a table without a current row gets
// the keyboard focus, which would choose a queue, and write its options,
// without the user asking. The table keeps no current row until one is picked.
class QueueTable : public RowTable
{
public:
    using RowTable::RowTable;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        // With a current row the base class has nothing to choose, so the event passes through
        // with signals on.
        if (currentRow() >= 0) {
            QTableWidget::focusInEvent(event);
            return;
        }
        // Both objects are silenced: the base class sets the current index through the selection
        // model, and the table passes that on as currentCellChanged, which would run
        // changePrinter. The blockers last to the end of the function, so taking the index away
        // again is silent too.
        const QSignalBlocker tableBlocker(this);
        const QSignalBlocker modelBlocker(selectionModel());
        QTableWidget::focusInEvent(event);
        // NoUpdate moves the current index and leaves the selection alone.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
};

QTableWidgetItem *readOnlyItem(const QString &text)
{
    // The item has no owner until the caller hands it to setItem, which gives it to the table.
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

const QSet<QString> &knownQueues()
{
    // The reference stays valid for the whole run, but its contents change with the next fill of
    // the table. A caller comparing before and after must take a copy.
    return g_knownQueues;
}

PrinterTab::PrinterTab(QWidget *window, std::future<QueueListing> firstListing)
    : Tab(window, QT_TR_NOOP("Printer"), "printer")
    , m_firstListing(std::move(firstListing))
{
    // No queue is picked yet, so there are no installed options to connect; refresh calls
    // connectWidgets again after it has built some.
    createWidgets();
    connectWidgets();
}

bool PrinterTab::isAvailable()
{
    return true;
}

void PrinterTab::setHeaders()
{
    tblPrinters->setHorizontalHeaderLabels({ tr("Printers"), tr("Destination"), tr("Status") });
}

void PrinterTab::createWidgets()
{
    updateTabName();

    tblPrinters = new QueueTable(0, 3, this);
    tblPrinters->setAccessibleName(QStringLiteral("tblPrinters"));
    setHeaders();
    tblPrinters->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblPrinters->setSelectionMode(QAbstractItemView::SingleSelection);
    tblPrinters->verticalHeader()->hide();
    tblPrinters->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPrinters->horizontalHeader()->setStretchLastSection(true);
    tblPrinters->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The Tab key leaves the table for the next widget instead of walking from cell to cell.
    tblPrinters->setTabKeyNavigation(false);
    buildQueueTable();

    installedTitle = new QLabel(tr("Installed options"), this);
    installedTitle->setEnabled(false);
    lblRootWarning = new QLabel(tr("Root access is required to make changes to installable options"), this);
    lblRootWarning->setAccessibleName(QStringLiteral("lblRootWarning"));
    // The border takes the tab's own background colour, so it takes up room without being seen.
    const QString background = QApplication::palette().brush(backgroundRole()).color().name();
    lblRootWarning->setStyleSheet(QStringLiteral("QLabel{color: red; font-family: Sans; font-size: 10px; border-width: "
                                                 "1px; border-color: %1; border-style: solid}")
                                      .arg(background));
    lblRootWarning->hide();

    installedArea = new QScrollArea(this);
    installedArea->setWidgetResizable(true);
    auto *inner = new QWidget(installedArea);
    installedGrid = new QGridLayout(inner);
    installedGrid->setColumnStretch(2, 1);
    installedGrid->setRowStretch(999, 1);
    // The inner widget follows its layout's size hint, so it grows and shrinks with the rows of
    // each queue and the area scrolls what does not fit.
    installedGrid->setSizeConstraint(QLayout::SetFixedSize);
    installedArea->setWidget(inner);

    // Undo in one step: the user's defaults for the queue and the panel's
    // stored values go; the printer's own defaults apply again.
    butResetDefaults = new QPushButton(tr("Reset to the printer's defaults"), this);
    butResetDefaults->setAccessibleName(QStringLiteral("butResetDefaults"));
    butResetDefaults->setEnabled(false);
    connect(butResetDefaults, &QPushButton::clicked, this, &PrinterTab::resetRequested);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(tblPrinters);
    layout->addWidget(butResetDefaults, 0, Qt::AlignRight);
    auto *titleRow = new QGridLayout;
    titleRow->addWidget(installedTitle, 0, 0, 1, 3, Qt::AlignLeft);
    titleRow->addWidget(lblRootWarning, 0, 3, 1, 8, Qt::AlignLeft);
    layout->addLayout(titleRow);
    layout->addWidget(installedArea);

    // The queue is loaded here before the window, connected after this,
    // refreshes the tabs.
    connect(tblPrinters, &QTableWidget::currentCellChanged, this, &PrinterTab::changePrinter);
}

void PrinterTab::fillQueueTable()
{
    // A future gives its result once: get() waits if the listing is still running and leaves the
    // future invalid. The first fill therefore uses the listing given to the constructor, later
    // fills call listQueues.
    const QueueListing listing = m_firstListing.valid() ? m_firstListing.get() : listQueues();
    g_knownQueues = listing.known;
    const QList<QueueRow> &rows = listing.rows;
    tblPrinters->setRowCount(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        tblPrinters->setItem(i, 0, readOnlyItem(rows.at(i).name));
        tblPrinters->setItem(i, 1, readOnlyItem(rows.at(i).deviceUri));
        // A queue without a known state still gets an item, with empty text, because queueChanged
        // writes to this cell without testing for null.
        tblPrinters->setItem(i, 2, readOnlyItem(listing.states.value(rows.at(i).name)));
    }
}

void PrinterTab::buildQueueTable()
{
    fillQueueTable();
    // Without rows, fitting to contents would leave columns just as wide as their headers, so a
    // fixed width is used.
    if (tblPrinters->rowCount() == 0) {
        for (int column = 0; column < 3; ++column)
            tblPrinters->setColumnWidth(column, 186);
    } else {
        tblPrinters->resizeColumnsToContents();
        tblPrinters->resizeRowsToContents();
    }
}

void PrinterTab::reloadQueueTable()
{
    // Emptying the table moves its current row. If that reached changePrinter, the loaded
    // catalogue would be dropped.
    const QSignalBlocker tableBlocker(tblPrinters);
    const BoundSignalsBlocked blocked(*this);
    const int row = tblPrinters->currentRow();
    const int widths[] = { tblPrinters->columnWidth(0), tblPrinters->columnWidth(1), tblPrinters->columnWidth(2) };

    tblPrinters->clearContents();
    tblPrinters->setRowCount(0);
    setHeaders();
    tblPrinters->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblPrinters->setSelectionMode(QAbstractItemView::SingleSelection);
    fillQueueTable();
    if (tblPrinters->rowCount() > 0) {
        tblPrinters->resizeColumnsToContents();
        tblPrinters->resizeRowsToContents();
    }
    // Undoes the column fitting above, so widths the user has dragged survive a reload.
    for (int column = 0; column < 3; ++column)
        tblPrinters->setColumnWidth(column, widths[column]);
    // The same index, even if another queue sits there now; the loaded
    // catalogue stays as it is.
    if (row >= 0 && row < tblPrinters->rowCount())
        tblPrinters->setCurrentCell(row, 0);
}

void PrinterTab::changePrinter(int row, int collumn, int prev_row, int prev_collumn)
{
    Q_UNUSED(collumn)
    Q_UNUSED(prev_collumn)
    if (row == prev_row)
        return;
    // Row -1 means no current row; it gives an empty name and so a null catalogue.
    const QTableWidgetItem *item = row >= 0 ? tblPrinters->item(row, 0) : nullptr;
    const QString queue = item ? item->text() : QString();
    // One replacement: the catalogue being left stays valid until control
    // returns to the event loop, whatever still holds pointers into it.
    installCurrentCatalog(queue.isEmpty() ? nullptr : loadQueueCatalog(queue));
    if (!currentCatalog)
        lblRootWarning->hide();
    butResetDefaults->setEnabled(currentCatalog != nullptr);
    // A queue whose catalogue did not load gets no values file, the same as no queue at all.
    setActiveValuesFile(currentCatalog ? queueValuesFile(queue) : QString());
}

void PrinterTab::clearInstalledWidgets()
{
    for (QWidget *widget : qAsConst(installedItems)) {
        // Hidden and taken out of the grid at once, because deleteLater destroys the widget only
        // when control is back in the event loop.
        widget->hide();
        installedGrid->removeWidget(widget);
        widget->deleteLater();
    }
    // These containers point to the widgets just given up, so they are emptied together before
    // anything can look one up.
    installedItems.clear();
    optionWidgets.clear();
    optionLabels.clear();
    installedRowCount = 0;
}

void PrinterTab::buildInstalledWidgets()
{
    QWidget *inner = installedArea->widget();
    const QString margin = QStringLiteral("margin-bottom: 8px");
    for (const vOption *option : currentCatalog->installedOptions()) {
        const QString &keyword = option->keyword();
        // An option with both True and False becomes a check box in one grid row, any other a
        // label and a list in two. A check box followed by a list fills rows 0, 1 and 2 and leaves
        // the counter at 3.
        if (option->hasChoice(QStringLiteral("True")) && option->hasChoice(QStringLiteral("False"))) {
            QCheckBox *box = addCheckBox(keyword, option->text(), true, inner);
            box->setStyleSheet(margin);
            installedGrid->addWidget(box, installedRowCount++, 0, Qt::AlignLeft);
            installedItems << box;
        } else {
            QLabel *label = addLabel(keyword, option->text(), inner);
            ComboBoxEx *combo = addComboBox(keyword, inner);
            combo->setStyleSheet(margin);
            installedGrid->addWidget(label, installedRowCount++, 0, Qt::AlignLeft | Qt::AlignBottom);
            installedGrid->addWidget(combo, installedRowCount++, 0, Qt::AlignLeft | Qt::AlignTop);
            installedItems << label << combo;
        }
    }
}

// Installed options only change with a root update of the PPD: besides
// the model, each change updates the warning and the list's own greying.
void PrinterTab::connectComboBox(QComboBox *combo)
{
    const auto changed = qOverload<int>(&QComboBox::currentIndexChanged);
    // Qt calls slots in the order they were connected: the model is marked first and optionChanged
    // goes out last, when the warning and the greying are up to date. UniqueConnection keeps a
    // repeated connectWidgets from doubling the calls.
    connect(combo, changed, this, qOverload<int>(&Tab::markOption), Qt::UniqueConnection);
    connect(combo, changed, this, &PrinterTab::checkForChanges, Qt::UniqueConnection);
    connect(combo, changed, this, &Tab::enableOptions, Qt::UniqueConnection);
    connect(combo, changed, this, &Tab::optionChanged, Qt::UniqueConnection);
}

void PrinterTab::connectCheckBox(QObject *box)
{
    auto *checkBox = qobject_cast<QCheckBox *>(box);
    if (!checkBox)
        return;
    connect(checkBox, &QCheckBox::stateChanged, this, qOverload<int>(&Tab::markOption), Qt::UniqueConnection);
    connect(checkBox, &QCheckBox::stateChanged, this, &PrinterTab::checkForChanges, Qt::UniqueConnection);
    connect(checkBox, &QCheckBox::stateChanged, this, &Tab::enableOptions, Qt::UniqueConnection);
    connect(checkBox, &QCheckBox::stateChanged, this, &Tab::optionChanged, Qt::UniqueConnection);
}

void PrinterTab::refresh()
{
    // The installed options differ from queue to queue: their widgets are
    // rebuilt, bound and connected before the common sequence runs.
    if (currentCatalog) {
        clearInstalledWidgets();
        buildInstalledWidgets();
        connectWidgets();
    }
    Tab::refresh();
}

void PrinterTab::afterLoadValues()
{
    installedTitle->setEnabled(true);
    installedTitle->setText(tr("Installed options"));
    // The widgets must already show the loaded values here, since the snapshot is what later
    // changes are measured against.
    takeInstalledSnapshot();
}

void PrinterTab::refreshForProfile()
{
    // The widgets' values are written back into the model, not the other way round, which is how
    // the installed options outlast a profile.
    const BoundSignalsBlocked blocked(*this);
    customMarks.clear();
    clearConflictIndicators();
    storeWidgetValues();
}

QString PrinterTab::installedValueText(const QString &keyword, QWidget *widget) const
{
    // Without a catalogue, widgetValue gets a null option. The cast below only fits its non-const
    // parameter.
    const vOption *option = currentCatalog ? currentCatalog->lookup(keyword) : nullptr;
    return widgetValue(widget, const_cast<vOption *>(option));
}

void PrinterTab::takeInstalledSnapshot()
{
    installedSnapshot.clear();
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it)
        installedSnapshot.insert(it.key(), installedValueText(it.key(), it.value()));
    m_installedChanged = false;
    lblRootWarning->hide();
}

void PrinterTab::checkForChanges(int value)
{
    Q_UNUSED(value)
    m_installedChanged = false;
    // Worked out afresh over every option, not just the one that changed: a box going from True to
    // False shows the warning, and setting it back to True hides it again.
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        if (installedValueText(it.key(), it.value()) != installedSnapshot.value(it.key()))
            m_installedChanged = true;
    }
    lblRootWarning->setVisible(m_installedChanged);
}

void PrinterTab::queueChanged()
{
    setHeaders();
    updateTabName();
    QStringList names;
    for (int row = 0; row < tblPrinters->rowCount(); ++row)
        names << tblPrinters->item(row, 0)->text();
    // The queues are not listed again; only the states are asked for. The names are gathered in
    // row order, so names.at(row) belongs to the same row below.
    const QHash<QString, QString> states = queueStateTexts(names);
    for (int row = 0; row < tblPrinters->rowCount(); ++row)
        tblPrinters->item(row, 2)->setText(states.value(names.at(row)));
    lblRootWarning->setText(tr("Root access is required to make changes to installable options"));
    installedTitle->setText(tr("Installed options"));
}

void PrinterTab::deselectQueue()
{
    // Reset the current cell too, so choosing the same row again loads it.
    {
        // Blocked, so changePrinter does not run and the catalogue and values file are not touched
        // here.
        const QSignalBlocker blocker(tblPrinters);
        tblPrinters->clearSelection();
        tblPrinters->setCurrentCell(-1, -1);
    }
    clearInstalledWidgets();
    tblPrinters->scrollToTop();
    installedTitle->setEnabled(false);
}
