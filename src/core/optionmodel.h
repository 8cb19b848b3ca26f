#pragma once

#include "core/flatset.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class vOption;
class vChoice;

// A non-owning (option, choice) pair; equal when both pointers are equal.
using ChoiceRef = QPair<vOption *, vChoice *>;
using RefList = QVector<ChoiceRef>;

class vChoice
{
public:
    vChoice();
    vChoice(vOption *option, const QString &name, const QString &text);
    vChoice(const vChoice &) = delete;
    vChoice &operator=(const vChoice &) = delete;

    const QString &name() const { return m_name; }
    const QString &text() const { return m_text; }
    vOption *option() const { return m_option; }

    void addConflict(vOption *option, vChoice *choice);
    RefList conflicts() const { return m_conflicts; }
    const RefList &conflictList() const { return m_conflicts; }
    const RefList &conflictMarks() const { return m_conflictMarks; }
    const QList<RefList> &groupConflicts() const { return m_groupConflicts; }
    const QList<RefList> &groupMarks() const { return m_groupMarks; }

    // Adds the group unless an equal one is already there.
    void addGroupConflict(const RefList &group);

    void applyMarks();
    void withdrawMarks();
    bool isConstrained() const { return !m_conflictMarks.isEmpty() || !m_groupMarks.isEmpty(); }

private:
    void addConflictMark(const ChoiceRef &ref);
    void removeConflictMark(const ChoiceRef &ref);
    void addGroupMark(const RefList &group);
    void removeGroupMark(const RefList &group);

    QString m_name;
    QString m_text;
    vOption *m_option = nullptr;
    RefList m_conflicts;
    RefList m_conflictMarks;
    QList<RefList> m_groupConflicts;
    QList<RefList> m_groupMarks;
    // Membership indexes beside the ordered lists, kept only for long
    // lists: PPDs with thousands of constraints would otherwise make every
    // insertion a linear scan, and most choices have a handful.
    FlatSet<ChoiceRef> m_conflictSet;
    FlatSet<ChoiceRef> m_conflictMarkSet;
    FlatSet<RefList> m_groupConflictSet;
};

class vOption
{
public:
    vOption();
    vOption(const QString &keyword, const QString &text);
    ~vOption();
    vOption(const vOption &) = delete;
    vOption &operator=(const vOption &) = delete;

    bool isNull() const;
    bool hasChoice(const QString &name) const { return findChoice(name) != nullptr; }
    vChoice *findChoice(const QString &name) const;
    vChoice *findChoice(QLatin1String name) const;
    vChoice *findChoiceByText(const QString &text) const;
    void selectChoice(vChoice *choice);
    void setDefaultChoice(vChoice *choice);
    vChoice *addChoice(const QString &name, const QString &text);
    void reserveChoices(int count) { m_choices.reserve(count); }

    // By reference: a by-value list walked with a range-for detaches, a
    // copy of the whole list for every loop.
    const QList<vChoice *> &choices() const { return m_choices; }
    int choiceCount() const { return m_choices.size(); }
    vChoice *currentChoice() const { return m_currentChoice; }
    vChoice *defaultChoice() const { return m_defaultChoice; }
    const QString &keyword() const { return m_keyword; }
    const QString &text() const { return m_text; }
    bool fromPPD() const { return m_fromPPD; }
    void setFromPPD(bool fromPPD) { m_fromPPD = fromPPD; }
    qint32 priority() const { return m_priority; }
    void setPriority(qint32 level) { m_priority = level; }
    QString defaultValue() const;

private:
    bool m_fromPPD = false;
    QString m_keyword;
    QString m_text;
    QList<vChoice *> m_choices; // owned
    vChoice *m_currentChoice = nullptr;
    vChoice *m_defaultChoice = nullptr;
    qint32 m_priority = 99;
};

class vOptionCatalog
{
public:
    vOptionCatalog();
    ~vOptionCatalog();
    vOptionCatalog(const vOptionCatalog &) = delete;
    vOptionCatalog &operator=(const vOptionCatalog &) = delete;

    vOption *lookup(const QString &keyword) const { return m_options.value(keyword, nullptr); }
    // Takes ownership. A displaced option stays alive with the catalogue,
    // since other choices' conflict lists may still point at it.
    void insertOption(vOption *option);
    void setPriority(const QString &keyword, qint32 level);
    void selectByName(const QString &keyword, const QString &choiceName);
    void addConstraint(const QString &keyword1, const QString &choice1,
                       const QString &keyword2, const QString &choice2);
    // The same for choices already found, as the loader has them.
    static void addConstraint(vChoice *choice1, vChoice *choice2);
    // Three members; a group with a member that is not there is dropped.
    void addGroupConstraint(const QList<QPair<QString, QString>> &members);
    static void addGroupConstraint(RefList group);
    QList<vOption *> installedOptions() const;
    void clearAllMarks();

    QList<vOption *> allOptions() const { return m_options.values(); }
    QHash<QString, QString> ppdDefaults() const { return m_ppdDefaults; }
    const QHash<QString, QString> &ppdDefaultsRef() const { return m_ppdDefaults; }
    void setPpdDefault(const QString &keyword, const QString &choiceName) { m_ppdDefaults.insert(keyword, choiceName); }

    bool rasterFilter() const { return m_rasterFilter; }
    void setRasterFilter(bool on) { m_rasterFilter = on; }
    bool vpslFilter() const { return m_vpslFilter; }
    void setVpslFilter(bool on) { m_vpslFilter = on; }
    const QString &queueName() const { return m_queueName; }
    void setQueueName(const QString &name) { m_queueName = name; }
    const QString &modelName() const { return m_modelName; }
    void setModelName(const QString &name) { m_modelName = name; }

private:
    bool m_rasterFilter = false;
    bool m_vpslFilter = false;
    QString m_queueName;
    QString m_modelName;
    QHash<QString, vOption *> m_options;
    QHash<QString, QString> m_ppdDefaults;
    std::vector<std::unique_ptr<vOption>> m_owned;
};

// The catalogue of the selected queue; null while no queue is selected.
extern vOptionCatalog *currentCatalog;

// An option of the current catalogue; null without a catalogue or option.
vOption *lookup(const QString &keyword);
vOption *lookup(const char *keyword);

// Makes `catalog` current and takes ownership of it. The catalogue it
// replaces stays alive until control returns to the event loop (without an
// application object: until the next replacement), so a widget, slot or
// dialog still finishing work for the old queue never touches freed memory.
void installCurrentCatalog(std::unique_ptr<vOptionCatalog> catalog);
