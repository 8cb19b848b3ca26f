/*
 * Drives windows and widgets for the tests: it measures drawn text, answers modal boxes, finds
 * rows and buttons, and opens a window on a queue. WindowSession ties the window's life to the
 * global catalogue, which it clears before and after. Texts from answerMessageBoxes and successBox
 * share the "title|text" form, so they can be compared directly.
 */
#include "testsupport.h"

#include "app/veldialog.h"
#include "core/optionmodel.h"
#include "ui/tabs/printertab.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/velbuttongroup.h"
#include "ui/widgets/velcheckboxbutton.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <QtTest>

int darkestLightness(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    // Starting at the lightest value makes an empty image return 255.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            darkest = qMin(darkest, QColor(image.pixel(x, y)).lightness());
    }
    return darkest;
}

QStringList answerMessageBoxes(const std::function<void()> &action,
                               const std::function<QAbstractButton *(QMessageBox *)> &choose)
{
    QStringList texts;
    QTimer timer;
    // A modal box runs its own event loop inside action(), and the timer fires there. The timer is
    // local, so the watch ends on return.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            texts << box->windowTitle() + QLatin1Char('|') + box->text();
            QAbstractButton *button = choose ? choose(box) : nullptr;
            if (button)
                button->click();
            else
                box->accept();
        }
    });
    timer.start(20);
    action();
    return texts;
}

QPushButton *groupButton(VelButtonGroup *group, const QString &accessibleName)
{
    for (QPushButton *button : group->buttons()) {
        if (button->accessibleName() == accessibleName)
            return button;
    }
    return nullptr;
}

int queueRow(VelDialog &window, const QString &queue)
{
    QTableWidget *table = window.printerTab()->queueTable();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == queue)
            return row;
    }
    return -1;
}

void click(VelCheckBoxButton *toggle)
{
    QTest::mouseClick(toggle->iconButton(), Qt::LeftButton);
}

void choose(ComboBoxEx *combo, const char *choice)
{
    const int index = combo->findData(QLatin1String(choice));
    // Stops at once, because index -1 would silently clear the selection.
    if (index < 0)
        qFatal("no item %s", choice);
    combo->setCurrentIndex(index);
}

QString successBox()
{
    return QCoreApplication::translate("VelDialog", "Success") + QLatin1Char('|')
        + QCoreApplication::translate("VelDialog", "Settings applied.");
}

WindowSession::WindowSession()
{
    installCurrentCatalog(nullptr);
    QFile::remove(QDir::homePath() + QStringLiteral("/.cups/lpoptions"));
}

WindowSession::~WindowSession()
{
    // The window goes first, while the catalogue it was showing is still installed.
    m_window.reset();
    installCurrentCatalog(nullptr);
}

void WindowSession::closeWindow()
{
    m_window.reset();
}

VelDialog *WindowSession::open(const QString &queue)
{
    // Closes the old window before the new one is built, so two never exist together.
    m_window.reset();
    m_window = std::make_unique<VelDialog>();
    m_window->show();
    // The catalogue must be in place when this call returns, as it is checked without an event
    // loop in between.
    m_window->printerTab()->queueTable()->setCurrentCell(queueRow(*m_window, queue), 0);
    if (!currentCatalog)
        qFatal("queue %s not loaded", qPrintable(queue));
    return m_window.get();
}
