// The demo queues as the installation makes them: the demo PPD names the
// stand-in for the maker's filter (installed for the demo queues only) and
// the device throws the output away, so a test page completes and its
// attributes show the user's options.

#include "core/queuelist.h"
#include "coresupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestDemoQueue : public QObject
{
    Q_OBJECT
private slots:
    void testPageCompletes();
};

void TestDemoQueue::testPageCompletes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                          | QFileDevice::ExeOther);
    // The filters where the installation puts them, under the maker's names.
    for (const char *name : { "velfilter_H", "velfilter_ras_H", "velfilter_pdf_H", "velfilter_vpsl_H" }) {
        const QString target = dir.filePath(QLatin1String(name));
        QVERIFY(QFile::copy(QStringLiteral(OPTIDESK_SOURCE_DIR "/tools/demo/standin-filter.sh"), target));
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                          | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    // The demo PPD as the build writes it.
    const QString ppd = dir.filePath(QStringLiteral("demo-color.ppd"));
    QCOMPARE(runCommand(QStringLiteral("cmake"),
                        { "-DIN=" + fixturePath("velmora-c4500.ppd"), "-DOUT=" + ppd, "-DFILTER_DIR=" + dir.path(), "-P",
                          QStringLiteral(OPTIDESK_SOURCE_DIR "/tools/demo/DemoPpd.cmake") }),
             0);
    QVERIFY(!readFileBytes(ppd).contains(" 0 velfilter_H\""));
    const QString queue = QStringLiteral("demo-color");
    QCOMPARE(runCommand(QStringLiteral("lpadmin"), { "-p", queue, "-E", "-v", "optidesk-discard:/", "-P", ppd }), 0);
    // Listed as one of the maker's queues, and able to print.
    QSet<QString> known;
    bool listed = false;
    for (const QueueRow &row : listMakerQueues(&known))
        listed = listed || row.name == queue;
    QVERIFY(listed);
    QCOMPARE(queueStateTexts({ queue }).value(queue), QStringLiteral("Idle"));

    QCOMPARE(runCommand(QStringLiteral("lpoptions"), { "-p", queue, "-o", "Duplex=DuplexNoTumble" }), 0);
    const QString page = dir.filePath(QStringLiteral("page.txt"));
    writeFileBytes(page, "Test page.\n");
    QByteArray output;
    QCOMPARE(runCommand(QStringLiteral("lp"), { "-d", queue, page }, &output), 0);
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("-(\\d+) ")).match(QString::fromUtf8(output));
    QVERIFY(match.hasMatch());
    const int job = match.captured(1).toInt();
    QTRY_COMPARE_WITH_TIMEOUT(jobAttributes(job).value("job-state"), QStringLiteral("completed"), 30000);
    QCOMPARE(jobAttributes(job).value("Duplex"), QStringLiteral("DuplexNoTumble"));
    removeQueue(queue);
}

QTEST_GUILESS_MAIN(TestDemoQueue)
#include "tst_demoqueue.moc"
