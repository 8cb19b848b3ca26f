#include "core/vcurl.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace {

const char *const kLoginPath = "/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost";

// What a reply carries besides its tag (the object name).
const char *const kTrustedProperty = "optidesk.trustedFingerprint";
const char *const kCertificateErrorsProperty = "optidesk.certificateErrors";
const char *const kBodyProperty = "optidesk.body";
const char *const kDoneProperty = "optidesk.done";

// The body as the server expects it: userID, then userPWD, UTF-8 with
// everything outside the unreserved characters percent-encoded. "+" is
// encoded too, so that no form decoder can take it for a blank.
QByteArray loginBody(const QString &userId, const QString &password)
{
    return "userID=" + QUrl::toPercentEncoding(userId) + "&userPWD=" + QUrl::toPercentEncoding(password);
}

} // namespace

vcurl::vcurl() = default;

vcurl::~vcurl() = default;

QString vcurl::fingerprint(const QSslCertificate &certificate)
{
    return QString::fromLatin1(QCryptographicHash::hash(certificate.toDer(), QCryptographicHash::Sha256).toHex(':'))
        .toUpper();
}

void vcurl::requestLogin(const QString &baseUrl, const QString &userId, const QString &password,
                         const QString &trustedFingerprint)
{
    QNetworkRequest request(QUrl(baseUrl + QLatin1String(kLoginPath)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/*"));
    request.setRawHeader("charsets", "utf-8");
    request.setRawHeader("User-Agent", "VXP");
    // A login answer is never cached and never follows a redirect: the
    // password goes to the server the user named or nowhere.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    // Made on first use: every window has a client, few ever ask a server,
    // and a network access manager starts threads of its own.
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    QNetworkReply *reply = m_manager->post(request, loginBody(userId, password));
    reply->setObjectName(QLatin1Char('<') + baseUrl + QLatin1Char(' ') + userId + QLatin1Char('>'));
    reply->setProperty(kTrustedProperty, trustedFingerprint);
    connect(reply, &QNetworkReply::readyRead, this, &vcurl::slotReadyRead);
    connect(reply, &QNetworkReply::errorOccurred, this, &vcurl::slotError);
    connect(reply, &QNetworkReply::finished, this, &vcurl::slotFinished);
    connect(reply, &QNetworkReply::encrypted, this, &vcurl::slotEncrypted);
    // Certificate errors are let through here and judged in slotEncrypted,
    // once the certificate is known and before the request is sent.
    connect(reply, &QNetworkReply::sslErrors, reply, [reply] {
        reply->setProperty(kCertificateErrorsProperty, true);
        reply->ignoreSslErrors();
    });

    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, reply] {
        fail(reply, tr("The server did not answer within %1 seconds.").arg(qMax(1, m_timeoutMs / 1000)));
    });
    timer->start(m_timeoutMs);
}

void vcurl::slotEncrypted()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply->property(kDoneProperty).toBool())
        return;
    const QString presented = fingerprint(reply->sslConfiguration().peerCertificate());
    const QString trusted = reply->property(kTrustedProperty).toString();
    const bool vouchedFor = !reply->property(kCertificateErrorsProperty).toBool();
    if (vouchedFor || trusted.isEmpty() || trusted == presented) {
        emit certificateSeen(reply->objectName(), presented);
        return;
    }
    // Aborting here keeps the request, password included, off the wire.
    reply->setProperty(kDoneProperty, true);
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
    emit certificateMismatch(reply->objectName(), trusted, presented);
}

void vcurl::slotReadyRead()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply->property(kDoneProperty).toBool())
        return;
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply, reply->errorString());
        return;
    }
    collect(reply);
}

bool vcurl::collect(QNetworkReply *reply)
{
    // The answer is collected until the reply has finished: TLS records and
    // chunks may split it anywhere. More than the bound is not read at all.
    QByteArray body = reply->property(kBodyProperty).toByteArray();
    body += reply->read(kMaxAnswerBytes + 1 - body.size());
    if (body.size() > kMaxAnswerBytes) {
        fail(reply, tr("The server's answer is larger than %1 MB.").arg(kMaxAnswerBytes / (1024 * 1024)));
        return false;
    }
    reply->setProperty(kBodyProperty, body);
    return true;
}

void vcurl::slotError(QNetworkReply::NetworkError)
{
    if (auto *reply = qobject_cast<QNetworkReply *>(sender()))
        fail(reply, reply->errorString());
}

void vcurl::slotFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply->property(kDoneProperty).toBool())
        return;
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply, reply->errorString());
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) {
        fail(reply, tr("The server answered with HTTP status %1.").arg(status));
        return;
    }
    if (!collect(reply))
        return;
    QByteArray body = reply->property(kBodyProperty).toByteArray();
    const int zero = body.indexOf('\0');
    if (zero >= 0)
        body.truncate(zero);
    reply->setProperty(kDoneProperty, true);
    reply->deleteLater();
    emit messageReady(reply->objectName() + QString::fromUtf8(body));
}

void vcurl::fail(QNetworkReply *reply, const QString &text)
{
    if (reply->property(kDoneProperty).toBool())
        return;
    reply->setProperty(kDoneProperty, true);
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
    emit errorReady(reply->objectName() + text);
}
