/*
 * Puts the reason why a choice is blocked into one translated sentence. blockReason reads the
 * marks that the constraint pass left on the choice, first those naming a single other choice,
 * then the groups, and has describe and optionTitle word each cause. The marks are only read, so
 * the answer is as current as the last pass.
 */
#include "core/constraintreason.h"

#include "core/optionmodel.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

const QString kTrue = QStringLiteral("True");

// Pseudo options carry fixed English texts; these are their names as the
// user reads them in a reason.
[[maybe_unused]] const char *const kPseudoOptionTexts[] = {
    QT_TRANSLATE_NOOP("Tab", "Bi-fold Mode"),
    QT_TRANSLATE_NOOP("Tab", "Tri-fold Mode"),
    QT_TRANSLATE_NOOP("Tab", "Z-fold Mode"),
    QT_TRANSLATE_NOOP("Tab", "Engineering-fold Mode"),
    QT_TRANSLATE_NOOP("Tab", "Punch Mode"),
    QT_TRANSLATE_NOOP("Tab", "Staple Mode"),
    QT_TRANSLATE_NOOP("Tab", "Cover mode"),
    QT_TRANSLATE_NOOP("Tab", "Cover mode front"),
    QT_TRANSLATE_NOOP("Tab", "Cover mode front and back"),
    QT_TRANSLATE_NOOP("Tab", "Cover mode front outside"),
    QT_TRANSLATE_NOOP("Tab", "Cover mode front inside"),
    QT_TRANSLATE_NOOP("Tab", "Cover mode back outside"),
    QT_TRANSLATE_NOOP("Tab", "Cover mode back inside"),
    QT_TRANSLATE_NOOP("Tab", "Page insert mode"),
    QT_TRANSLATE_NOOP("Tab", "Page insert print onto front"),
    QT_TRANSLATE_NOOP("Tab", "Page insert print onto back"),
    QT_TRANSLATE_NOOP("Tab", "Transparency interleaving mode"),
    QT_TRANSLATE_NOOP("Tab", "Transparency print onto backing"),
    QT_TRANSLATE_NOOP("Tab", "Job storage"),
    QT_TRANSLATE_NOOP("Tab", "Job accounting"),
    QT_TRANSLATE_NOOP("Tab", "User login"),
    QT_TRANSLATE_NOOP("Tab", "Email notification"),
    QT_TRANSLATE_NOOP("Tab", "Custom job name"),
    QT_TRANSLATE_NOOP("Tab", "Private print"),
    QT_TRANSLATE_NOOP("Tab", "Custom box"),
    QT_TRANSLATE_NOOP("Tab", "Super Watermark"),
    QT_TRANSLATE_NOOP("Tab", "Printgate"),
    QT_TRANSLATE_NOOP("Tab", "Printgate Duplex"),
    QT_TRANSLATE_NOOP("Tab", "Printgate Tonersave"),
    QT_TRANSLATE_NOOP("Tab", "Printgate Color Mode"),
};

QString optionTitle(const vOption *option)
{
    // PPD texts are used as they come. The program's own option texts are looked up in the "Tab"
    // context, under which the table above registers them for translation.
    if (option->fromPPD())
        return option->text();
    return QCoreApplication::translate("Tab", option->text().toUtf8().constData());
}

// "Media type: Transparency"; a program switch that is on is named alone.
QString describe(const ChoiceRef &ref)
{
    const vOption *option = ref.first;
    const vChoice *choice = ref.second;
    // For a program switch the value "True" would add nothing: "Staple Mode" is enough.
    if (!option->fromPPD() && choice->name() == kTrue)
        return optionTitle(option);
    return QCoreApplication::translate("Tab", "%1: %2").arg(optionTitle(option), choice->text());
}

} // namespace

QString blockReason(const vChoice *choice)
{
    if (!choice || !choice->isConstrained())
        return QString();
    QStringList causes;
    for (const ChoiceRef &ref : choice->conflictMarks())
        causes << describe(ref);
    // A group lists all the choices of one rule, this one included. For the group A, B, C and the
    // choice B, the loop leaves B out and the cause reads "A and C": the two block it together,
    // not each alone.
    for (const RefList &group : choice->groupMarks()) {
        QStringList members;
        for (const ChoiceRef &member : group) {
            if (member.second != choice)
                members << describe(member);
        }
        causes << members.join(QCoreApplication::translate("Tab", " and "));
    }
    // Several rules can lead to the same wording, which should be named once.
    causes.removeDuplicates();
    // The marks come in the order the pass met the rules, which follows
    // hash order for the program's own rules: sorted, the reason reads
    // the same every time.
    causes.sort();
    return QCoreApplication::translate("Tab", "Not available with %1").arg(causes.join(QLatin1String(", ")));
}

