/*
 * Lets the user switch a print policy server on and off, log in to it and have its policies set
 * three print options. The typed or stored server, port and user form a tag that comes back with
 * the client's answers, so an answer to superseded input can be told apart and dropped. An
 * accepted answer is parsed into a policy map, the map is applied to the option catalog, and the
 * outcome is kept in a few flags. The constraint pass reads those flags and compares the fields
 * with the last verified or loaded values to decide whether the tab is in conflict. A refresh
 * loads the stored values first and only then sends a silent login with them, because that login
 * needs the stored certificate.
 */
#include "ui/tabs/pgttab.h"

#include "ui/widgets/plaintext.h"

#include "core/secretcodec.h"
#include "core/settingsfiles.h"
#include "core/optionmodel.h"
#include "core/vcurl.h"
#include "ui/widgets/velbuttongroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

// Spelling of the option choices in the catalog. The saved PGT_ values use the upper-case pair
// below, and comparisons are case-sensitive, so the two pairs can't be swapped.
const QString kOn = QStringLiteral("On");
const QString kOff = QStringLiteral("Off");
const QString kStoredOn = QStringLiteral("ON");
const QString kStoredOff = QStringLiteral("OFF");
const QString kDefaultPort = QStringLiteral("9094");
// Not translated: the product's name.
const QString kPrintgate = QStringLiteral("Printgate");
// Doubles as a marker: showAnswer compares its text with this to see whether any specific case
// applied, so it must differ from every other message there.
const char *const kUnspecified = "An unspecified error occured.";
// The options a policy can set. applyPolicies walks this list, so a keyword that appears only in
// the rules of parsePolicies would be stored but not selected.
const char *const kPolicyOptions[] = { "PGTColorMode", "PGTTonersave", "PGTDuplex" };

QString storedSwitch(bool on)
{
    return on ? kStoredOn : kStoredOff;
}

} // namespace

PGTTab::PGTTab(QWidget *window)
    : Tab(window, nullptr, "pgt")
{
    // The widgets and the client must exist before the layout and the connections below use them.
    updateTabName();
    createWidgets();
    for (const char *keyword : kPolicyOptions)
        policies.insert(QLatin1String(keyword), kOff);

    auto *grid = new QGridLayout(this);
    grid->addWidget(butGroupPGT, 0, 0, 1, 4);
    grid->addWidget(lblPGTServer, 1, 0, 1, 6);
    grid->addWidget(lblPGTPort, 1, 7, 1, 3);
    grid->addWidget(lnEditPGTServer, 2, 0, 1, 6);
    grid->addWidget(lnEditPGTPort, 2, 7, 1, 3);
    grid->addWidget(lblPGTUser, 3, 0, 1, 10);
    grid->addWidget(lnEditPGTUser, 4, 0, 1, 10);
    grid->addWidget(lblPGTPassword, 5, 0, 1, 10);
    grid->addWidget(lnEditPGTPassword, 6, 0, 1, 10);
    grid->addWidget(chkBxPGTConflict, 7, 0, 1, 10);
    grid->addWidget(rdButPGTContinue, 8, 1, 1, 3);
    grid->addWidget(rdButPGTCancel, 9, 1, 1, 3);
    grid->addWidget(butPGTVerify, 10, 0, 1, 2);
    grid->setColumnMinimumWidth(0, 24);
    grid->setColumnMinimumWidth(6, 12);
    grid->setColumnStretch(10, 1);
    grid->setRowStretch(15, 1);

    // Connected before connectWidgets: Qt runs slots in the order of connection, so the fields and
    // options have followed the switch by the time later slots on the same signal run.
    connect(butGroupPGT, qOverload<int>(&VelButtonGroup::buttonClicked), this, &PGTTab::togglePGT);
    connectWidgets();
    connect(butPGTVerify, &QPushButton::clicked, this, &PGTTab::verify);
    connect(chkBxPGTConflict, &QCheckBox::clicked, this, &PGTTab::toggleNotifications);
    // These handlers are connected ahead of the optionChanged relays below, so the flags are up to
    // date when the constraint pass starts. The handlers open modal boxes, so that pass waits
    // until the box is closed.
    connect(client.get(), &vcurl::messageReady, this, &PGTTab::verifySuccess, Qt::UniqueConnection);
    connect(client.get(), &vcurl::errorReady, this, &PGTTab::verifyFailure, Qt::UniqueConnection);
    connect(client.get(), &vcurl::certificateSeen, this, &PGTTab::rememberCertificate, Qt::UniqueConnection);
    connect(client.get(), &vcurl::certificateMismatch, this, &PGTTab::certificateChanged, Qt::UniqueConnection);
    // The window's constraint pass follows every answer and every edit; the
    // base's binding already runs it after a click on the switch.
    for (auto signal : { &vcurl::messageReady, &vcurl::errorReady })
        connect(client.get(), signal, this, &Tab::optionChanged, Qt::UniqueConnection);
    connect(client.get(), &vcurl::certificateMismatch, this, &Tab::optionChanged, Qt::UniqueConnection);
    for (QLineEdit *edit : { lnEditPGTServer, lnEditPGTPort, lnEditPGTUser, lnEditPGTPassword })
        relayEdits(edit, [this] { emit optionChanged(); });

    // Matches the Off button that createWidgets selected; loading the stored values sets both
    // again.
    enableFields(false);
}

PGTTab::~PGTTab() = default;

void PGTTab::updateTabName()
{
    m_tabName = kPrintgate;
}

void PGTTab::createWidgets()
{
    butGroupPGT = addButtonGroup(QStringLiteral("PGTToggle"), QStringLiteral("butGroupPGT"), kPrintgate + QLatin1String(": "),
                                 { { QT_TR_NOOP("Off"), ":/icons/pgt-off", { kOff } },
                                   { QT_TR_NOOP("On"), ":/icons/pgt-on", { kOn } } });
    butGroupPGT->selectButtonAt(0);

    lblPGTServer = addTitle(QStringLiteral("lblPGTServer"), tr("Server") + QLatin1Char(':'));
    // The pattern admits no blank. The tag and the stored certificate both rely on that, as they
    // are cut at their first blank.
    lnEditPGTServer = addLineEdit(QStringLiteral("lnEditPGTServer"), 260, QStringLiteral("\\S{0,260}"));
    lblPGTPort = addTitle(QStringLiteral("lblPGTPort"), tr("Port") + QLatin1Char(':'));
    lnEditPGTPort = addLineEdit(QStringLiteral("lnEditPGTPort"), 16, QStringLiteral("[0-9]{0,16}"));
    lblPGTUser = addTitle(QStringLiteral("lblPGTUser"), tr("Login user name") + QLatin1Char(':'));
    // One word character and up to 63 more characters or blanks make the limit of 64; a name can't
    // start with a blank.
    lnEditPGTUser = addLineEdit(QStringLiteral("lnEditPGTUser"), 64, QStringLiteral("\\w[\\w ]{0,63}"));
    lblPGTPassword = addTitle(QStringLiteral("lblPGTPassword"), tr("Password") + QLatin1Char(':'));
    lnEditPGTPassword = addLineEdit(QStringLiteral("lnEditPGTPassword"), 64, QStringLiteral(".{0,64}"), true);
    lnEditPGTServer->setMinimumWidth(300);
    lnEditPGTPort->setMinimumWidth(90);
    for (QLineEdit *edit : { lnEditPGTUser, lnEditPGTPassword })
        edit->setMinimumWidth(300);

    chkBxPGTConflict = new QCheckBox(tr("No notifications for policy conflicts") + QLatin1Char(':'), this);
    chkBxPGTConflict->setAccessibleName(QStringLiteral("chkBxPGTConflict"));
    rdButPGTContinue = new QRadioButton(tr("Continue printing"), this);
    rdButPGTContinue->setAccessibleName(QStringLiteral("rdButPGTContinue"));
    rdButPGTCancel = new QRadioButton(tr("Cancel printing"), this);
    rdButPGTCancel->setAccessibleName(QStringLiteral("rdButPGTCancel"));
    rdButPGTContinue->setChecked(true);
    butPGTVerify = new QPushButton(tr("Verify"), this);
    butPGTVerify->setAccessibleName(QStringLiteral("butPGTVerify"));

    // Unlike the widgets, the client has no parent to delete it; the unique pointer owns it.
    client = std::make_unique<vcurl>();
}

bool PGTTab::isAvailable()
{
    return currentCatalog && !currentCatalog->vpslFilter();
}

bool PGTTab::isOn() const
{
    return butGroupPGT->selectedIndex() == 1;
}

// "SERVER:PORT", for example "host:9094". This is the key under which certificates are seen and
// trusted, so another port on the same server counts as a different server.
QString PGTTab::serverKey() const
{
    return lnEditPGTServer->text() + QLatin1Char(':') + lnEditPGTPort->text();
}

QString PGTTab::currentTag() const
{
    return QStringLiteral("<https://") + serverKey() + QLatin1Char(' ') + lnEditPGTUser->text() + QLatin1Char('>');
}

// Only one server is trusted at a time. For any other key the result is empty, so a fingerprint is
// not held against a server it doesn't belong to.
QString PGTTab::trustedFingerprintFor(const QString &key) const
{
    return key == trustedServer ? trustedCertificate : QString();
}

// ------------------------------------------------------------ switching

void PGTTab::enableFields(bool on)
{
    // The casts give the list a single element type, which the loop needs. The switch itself is
    // left out, so that it can be turned on again.
    for (QWidget *widget : { static_cast<QWidget *>(lblPGTServer), static_cast<QWidget *>(lnEditPGTServer),
                             static_cast<QWidget *>(lblPGTPort), static_cast<QWidget *>(lnEditPGTPort),
                             static_cast<QWidget *>(lblPGTUser), static_cast<QWidget *>(lnEditPGTUser),
                             static_cast<QWidget *>(lblPGTPassword), static_cast<QWidget *>(lnEditPGTPassword),
                             static_cast<QWidget *>(chkBxPGTConflict), static_cast<QWidget *>(rdButPGTContinue),
                             static_cast<QWidget *>(rdButPGTCancel), static_cast<QWidget *>(butPGTVerify) })
        widget->setEnabled(on);
}

void PGTTab::selectPolicyOptionsOff()
{
    if (!currentCatalog)
        return;
    for (const char *keyword : kPolicyOptions)
        currentCatalog->selectByName(QLatin1String(keyword), kOff);
}

void PGTTab::togglePGT()
{
    followSwitch(true);
}

// Shared by a click on the switch and by loading. A click resets the notification choice to its
// defaults, while loading passes false to keep what was stored.
void PGTTab::followSwitch(bool resetNotifications)
{
    const bool on = isOn();
    enableFields(on);
    if (currentCatalog)
        currentCatalog->selectByName(QStringLiteral("PGTToggle"), on ? kOn : kOff);
    if (resetNotifications) {
        chkBxPGTConflict->setChecked(true);
        rdButPGTContinue->setChecked(true);
    }
    // Only an empty port is filled in, so a port the user typed earlier survives switching off and
    // on.
    if (on && lnEditPGTPort->text().isEmpty())
        lnEditPGTPort->setText(kDefaultPort);
    if (!on)
        selectPolicyOptionsOff();
    // Has to come last: enableFields has just enabled both radio buttons whatever the check box
    // says, and setChecked doesn't emit the clicked signal that would lead here.
    toggleNotifications();
}

void PGTTab::toggleNotifications()
{
    const bool enabled = chkBxPGTConflict->isChecked() && isOn();
    rdButPGTContinue->setEnabled(enabled);
    rdButPGTCancel->setEnabled(enabled);
    // While the choice is disabled it falls back to Continue, so a hidden Cancel can't remain in
    // force.
    if (!enabled)
        rdButPGTContinue->setChecked(true);
}

// ------------------------------------------------------------ requests

void PGTTab::verify()
{
    // Tells showAnswer that the user is waiting for a result, so a success or an unclear answer is
    // reported too.
    userRequested = true;
    verified = false;
    certificateRefused = false;
    client->requestLogin(QStringLiteral("https://") + serverKey(), lnEditPGTUser->text(), lnEditPGTPassword->text(),
                         trustedFingerprintFor(serverKey()));
}

bool PGTTab::isStaleAnswer(const QString &message) const
{
    // Compared as a whole rather than split at ":" and " ": a server name
    // may hold colons (an IPv6 address).
    static const QRegularExpression tagged(QStringLiteral("^<https://.*>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    if (!tagged.match(message).hasMatch())
        return false;
    return !message.startsWith(currentTag());
}

// Cuts off the leading tag, so that the user sees only the message itself.
QString PGTTab::messageText(const QString &message) const
{
    const QString tag = currentTag();
    return message.startsWith(tag) ? message.mid(tag.size()) : message;
}

void PGTTab::rememberCertificate(QString tag, QString fingerprint)
{
    // "<https://SERVER:PORT USER>": the server has no blanks.
    const int end = tag.indexOf(QLatin1Char(' '));
    if (tag.startsWith(QLatin1String("<https://")) && end > 0)
        seenCertificates.insert(tag.mid(9, end - 9), fingerprint);
}

void PGTTab::verifySuccess(QString message)
{
    if (isStaleAnswer(message))
        return;
    // Non-greedy, so each bracketed piece is removed by itself and the text between two of them is
    // kept. What remains should be the bare JSON, since parsing fails with the tag in front.
    static const QRegularExpression angles(QStringLiteral("<.*?>"), QRegularExpression::DotMatchesEverythingOption);
    QString body = message;
    body.remove(angles);
    verified = parsePolicies(body);
    // Means that the server replied, not that the login worked; verified holds that. The
    // constraint pass needs both to tell a refused login from a failed connection.
    answered = true;
    certificateRefused = false;
    applyPolicies();
    showAnswer(message);
    // The baselines move only after a successful login. After a refused one, edited fields still
    // differ from them and continue to ask for Verify.
    if (verified) {
        changedSinceVerify = false;
        baselineOn = butGroupPGT->isEnabled();
        baselineServer = lnEditPGTServer->text();
        baselinePort = lnEditPGTPort->text();
        baselineUser = lnEditPGTUser->text();
        baselinePassword = lnEditPGTPassword->text();
        const QString key = serverKey();
        // A certificate becomes the trusted one only once a login over it has returned policies.
        // It replaces the previous pair, even if that belonged to another server.
        if (seenCertificates.contains(key)) {
            trustedServer = key;
            trustedCertificate = seenCertificates.value(key);
        }
    }
}

void PGTTab::verifyFailure(QString message)
{
    if (isStaleAnswer(message))
        return;
    // The policy map is left alone, so the call below selects the last known choices again rather
    // than lifting them.
    answered = false;
    applyPolicies();
    QMessageBox box(QMessageBox::Warning, kPrintgate, tr("Unable to connect to the server."), QMessageBox::Ok, this);
    // The server's own words (an HTTP reason phrase among them), shown as they are.
    box.setInformativeText(messageText(message));
    makePlain(box);
    box.exec();
}

void PGTTab::certificateChanged(QString tag, QString trusted, QString presented)
{
    if (isStaleAnswer(tag))
        return;
    answered = false;
    certificateRefused = true;
    applyPolicies();
    QMessageBox box(QMessageBox::Warning, kPrintgate,
                    tr("The server shows a different certificate than before, so your password was not sent."),
                    QMessageBox::NoButton, this);
    // Passing both fingerprints in one arg call fills the places in a single pass, so text
    // inserted for the first is not searched for the second.
    box.setInformativeText(
        tr("Certificate trusted so far (SHA-256):\n%1\n\nCertificate the server shows now (SHA-256):\n%2\n\n"
           "Trust the new certificate only if you know that the server's certificate was replaced, for example "
           "because your administrator told you so.")
            .arg(trusted, presented));
    makePlain(box);
    QPushButton *trust = box.addButton(tr("Trust the New Certificate"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    // Return, Escape and closing the box all lead to Cancel; only a click on the other button
    // trusts the certificate.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() != trust)
        return;
    // The box is modal, so the fields still name the server that passed the stale check above. The
    // new pair must be stored before verify, which looks up the fingerprint to send along.
    trustedServer = serverKey();
    trustedCertificate = presented;
    verify();
}

// ------------------------------------------------------------ policies

bool PGTTab::parsePolicies(const QString &body)
{
    // Text that isn't a JSON object gives an empty object here, so it ends up as an answer without
    // policies.
    const QJsonObject answer = QJsonDocument::fromJson(body.toUtf8()).object();
    const bool hasPolicies = answer.contains(QLatin1String("Policies"));
    // Without policies all three options go back to Off. With them, a member the answer leaves out
    // keeps its option's previous value.
    if (!hasPolicies) {
        for (const char *keyword : kPolicyOptions)
            policies.insert(QLatin1String(keyword), kOff);
    }
    const QJsonObject given = answer.value(QLatin1String("Policies")).toObject();
    struct Rule {
        const char *member;
        const char *keyword;
        const char *onValue;
    };
    static const Rule rules[] = { { "JE.FullColorPrint", "PGTColorMode", "ON" },
                                  { "DR.TonerSaveRestriction", "PGTTonersave", "PV.On" },
                                  { "DR.DuplexRestriction", "PGTDuplex", "PV.On" } };
    for (const Rule &rule : rules) {
        const QJsonValue value = given.value(QLatin1String(rule.member));
        if (value.isUndefined())
            continue;
        // Each rule has its own spelling of on. Any other value, including one that isn't a
        // string, gives Off: "PV.On" turns PGTDuplex on, "ON" would not.
        policies.insert(QLatin1String(rule.keyword), value.toString() == QLatin1String(rule.onValue) ? kOn : kOff);
    }
    return hasPolicies;
}

void PGTTab::applyPolicies()
{
    if (!currentCatalog)
        return;
    for (const char *keyword : kPolicyOptions) {
        const QString choice = policies.value(QLatin1String(keyword));
        if (!choice.isEmpty())
            currentCatalog->selectByName(QLatin1String(keyword), choice);
        // Announced each time the colour policy is applied as On, even if it was On before.
        if (qstrcmp(keyword, "PGTColorMode") == 0 && choice == kOn)
            emit_colorchanged();
    }
}

void PGTTab::emit_colorchanged()
{
    emit colorchanged();
}

// Later cases override earlier ones, so a missing print permission wins over a successful login.
// The texts are searched in the raw message, which makes the last test depend on there being no
// blanks around the colon.
void PGTTab::showAnswer(const QString &message)
{
    QString text = QLatin1String(kUnspecified);
    if (message.contains(QLatin1String("INVALID_USER_NAME_OR_PASSWORD")))
        text = tr("Login failed. The user name or password you entered is incorrect.");
    // Success only when the answer held policies: a JSON error answer
    // (a wrong password among them) is no success.
    if (verified && userRequested) {
        text = tr("Server and user credentials have been authenticated and policies have been applied.")
            + QLatin1String("\n\n") + tr("Credentials and policies will be checked again during printing.")
            + QLatin1Char('\n');
    }
    if (message.contains(QLatin1String("\"JE.MonoPrint\":\"ON\"")))
        text = tr("You do not have permission to print.");
    // An answer to the login sent by a refresh stays silent unless it reports a wrong password or
    // a missing permission.
    if (text == QLatin1String(kUnspecified) && !userRequested)
        return;
    QMessageBox box(QMessageBox::Information, kPrintgate, text, QMessageBox::Ok, this);
    box.exec();
}

// ------------------------------------------------------------ constraint pass

void PGTTab::checkForChanges()
{
    // Compares values instead of recording edits, so changing "host" to "hos" and back leaves no
    // change behind.
    changedSinceVerify = butGroupPGT->isEnabled() != baselineOn || lnEditPGTServer->text() != baselineServer
        || lnEditPGTPort->text() != baselinePort || lnEditPGTUser->text() != baselineUser
        || lnEditPGTPassword->text() != baselinePassword;
}

void PGTTab::markCustomConstraints()
{
    checkForChanges();
    // Assumes a conflict and clears it in just two places: when the switch is off, and when the
    // current values are verified. An early return in between therefore leaves the conflict
    // standing.
    conflictFlag = true;
    if (!isOn()) {
        setConflictIndicator(butGroupPGT, QString(), false);
        conflictFlag = false;
        return;
    }
    butPGTVerify->setEnabled(false);
    if (lnEditPGTServer->text().isEmpty() || lnEditPGTPort->text().isEmpty() || lnEditPGTUser->text().isEmpty()
        || lnEditPGTPassword->text().isEmpty()) {
        setConflictIndicator(butGroupPGT, tr("Server, Port, and Login user information must be filled out."), true);
        return;
    }
    butPGTVerify->setEnabled(true);
    // The order matters: the flags tested below describe the last request, which says nothing
    // about fields edited since, so a change is reported first. A refused certificate comes next
    // because it also leaves answered false and would otherwise show as a failed connection.
    if (changedSinceVerify) {
        setConflictIndicator(butGroupPGT, tr("You must click Verify after making changes."), true);
    } else if (certificateRefused) {
        setConflictIndicator(butGroupPGT,
                             tr("The server shows a different certificate than before. Click Verify to decide "
                                "whether to trust it."),
                             true);
    } else if (answered && !verified) {
        setConflictIndicator(butGroupPGT, tr("Login failed. The user name or password you entered is incorrect."),
                             true);
    } else if (!answered) {
        // A refresh clears answered, so this also applies until the first accepted answer arrives.
        setConflictIndicator(butGroupPGT, tr("Unable to connect to the server."), true);
    } else {
        setConflictIndicator(butGroupPGT, QString(), false);
        conflictFlag = false;
    }
}

bool PGTTab::hasConflicts()
{
    // The result of the last constraint pass, so markCustomConstraints has to run before this is
    // asked.
    return conflictFlag;
}

// ------------------------------------------------------------ values

QHash<QString, QString> PGTTab::collectValues()
{
    const bool notify = chkBxPGTConflict->isChecked();
    QHash<QString, QString> values;
    values.insert(QStringLiteral("PGT_enabled"), storedSwitch(isOn()));
    values.insert(QStringLiteral("PGT_notify"), storedSwitch(notify));
    values.insert(QStringLiteral("PGT_server"), lnEditPGTServer->text());
    // Blocking is stored as on only together with notifications.
    values.insert(QStringLiteral("PGT_blocking"), storedSwitch(notify && rdButPGTCancel->isChecked()));
    values.insert(QStringLiteral("PGT_port"), lnEditPGTPort->text());
    values.insert(QStringLiteral("PGT_username"), lnEditPGTUser->text());
    // The password is saved in encoded form and only while the switch is on; saving with it off
    // stores an empty one.
    values.insert(QStringLiteral("PGT_password"), isOn() ? encodeSecret(lnEditPGTPassword->text()) : QString());
    // Written only when both parts are known, in the form loadPrintgateValues splits again.
    if (!trustedServer.isEmpty() && !trustedCertificate.isEmpty())
        values.insert(QStringLiteral("PGT_certificate"), trustedServer + QLatin1Char(' ') + trustedCertificate);
    return values;
}

void PGTTab::afterRefresh()
{
    // Still inside the base's refresh, with the bound widgets silenced.
    loadPrintgateValues();
    answered = false;
    certificateRefused = false;
    startupCheck();
    applyPolicies();
}

void PGTTab::loadPrintgateValues()
{
    const bool on = readValue(QStringLiteral("PGT_enabled")) == kStoredOn;
    // Selected from code, so the fields don't rely on a click to follow; followSwitch is called at
    // the end for that.
    butGroupPGT->selectButtonAt(on ? 1 : 0);
    baselineOn = on;
    lnEditPGTServer->setText(readValue(QStringLiteral("PGT_server")));
    lnEditPGTPort->setText(readValue(QStringLiteral("PGT_port")));
    lnEditPGTUser->setText(readValue(QStringLiteral("PGT_username")));
    const QString password = readValue(QStringLiteral("PGT_password"));
    lnEditPGTPassword->setText(password.isEmpty() ? QString() : decodeSecret(password));
    // The loaded values count as the starting point, so a refresh alone doesn't ask for Verify.
    // They are taken before followSwitch, so a default port filled in there does count as a
    // change.
    baselineServer = lnEditPGTServer->text();
    baselinePort = lnEditPGTPort->text();
    baselineUser = lnEditPGTUser->text();
    baselinePassword = lnEditPGTPassword->text();
    chkBxPGTConflict->setChecked(readValue(QStringLiteral("PGT_notify")) == kStoredOn);
    const QString blocking = readValue(QStringLiteral("PGT_blocking"));
    if (blocking == kStoredOff)
        rdButPGTContinue->setChecked(true);
    else if (blocking == kStoredOn)
        rdButPGTCancel->setChecked(true);

    // "SERVER:PORT FINGERPRINT"
    const QString certificate = readValue(QStringLiteral("PGT_certificate"));
    const int blank = certificate.indexOf(QLatin1Char(' '));
    // "host:9094 AB12" has its blank at 9 and gives "host:9094" and "AB12". A value without a
    // blank, or starting with one, leaves no trusted certificate.
    trustedServer = blank > 0 ? certificate.left(blank) : QString();
    trustedCertificate = blank > 0 ? certificate.mid(blank + 1) : QString();

    // What a click on the switch does, but the stored notification choice stays.
    followSwitch(false);
}

// Repeats the login with the stored values, without the user asking. It needs the trusted pair
// that loadPrintgateValues has just read.
void PGTTab::startupCheck()
{
    userRequested = false;
    if (readValue(QStringLiteral("PGT_enabled")) == kStoredOn) {
        verified = false;
        const QString stored = readValue(QStringLiteral("PGT_password"));
        const QString server = readValue(QStringLiteral("PGT_server"));
        const QString port = readValue(QStringLiteral("PGT_port"));
        const QString key = server + QLatin1Char(':') + port;
        client->requestLogin(QStringLiteral("https://") + key, readValue(QStringLiteral("PGT_username")),
                             stored.isEmpty() ? QString() : decodeSecret(stored), trustedFingerprintFor(key));
    }
    // Policies from before the refresh must not carry over: afterRefresh applies this map next,
    // which selects Off for all three options until an answer says otherwise.
    for (const char *keyword : kPolicyOptions)
        policies.insert(QLatin1String(keyword), kOff);
}
