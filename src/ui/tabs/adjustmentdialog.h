#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

class ComboBoxEx;
class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

// Pairs of key and value text, in a fixed order.
using ReportedValues = QList<QPair<QString, QString>>;

// Numbers as the values files and the fields show them: up to six
// significant digits, no trailing zeros, "." whatever the locale.
QString shortNumber(double value);
// A stored or typed number; 0 for a text that is not one. "." whatever the locale.
double readNumber(const QString &text);

// The Imaging tab's colour adjustment: hue (all colours or one at a time),
// saturation, lightness and contrast, or colour balance. The controls show
// the adjustment; OK commits it to the remembered values and the option
// model; Cancel puts the controls back to what was committed.
class adjustmentDialog : public QDialog
{
    Q_OBJECT
public:
    explicit adjustmentDialog(QWidget *parent);

    void loadStoredValues();
    void updateControls();
    ReportedValues reportedValues() const;

    // For tests and the profile summary: the slider of a key.
    QSlider *slider(const QString &key) const { return m_sliders.value(key); }
    QLineEdit *field(const QString &key) const { return m_fields.value(key); }
    QCheckBox *customBox() const { return m_custom; }
    QRadioButton *hslButton() const { return m_hsl; }
    QRadioButton *balanceButton() const { return m_balance; }
    ComboBoxEx *hueSelector() const { return m_hueSelector; }

public slots:
    int exec() override;
    void saveSettings();
    void resetStates();
    void reject() override;

protected slots:
    void hueSelectedChanged(const QString &hue);
    void setLineEditText(int value);
    void setSliderValue();
    void markCaColorSpace();
    void clearMasterSliderValue();
    void clearOtherSliderValues();
    void clearHSLSettings();
    void clearColorBalanceSettings();

private:
    void addRow(class QGridLayout *grid, int row, const QString &key, const QString &label, bool hueRow);
    void blockControls(bool block);
    int sliderFor(const QString &key, double number) const;

    static const int kStepScale = 100;
    int hueIndex = 0;
    bool m_clearingColourHues = false;
    QHash<QString, QSlider *> m_sliders;
    QHash<QString, QLineEdit *> m_fields;
    QHash<QString, QLabel *> m_labels;
    QHash<QString, QString> hueKeywords;
    QList<QPair<QString, double>> rememberedValues;

    QCheckBox *m_custom = nullptr;
    QRadioButton *m_hsl = nullptr;
    QRadioButton *m_balance = nullptr;
    QGroupBox *m_hueGroup = nullptr;
    QGroupBox *m_levelsGroup = nullptr;
    ComboBoxEx *m_hueSelector = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

// The Imaging tab's monochrome adjustment: brightness and contrast.
class monoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit monoDialog(QWidget *parent);

    void loadStoredValues();
    void updateControls();
    ReportedValues reportedValues() const;

    QSlider *brightnessSlider() const { return m_brightness; }
    QSlider *contrastSlider() const { return m_contrast; }
    QLineEdit *brightnessField() const { return m_brightnessField; }
    QLineEdit *contrastField() const { return m_contrastField; }
    QCheckBox *customBox() const { return m_custom; }

public slots:
    int exec() override;
    void saveSettings();
    void resetStates();
    void reject() override;

protected slots:
    void setLineEditText(int value);
    void setSliderValue();

private slots:
    void toggleAdjustment(bool enabled);

private:
    QList<QPair<QString, int>> rememberedValues;
    QCheckBox *m_custom = nullptr;
    QLabel *m_brightnessLabel = nullptr;
    QLabel *m_contrastLabel = nullptr;
    QLineEdit *m_brightnessField = nullptr;
    QLineEdit *m_contrastField = nullptr;
    QSlider *m_brightness = nullptr;
    QSlider *m_contrast = nullptr;
};
