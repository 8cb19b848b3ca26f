#pragma once

#include "core/queuelist.h"
#include "ui/widgets/tab.h"

#include <QHash>
#include <QSet>

#include <future>

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

// Names of every CUPS destination seen by the last build or reload of the
// queue table, listed or not.
const QSet<QString> &knownQueues();

// The first tab: the maker's queues, and the installed options of the
// selected one. Changing those needs a root update of the PPD, so a change
// shows a warning and Apply takes the privileged path.
class PrinterTab : public Tab
{
    Q_OBJECT
public:
    // `firstListing`, when given, fills the table the first time instead of
    // a listing of its own.
    explicit PrinterTab(QWidget *window, std::future<QueueListing> firstListing = {});

    void createWidgets() override;
    bool isAvailable() override;
    void connectComboBox(QComboBox *combo) override;
    void connectCheckBox(QObject *box) override;
    void refresh() override;
    void afterLoadValues() override;
    void queueChanged() override;

    void buildQueueTable();
    void reloadQueueTable();
    void takeInstalledSnapshot();
    bool installedChanged() const { return m_installedChanged; }
    void deselectQueue();
    // After a profile was loaded: the installed options keep their values.
    void refreshForProfile();

    QTableWidget *queueTable() const { return tblPrinters; }
    QLabel *rootWarning() const { return lblRootWarning; }
    QPushButton *resetButton() const { return butResetDefaults; }

signals:
    // "Reset to the printer's defaults" was pressed for the selected queue.
    void resetRequested();

public slots:
    void changePrinter(int row, int collumn, int prev_row, int prev_collumn);
    void checkForChanges(int value);

private:
    void fillQueueTable();
    void setHeaders();
    void clearInstalledWidgets();
    void buildInstalledWidgets();
    QString installedValueText(const QString &keyword, QWidget *widget) const;

    std::future<QueueListing> m_firstListing;
    QTableWidget *tblPrinters = nullptr;
    QLabel *installedTitle = nullptr;
    QLabel *lblRootWarning = nullptr;
    QPushButton *butResetDefaults = nullptr;
    QScrollArea *installedArea = nullptr;
    QGridLayout *installedGrid = nullptr;
    QList<QWidget *> installedItems;
    int installedRowCount = 0;
    QHash<QString, QString> installedSnapshot;
    bool m_installedChanged = false;
};
