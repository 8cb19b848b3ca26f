// Every text of the window and its dialogs fits where it is shown, in the
// language the test runs in (the test runs once per catalogue): a label,
// a button, a check box and every item of a list is wide enough for its
// text at the window's default size. A list may shorten its current item
// only where the layout leaves it no more room, and then says the whole
// text in its tool tip.
#include "testsupport.h"

#include "app/veldialog.h"
#include "core/catalogue.h"
#include "ui/dialogs/infodialogs.h"
#include "ui/dialogs/passwordprompt.h"
#include "ui/dialogs/profiledialogs.h"
#include "ui/tabs/adjustmentdialog.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/tab.h"
#include "ui/widgets/veltabwidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

namespace {

QString withoutMnemonic(QString text)
{
    text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

QString describe(const QWidget *widget, const QString &text)
{
    const QString name = widget->accessibleName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->accessibleName();
    return QStringLiteral("%1 \"%2\"").arg(name, text);
}

int labelTextWidth(const QLabel *label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        return qCeil(document.idealWidth());
    }
    int width = 0;
    for (const QString &line : withoutMnemonic(text).split(QLatin1Char('\n')))
        width = qMax(width, label->fontMetrics().horizontalAdvance(line));
    return width;
}

// The room a check box or radio button leaves for its text; -1 for a push
// button, which the style sizes as a whole.
int buttonTextRoom(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (qobject_cast<const QCheckBox *>(button))
        return button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
    if (qobject_cast<const QRadioButton *>(button))
        return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
    return -1;
}

// The room a closed list has for its current item's text, as the style
// draws it: its edit field less a pixel on each side.
int comboTextRoom(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width() - 2;
}

QStringList textsThatDoNotFit(QWidget *root)
{
    QStringList problems;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(root) || widget->width() <= 0)
            continue;
        // Whatever the layout could not fit runs past the edge of the page.
        const QRect onPage(widget->mapTo(root, QPoint(0, 0)), widget->size());
        if (!widget->isWindow() && widget->parentWidget() == root && !root->rect().contains(onPage))
            problems << QStringLiteral("%1 runs past the edge (%2 px wide at %3, minimum %4)")
                            .arg(describe(widget, QString()))
                            .arg(onPage.width())
                            .arg(onPage.x())
                            .arg(widget->minimumSizeHint().width());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
                continue;
            if (label->wordWrap()) {
                // Wrapped: every line within the width, all lines within
                // the height.
                const int width = label->contentsRect().width();
                const int height = label->heightForWidth(label->width()) - (label->height() - label->contentsRect().height());
                if (height > label->contentsRect().height())
                    problems << QStringLiteral("%1 needs %2 px of height, has %3").arg(describe(label, label->text())).arg(height).arg(label->contentsRect().height());
                int longestWord = 0;
                for (const QString &word : withoutMnemonic(label->text()).split(QRegularExpression(QStringLiteral("\\s+"))))
                    longestWord = qMax(longestWord, label->fontMetrics().horizontalAdvance(word));
                if (label->textFormat() == Qt::PlainText && longestWord > width)
                    problems << QStringLiteral("%1 has a word of %2 px in %3").arg(describe(label, label->text())).arg(longestWord).arg(width);
                continue;
            }
            const int need = labelTextWidth(label);
            if (need > label->contentsRect().width())
                problems << QStringLiteral("%1 needs %2 px, has %3").arg(describe(label, label->text())).arg(need).arg(label->contentsRect().width());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (button->text().isEmpty())
                continue;
            const QString text = withoutMnemonic(button->text());
            int need = button->fontMetrics().horizontalAdvance(text);
            int room = buttonTextRoom(button);
            if (room < 0) {
                // What the style adds around a push button's text and icon
                // (its own minimum width aside).
                QStyleOptionButton option;
                option.initFrom(button);
                need += button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
                    + 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
                if (!button->icon().isNull())
                    need += button->iconSize().width() + 4;
                room = button->width();
            }
            if (need > room)
                problems << QStringLiteral("%1 needs %2 px, has %3").arg(describe(button, text)).arg(need).arg(room);
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            const int room = comboTextRoom(combo);
            for (int i = 0; i < combo->count(); ++i) {
                const QString text = combo->itemText(i);
                const int need = combo->fontMetrics().horizontalAdvance(text);
                if (need <= room)
                    continue;
                // Shortened only where the list asked for the room and the
                // layout had no more to give, and then the whole text is
                // the tool tip of the closed list.
                const bool squeezed = combo->width() >= combo->maximumWidth()
                    || (combo->sizeAdjustPolicy() == QComboBox::AdjustToContents && combo->width() < combo->sizeHint().width());
                const bool whole = i != combo->currentIndex() || combo->toolTip() == text;
                if (!squeezed || !whole)
                    problems << QStringLiteral("%1 (item %2) needs %3 px, has %4 and asks for %5%6")
                                    .arg(describe(combo, text))
                                    .arg(i)
                                    .arg(need)
                                    .arg(room)
                                    .arg(combo->sizeHint().width())
                                    .arg(squeezed ? QStringLiteral(", no tool tip") : QString());
            }
        }
    }
    return problems;
}

QStringList stripTitlesThatDoNotFit(VelTabWidget *strip)
{
    QStringList problems;
    VelTabBar *bar = strip->tabBar();
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 12));
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabEnabled(i))
            continue;
        const QRect rect = bar->tabRect(i);
        // As the strip draws it: the text beside the icon.
        const int room = rect.width() - bar->iconSize().width() - 17;
        const int need = metrics.horizontalAdvance(bar->tabText(i));
        if (need > room)
            problems << QStringLiteral("tab \"%1\" needs %2 px, has %3").arg(bar->tabText(i)).arg(need).arg(room);
    }
    return problems;
}

} // namespace

class TestTextsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabs_data();
    void tabs();
    void dialogs_data();
    void dialogs();

private:
    std::unique_ptr<QTranslator> m_catalogue;
};

void TestTextsFit::initTestCase()
{
    // The panel's own style: its margins decide what fits.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_catalogue = installSystemCatalogue();
}

void TestTextsFit::tabs_data()
{
    QTest::addColumn<QString>("queue");
    // The full-featured printer, the monochrome one and the one without
    // finishing: every tab and every list the panel fills.
    for (const char *queue : { "velmora-c4500", "velmora-m2000", "velmora-vp900", "velmora-f3000" })
        QTest::newRow(queue) << QString::fromLatin1(queue);
}

void TestTextsFit::tabs()
{
    QFETCH(QString, queue);
    WindowSession session;
    VelDialog *window = session.open(queue);
    QStringList problems = stripTitlesThatDoNotFit(window->strip());
    for (int i = 0; i < window->allTabs().size(); ++i) {
        if (!window->strip()->isTabEnabled(i))
            continue;
        window->strip()->setCurrentIndex(i);
        QApplication::processEvents();
        Tab *tab = window->allTabs().at(i);
        const QStringList cut = textsThatDoNotFit(tab);
        for (const QString &problem : cut)
            problems << tab->sourceName() + QStringLiteral(": ") + problem;
        // Where a tab's layout wants more than the window gives, every text
        // in it loses: say so, it is the place to look.
        if (tab->minimumSizeHint().width() > tab->width())
            problems << QStringLiteral("%1: the tab needs at least %2 px, has %3")
                            .arg(tab->sourceName())
                            .arg(tab->minimumSizeHint().width())
                            .arg(tab->width());
    }
    for (const QString &problem : textsThatDoNotFit(window)) {
        if (!problems.contains(problem))
            problems << problem;
    }
    problems.removeDuplicates();
    if (!problems.isEmpty())
        QFAIL(qPrintable(QStringLiteral("texts cut off:\n  ") + problems.join(QStringLiteral("\n  "))));
}

void TestTextsFit::dialogs_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char *dialog : { "about", "help", "licence", "telemetry", "profiles", "save profile", "password",
                                "colour adjustment", "monochrome adjustment" })
        QTest::newRow(dialog) << QString::fromLatin1(dialog);
}

void TestTextsFit::dialogs()
{
    QFETCH(QString, dialog);
    WindowSession session;
    VelDialog *window = session.open(QStringLiteral("velmora-c4500"));
    std::unique_ptr<QWidget> own;
    QWidget *shown = nullptr;
    if (dialog == QLatin1String("about")) {
        own = std::make_unique<AboutDialog>(window);
    } else if (dialog == QLatin1String("help")) {
        own = std::make_unique<HelpDialog>(window);
    } else if (dialog == QLatin1String("licence")) {
        own = std::make_unique<LicenseDialog>(window);
    } else if (dialog == QLatin1String("telemetry")) {
        own = std::make_unique<TelemetryDialog>(window);
    } else if (dialog == QLatin1String("profiles")) {
        QTest::mouseClick(window->profiles(), Qt::LeftButton);
        shown = window->profileDialog();
    } else if (dialog == QLatin1String("save profile")) {
        QTest::mouseClick(window->saveAs(), Qt::LeftButton);
        shown = window->profileSaveDialog();
    } else if (dialog == QLatin1String("password")) {
        own = std::make_unique<PasswordPrompt>(window, window, QStringList{ QStringLiteral("Option17=True") });
    } else if (dialog == QLatin1String("colour adjustment")) {
        own = std::make_unique<adjustmentDialog>(window);
    } else {
        own = std::make_unique<monoDialog>(window);
    }
    if (own) {
        own->show();
        shown = own.get();
    }
    QVERIFY(shown);
    QTRY_VERIFY(shown->isVisible());
    QApplication::processEvents();
    const QStringList problems = textsThatDoNotFit(shown);
    shown->close();
    if (!problems.isEmpty())
        QFAIL(qPrintable(QStringLiteral("texts cut off:\n  ") + problems.join(QStringLiteral("\n  "))));
}

QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
