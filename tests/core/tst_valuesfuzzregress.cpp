// Replays the values-file fuzzer's corpus (tests/fixtures/values/: seeds
// and every input the fuzzer once tripped over) and a few hand-made
// extremes through the same checks as the fuzz target.

#include "coresupport.h"
#include "valuesfileexercise.h"

#include <QDir>
#include <QtTest>

class TestValuesFuzzRegress : public QObject
{
    Q_OBJECT
private slots:
    void replay_data();
    void replay();
};

void TestValuesFuzzRegress::replay_data()
{
    QTest::addColumn<QByteArray>("input");
    const QDir corpus(fixturePath(QStringLiteral("values")));
    // The lookahead drops names that begin with README, so such a file neither becomes a row nor
    // hides an otherwise empty corpus.
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name).filter(QRegularExpression(QStringLiteral("^(?!README)")));
    QVERIFY2(!names.isEmpty(), "no corpus in tests/fixtures/values");
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << readFileBytes(corpus.filePath(name));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no line end") << QByteArray("Duplex=DuplexTumble;None");
    // The length is given because a plain literal would end at the first zero byte; 31 takes in
    // the literal's own terminator, so the input ends in a line of one zero byte.
    QTest::newRow("NUL bytes") << QByteArray("Duplex=\0;None\nPage\0Size=A5;B5\n", 31);
    QTest::newRow("invalid UTF-8") << QByteArray("Duplex=\xff\xfe;\xc3\n\xc3\x28=1;2\n");
    QTest::newRow("only separators") << QByteArray("=\n;\n=;\n;=\n==;;\n");
    QTest::newRow("CR LF") << QByteArray("Duplex=DuplexTumble;Letter\r\nPageSize=A5;A4\r\n");
    // The first line takes 15 bytes, so the x's fill up to 1048576.
    QTest::newRow("one MiB exactly") << QByteArray("PageSize=A5;B5\n") + QByteArray(1024 * 1024 - 15, 'x');
    QTest::newRow("one byte over") << QByteArray("PageSize=A5;B5\n") + QByteArray(1024 * 1024 - 14, 'x');
    // The cut leaves 37037 whole lines of 27 bytes and a lone "D".
    QTest::newRow("100 000 lines") << QByteArray("Duplex=DuplexTumble;Letter\n").repeated(100000).left(1000000);
}

void TestValuesFuzzRegress::replay()
{
    QFETCH(QByteArray, input);
    // A broken rule calls std::abort, which ends the whole program, not just this row.
    valuesfuzz::exercise(input);
}

QTEST_GUILESS_MAIN(TestValuesFuzzRegress)
#include "tst_valuesfuzzregress.moc"
