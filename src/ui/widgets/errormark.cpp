#include "ui/widgets/errormark.h"

#include "ui/widgets/plaintext.h"

#include <QLabel>
#include <QVariant>

namespace {

// Set on a label whose own text is plain (most are: a PPD's or the
// catalogue's words), once the mark made it rich text; labels that their
// tab made rich on purpose keep their markup.
const char *const kPlainByNature = "optideskPlainByNature";

QString unescaped(QString html)
{
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&quot;"), QLatin1String("\""));
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html;
}

bool plainByNature(const QLabel *label)
{
    return label->property(kPlainByNature).toBool() || label->textFormat() != Qt::RichText;
}

} // namespace

bool hasLabelErrorMark(const QLabel *label)
{
    return label->text().contains(errorMarkText());
}

QString labelPlainText(const QLabel *label)
{
    if (!hasLabelErrorMark(label))
        return label->text();
    QString text = label->text();
    text.remove(errorMarkText());
    return label->property(kPlainByNature).toBool() ? unescaped(text) : text;
}

void setLabelErrorMark(QLabel *label, bool on)
{
    const bool plain = plainByNature(label);
    QString text = labelPlainText(label);
    if (!plain) {
        // Markup of the tab's own: the mark goes after it.
        text.remove(errorMarkText());
        label->setText(on ? text + errorMarkText() : text);
        return;
    }
    // The title may be a PPD's text: only the mark is markup.
    if (on) {
        label->setProperty(kPlainByNature, true);
        label->setTextFormat(Qt::RichText);
        label->setText(text.toHtmlEscaped() + errorMarkText());
    } else {
        makePlain(label);
        label->setText(text);
    }
}

void setLabelText(QLabel *label, const QString &text)
{
    const bool marked = hasLabelErrorMark(label);
    if (plainByNature(label)) {
        makePlain(label);
        label->setText(text);
        if (marked)
            setLabelErrorMark(label, true);
    } else {
        label->setText(marked ? text + errorMarkText() : text);
    }
}

void updateStyleSheet(QWidget *widget, const QString &styleSheet)
{
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}
