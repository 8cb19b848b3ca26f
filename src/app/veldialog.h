#pragma once

#include "ui/dialogs/passwordprompt.h"

#include "core/queuelist.h"

#include <QDialog>
#include <QList>

#include <future>

#include <sys/types.h>

class QDialogButtonBox;
class QKeyEvent;
class QPushButton;
class QTimer;
class Tab;
class PrinterTab;
class GeneralTab;
class ImagingTab;
class PGTTab;
class PublishingTab;
class VelTabWidget;
class ProfileDialog;
class ProfileSaveDialog;
class AboutDialog;
class HelpDialog;

// Shows the refusal and returns true when `effectiveUid` is root.
bool refuseRoot(uid_t effectiveUid, QWidget *parent);

// True when the last constraint pass found no conflict on any tab.

// The program's one window: the tab strip, the profile, help and logo
// buttons, and OK, Cancel and Apply. It refreshes every tab when a queue is
// chosen, runs the constraint pass after every change (and compares the
// CUPS destinations a second after it) and writes the options on Apply.
class VelDialog : public QDialog, public PrivilegedUpdateHost
{
    Q_OBJECT
public:
    explicit VelDialog(QWidget *parent = nullptr);
    // `firstListing` fills the queue table, begun before the window so that
    // both are made at once; a listing of its own is made instead when a
    // question came first (the user may have taken their time over it).
    explicit VelDialog(std::future<QueueListing> firstListing, QWidget *parent = nullptr);
    ~VelDialog() override;

    // True when construction stopped at the root refusal; the process
    // then ends without showing the window.
    bool refused() const { return m_refused; }

    // The option tabs and the profile windows are made on the first queue
    // chosen, or when first asked for here.
    const QList<Tab *> &allTabs();
    PrinterTab *printerTab() const { return m_printerTab; }
    GeneralTab *generalTab();
    ImagingTab *imagingTab();
    PGTTab *pgtTab();
    PublishingTab *publishingTab();
    VelTabWidget *strip() const { return tabWidget; }
    QDialogButtonBox *buttons() const { return buttonBox; }
    QPushButton *saveAs() const { return saveAsButton; }
    QPushButton *profiles() const { return profilesButton; }
    ProfileSaveDialog *profileSaveDialog();
    ProfileDialog *profileDialog();
    // Made when first asked for, on the page of the tab shown then.
    HelpDialog *help();
    // Made when first asked for: its picture is drawn as it is built.
    AboutDialog *about();
    QPushButton *helpPushButton() const { return helpButton; }
    QPushButton *logoPushButton() const { return logoButton; }
    int passCount() const { return constraintPassCount; }
    bool isCloseAllowed() const { return closeAllowed; }
    // Cleared while the root password prompt is open; set again when the
    // privileged update succeeded.
    void setCloseAllowed(bool allowed) override { closeAllowed = allowed; }
    // After the root password prompt's update: the normal write follows.
    void installedOptionsUpdated() override;
    // The box after a successful Apply.
    void showSuccess();
    // The details of the last write's desktop refresh (empty when nothing
    // changed).
    const QString &desktopRefreshDetails() const { return desktopDetails; }

    // Compares the CUPS destinations with the known ones and reloads the
    // queue list when they differ; returns whether they did.
    bool checkQueuesChanged();
    void applyInstalledOptions();

public slots:
    bool writeTolpoptions();
    void setConstraints();
    void toggleColorMode();
    void togglePublishingFronAndBackLabel();

private slots:
    void accept() override;
    void unselectPrinters();
    void slotButtonApply();
    void printerChanged(int row, int collumn, int, int);
    void profileChanged();
    void reject() override;
    void tabSelected();
    void resetToPrinterDefaults();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class PrinterTab;

    // Appends pages to the strip and to `tabs`.
    void addPages(const QList<Tab *> &pages);
    void ensureOptionTabs();
    void applyAvailability(int index);
    void showWriteError(const QString &details);
    void constraintPass(int depth);
    // Tells the user once when the values file just loaded was refused.
    void reportUnreadValues();
    // Removes or rewrites the print settings desktop applications keep
    // and notes what changed for the success box.
    void refreshDesktopApplications(const QString &pageSize);

    bool closeAllowed = true;
    qint32 constraintPassCount = 0;
    QPushButton *saveAsButton = nullptr;
    ProfileSaveDialog *m_profileSaveDialog = nullptr;
    ProfileDialog *m_profileDialog = nullptr;
    QPushButton *profilesButton = nullptr;
    VelTabWidget *tabWidget = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QPushButton *helpButton = nullptr;
    QPushButton *logoButton = nullptr;
    AboutDialog *aboutDialog = nullptr;
    HelpDialog *helpDialog = nullptr;
    QList<Tab *> tabs;
    PrinterTab *m_printerTab = nullptr;
    GeneralTab *m_generalTab = nullptr;
    ImagingTab *m_imagingTab = nullptr;
    PGTTab *m_pgtTab = nullptr;
    PublishingTab *m_publishingTab = nullptr;
    bool queueSwitching = false;
    bool m_refused = false;
    // Comparing the destinations costs a round trip to CUPS: after a
    // change it runs once a second at most, not on every click or key.
    QTimer *queueCheckTimer = nullptr;
    QString desktopDetails;
};
