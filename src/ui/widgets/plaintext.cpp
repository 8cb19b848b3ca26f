#include "ui/widgets/plaintext.h"

#include <QLabel>
#include <QTextDocument>

QString plainToolTip(const QString &text)
{
    // Only text that Qt would take for markup needs the escaped form;
    // everything else stays as it is, for tools that read tool tips.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

void makePlain(QLabel *label)
{
    label->setTextFormat(Qt::PlainText);
}

void makePlain(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    // The informative text has a label of its own, which QMessageBox
    // leaves to guess the format.
    if (auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
}

QMessageBox::StandardButton showPlainMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                             const QString &text, const QString &informative)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    if (!informative.isEmpty())
        box.setInformativeText(informative);
    makePlain(box);
    return QMessageBox::StandardButton(box.exec());
}
