#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QSslCertificate;

// Asks a Printgate server's login service whether a user's credentials are
// valid and which policies apply. One asynchronous POST per request; every
// message starts with the request's tag "<https://SERVER:PORT USER>", so
// that several requests in flight can be told apart.
//
// Certificates: one that the system's CA store vouches for is accepted. For
// any other (self-signed ones included) the caller passes the fingerprint
// it trusts for that server; an empty one trusts the first certificate
// seen. A certificate that differs from the trusted one stops the request
// once the TLS handshake is done, before anything of it is sent.
class vcurl : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 20000;
    static constexpr qint64 kMaxAnswerBytes = 1024 * 1024;

    vcurl();
    ~vcurl() override;

    // `baseUrl` is "https://SERVER:PORT"; `trustedFingerprint` as described
    // above. Returns at once.
    void requestLogin(const QString &baseUrl, const QString &userId, const QString &password,
                      const QString &trustedFingerprint = QString());

    // How long a request may take in all before it fails.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    int timeout() const { return m_timeoutMs; }

    // SHA-256 of a certificate's DER form as upper-case hex pairs joined by
    // ":", as openssl and browsers show it.
    static QString fingerprint(const QSslCertificate &certificate);

signals:
    void messageReady(QString message);
    void errorReady(QString message);
    // The server showed a certificate that the CA store does not vouch
    // for, and it was accepted (first contact or the trusted one).
    void certificateSeen(QString tag, QString fingerprint);
    // The server showed a different certificate than the trusted one; the
    // request was stopped before it was sent.
    void certificateMismatch(QString tag, QString trusted, QString presented);

private slots:
    void slotReadyRead();
    void slotError(QNetworkReply::NetworkError error);
    void slotFinished();
    void slotEncrypted();

private:
    // Adds what has arrived to the reply's answer; false, with the request
    // failed, once the answer is larger than the bound.
    bool collect(QNetworkReply *reply);
    // Emits errorReady once per reply and lets the reply go.
    void fail(QNetworkReply *reply, const QString &text);

    QNetworkAccessManager *m_manager = nullptr;
    int m_timeoutMs = kDefaultTimeoutMs;
};
