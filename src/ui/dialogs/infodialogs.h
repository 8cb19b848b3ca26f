#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

// The program's version as the about box shows it.
extern const char kProgramVersion[];

// The whole text of a compiled-in resource (UTF-8); empty when it cannot
// be read.
QString readTextResource(const QString &path);

// Asks whether usage information may be collected and records the answer
// as the consent line of the Settings file. Opened by the main window at
// the first start and from the about box.
class TelemetryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TelemetryDialog(QWidget *parent = nullptr);

    // The policy text for a locale name such as "fr_CA".
    static QString policyResource(const QString &localeName);

    QRadioButton *yesButton() const { return m_yes; }
    QRadioButton *noButton() const { return m_no; }
    QTextEdit *policyBox() const { return m_policy; }

public slots:
    // Preselects the stored answer, then runs modally.
    int exec() override;

protected slots:
    void accept() override;

private:
    QRadioButton *m_yes = nullptr;
    QRadioButton *m_no = nullptr;
    QTextEdit *m_policy = nullptr;
};

// The help page of the tab the user is looking at.
class HelpDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HelpDialog(QWidget *parent = nullptr);

    // `tabName` is the tab's untranslated name ("Basic", "Printgate", ...);
    // any other name gives the Printer tab's page.
    void showPage(const QString &tabName);
    static QString pageResource(const QString &tabName);

    const QString &currentPage() const { return m_page; }
    QTextEdit *textBox() const { return m_text; }

private:
    QTextEdit *m_text = nullptr;
    QString m_page;
};

// The licence of the program and the notices of what it ships with.
class LicenseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LicenseDialog(QWidget *parent = nullptr);
    QTextEdit *textBox() const { return m_text; }

private:
    QTextEdit *m_text = nullptr;
};

// The version on the about picture, and the ways to the legal notices and
// the data-collection question.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);

    // The background with the version and the maker's lines drawn on it.
    static QPixmap aboutImage();

    QLabel *imageLabel() const { return m_image; }
    QPushButton *legalButton() const { return m_legal; }
    QPushButton *dataButton() const { return m_data; }
    LicenseDialog *licenseDialog() const { return m_license; }
    TelemetryDialog *telemetryDialog() const { return m_telemetry; }

private:
    QLabel *m_image = nullptr;
    QPushButton *m_legal = nullptr;
    QPushButton *m_data = nullptr;
    LicenseDialog *m_license = nullptr;
    TelemetryDialog *m_telemetry = nullptr;
};
