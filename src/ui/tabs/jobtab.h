#pragma once

#include "ui/widgets/tab.h"

#include <QHash>
#include <QTableWidgetItem>

class ComboBoxEx;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class VelCheckBoxButton;

// Whether account ID a sorts before b: shorter first, then by character,
// which for digits without leading zeros is their numeric order.
bool accountIdLess(const QString &a, const QString &b);

// The "Job" tab: job storage (stored job, private print with an access
// code, or a numbered custom box), job accounting (an account ID typed in
// or taken from a list the user keeps), user login, the job name and an
// e-mail notification. The typed values have no PPD option: they are
// extra values, the secrets among them encoded.
class JobTab : public Tab
{
    Q_OBJECT
public:
    // A table item that orders account IDs by accountIdLess.
    class CustomAccountIdItem : public QTableWidgetItem
    {
    public:
        using QTableWidgetItem::QTableWidgetItem;
        bool operator<(const QTableWidgetItem &other) const override;
    };

    explicit JobTab(QWidget *window);

    bool isAvailable() override;
    void createWidgets() override;
    void refresh() override;
    QHash<QString, QString> collectValues() override;
    ValueHash collectExtraValues() override;
    void clearConflictIndicators() override;
    void beforeMarkConstraints() override;
    bool hasConflicts() override;
    void queueChanged() override;
    void markCustomConstraints() override;

    // The committed account ID list and its two dialogs (built with the tab).
    const QHash<QString, QString> &committedAccountIds() const { return accountIds; }
    QDialog *accountListDialog() const { return m_listDialog; }
    QDialog *accountEntryDialog() const { return m_entryDialog; }

protected:
    void afterLoadValues() override;

    void updateStorageChoices();
    void refillAccountIdSelector();

protected slots:
    void verifyJobEmail();
    void verifyjobName();
    void verifyJobStorage();
    void verifySpecificJobAccountID();
    void verifyUserLogin();
    void enableCustomJobNameSettings(int choice);
    void toggleJobSettingsInput(const QString &choice);
    void toggleJobSettingsCheckBox(bool toggled);
    void toggleUserLogin();
    void loadCustomIDTable();
    void customAccountIDDoubleClicked(int row, int column);
    void checkCustomIDButtonStates();
    void createNewCustomAccountID();
    void deleteCustomAccountID();
    void editCustomAccountID();
    void jobEMailNotificationToggle(bool checked);
    void showNewCustomAccountIDDialog();
    void showCustomAccountIDDialog();
    void saveTempAccountIDs();
    void selectJobAccount();
    void verifyJobStoragePasswordLineEdit();

private:
    enum class Storage { Other, JobStorage, PrivatePrint, CustomBox };
    Storage storageShown() const;
    void showStorageInputs(Storage storage);
    void buildAccountDialogs();
    void retranslate();
    void loadEmail();
    void loadJobName();
    void loadJobStorage();
    void loadJobAccounting();
    void loadUserLogin();
    QList<QWidget *> ownWidgets() const;
    bool privatePrintOption(const char *keyword) const;
    static void setLoadedText(QLineEdit *edit, const QString &text);

    QLabel *lblVQCollate1 = nullptr;
    VelCheckBoxButton *chkButVQCollate1 = nullptr;
    ComboBoxEx *cmbBxVQCollate1 = nullptr;
    QLabel *lblAccesCodeLabel = nullptr;
    QLineEdit *lnEditJobStorage = nullptr;
    QLabel *lblBoxNumber = nullptr;
    QLineEdit *lnEditBoxNumber = nullptr;
    QLabel *lblStorageErrorMessage = nullptr;
    QLabel *lblBoxPassword = nullptr;
    QLineEdit *lnEditBoxPassword = nullptr;
    QLabel *lblVxManagment = nullptr;
    VelCheckBoxButton *chkButVxManagment = nullptr;
    QLabel *iconAccounting = nullptr;
    ComboBoxEx *cmbBxVxManagment = nullptr;
    QLineEdit *lnEditAccountID = nullptr;
    QLabel *lblAccountIDError = nullptr;
    QLabel *lblSelectAccountID = nullptr;
    ComboBoxEx *cmbBxAccountID = nullptr;
    QPushButton *butAccountID = nullptr;
    QLabel *lblUserLogin = nullptr;
    VelCheckBoxButton *chkButUserLogin = nullptr;
    QLabel *lblLoginUserName = nullptr;
    QLineEdit *lnEditLoginUserName = nullptr;
    QLabel *lblLoginPassword = nullptr;
    QLineEdit *lnEditLoginPassword = nullptr;
    QLabel *lblJobName = nullptr;
    QLabel *iconJobName = nullptr;
    ComboBoxEx *cmbBxJobName = nullptr;
    QLineEdit *lnEditJobName = nullptr;
    QLabel *lblOverwrite = nullptr;
    ComboBoxEx *cmbBxOverwrite = nullptr;
    QLabel *lblJobNameError = nullptr;
    QLabel *lblJobEmail = nullptr;
    VelCheckBoxButton *chkButJobEmail = nullptr;
    QLineEdit *lnEditJobEmail = nullptr;
    QLabel *lblJobEmailError = nullptr;

    // The account ID list (its dialogs and the committed list).
    QHash<QString, QString> accountIds;
    QHash<QString, QString> pendingAccountIds;
    bool newAccountIdMode = true;
    QString accountIdBeforeEdit;
    QDialog *m_listDialog = nullptr;
    QTableWidget *tblCustomAccountID = nullptr;
    QPushButton *butNewCustomAccountID = nullptr;
    QPushButton *butEditCustomAccountID = nullptr;
    QPushButton *butDeleteCustomAccountID = nullptr;
    QDialogButtonBox *butBoxCustomAccountID = nullptr;
    QDialog *m_entryDialog = nullptr;
    QLabel *lblEntryId = nullptr;
    QLabel *lblEntryDescription = nullptr;
    QLineEdit *lnEditEntryId = nullptr;
    QLineEdit *lnEditEntryDescription = nullptr;
};
