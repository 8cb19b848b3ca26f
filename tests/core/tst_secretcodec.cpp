/*
 * Holds encodeSecret and decodeSecret to one stored form: lower-case hex digits, the same for the
 * same text, 32 of them per block. Values go through both functions and must come back unchanged,
 * while damaged text must decode to an empty string, not to part of a secret. Three of the damaged
 * rows are made from a freshly encoded value, so they follow the codec if its output changes.
 */
#include "core/secretcodec.h"

#include <QRegularExpression>
#include <QtTest>

class TestSecretCodec : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void deterministic();
    void upperCaseHexDecodesTheSame();
    void undecodable_data();
    void undecodable();
};

void TestSecretCodec::roundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("storedLength");
    QTest::newRow("empty") << QString() << 32;
    QTest::newRow("access code") << "1234" << 32;
    // 14 bytes are the most that 32 digits hold; one byte more doubles the stored text.
    QTest::newRow("14 bytes") << "abcdefghijklmn" << 32;
    QTest::newRow("15 bytes") << "abcdefghijklmno" << 64;
    QTest::newRow("backslash doubled before encryption") << "a\\b" << 32;
    QTest::newRow("two backslashes") << "x\\\\y" << 32;
    QTest::newRow("non-ASCII") << QString::fromUtf8("Passw\xc3\xb6rt") << 32;
}

void TestSecretCodec::roundTrip()
{
    QFETCH(QString, value);
    QFETCH(int, storedLength);
    const QString stored = encodeSecret(value);
    QCOMPARE(stored.size(), storedLength);
    QVERIFY2(QRegularExpression("^[0-9a-f]+$").match(stored).hasMatch(), qPrintable(stored));
    QCOMPARE(decodeSecret(stored), value);
}

void TestSecretCodec::deterministic()
{
    QCOMPARE(encodeSecret("secret"), encodeSecret("secret"));
    QVERIFY(encodeSecret("secret") != encodeSecret("Secret"));
    // The backslash is doubled before encryption: "a\b" is stored like "a\\b"
    // would be if it had not been doubled, so the two differ.
    QVERIFY(encodeSecret("a\\b") != encodeSecret("a\\\\b"));
}

void TestSecretCodec::upperCaseHexDecodesTheSame()
{
    const QString stored = encodeSecret("PrintGate!");
    QCOMPARE(decodeSecret(stored.toUpper()), QStringLiteral("PrintGate!"));
}

void TestSecretCodec::undecodable_data()
{
    QTest::addColumn<QString>("stored");
    const QString valid = encodeSecret("abc");
    QTest::newRow("empty") << QString();
    QTest::newRow("odd length") << valid.left(31);
    QTest::newRow("one block short") << valid.left(16);
    QTest::newRow("not hex at all") << QString(32, QLatin1Char('z'));
    // The last digit is swapped for one that surely differs, so length and alphabet stay valid and
    // just the last byte is wrong.
    QString flipped = valid;
    flipped[31] = flipped[31] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    QTest::newRow("damaged padding") << flipped;
}

void TestSecretCodec::undecodable()
{
    QFETCH(QString, stored);
    // QCOMPARE takes a null and an empty QString as equal, so either passes here.
    QCOMPARE(decodeSecret(stored), QString());
}

QTEST_GUILESS_MAIN(TestSecretCodec)
#include "tst_secretcodec.moc"
