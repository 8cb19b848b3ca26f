#pragma once

#include <QDialog>
#include <QStringList>

class ComboBoxEx;
class QLabel;
class QLineEdit;
class QPushButton;

// What the prompt needs of the window it belongs to.
class PrivilegedUpdateHost
{
public:
    virtual ~PrivilegedUpdateHost() = default;
    // While false, OK on the window must not close it.
    virtual void setCloseAllowed(bool allowed) = 0;
    // The installed options are the queue's defaults now: the rest of the
    // Apply follows.
    virtual void installedOptionsUpdated() = 0;
};

// Asks for the root password and makes the changed installed options the
// queue's PPD defaults through the PPD writer, run by sudo or su. One
// attempt per prompt; on success the rest of the Apply follows.
class PasswordPrompt : public QDialog
{
    Q_OBJECT
public:
    // `assignments` are the installed options as KEYWORD=VALUE.
    PasswordPrompt(QWidget *window, PrivilegedUpdateHost *host, const QStringList &assignments);

    QLineEdit *passwordField() const { return edtPassword; }
    ComboBoxEx *methodList() const { return cboMethod; }
    QPushButton *okButton() const { return btnOK; }

private slots:
    void okButtonSlot();
    void reject() override;
    void authenticationPassed(QString message, QString root);

private:
    PrivilegedUpdateHost *const host;
    const QStringList assignments;
    QLabel *lblPrompt = nullptr;
    ComboBoxEx *cboMethod = nullptr;
    QLineEdit *edtPassword = nullptr;
    QPushButton *btnOK = nullptr;
};
