// The Printgate login client against the stand-in server over real TLS on
// loopback: the request on the wire, answers and failures, several
// requests in flight, and which certificates it sends the password to.

#include "core/vcurl.h"
#include "coresupport.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QtTest>

class TestVcurl : public QObject
{
    Q_OBJECT
private slots:
    void requestOnTheWireAndTaggedAnswer();
    void failures_data();
    void failures();
    void requestsInFlightAreToldApart();
    void certificateTrustedOnFirstUse();
    void certificateVouchedForByCaStore();

private:
    PrintgateStandIn server;
};

void TestVcurl::requestOnTheWireAndTaggedAnswer()
{
    QVERIFY(server.start());
    vcurl client;
    QSignalSpy messages(&client, &vcurl::messageReady);
    QSignalSpy errors(&client, &vcurl::errorReady);
    // "&", "=", a blank and "+" must not be read as separators or a blank.
    const QString password = PrintgateStandIn::password(QStringLiteral("mono"));
    QCOMPARE(password, QStringLiteral("gr&y=only +1"));
    client.requestLogin(QStringLiteral("https://127.0.0.1:") + server.portText(), QStringLiteral("mono"), password);
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(errors.count(), 0);

    // The tag, then the body as the server sent it, with nothing between.
    const QString expectedBody = QStringLiteral(
        "{\"Result\":\"OK\",\"UserID\":\"mono\",\"Policies\":{\"JE.FullColorPrint\":\"ON\","
        "\"DR.TonerSaveRestriction\":\"PV.Off\",\"DR.DuplexRestriction\":\"PV.Off\"}}");
    QCOMPARE(messages.at(0).at(0).toString(), server.tag(QStringLiteral("mono")) + expectedBody);

    const QList<QJsonObject> requests = server.requests();
    QCOMPARE(requests.size(), 1);
    const QJsonObject request = requests.first();
    QCOMPARE(request.value("method").toString(), QStringLiteral("POST"));
    QCOMPARE(request.value("path").toString(),
             QStringLiteral("/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost"));
    const QJsonObject headers = request.value("headers").toObject();
    QCOMPARE(headers.value("Content-Type").toString(), QStringLiteral("text/*"));
    QCOMPARE(headers.value("charsets").toString(), QStringLiteral("utf-8"));
    QCOMPARE(headers.value("User-Agent").toString(), QStringLiteral("VXP"));
    QCOMPARE(request.value("body").toString(), QStringLiteral("userID=mono&userPWD=gr%26y%3Donly%20%2B1"));
    QCOMPARE(request.value("userPWD").toString(), password);
}

void TestVcurl::failures_data()
{
    QTest::addColumn<QString>("mode");
    // What errorReady says after the tag; empty: the answer is a message.
    QTest::addColumn<QString>("error");

    QTest::newRow("HTTP error") << "http-error" << "Internal Server Error";
    QTest::newRow("connection dropped") << "close" << "";
    QTest::newRow("10 MB answer") << "huge" << vcurl::tr("The server's answer is larger than %1 MB.").arg(1);
    QTest::newRow("never answers") << "silent" << vcurl::tr("The server did not answer within %1 seconds.").arg(2);
    QTest::newRow("nobody listens") << "" << "Connection refused";
    QTest::newRow("garbage with a zero byte") << "garbage" << "";
}

void TestVcurl::failures()
{
    QFETCH(QString, mode);
    QFETCH(QString, error);
    int port = 0;
    if (mode.isEmpty()) {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    } else {
        QVERIFY(server.start(mode));
        port = server.port();
    }
    vcurl client;
    client.setTimeout(2000);
    QSignalSpy messages(&client, &vcurl::messageReady);
    QSignalSpy errors(&client, &vcurl::errorReady);
    // The event loop keeps running while the client waits.
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(50);

    const QString tag = QStringLiteral("<https://127.0.0.1:%1 plain>").arg(port);
    client.requestLogin(QStringLiteral("https://127.0.0.1:%1").arg(port), QStringLiteral("plain"),
                        PrintgateStandIn::password(QStringLiteral("plain")));
    QTRY_COMPARE_WITH_TIMEOUT(messages.count() + errors.count(), 1, 15000);

    if (mode == QLatin1String("garbage")) {
        // Cut at the zero byte: the stand-in sends 59 bytes before it.
        const QString message = messages.at(0).at(0).toString();
        QVERIFY(message.startsWith(tag));
        QVERIFY(message.contains(QLatin1String("#garbage")));
        QVERIFY2(message.size() - tag.size() <= 59, qPrintable(message.mid(tag.size()).toUtf8().toHex()));
    } else if (error.isEmpty()) {
        QCOMPARE(errors.count(), 1);
        QVERIFY(errors.at(0).at(0).toString().startsWith(tag));
    } else {
        QCOMPARE(errors.count(), 1);
        const QString message = errors.at(0).at(0).toString();
        QVERIFY2(message.startsWith(tag) && message.contains(error), qPrintable(message));
    }
    if (mode == QLatin1String("silent"))
        QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
    // Nothing more comes later (one signal per request).
    QTest::qWait(200);
    QCOMPARE(messages.count() + errors.count(), 1);
}

void TestVcurl::requestsInFlightAreToldApart()
{
    QVERIFY(server.start(QStringLiteral("normal"), 0, 0, { QStringLiteral("--delay"), QStringLiteral("0.5") }));
    vcurl client;
    QSignalSpy messages(&client, &vcurl::messageReady);
    const QString base = QStringLiteral("https://127.0.0.1:") + server.portText();
    client.requestLogin(base, QStringLiteral("duplex"), PrintgateStandIn::password(QStringLiteral("duplex")));
    client.requestLogin(base, QStringLiteral("front desk"), QStringLiteral("wrong"));
    QTRY_COMPARE(messages.count(), 2);
    QStringList answers;
    for (const QList<QVariant> &message : messages)
        answers << message.at(0).toString();
    answers.sort();
    QCOMPARE(answers.at(0), server.tag(QStringLiteral("duplex")) + QStringLiteral(
        "{\"Result\":\"OK\",\"UserID\":\"duplex\",\"Policies\":{\"JE.FullColorPrint\":\"OFF\","
        "\"DR.TonerSaveRestriction\":\"PV.Off\",\"DR.DuplexRestriction\":\"PV.On\"}}"));
    QCOMPARE(answers.at(1),
             server.tag(QStringLiteral("front desk")) + QStringLiteral("{\"ErrorCode\":\"INVALID_USER_NAME_OR_PASSWORD\"}"));
}

void TestVcurl::certificateTrustedOnFirstUse()
{
    QVERIFY(server.start(QStringLiteral("normal"), 0));
    const int port = server.port();
    const QString base = QStringLiteral("https://127.0.0.1:") + server.portText();
    const QString first = PrintgateStandIn::fingerprint(0);
    const QString second = PrintgateStandIn::fingerprint(1);
    QVERIFY(!first.isEmpty() && first != second);

    vcurl client;
    QSignalSpy messages(&client, &vcurl::messageReady);
    QSignalSpy errors(&client, &vcurl::errorReady);
    QSignalSpy seen(&client, &vcurl::certificateSeen);
    QSignalSpy mismatches(&client, &vcurl::certificateMismatch);

    // First contact: the self-signed certificate is taken and reported.
    client.requestLogin(base, QStringLiteral("plain"), QStringLiteral("x"));
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(seen.count(), 1);
    QCOMPARE(seen.at(0).at(0).toString(), server.tag(QStringLiteral("plain")));
    QCOMPARE(seen.at(0).at(1).toString(), first);

    // The server now shows another certificate: the request stops before
    // anything is sent, and says which certificates differ.
    QVERIFY(server.start(QStringLiteral("normal"), 1, port));
    client.requestLogin(base, QStringLiteral("mono"), PrintgateStandIn::password(QStringLiteral("mono")), first);
    QTRY_COMPARE(mismatches.count(), 1);
    QCOMPARE(mismatches.at(0), (QList<QVariant>{ server.tag(QStringLiteral("mono")), first, second }));

    // Once the new one is trusted the request goes through; the server got
    // that one request and none before it.
    client.requestLogin(base, QStringLiteral("plain"), QStringLiteral("after"), second);
    QTRY_COMPARE(messages.count(), 2);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(mismatches.count(), 1);
    const QList<QJsonObject> requests = server.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().value("userPWD").toString(), QStringLiteral("after"));
}

void TestVcurl::certificateVouchedForByCaStore()
{
    // A certificate the CA store vouches for is taken whatever was trusted
    // before: servers with a proper certificate may renew it.
    QVERIFY(server.start(QStringLiteral("normal"), 1));
    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    QSslConfiguration withCa = saved;
    withCa.addCaCertificates(PrintgateStandIn::certificatePath(1));
    QSslConfiguration::setDefaultConfiguration(withCa);

    vcurl client;
    QSignalSpy messages(&client, &vcurl::messageReady);
    QSignalSpy mismatches(&client, &vcurl::certificateMismatch);
    client.requestLogin(QStringLiteral("https://127.0.0.1:") + server.portText(), QStringLiteral("plain"),
                        QStringLiteral("x"), PrintgateStandIn::fingerprint(0));
    QTRY_COMPARE(messages.count(), 1);
    QSslConfiguration::setDefaultConfiguration(saved);
    QCOMPARE(mismatches.count(), 0);
    QCOMPARE(server.requests().size(), 1);
}

QTEST_GUILESS_MAIN(TestVcurl)
#include "tst_vcurl.moc"
