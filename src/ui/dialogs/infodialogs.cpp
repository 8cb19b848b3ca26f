/*
 * Shows the application's information boxes: the data-collection question, the help pages, the
 * legal notices and the about picture. Their long texts pass through readTextResource into
 * read-only text boxes, which the help and legal boxes build with addPage. The about box owns one
 * legal and one data-collection dialog and opens them modally from its buttons. The
 * data-collection answer is read from the settings in exec() and written in accept(), so that
 * dialog has to be opened through exec() for the stored choice to appear.
 */
#include "ui/dialogs/infodialogs.h"

#include "core/settingsfiles.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

// The extern declaration in the header gives this array external linkage; a const array at
// namespace scope would otherwise be local to this file.
const char kProgramVersion[] = "9.2.0";

QString readTextResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The texts are written in UTF-8; decoding them in the locale's
    // encoding would garble every accent under a "C" locale.
    return QString::fromUtf8(file.readAll());
}

namespace {
// Read-only text pages the help and legal boxes share.
QTextEdit *addPage(QDialog *dialog, QVBoxLayout *layout, const char *accessibleName)
{
    // Both widgets are children of the dialog, which deletes them, so the returned pointer stays
    // valid as long as the dialog lives.
    auto *text = new QTextEdit(dialog);
    text->setReadOnly(true);
    text->setAccessibleName(QLatin1String(accessibleName));
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    layout->addWidget(buttons);
    return text;
}
}

TelemetryDialog::TelemetryDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Data Collection"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(650, 450);
    auto *layout = new QVBoxLayout(this);

    auto *intro = new QLabel(
        tr("We ask you to help improve our application and/or products by providing usage information."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto *promise = new QLabel(this);
    promise->setTextFormat(Qt::RichText);
    // The label renders rich text, so the translation is escaped first: an "&" or "<" in it would
    // otherwise be read as markup.
    promise->setText(QStringLiteral("<b>%1</b>")
                         .arg(tr("The application DOES NOT collect any personal data.").toHtmlEscaped()));
    layout->addWidget(promise);
    layout->addItem(new QSpacerItem(25, 25));
    auto *readPolicy = new QLabel(tr("Regarding data collection, please read the PRIVACY POLICY as follows."), this);
    readPolicy->setWordWrap(true);
    layout->addWidget(readPolicy);

    m_policy = new QTextEdit(this);
    m_policy->setReadOnly(true);
    m_policy->setAutoFormatting(QTextEdit::AutoNone);
    m_policy->setAccessibleName(QStringLiteral("txtPolicy"));
    m_policy->setPlainText(readTextResource(policyResource(QLocale::system().name())));
    layout->addWidget(m_policy);

    // Exclusive as siblings: one of the two is always the chosen one.
    m_yes = new QRadioButton(tr("Yes, I want to help improve your products"), this);
    m_yes->setAccessibleName(QStringLiteral("rbYes"));
    m_no = new QRadioButton(tr("No, I do not wish to take part in this feature"), this);
    m_no->setAccessibleName(QStringLiteral("rbNo"));
    m_yes->setChecked(true);
    layout->addWidget(m_yes);
    layout->addWidget(m_no);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TelemetryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TelemetryDialog::reject);
    layout->addWidget(buttons);
}

QString TelemetryDialog::policyResource(const QString &localeName)
{
    // The part before the first underscore is the language: "fr_CA" gives "fr" and so
    // ":/strings/policy_fr". A name without an underscore is taken whole, so "de" also matches,
    // while "nl_NL" or "C" falls through to the general policy.
    const QString language = localeName.section(QLatin1Char('_'), 0, 0);
    for (const char *translated : { "fr", "de", "it", "pt", "es" }) {
        if (language == QLatin1String(translated))
            return QStringLiteral(":/strings/policy_") + language;
    }
    return QStringLiteral(":/strings/policy");
}

int TelemetryDialog::exec()
{
    // The about box reuses one instance, so the buttons may still show a choice that was cancelled
    // last time. Reading the stored answer at each run puts them back.
    const QString dir = settingsDirFromEnvironment();
    ensureSettingsDirLastLevel(dir);
    // Three states: a stored yes, a stored no, or nothing stored, which value_or(true) turns into
    // a preselected yes. Checking one button unchecks the other.
    const std::optional<bool> stored = storedTelemetryConsent(dir);
    (stored.value_or(true) ? m_yes : m_no)->setChecked(true);
    return QDialog::exec();
}

// Reached through Ok. Cancel goes to reject(), which records nothing and leaves the stored answer
// as it was.
void TelemetryDialog::accept()
{
    // An unwritable file is passed over in silence: the question simply
    // comes again at the next start.
    recordTelemetryAnswer(settingsDirFromEnvironment(), m_yes->isChecked());
    QDialog::accept();
}

HelpDialog::HelpDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Help"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(650, 500);
    auto *layout = new QVBoxLayout(this);
    // The text box has to exist before showPage(), which writes into it.
    m_text = addPage(this, layout, "txtHelp");
    showPage(QStringLiteral("Printer"));
}

QString HelpDialog::pageResource(const QString &tabName)
{
    // A table rather than a name built from the tab, because the two differ: "Printgate" maps to
    // "help_prntgt". The comparison is case-sensitive, so "basic" would end at the Printer page,
    // as "Printer" itself does by having no entry.
    static const struct {
        const char *tab;
        const char *resource;
    } pages[] = {
        { "Basic", ":/strings/help_basic" },         { "Job", ":/strings/help_job" },
        { "Finishing", ":/strings/help_finishing" }, { "Imaging", ":/strings/help_imaging" },
        { "Layout", ":/strings/help_layout" },       { "Printgate", ":/strings/help_prntgt" },
        { "Publishing", ":/strings/help_publishing" }, { "Watermark", ":/strings/help_watermark" },
    };
    for (const auto &page : pages) {
        if (tabName == QLatin1String(page.tab))
            return QLatin1String(page.resource);
    }
    return QStringLiteral(":/strings/help_printer");
}

void HelpDialog::showPage(const QString &tabName)
{
    // Kept so that currentPage() can tell which resource is on display.
    m_page = pageResource(tabName);
    // The resource holds one page per language; Qt picks the one of the
    // user's locale.
    m_text->setHtml(readTextResource(m_page));
}

LicenseDialog::LicenseDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Legal Notices"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(650, 500);
    auto *layout = new QVBoxLayout(this);
    m_text = addPage(this, layout, "txtLicense");
    m_text->setHtml(readTextResource(QStringLiteral(":/strings/license")));
}

QPixmap AboutDialog::aboutImage()
{
    QPixmap image(QStringLiteral(":/icons/about-background"));
    // QPainter cannot draw on a null pixmap, so a background that fails to load is replaced by a
    // white one of 480 by 300, the minimum size the about box gives its label.
    if (image.isNull()) {
        image = QPixmap(480, 300);
        image.fill(Qt::white);
    }
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setFont(QFont(QStringLiteral("Tahoma"), 10));
    // The point is the left end of the text's baseline, not its top corner. The last line at y =
    // 295 therefore leaves 5 pixels for descenders on a picture 300 high.
    painter.drawText(QPoint(20, 175), tr("Version") + QLatin1Char(' ') + QLatin1String(kProgramVersion));
    painter.setFont(QFont(QStringLiteral("Tahoma"), 7));
    painter.drawText(QPoint(20, 280), tr("Velmora Optidesk is made by Velmora for its printers."));
    painter.drawText(QPoint(20, 295),
                     tr("Copyright © 2026 the Velmora Optidesk developers. Released under the MIT License."));
    return image;
}

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("About"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    // Both dialogs are children of this one and live as long as it does; each click runs the same
    // instance again.
    m_license = new LicenseDialog(this);
    m_telemetry = new TelemetryDialog(this);

    m_image = new QLabel(this);
    m_image->setMinimumSize(480, 300);
    m_image->setPixmap(aboutImage());
    grid->addWidget(m_image, 0, 0);

    auto *buttons = new QDialogButtonBox(this);
    // Buttons with the action role make the box emit neither accepted nor rejected, so the about
    // box stays open behind the dialog they start. Close has the reject role and ends it.
    m_legal = buttons->addButton(tr("Legal notices") + QLatin1String("..."), QDialogButtonBox::ActionRole);
    m_data = buttons->addButton(tr("Data collection") + QLatin1String("..."), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &AboutDialog::reject);
    connect(m_legal, &QPushButton::clicked, m_license, &LicenseDialog::exec);
    connect(m_data, &QPushButton::clicked, m_telemetry, &TelemetryDialog::exec);
    grid->addWidget(buttons, 1, 0);
    // Has to come last: the size hint covers the picture and the buttons once they are in the
    // layout.
    setFixedSize(sizeHint());
}
