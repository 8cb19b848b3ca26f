// Prints, one "name=value" per line, the attributes of a job that the held
// queue receives now (the end-to-end suite's view of what a job carries).
#include "coresupport.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: e2e_jobattributes QUEUE\n";
        return 64;
    }
    const QHash<QString, QString> attributes = heldJobAttributes(QString::fromLocal8Bit(argv[1]));
    if (attributes.isEmpty())
        return 1;
    QTextStream out(stdout);
    QStringList names = attributes.keys();
    names.sort();
    for (const QString &name : qAsConst(names))
        out << name << '=' << attributes.value(name) << '\n';
    return 0;
}
