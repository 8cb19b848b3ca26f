#pragma once

#include "ui/widgets/tab.h"

#include <QHash>
#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class VelButtonGroup;
class vcurl;

// The "Printgate" tab: the switch, server, port and credentials of the
// maker's print-management server, checked over HTTPS on Verify and at
// every refresh. The policies the server answers with force monochrome,
// toner save or duplex through three pseudo options; until the values
// shown have been verified the tab reports a conflict.
//
// The server's certificate is trusted on first use: the fingerprint of the
// certificate a successful login came through is kept with the other
// values, and from then on the password goes only to a server showing that
// certificate (or one the system's CA store vouches for).
class PGTTab : public Tab
{
    Q_OBJECT
public:
    explicit PGTTab(QWidget *window);
    ~PGTTab() override;

    void updateTabName() override;
    void createWidgets() override;
    bool isAvailable() override;
    QHash<QString, QString> collectValues() override;
    bool hasConflicts() override;

    vcurl *loginClient() const { return client.get(); }
    VelButtonGroup *switchGroup() const { return butGroupPGT; }
    QLineEdit *serverField() const { return lnEditPGTServer; }
    QLineEdit *portField() const { return lnEditPGTPort; }
    QLineEdit *userField() const { return lnEditPGTUser; }
    QLineEdit *passwordField() const { return lnEditPGTPassword; }
    QCheckBox *notificationBox() const { return chkBxPGTConflict; }
    QRadioButton *continueButton() const { return rdButPGTContinue; }
    QRadioButton *cancelButton() const { return rdButPGTCancel; }
    QPushButton *verifyButton() const { return butPGTVerify; }
    const QHash<QString, QString> &currentPolicies() const { return policies; }

signals:
    void colorchanged();

public slots:
    void verify();
    void markCustomConstraints() override;

private slots:
    void togglePGT();
    void toggleNotifications();
    void checkForChanges();
    void verifySuccess(QString message);
    void verifyFailure(QString message);
    void emit_colorchanged();
    void rememberCertificate(QString tag, QString fingerprint);
    void certificateChanged(QString tag, QString trusted, QString presented);

protected:
    void afterRefresh() override;

private:
    bool isOn() const;
    // "<https://SERVER:PORT USER>" for the fields shown now.
    QString currentTag() const;
    // "SERVER:PORT", which the trusted certificate belongs to.
    QString serverKey() const;
    QString trustedFingerprintFor(const QString &key) const;
    bool isStaleAnswer(const QString &message) const;
    // What a message says after its tag.
    QString messageText(const QString &message) const;
    bool parsePolicies(const QString &body);
    void applyPolicies();
    void showAnswer(const QString &message);
    void loadPrintgateValues();
    void startupCheck();
    void enableFields(bool on);
    // Enabling, the model's switch, the default port or the policies off,
    // the notification choice; a click also resets that choice.
    void followSwitch(bool resetNotifications);
    void selectPolicyOptionsOff();

    VelButtonGroup *butGroupPGT = nullptr;
    QLabel *lblPGTServer = nullptr;
    QLineEdit *lnEditPGTServer = nullptr;
    QLabel *lblPGTPort = nullptr;
    QLineEdit *lnEditPGTPort = nullptr;
    QLabel *lblPGTUser = nullptr;
    QLineEdit *lnEditPGTUser = nullptr;
    QLabel *lblPGTPassword = nullptr;
    QLineEdit *lnEditPGTPassword = nullptr;
    QCheckBox *chkBxPGTConflict = nullptr;
    QRadioButton *rdButPGTContinue = nullptr;
    QRadioButton *rdButPGTCancel = nullptr;
    QPushButton *butPGTVerify = nullptr;

    std::unique_ptr<vcurl> client;
    QHash<QString, QString> policies;
    bool userRequested = false;
    bool answered = false;
    bool verified = false;
    bool changedSinceVerify = false;
    bool certificateRefused = false;
    bool baselineOn = false;
    QString baselineServer;
    QString baselinePort;
    QString baselineUser;
    QString baselinePassword;
    // The trusted certificate: for which server, and its fingerprint.
    QString trustedServer;
    QString trustedCertificate;
    // The certificate each server showed last in this session.
    QHash<QString, QString> seenCertificates;
};
