#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTreeWidget;
class Tab;

// Name and description fields shared by the save and the edit dialog: OK
// is enabled only while the name is one a profile may have.
class ProfileFormDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProfileFormDialog(QWidget *parent);

    QLineEdit *nameField() const { return m_name; }
    QPlainTextEdit *descriptionField() const { return m_description; }
    QDialogButtonBox *buttons() const { return m_buttons; }

protected:
    // Whether the fields hold a name and description that may be stored;
    // also enables OK accordingly.
    bool checkFields();
    void readQueueNames();
    void setTexts(const QString &title, const QString &nameLabel, const QString &descriptionLabel);

    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_descriptionLabel = nullptr;
    QPlainTextEdit *m_description = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QStringList m_queueNames;
};

// Stores the tabs' current values as a new profile ("Save As...").
class ProfileSaveDialog : public ProfileFormDialog
{
    Q_OBJECT
public:
    ProfileSaveDialog(QWidget *parent, std::shared_ptr<QList<Tab *>> tabs);

public slots:
    void saveProfile();
    void checkProfileNameAndDescription();
    void show();
    int exec() override;

private:
    // False (after telling the user) when no further profile may be added.
    bool prepare();

    std::shared_ptr<QList<Tab *>> m_tabs;
};

// Renames a profile and changes its description.
class ProfileEditDialog : public ProfileFormDialog
{
    Q_OBJECT
public:
    explicit ProfileEditDialog(QWidget *parent);

    // The profile to edit, shown in the fields.
    void setProfile(const QString &name, const QString &description);

public slots:
    void editProfile();
    void checkProfileName();
    void show();
    int exec() override;

private:
    QString m_oldName;
};

// The profile list with a summary of the selected profile; loads, saves,
// edits and deletes profiles. Row 0 is always "Factory Default".
class ProfileDialog : public QDialog
{
    Q_OBJECT
public:
    ProfileDialog(QWidget *window, std::shared_ptr<QList<Tab *>> tabs);

    QTableWidget *table() const { return m_table; }
    QTreeWidget *summaryTree() const { return m_tree; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *deleteButton() const { return m_delete; }
    QDialogButtonBox *buttons() const { return m_buttons; }
    ProfileSaveDialog *saveDialog() const { return m_saveDialog; }
    ProfileEditDialog *editDialog() const { return m_editDialog; }
    QPushButton *exportButton() const { return m_export; }
    QPushButton *importButton() const { return m_import; }
    // Asks for a file: to write (`save`) or to read. Tests answer it
    // without a file dialog; an empty answer cancels.
    using FilePicker = std::function<QString(bool save, const QString &suggested)>;
    void setFilePicker(FilePicker picker) { m_pickFile = std::move(picker); }

signals:
    // A profile became the active values file: the window refreshes its
    // tabs and runs its constraint pass.
    void profileLoaded();

public slots:
    void fillProfileTable();
    void show();

private slots:
    void launchProfileEditDialog();
    void loadDetailsFromCell(int row_end, int col_end, int row_start, int col_start);
    void loadProfile();
    void deleteProfile();
    void exportProfile();
    void importProfile();

private:
    QString currentName() const;
    void showSummary(int row);

    QTableWidget *m_table = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_import = nullptr;
    FilePicker m_pickFile;
    QTreeWidget *m_tree = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    ProfileSaveDialog *m_saveDialog = nullptr;
    ProfileEditDialog *m_editDialog = nullptr;
};
