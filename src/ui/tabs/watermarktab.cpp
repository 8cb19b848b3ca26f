/*
 * Drives the watermark tab: a stamp text with its settings, the user's own texts, and a separate
 * super watermark list. Settings are positions in the lists, kept per text in customWatermarks and
 * stored as one line of numbers each. refresh() rebuilds that map with the signals blocked,
 * refills the text list and applies the selected text's settings; afterwards a new selection runs
 * the same path through handleWatermarkSelection. The buttons change the map first, then refill
 * the list, then select. When values are collected, what is typed is saved into the map before
 * anything is read, so the job values and the stored entries agree.
 */
#include "ui/tabs/watermarktab.h"

#include "core/lpoptions.h"
#include "core/optionmodel.h"
#include "ui/widgets/comboboxex.h"
#include "ui/widgets/velcheckboxbutton.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace {

// The order here is the storage format: entryText writes the numbers in this order and parseEntry
// reads them back by position. The first six also run parallel to kListKeywords and
// settingLists(), so a change in one needs the same change in the others; "repeat" comes last
// because it is a check box, not a list.
const char *const kSettingKeys[] = { "font", "size", "color", "angle", "style", "fill", "repeat" };
// The lists whose positions the settings hold, in the order of kSettingKeys.
const char *const kListKeywords[] = { "Wfnt", "Wsze", "Wclr", "Wang", "Wtrans", "Wtyp" };
// Texts as the list shows them, compared with case: "DRAFT" is predefined, "Draft" typed by the
// user is not, unless the printer's own list has it.
const char *const kPredefinedTexts[] = { "CONFIDENTIAL", "ORIGINAL", "COPY", "DO NOT PHOTOCOPY",
                                         "DRAFT",        "FINAL",    "PROOF" };
// Choice names as a queue default gives them, as opposed to the visible texts above.
const char *const kPredefinedChoices[] = { "Confidential", "Original", "Copy", "DoNotPhotoCopy",
                                           "Draft",        "Final",    "Proof" };
// A queue default naming a custom text: "Custom." or "Custom_" and the
// text. libcups hands "Custom.X" over renamed as "_Custom.X" (any case of
// "custom") and keeps "Custom_X" as it is.
const QRegularExpression kCustomDefault(QStringLiteral("^_?custom[._](.+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
// The colour the monochrome printers stamp with; also the data of the item
// the tab adds when the printer lists no colours to choose from.
const QString kBlack = QStringLiteral("Black");

// Positions used when a text has no settings of its own, and when the
// section is switched off.
enum DefaultPosition { kFont = 0, kSize = 8, kColor = 3, kAngle = 23, kStyle = 0, kFill = 0 };

bool isPredefinedChoice(const QString &name)
{
    for (const char *choice : kPredefinedChoices) {
        if (name == QLatin1String(choice))
            return true;
    }
    return false;
}

// The custom text a queue default stands for, or empty when it names none.
QString customDefaultText(const QString &defaultValue)
{
    if (isPredefinedChoice(defaultValue))
        return QString();
    // "_Custom.Foo" and "Custom_Foo" both give "Foo"; a bare "Custom" lacks the separator and the
    // text, does not match, and gives an empty string.
    const QRegularExpressionMatch match = kCustomDefault.match(defaultValue);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

WatermarkTab::WatermarkTab(QWidget *window)
    : Tab(window, QT_TR_NOOP("Watermark"), "watermark")
{
    // The widgets have to exist before the layout below takes their pointers.
    createWidgets();
    connectWidgets();

    auto *grid = new QGridLayout(this);
    grid->addWidget(lblWatermark, 0, 0, 1, 2);
    grid->addWidget(chkButWatermark, 1, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(lblWtxt, 1, 1, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(cmbBxWtxt, 2, 1, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    auto *details = new QGridLayout;
    details->addWidget(lblWFnt, 0, 0);
    details->addWidget(cmbBxWFnt, 1, 0);
    details->addWidget(lblWSze, 0, 1);
    details->addWidget(cmbBxWsze, 1, 1);
    details->addWidget(lblWClr, 2, 0);
    details->addWidget(cmbBxClr, 3, 0);
    details->addWidget(lblWang, 2, 1);
    details->addWidget(cmbBxWang, 3, 1);
    grid->addLayout(details, 3, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(lblWtrans, 4, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(cmbBxWtrans, 5, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(lblWtyp, 6, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(cmbBxWtyp, 7, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(lblCustomWatermark, 8, 1, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(lnEditCustomWatermark, 9, 1, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(chkBxWFlg, 10, 1, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(butNewCustomWatermark);
    buttons->addWidget(butDeleteCustomWatermark);
    buttons->addWidget(butSaveCustomWatermark);
    grid->addLayout(buttons, 11, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(separatorLine(QFrame::HLine), 12, 0, 1, 3);
    grid->addWidget(chkButSuperWatermark, 13, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(lblSuperWatermark, 13, 1);
    grid->addWidget(cmbBxSuperWatermark, 14, 1);
    // Column 3 and row 17 hold no widgets; they take up the spare space, so the controls stay
    // together at the top left.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(17, 1);
}

bool WatermarkTab::isAvailable()
{
    return hasBoundOption();
}

void WatermarkTab::createWidgets()
{
    updateTabName();
    const auto named = [](QWidget *widget, const char *name) {
        widget->setAccessibleName(QLatin1String(name));
        return widget;
    };

    lblWatermark = addTitle(QStringLiteral("lblWatermark"), tr("Watermark/Stamp"));
    chkButWatermark =
        addSectionToggle(QStringLiteral("Wren"), QStringLiteral("chkButWatermark"), QStringLiteral(":/icons/watermark"));
    chkButWatermark->setToolTip(tr("Watermark"));
    // The section switches its widgets itself; the base must not prepare
    // its lists as it does for the other sections.
    checkBoxButtons.removeOne(chkButWatermark);
    optionLabels.insert(QStringLiteral("Wren"), chkButWatermark);

    lblWtxt = addLabel(QStringLiteral("Wtxt"), tr("Text"));
    cmbBxWtxt = addComboBox(QStringLiteral("Wtxt"));
    cmbBxWtxt->setMinimumWidth(200);
    lblWFnt = addLabel(QStringLiteral("Wfnt"), tr("Font"));
    named(lblWFnt, "lblWFnt");
    cmbBxWFnt = addComboBox(QStringLiteral("Wfnt"));
    named(cmbBxWFnt, "cmbBxWFnt");
    lblWSze = addLabel(QStringLiteral("Wsze"), tr("Size"));
    named(lblWSze, "lblWSze");
    cmbBxWsze = addComboBox(QStringLiteral("Wsze"));
    lblWClr = addLabel(QStringLiteral("Wclr"), tr("Color"));
    named(lblWClr, "lblWClr");
    cmbBxClr = addComboBox(QStringLiteral("Wclr"));
    named(cmbBxClr, "cmbBxClr");
    lblWang = addLabel(QStringLiteral("Wang"), tr("Angle"));
    cmbBxWang = addComboBox(QStringLiteral("Wang"));
    lblWtrans = addLabel(QStringLiteral("Wtrans"), tr("Style"));
    cmbBxWtrans = addComboBox(QStringLiteral("Wtrans"));
    lblWtyp = addLabel(QStringLiteral("Wtyp"), tr("Fill"));
    cmbBxWtyp = addComboBox(QStringLiteral("Wtyp"));
    for (ComboBoxEx *list : settingLists())
        list->setMinimumWidth(120);

    lblCustomWatermark = addTitle(QStringLiteral("lblCustomWatermark"), tr("Custom watermark:"));
    // The box takes at most 32 characters. "=" is allowed in a text although it also separates
    // name and numbers in a stored entry; parseEntry copes by splitting at the last one.
    lnEditCustomWatermark = new QLineEdit(this);
    named(lnEditCustomWatermark, "lnEditCustomWatermark");
    lnEditCustomWatermark->setMaxLength(32);
    lnEditCustomWatermark->setMinimumWidth(200);
    // No blank first and no "#"; no control character either, which would
    // end the value in the files and the print system's option list.
    lnEditCustomWatermark->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\\s\\x00-\\x1f\\x7f][^#\\x00-\\x1f\\x7f]*")), lnEditCustomWatermark));
    // Entered only so that a refresh silences it; no value has this key.
    optionWidgets.insert(QStringLiteral("cCustom"), lnEditCustomWatermark);
    chkBxWFlg = addCheckBox(QStringLiteral("Wflg"), tr("Repeat watermark"));
    named(chkBxWFlg, "chkBxWFlg");
    butNewCustomWatermark = new QPushButton(tr("New"), this);
    named(butNewCustomWatermark, "butNewCustomWatermark");
    butSaveCustomWatermark = new QPushButton(tr("Save"), this);
    named(butSaveCustomWatermark, "butSaveCustomWatermark");
    butDeleteCustomWatermark = new QPushButton(tr("Delete"), this);
    named(butDeleteCustomWatermark, "butDeleteCustomWatermark");

    chkButSuperWatermark = addSectionToggle(QStringLiteral("cSuper"), QStringLiteral("chkButSuperWatermark"),
                                            QStringLiteral(":/icons/super-watermark"));
    chkButSuperWatermark->setToolTip(tr("Super watermark"));
    lblSuperWatermark = addLabel(QStringLiteral("VQSuperWatermark"), tr("Super watermark"));
    named(lblSuperWatermark, "lblSuperWatermark");
    cmbBxSuperWatermark = addComboBox(QStringLiteral("VQSuperWatermark"));
    named(cmbBxSuperWatermark, "cmbBxSuperWatermark");

    for (QWidget *widget : std::initializer_list<QWidget *>{
             butNewCustomWatermark, butSaveCustomWatermark, butDeleteCustomWatermark, lblWtxt, cmbBxWtxt, lblWFnt,
             cmbBxWFnt, lblWSze, cmbBxWsze, lblWClr, cmbBxClr, lblWang, cmbBxWang, lblWtrans, cmbBxWtrans, lblWtyp,
             cmbBxWtyp, lblCustomWatermark, lnEditCustomWatermark, chkBxWFlg })
        chkButWatermark->addGoverned(widget, VelCheckBoxButton::kNoDefault);
    chkButSuperWatermark->addGoverned(lblSuperWatermark, VelCheckBoxButton::kNoDefault);
    chkButSuperWatermark->addGoverned(cmbBxSuperWatermark, QStringLiteral("None"));

    // These connections mean that code moving the text list or changing the edit box also runs the
    // handlers, unless signals are blocked. Methods that do both must read what they need from the
    // widgets first.
    connect(lnEditCustomWatermark, &QLineEdit::textChanged, this, &WatermarkTab::handleCustomWatermarkTextEdit);
    connect(butNewCustomWatermark, &QPushButton::clicked, this, &WatermarkTab::createNewCustomWatermark);
    connect(butDeleteCustomWatermark, &QPushButton::clicked, this, &WatermarkTab::deleteCustomWatermark);
    connect(butSaveCustomWatermark, &QPushButton::clicked, this, &WatermarkTab::editCustomWatermark);
    connect(cmbBxWtxt, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { handleWatermarkSelection(cmbBxWtxt->currentText()); });
    connect(chkButWatermark, qOverload<bool>(&VelCheckBoxButton::toggled), this,
            &WatermarkTab::toggleWatermarkSection);
    connect(chkButSuperWatermark, qOverload<bool>(&VelCheckBoxButton::toggled), this,
            &WatermarkTab::toggleSuperWatermark);
}

QList<ComboBoxEx *> WatermarkTab::settingLists() const
{
    // Same order as the first six kSettingKeys; callers pair the two by index.
    return { cmbBxWFnt, cmbBxWsze, cmbBxClr, cmbBxWang, cmbBxWtrans, cmbBxWtyp };
}

void WatermarkTab::beforeRefresh()
{
    // In greyscale the coloured stamps are blocked; black stays free.
    const vOption *colorModel = lookup("ColorModel");
    const vOption *color = lookup("Wclr");
    // A printer without ColorModel or without Wclr gets no constraints; a monochrome one is held
    // on black by keepBlackWithoutColour instead.
    if (!currentCatalog || !colorModel || !color || colorModel->isNull() || color->isNull())
        return;
    for (const char *choice : { "Red", "Green", "Blue" })
        currentCatalog->addConstraint(QStringLiteral("ColorModel"), QStringLiteral("Gray"), QStringLiteral("Wclr"),
                                      QLatin1String(choice));
}

void WatermarkTab::refresh()
{
    const BoundSignalsBlocked blocked(*this);
    beforeRefresh();
    customMarks.clear();
    loadSuperWatermark();
    updateTabName();
    updateLabels();
    loadWidgetValues();
    lnEditCustomWatermark->clear();
    // loadCustomWatermarks adds to the map without emptying it, so the texts of the queue shown
    // before would otherwise stay.
    customWatermarks.clear();
    removeCustomItem();
    // Has to come before the selection is handled: keepBlackWithoutColour looks for the black item
    // in the list.
    addBlackColorItem();
    loadCustomWatermarks();
    // The list's signal is blocked during a refresh, so the settings of the selected text are
    // applied by a direct call.
    handleWatermarkSelection(cmbBxWtxt->currentText());
    // A switched-off section puts its lists back first: the model takes
    // what they then show, which is what Apply writes.
    toggleWatermarkSection(chkButWatermark->isChecked());
    storeWidgetValues();
}

void WatermarkTab::queueChanged()
{
    // tr() gives the text in the language installed at the time of the call, so these captions
    // must be set again to follow a language change.
    updateTabName();
    lblCustomWatermark->setText(tr("Custom watermark:"));
    butNewCustomWatermark->setText(tr("New"));
    butSaveCustomWatermark->setText(tr("Save"));
    butDeleteCustomWatermark->setText(tr("Delete"));
}

void WatermarkTab::loadSuperWatermark()
{
    if (!lookup("VQSuperWatermark")) {
        chkButSuperWatermark->setChecked(false);
        chkButSuperWatermark->setEnabled(false);
        return;
    }
    chkButSuperWatermark->setEnabled(true);
    const QString stored = readValue(QStringLiteral("VQSuperWatermark"));
    // The section counts as on when the stored value contains "UF" or "SF" anywhere, in capitals;
    // "None" or an empty value leaves it off.
    chkButSuperWatermark->setChecked(stored.contains(QLatin1String("UF")) || stored.contains(QLatin1String("SF")));
}

void WatermarkTab::removeCustomItem()
{
    // A PPD may list a "Custom" text of its own; the user's texts take its place.
    const int index = cmbBxWtxt->findData(QStringLiteral("Custom"));
    if (index >= 0)
        cmbBxWtxt->removeItem(index);
}

void WatermarkTab::addBlackColorItem()
{
    const vOption *color = lookup("Wclr");
    // With no Wclr option, or one with a single choice, the list gets a black item at its end;
    // with four choices it is left as it is.
    if (lookup("Wren") && (!color || color->choiceCount() == 1))
        cmbBxClr->addItem(tr("Black"), kBlack);
}

bool WatermarkTab::isPredefinedText(const QString &text) const
{
    for (const char *predefined : kPredefinedTexts) {
        if (text == QLatin1String(predefined))
            return true;
    }
    // The printer's own texts in the PPD's language count as well: a
    // translated PPD says "ENTWURF" where another says "DRAFT".
    const vOption *texts = lookup("Wtxt");
    return texts && !text.isEmpty() && texts->findChoiceByText(text);
}

bool WatermarkTab::isCustomText(const QString &text) const
{
    // Being in the map is not enough: saving while "DRAFT" is selected and the edit box is empty
    // stores settings under "DRAFT", which is still the printer's text and not the user's.
    return customWatermarks.contains(text) && !isPredefinedText(text);
}

QString WatermarkTab::entryText(const QString &name, const Settings &settings)
{
    // The defaults for a text "Foo" with repeat on give "Foo=0 8 3 23 0 0 1". A key absent from
    // the settings is written as 0, which keeps the later numbers in their places.
    QStringList numbers;
    for (const char *key : kSettingKeys)
        numbers << QString::number(settings.value(QLatin1String(key)));
    return name + QLatin1Char('=') + numbers.join(QLatin1Char(' '));
}

bool WatermarkTab::parseEntry(const QString &text, QString *name, Settings *settings)
{
    // The numbers contain no "=", so the last one is the separator: "A=B=0 8 3 23 0 0 1" gives the
    // name "A=B". An entry without "=" or with nothing before it is refused. On a refusal the
    // caller's name and settings are left untouched.
    const int equals = text.lastIndexOf(QLatin1Char('='));
    if (equals <= 0)
        return false;
    const QString part = text.mid(equals + 1);
    // The limit is in UTF-8 bytes and covers the part after the "=", not the name.
    if (part.toUtf8().size() > 127)
        return false;
    const QStringList tokens = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Seven numbers are required; further tokens are ignored, and repeated blanks between them do
    // no harm.
    if (tokens.size() < 7)
        return false;
    // Takes the number a token starts with, so "12pt" reads as 12. The sign is needed because an
    // empty list has the index -1, and entryText writes it that way.
    static const QRegularExpression leadingNumber(QStringLiteral("^[-+]?[0-9]+"));
    settings->clear();
    for (int i = 0; i < 7; ++i) {
        const QRegularExpressionMatch match = leadingNumber.match(tokens.at(i));
        // Not a number (or one no list could be long enough for): 0.
        settings->insert(QLatin1String(kSettingKeys[i]), match.hasMatch() ? match.captured().toInt() : 0);
    }
    *name = text.left(equals);
    return true;
}

void WatermarkTab::loadCustomWatermarks()
{
    // The user's stored texts have precedence: with at least one entry in the store, even one that
    // does not parse, the queue default is not turned into an entry.
    const QStringList stored = readValues(QStringLiteral("CustomWatermarkStore"));
    if (stored.isEmpty()) {
        // Nothing stored yet: a queue whose default is a custom text offers it.
        const vOption *texts = lookup("Wtxt");
        if (!texts)
            return;
        // A default of "Custom.Foo" gives an entry "Foo" whose settings are the positions of the
        // other options' defaults. An option the printer lacks gets no key, and applySettings then
        // reads 0 for it.
        const QString name = customDefaultText(texts->defaultValue());
        if (!name.isEmpty()) {
            Settings settings;
            for (int i = 0; i < 6; ++i) {
                if (const vOption *option = lookup(kListKeywords[i]))
                    settings.insert(QLatin1String(kSettingKeys[i]),
                                    settingLists().at(i)->findChoiceItem(option->defaultValue()));
            }
            const vOption *repeat = lookup("Wflg");
            // Repeat is on unless the printer has Wflg and its default is "False"; without the
            // option it is on too.
            settings.insert(QStringLiteral("repeat"),
                            repeat && repeat->defaultValue() == QLatin1String("False") ? 0 : 1);
            customWatermarks.insert(name, settings);
        }
    }
    for (const QString &value : stored) {
        QString name;
        Settings settings;
        // An entry that does not parse is skipped and the others still load.
        if (parseEntry(decodeStoredValue(QStringLiteral("CustomWatermarkStore"), value), &name, &settings))
            customWatermarks.insert(name, settings);
    }
    // Comes after the loop because it builds the list from the whole map and then chooses the
    // selection.
    refillCustomWatermarks();
    updateCustomButtons();
}

void WatermarkTab::refillCustomWatermarks()
{
    // Separators have an empty text, so the first empty item after index 0 marks where the user's
    // part begins. With a separator at 5 and texts at 6 and 7, items 7, 6 and 5 are removed, from
    // the end so that the indexes stay valid. Removing the selected item moves the selection,
    // which with live signals overwrites the setting lists and the edit box: callers must read
    // those before calling this.
    for (int i = 1; i < cmbBxWtxt->count(); ++i) {
        if (cmbBxWtxt->itemText(i).isEmpty()) {
            while (cmbBxWtxt->count() > i)
                cmbBxWtxt->removeItem(cmbBxWtxt->count() - 1);
            break;
        }
    }
    QStringList names;
    for (auto it = customWatermarks.constBegin(); it != customWatermarks.constEnd(); ++it) {
        // A predefined text can have saved settings, but it is left out here since it is not one
        // of the user's texts.
        if (!isPredefinedText(it.key()))
            names << it.key();
    }
    // Saved settings of predefined texts alone need no separator.
    if (!names.isEmpty()) {
        cmbBxWtxt->insertSeparator(cmbBxWtxt->count());
        cmbBxWtxt->addItems(names);
    }
    const vOption *texts = lookup("Wtxt");
    if (!texts)
        return;
    // This is the stored selection, not what the user has just done. Callers that create, save or
    // delete a text therefore set their own selection after the refill.
    const QString set = decodeStoredValue(QStringLiteral("CustomWatermarkSet"),
                                          readValue(QStringLiteral("CustomWatermarkSet")));
    if (set.isEmpty()) {
        // The first selection of a queue stores its defaults: a stored
        // value equal to the default is no choice of the user's either.
        const QString name = customDefaultText(texts->defaultValue());
        const QString stored = readValue(QStringLiteral("Wtxt"));
        if (!name.isEmpty() && (stored.isEmpty() || stored == texts->defaultValue()))
            selectText(name);
    } else {
        cmbBxWtxt->setCurrentIndex(cmbBxWtxt->findText(set, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

void WatermarkTab::selectText(const QString &text)
{
    // A text that is not in the list leaves the selection as it is.
    const int index = cmbBxWtxt->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        cmbBxWtxt->setCurrentIndex(index);
}

void WatermarkTab::applySettings(const Settings &settings)
{
    cmbBxWFnt->setCurrentIndex(settings.value(QStringLiteral("font")));
    cmbBxWsze->setCurrentIndex(settings.value(QStringLiteral("size")));
    // The stored colour position is used when the list has exactly four items. With a single black
    // item, a stored 3 becomes 0.
    cmbBxClr->setCurrentIndex(settings.contains(QStringLiteral("color")) && cmbBxClr->count() == 4
                                  ? settings.value(QStringLiteral("color"))
                                  : 0);
    cmbBxWang->setCurrentIndex(settings.value(QStringLiteral("angle")));
    cmbBxWtrans->setCurrentIndex(settings.value(QStringLiteral("style")));
    cmbBxWtyp->setCurrentIndex(settings.value(QStringLiteral("fill")));
    chkBxWFlg->setChecked(settings.value(QStringLiteral("repeat")) != 0);
}

WatermarkTab::Settings WatermarkTab::settingsFromWidgets() const
{
    // The reverse of applySettings: it reads positions, not choice names, so an entry has meaning
    // only with lists in the same order.
    Settings settings;
    const QList<ComboBoxEx *> lists = settingLists();
    for (int i = 0; i < lists.size(); ++i)
        settings.insert(QLatin1String(kSettingKeys[i]), lists.at(i)->currentIndex());
    settings.insert(QStringLiteral("repeat"), chkBxWFlg->isChecked() ? 1 : 0);
    return settings;
}

void WatermarkTab::handleWatermarkSelection(const QString &selection)
{
    const QString current = cmbBxWtxt->currentText();
    // The edit box shows the user's own texts. For a predefined text it is emptied, and saving
    // then falls back to the selected text.
    lnEditCustomWatermark->setText(isCustomText(current) ? selection : QString());
    // A text without saved settings gets the default positions, each set where the printer has the
    // option. A predefined text that was saved with settings takes the other branch.
    if (!customWatermarks.contains(selection)) {
        if (lookup("Wfnt"))
            cmbBxWFnt->setCurrentIndex(kFont);
        if (lookup("Wsze"))
            cmbBxWsze->setCurrentIndex(kSize);
        const vOption *color = lookup("Wclr");
        // Position 3 when there are at least two colours to choose from, otherwise the first item.
        cmbBxClr->setCurrentIndex(color && color->choiceCount() >= 2 ? kColor : 0);
        if (lookup("Wang"))
            cmbBxWang->setCurrentIndex(kAngle);
        if (lookup("Wtrans"))
            cmbBxWtrans->setCurrentIndex(kStyle);
        if (lookup("Wtyp"))
            cmbBxWtyp->setCurrentIndex(kFill);
        if (lookup("Wflg"))
            chkBxWFlg->setChecked(false);
    } else {
        applySettings(customWatermarks.value(selection));
    }
    // Comes after both branches, since either may have moved the colour list off black.
    keepBlackWithoutColour();
    updateCustomButtons();
}

void WatermarkTab::keepBlackWithoutColour()
{
    // A monochrome printer stamps in black, whatever the list offers or a
    // text's settings say; the list is locked on it.
    if (lookup("ColorModel"))
        return;
    cmbBxClr->setEnabled(false);
    lblWClr->setEnabled(false);
    cmbBxClr->setCurrentIndex(cmbBxClr->findChoiceItem(kBlack));
}

void WatermarkTab::toggleWatermarkSection(bool checked)
{
    // Goes before the model is told that the section is off, so the lists already stand on their
    // defaults by then.
    if (!checked)
        resetWatermarkSection();
    if (currentCatalog)
        currentCatalog->selectByName(QStringLiteral("Wren"), checked ? QStringLiteral("True") : QStringLiteral("False"));
    for (QWidget *widget : std::initializer_list<QWidget *>{ lblWtxt, cmbBxWtxt, lblWFnt, cmbBxWFnt, lblWSze, cmbBxWsze })
        widget->setEnabled(checked);
    // On a monochrome printer the colour list stays locked even when the section is switched on;
    // otherwise it follows the section.
    if (!lookup("ColorModel")) {
        keepBlackWithoutColour();
    } else {
        cmbBxClr->setEnabled(checked);
        lblWClr->setEnabled(checked);
    }
    if (!checked) {
        cmbBxWtxt->setCurrentIndex(0);
    } else {
        updateCustomButtons();
        // Switching on brings back the settings of the selected text, as the lists may still stand
        // on the positions of the reset.
        handleWatermarkSelection(cmbBxWtxt->currentText());
    }
    for (QWidget *widget : std::initializer_list<QWidget *>{ lblWang, cmbBxWang, lblWtrans, cmbBxWtrans, lblWtyp,
                                                             cmbBxWtyp, lblCustomWatermark, lnEditCustomWatermark,
                                                             chkBxWFlg })
        widget->setEnabled(checked);
}

void WatermarkTab::resetWatermarkSection()
{
    lnEditCustomWatermark->clear();
    chkBxWFlg->setChecked(false);
    // Precedes the lists below on purpose: with live signals a change of text applies that text's
    // saved settings, and the default positions from font to fill must win over them.
    cmbBxWtxt->setCurrentIndex(0);
    cmbBxWFnt->setCurrentIndex(kFont);
    cmbBxWsze->setCurrentIndex(kSize);
    // On a monochrome printer toggleWatermarkSection puts the list back on black right after this
    // reset.
    cmbBxClr->setCurrentIndex(kColor);
    cmbBxWang->setCurrentIndex(kAngle);
    cmbBxWtrans->setCurrentIndex(kStyle);
    cmbBxWtyp->setCurrentIndex(kFill);
}

void WatermarkTab::handleCustomWatermarkTextEdit()
{
    updateCustomButtons();
}

void WatermarkTab::updateCustomButtons()
{
    const QString text = lnEditCustomWatermark->text();
    // A text can be created when the list does not show it yet, and deleted when the map holds
    // settings for it. The two tests look at different places, so both can hold: a predefined text
    // with stored settings that this printer's list lacks.
    const bool canCreate =
        !text.isEmpty() && cmbBxWtxt->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0;
    const bool canSave = chkButWatermark->isChecked();
    const bool canDelete = customWatermarks.contains(text);
    butNewCustomWatermark->setEnabled(canCreate);
    butSaveCustomWatermark->setEnabled(canSave);
    butDeleteCustomWatermark->setEnabled(canDelete);

    // The tab order follows the buttons that make sense. With the section on, a new text gives
    // edit box, New, Save, repeat box; a saved one gives edit box, Delete, Save, repeat box; an
    // empty box goes straight to the repeat box.
    QList<QWidget *> order = { lnEditCustomWatermark };
    if (canCreate && !canDelete)
        order << butNewCustomWatermark;
    if (!canCreate && canSave && canDelete)
        order << butDeleteCustomWatermark;
    if (canSave && (canCreate != canDelete))
        order << butSaveCustomWatermark;
    if (canCreate && canDelete)
        order = { lnEditCustomWatermark };
    order << chkBxWFlg;
    // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void WatermarkTab::createNewCustomWatermark()
{
    const QString text = lnEditCustomWatermark->text();
    // The settings are read before the refill, which can move the selection and with it the lists.
    customWatermarks.insert(text, settingsFromWidgets());
    refillCustomWatermarks();
    updateCustomButtons();
    // The text is in the list only after the refill. Selecting it applies the settings just
    // stored, so the lists do not change.
    selectText(text);
}

void WatermarkTab::editCustomWatermark()
{
    const QString typed = lnEditCustomWatermark->text();
    const QString selected = cmbBxWtxt->currentText();
    // With an empty edit box the settings go to the selected text, so "DRAFT" can have its own.
    const QString name = typed.isEmpty() ? selected : typed;
    if (name.isEmpty())
        return;
    const Settings settings = settingsFromWidgets();
    // Makes saving a rename as well: with "Foo" selected and "Bar" typed, the entry "Foo" goes and
    // "Bar" takes the current settings. When both names are the same, the entry is simply
    // replaced.
    customWatermarks.remove(selected);
    customWatermarks.insert(name, settings);
    refillCustomWatermarks();
    updateCustomButtons();
    selectText(name);
}

void WatermarkTab::deleteCustomWatermark()
{
    // Deletes by the text in the edit box, not by the selection; a name the map does not hold
    // changes nothing there.
    customWatermarks.remove(lnEditCustomWatermark->text());
    refillCustomWatermarks();
    updateCustomButtons();
    cmbBxWtxt->setCurrentIndex(0);
}

void WatermarkTab::toggleSuperWatermark(bool checked)
{
    // Switching off returns the list to its first item; switching on leaves the choice to the
    // user.
    if (!checked && lookup("VQSuperWatermark") && cmbBxSuperWatermark->count() > 0)
        cmbBxSuperWatermark->setCurrentIndex(0);
}

void WatermarkTab::saveBeforeCollecting()
{
    // With the section off nothing is saved, so a collection cannot create an entry for the text
    // the reset left selected.
    if (!lookup("Wtxt") || !chkButWatermark->isChecked())
        return;
    {
        // Taking in the typed text is part of collecting, not a change of
        // the user's: no constraint pass in the middle of Apply.
        const QSignalBlocker list(cmbBxWtxt);
        // Blocking the list also keeps handleWatermarkSelection from running while the refill
        // moves the selection, so the setting lists keep the user's positions.
        const QSignalBlocker edit(lnEditCustomWatermark);
        editCustomWatermark();
    }
    // The list's signal was held back above, so its final position is passed on here, after the
    // blockers have gone out of scope.
    markOptionFromWidget(cmbBxWtxt->currentIndex(), cmbBxWtxt);
}

QHash<QString, QString> WatermarkTab::collectValues()
{
    // Apply keeps the settings under the typed text (or the selected one)
    // before anything is collected, so the printer gets the text that the
    // values file names as selected.
    saveBeforeCollecting();
    collectedValues.clear();
    for (auto it = optionWidgets.constBegin(); it != optionWidgets.constEnd(); ++it) {
        vOption *option = lookup(it.key());
        if (!option)
            continue;
        // A switched-off super watermark is sent as "None" whatever the list shows, since its
        // first item need not be that choice.
        const QString value = it.key() == QLatin1String("VQSuperWatermark") && chkButSuperWatermark->isEnabled()
                && !chkButSuperWatermark->isChecked()
            ? QStringLiteral("None")
            : widgetValue(it.value(), option);
        if (!value.isEmpty())
            collectedValues.insert(it.key(), value);
    }
    const QString current = cmbBxWtxt->currentText();
    // Replaces the value taken from the list, because a text of the user's is not among the
    // printer's choices. A predefined text with saved settings keeps its choice.
    if (isCustomText(current))
        collectedValues.insert(QStringLiteral("Wtxt"), quotedWatermarkText(current));
    return collectedValues;
}

ValueHash WatermarkTab::collectExtraValues()
{
    ValueHash values;
    if (!lookup("Wtxt"))
        return values;
    // Repeated here so that the result does not depend on which collection runs first. A second
    // run finds the typed text already selected and stores the same settings again.
    saveBeforeCollecting();
    // Every saved text goes in under the same key, predefined ones with settings of their own
    // included.
    for (auto it = customWatermarks.constBegin(); it != customWatermarks.constEnd(); ++it)
        values.insert(QStringLiteral("CustomWatermarkStore"), entryText(it.key(), it.value()));
    const QString current = cmbBxWtxt->currentText();
    // With the section on, the save above has just stored the selected text, so a predefined one
    // is named here too. With it off, the first text is named if it has saved settings.
    if (customWatermarks.contains(current))
        values.insert(QStringLiteral("CustomWatermarkSet"), current);
    return values;
}
