#pragma once

#include "ui/widgets/tab.h"

#include <QHash>
#include <QMap>

class ComboBoxEx;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class VelCheckBoxButton;

// The "Watermark" tab: whether a text is stamped over every page, which
// text (the printer's predefined ones or the user's own) and how, plus the
// printer's super watermark. The user's texts, each with its remembered
// font, size, colour, angle, style, fill and repeat, are kept in the values
// file as "CustomWatermarkStore" lines.
class WatermarkTab : public Tab
{
    Q_OBJECT
public:
    // One text's settings: list positions under "font", "size", "color",
    // "angle", "style", "fill", and "repeat" 1 or 0. A missing key reads 0.
    using Settings = QHash<QString, int>;

    explicit WatermarkTab(QWidget *window);

    bool isAvailable() override;
    void createWidgets() override;
    void beforeRefresh() override;
    void refresh() override;
    QHash<QString, QString> collectValues() override;
    ValueHash collectExtraValues() override;
    void queueChanged() override;

    // The texts known to the tab, by name (ordered, so the stored lines
    // come out in the same order every time).
    const QMap<QString, Settings> &watermarks() const { return customWatermarks; }
    // One stored line, "NAME=font size color angle style fill repeat", and
    // back; false for a line that holds no such entry.
    static QString entryText(const QString &name, const Settings &settings);
    static bool parseEntry(const QString &text, QString *name, Settings *settings);

protected slots:
    void toggleWatermarkSection(bool checked);
    void toggleSuperWatermark(bool checked);
    void handleCustomWatermarkTextEdit();
    void createNewCustomWatermark();
    void deleteCustomWatermark();
    void handleWatermarkSelection(const QString &selection);
    void editCustomWatermark();

private:
    void resetWatermarkSection();
    void addBlackColorItem();
    void loadSuperWatermark();
    bool isPredefinedText(const QString &text) const;
    void removeCustomItem();
    void updateCustomButtons();
    void refillCustomWatermarks();
    void loadCustomWatermarks();
    void saveBeforeCollecting();
    void keepBlackWithoutColour();
    Settings settingsFromWidgets() const;
    void applySettings(const Settings &settings);
    bool isCustomText(const QString &text) const;
    void selectText(const QString &text);
    QList<ComboBoxEx *> settingLists() const;

    QLabel *lblWatermark = nullptr;
    VelCheckBoxButton *chkButWatermark = nullptr;
    QLabel *lblWtxt = nullptr;
    ComboBoxEx *cmbBxWtxt = nullptr;
    QLabel *lblWFnt = nullptr;
    ComboBoxEx *cmbBxWFnt = nullptr;
    QLabel *lblWSze = nullptr;
    ComboBoxEx *cmbBxWsze = nullptr;
    QLabel *lblWClr = nullptr;
    ComboBoxEx *cmbBxClr = nullptr;
    QLabel *lblWang = nullptr;
    ComboBoxEx *cmbBxWang = nullptr;
    QLabel *lblWtrans = nullptr;
    ComboBoxEx *cmbBxWtrans = nullptr;
    QLabel *lblWtyp = nullptr;
    ComboBoxEx *cmbBxWtyp = nullptr;
    QLabel *lblCustomWatermark = nullptr;
    QLineEdit *lnEditCustomWatermark = nullptr;
    QCheckBox *chkBxWFlg = nullptr;
    QPushButton *butNewCustomWatermark = nullptr;
    QPushButton *butSaveCustomWatermark = nullptr;
    QPushButton *butDeleteCustomWatermark = nullptr;
    VelCheckBoxButton *chkButSuperWatermark = nullptr;
    QLabel *lblSuperWatermark = nullptr;
    ComboBoxEx *cmbBxSuperWatermark = nullptr;

    QMap<QString, Settings> customWatermarks;
};
