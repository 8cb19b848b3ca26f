#include "core/ppdloader.h"

#include "core/cupsppd.h"
#include "core/optionmodel.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QUrl>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kTrueName[] = "True";
const QString kTrue = QLatin1String(kTrueName);
const QString kFalse = QStringLiteral("False");

QString latin1(const char *text)
{
    return QString::fromLatin1(text);
}

bool has(const vOptionCatalog *catalog, const char *keyword)
{
    return catalog->lookup(QLatin1String(keyword)) != nullptr;
}

void addSwitch(vOptionCatalog *catalog, const char *keyword, const char *text)
{
    auto *option = new vOption(QLatin1String(keyword), QLatin1String(text));
    option->addChoice(kFalse, kFalse);
    option->addChoice(kTrue, kTrue);
    catalog->insertOption(option);
}

void constrain(vOptionCatalog *catalog, const char *k1, const char *c1, const char *k2, const char *c2)
{
    catalog->addConstraint(QLatin1String(k1), QLatin1String(c1), QLatin1String(k2), QLatin1String(c2));
}

vChoice *choiceOf(const vOptionCatalog *catalog, QLatin1String keyword, QLatin1String name)
{
    const vOption *option = catalog->lookup(keyword);
    return option ? option->findChoice(name) : nullptr;
}

RefList conflictsOf(const vOptionCatalog *catalog, QLatin1String keyword, QLatin1String choiceName)
{
    const vChoice *choice = choiceOf(catalog, keyword, choiceName);
    // A copy: the callers add constraints while they walk it.
    return choice ? choice->conflicts() : RefList();
}

// What the catalogue now holds under `ref`'s names (the first choice of
// that name; another option may have taken the keyword since).
vChoice *currentChoice(const vOptionCatalog *catalog, const ChoiceRef &ref)
{
    const vOption *option = catalog->lookup(ref.first->keyword());
    return option ? option->findChoice(ref.second->name()) : nullptr;
}

// Gives `choice` each of `conflicts`.
void addConflicts(const vOptionCatalog *catalog, vChoice *choice, const RefList &conflicts)
{
    if (!choice)
        return;
    for (const ChoiceRef &ref : conflicts) {
        if (vChoice *other = currentChoice(catalog, ref))
            vOptionCatalog::addConstraint(choice, other);
    }
}

// Gives `pseudo`="True" the conflicts of one PPD choice.
void copyConflicts(vOptionCatalog *catalog, const char *ppdKeyword, const char *ppdChoice, const char *pseudo)
{
    addConflicts(catalog, choiceOf(catalog, QLatin1String(pseudo), QLatin1String(kTrueName)),
                 conflictsOf(catalog, QLatin1String(ppdKeyword), QLatin1String(ppdChoice)));
}

// Gives `pseudo`="True" the conflicts that every choice of `keyword` except
// "None" has: the mode as a whole is blocked only by what blocks all of them.
void copyCommonConflicts(vOptionCatalog *catalog, const char *keyword, const char *pseudo)
{
    const vOption *option = catalog->lookup(QLatin1String(keyword));
    if (!option)
        return;
    RefList common;
    bool first = true;
    for (const vChoice *choice : option->choices()) {
        if (choice->name() == QLatin1String("None"))
            continue;
        const RefList &own = choice->conflictList();
        if (first) {
            common = own;
            first = false;
            continue;
        }
        std::vector<ChoiceRef> ownSorted(own.cbegin(), own.cend());
        std::sort(ownSorted.begin(), ownSorted.end());
        RefList kept;
        for (const ChoiceRef &ref : qAsConst(common)) {
            if (std::binary_search(ownSorted.cbegin(), ownSorted.cend(), ref))
                kept.append(ref);
        }
        common = kept;
    }
    addConflicts(catalog, choiceOf(catalog, QLatin1String(pseudo), QLatin1String(kTrueName)), common);
}

// A table keyed by bytes that live in the PPD's own memory, as the loader's
// keywords, names and texts do: thousands of lookups per file without a
// copy of the key, and with the hash taken while its length is.
template<typename T>
class ByteTable
{
public:
    struct Key {
        QLatin1String text;
        uint hash;
    };
    static Key key(const char *text)
    {
        uint hash = 2166136261u;
        int size = 0;
        for (; text[size]; ++size)
            hash = (hash ^ static_cast<unsigned char>(text[size])) * 16777619u;
        return { QLatin1String(text, size), hash };
    }
    static Key key(QLatin1String text)
    {
        uint hash = 2166136261u;
        for (const char c : text)
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return { text, hash };
    }

    // The value under `key`; null when there is none yet.
    T *find(const Key &key)
    {
        const Slot &slot = m_slots[slotOf(key)];
        return slot.value < 0 ? nullptr : &m_values[size_t(slot.value)];
    }
    // Adds a value under `key`, which must not be there yet. Values stay
    // where they are while others are added.
    T &insert(const Key &key, T value)
    {
        m_values.push_back(std::move(value));
        m_slots[slotOf(key)] = { key, int(m_values.size() - 1) };
        // At most half full, so that a search ends soon.
        if (m_values.size() * 2 > m_slots.size())
            grow();
        return m_values.back();
    }

private:
    struct Slot {
        Key key{ QLatin1String(), 0 };
        int value = -1;
    };

    size_t slotOf(const Key &key) const
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = key.hash & mask;
        while (m_slots[i].value >= 0 && !(m_slots[i].key.hash == key.hash && m_slots[i].key.text == key.text))
            i = (i + 1) & mask;
        return i;
    }

    void grow()
    {
        std::vector<Slot> table(m_slots.size() * 2);
        const size_t mask = table.size() - 1;
        for (const Slot &slot : m_slots) {
            if (slot.value < 0)
                continue;
            size_t i = slot.key.hash & mask;
            while (table[i].value >= 0)
                i = (i + 1) & mask;
            table[i] = slot;
        }
        m_slots.swap(table);
    }

    // A power of two in size.
    std::vector<Slot> m_slots = std::vector<Slot>(64);
    // A deque, so that a value handed out stays where it is.
    std::deque<T> m_values;
};

// Keywords of the program's own options. A PPD option under one of these
// names would set marks from its default and then be displaced by the
// program's option, leaving marks nothing can withdraw; it is not read.
bool isPseudoKeyword(const char *keyword)
{
    // Sorted as strcmp() sorts.
    static const char *const pseudo[] = {
        "PGTColorMode", "PGTDuplex", "PGTToggle", "PGTTonersave", "cBiFld",   "cCovBRad",   "cCovBut",
        "cCovPOBI",     "cCovPOBO",  "cCovPOFI",  "cCovPOFO",     "cCovTRad", "cCustomBox", "cEmail",
        "cEngrFld",     "cHole",     "cInsBut",   "cInsPrnB",     "cInsPrnF", "cIntBut",    "cIntPrn",
        "cJobAccount",  "cJobName",  "cJobStore", "cPrivatePrint", "cStpl",   "cSuper",     "cTriFld",
        "cTriFldZ",     "cUserLogin", "ePrivatePrint",
    };
    const auto less = [](const char *a, const char *b) { return std::strcmp(a, b) < 0; };
    Q_ASSERT(std::is_sorted(std::begin(pseudo), std::end(pseudo), less));
    return std::binary_search(std::begin(pseudo), std::end(pseudo), keyword, less);
}

// The strings of one PPD, each made once: options share most of their
// choice names ("None", "True", "Tray1") and many of their texts, and a
// catalogue has thousands of them.
class PPDStrings
{
public:
    const QString &name(const char *latin1) { return intern(m_names, latin1, false); }
    const QString &text(const char *utf8) { return intern(m_texts, utf8, true); }

private:
    static const QString &intern(ByteTable<QString> &table, const char *bytes, bool utf8)
    {
        const ByteTable<QString>::Key key = ByteTable<QString>::key(bytes);
        if (const QString *known = table.find(key))
            return *known;
        const QLatin1String text = key.text;
        return table.insert(key, utf8 ? QString::fromUtf8(text.data(), text.size()) : QString(text));
    }

    ByteTable<QString> m_names;
    ByteTable<QString> m_texts;
};

// Step 3: every option of the top-level groups, with its choices and default.
void readOptions(ppd_file_t *ppd, vOptionCatalog *catalog)
{
    PPDStrings strings;
    for (int g = 0; g < ppd->num_groups; ++g) {
        const ppd_group_t &group = ppd->groups[g];
        for (int o = 0; o < group.num_options; ++o) {
            const ppd_option_t &ppdOption = group.options[o];
            if (isPseudoKeyword(ppdOption.keyword))
                continue;
            const QString keyword = latin1(ppdOption.keyword);
            auto *option = new vOption(keyword, strings.text(ppdOption.text));
            option->reserveChoices(ppdOption.num_choices);
            for (int c = 0; c < ppdOption.num_choices; ++c) {
                const ppd_choice_t &ppdChoice = ppdOption.choices[c];
                option->addChoice(strings.name(ppdChoice.choice), strings.text(ppdChoice.text));
            }
            QLatin1String defaultName(ppdOption.defchoice);
            if ((keyword.contains(QLatin1String("PageSize")) || keyword.contains(QLatin1String("PageRegion")))
                && defaultName.contains(QLatin1String("Custom"), Qt::CaseInsensitive))
                defaultName = QLatin1String("Letter");
            if (vChoice *choice = option->findChoice(defaultName)) {
                option->setDefaultChoice(choice);
                catalog->setPpdDefault(keyword, choice->name());
            }
            option->setFromPPD(true);
            catalog->insertOption(option);
        }
    }
}

bool isOffChoiceName(const QString &name)
{
    return name.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Off"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0;
}

// What the constraint lines of one file name, each looked up once:
// thousands of lines name a few hundred options. The names must outlive
// it, as the PPD's own strings do.
class ConstraintTargets
{
public:
    ConstraintTargets(ppd_file_t *ppd, const vOptionCatalog *catalog)
        : m_ppd(ppd)
        , m_catalog(catalog)
    {
    }

    // The catalogue has gained options or choices since the last lines were
    // read: what each keyword stands for is looked up again on its next use.
    // The keyword libcups gives it is kept.
    void catalogueChanged()
    {
        ++m_generation;
        m_choiceless.clear();
    }

    // The options whose lines the readers treat apart.
    enum class Role : quint8 { Other, Coll, VQCollate1, MediaType, Duplex, Stpl, Pnch };

    struct Target {
        QString keyword;
        Role role;
        vOption *option;
        // The option's choices, in its order, in the file's name table.
        int firstChoice;
        int choiceCount;
        int generation;
    };

    // Choices a line's member stands for: one, or the choiceless set,
    // without copying them.
    class Choices
    {
    public:
        Choices() = default;
        explicit Choices(vChoice *one)
            : m_one(one)
            , m_size(one ? 1 : 0)
        {
        }
        Choices(vChoice *const *many, int size)
            : m_many(many)
            , m_size(size)
        {
        }
        vChoice *const *begin() const { return m_many ? m_many : &m_one; }
        vChoice *const *end() const { return begin() + m_size; }

    private:
        vChoice *m_one = nullptr;
        vChoice *const *m_many = nullptr;
        int m_size = 0;
    };

    // libcups finds the option of a constraint line without regard to case
    // (some PPDs write "*Economode" for "EconoMode"): so do we, through it.
    // A keyword the PPD has no option for stays as it is written.
    const Target &operator()(const char *keyword) { return find(ByteTable<Target>::key(keyword), keyword); }
    const Target &operator()(QLatin1String keyword) { return find(ByteTable<Target>::key(keyword), nullptr); }

    // The target's choice of that name, as vOption::findChoice() finds it;
    // the names sit side by side, which spares thousands of lines a walk
    // through the choices' own strings.
    vChoice *findChoice(const Target &target, QLatin1String name) const
    {
        if (name.isEmpty())
            return nullptr;
        const char *names = m_choiceNames.data();
        // Names of one option often differ only at the end ("Tray1",
        // "Tray2"): that byte first.
        const char last = name.back().toLatin1();
        for (int i = target.firstChoice, end = i + target.choiceCount; i < end; ++i) {
            const ChoiceName &entry = m_choiceIndex[size_t(i)];
            if (entry.size == name.size() && names[entry.offset + entry.size - 1] == last
                && std::memcmp(names + entry.offset, name.data(), size_t(entry.size)) == 0)
                return entry.choice;
        }
        return nullptr;
    }
    vChoice *findChoice(const Target &target, const QString &name) const
    {
        return target.option ? target.option->findChoice(name) : nullptr;
    }

    // A constraint line that names an option without a choice stands, as in
    // libcups, for every choice of it but None, Off and False: that is how
    // PPDs say "no duplex without the duplexer".
    const QVector<vChoice *> &choicelessChoices(vOption *option)
    {
        auto it = m_choiceless.constFind(option);
        if (it == m_choiceless.constEnd()) {
            QVector<vChoice *> choices;
            for (vChoice *candidate : option->choices()) {
                if (!isOffChoiceName(candidate->name()))
                    choices.append(candidate);
            }
            it = m_choiceless.insert(option, choices);
        }
        return it.value();
    }

    // The choices of `option` that a line's `choice` stands for. They stay
    // valid until the next catalogueChanged().
    Choices choices(const Target &target, const char *choice)
    {
        if (!target.option)
            return Choices();
        if (!*choice) {
            const QVector<vChoice *> &all = choicelessChoices(target.option);
            return Choices(all.constData(), all.size());
        }
        return Choices(findChoice(target, QLatin1String(choice)));
    }

    // The names of those choices; the named one even where `option` lacks it.
    QStringList choiceNames(vOption *option, const char *choice)
    {
        if (*choice)
            return { latin1(choice) };
        QStringList names;
        if (option) {
            for (const vChoice *candidate : choicelessChoices(option))
                names.append(candidate->name());
        }
        return names;
    }

private:
    struct ChoiceName {
        int offset;
        int size;
        vChoice *choice;
    };

    static Role roleOf(const QString &keyword)
    {
        static const QHash<QString, Role> roles = {
            { QStringLiteral("Coll"), Role::Coll },
            { QStringLiteral("VQCollate1"), Role::VQCollate1 },
            { QStringLiteral("MediaType"), Role::MediaType },
            { QStringLiteral("Duplex"), Role::Duplex },
            { QStringLiteral("Stpl"), Role::Stpl },
            { QStringLiteral("Pnch"), Role::Pnch },
        };
        return roles.value(keyword, Role::Other);
    }

    // `terminated` is the keyword itself when it ends in a NUL.
    const Target &find(const ByteTable<Target>::Key &key, const char *terminated)
    {
        if (Target *known = m_targets.find(key))
            return current(*known);
        const QLatin1String keyword = key.text;
        const ppd_option_t *option = nullptr;
        if (!keyword.isEmpty()) {
            if (terminated) {
                option = cupsppd::findOption(m_ppd, terminated);
            } else {
                QVarLengthArray<char, 64> name(keyword.size() + 1);
                std::memcpy(name.data(), keyword.data(), size_t(keyword.size()));
                name[keyword.size()] = '\0';
                option = cupsppd::findOption(m_ppd, name.constData());
            }
        }
        const QString found = option ? latin1(option->keyword) : QString(keyword);
        return current(m_targets.insert(key, { found, roleOf(found), nullptr, 0, 0, -1 }));
    }

    Target &current(Target &target)
    {
        if (target.generation != m_generation)
            resolve(target);
        return target;
    }

    void resolve(Target &target)
    {
        target.option = m_catalog->lookup(target.keyword);
        target.firstChoice = int(m_choiceIndex.size());
        target.choiceCount = 0;
        target.generation = m_generation;
        if (!target.option)
            return;
        for (vChoice *choice : target.option->choices()) {
            const QString &name = choice->name();
            // Such a name can never equal one of the file's Latin-1 names.
            if (std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() > 0xff; }))
                continue;
            m_choiceIndex.push_back({ int(m_choiceNames.size()), int(name.size()), choice });
            for (const QChar c : name)
                m_choiceNames.push_back(char(c.unicode()));
        }
        target.choiceCount = int(m_choiceIndex.size()) - target.firstChoice;
    }

    ppd_file_t *m_ppd;
    const vOptionCatalog *m_catalog;
    ByteTable<Target> m_targets;
    std::vector<char> m_choiceNames;
    std::vector<ChoiceName> m_choiceIndex;
    int m_generation = 0;
    QHash<vOption *, QVector<vChoice *>> m_choiceless;
};

// Rule set A: the PPD's UIConstraints.
void readUIConstraints(ppd_file_t *ppd, vOptionCatalog *catalog, ConstraintTargets &targets)
{
    // A paper that cannot be duplexed cannot be duplexed from the cover
    // and insert trays either.
    QVector<vOption *> mediaOptions;
    for (const char *keyword : { "CvrM", "Tmed", "Pmed", "BackCvrM" }) {
        if (vOption *option = catalog->lookup(QLatin1String(keyword)))
            mediaOptions.append(option);
    }
    const vOption *duplex = catalog->lookup(QStringLiteral("Duplex"));
    vChoice *const duplexSides[] = { duplex ? duplex->findChoice(QStringLiteral("DuplexNoTumble")) : nullptr,
                                     duplex ? duplex->findChoice(QStringLiteral("DuplexTumble")) : nullptr };
    for (int i = 0; i < ppd->num_consts; ++i) {
        const ppd_const_t &entry = ppd->consts[i];
        const ConstraintTargets::Target &target1 = targets(entry.option1);
        const ConstraintTargets::Target &target2 = targets(entry.option2);
        using Role = ConstraintTargets::Role;
        const bool collPair = (target1.role == Role::Coll && target2.role == Role::VQCollate1)
            || (target1.role == Role::VQCollate1 && target2.role == Role::Coll);
        if (collPair)
            continue;
        const ConstraintTargets::Choices choices1 = targets.choices(target1, entry.choice1);
        const ConstraintTargets::Choices choices2 = targets.choices(target2, entry.choice2);
        // The papers by name: the trays may have one that MediaType lacks.
        QStringList media;
        if (target1.role == Role::MediaType && target2.role == Role::Duplex)
            media = targets.choiceNames(target1.option, entry.choice1);
        else if (target1.role == Role::Duplex && target2.role == Role::MediaType)
            media = targets.choiceNames(target2.option, entry.choice2);
        for (const QString &paper : qAsConst(media)) {
            for (const vOption *tray : qAsConst(mediaOptions)) {
                vChoice *same = tray->findChoice(paper);
                for (vChoice *side : duplexSides) {
                    if (same && side)
                        vOptionCatalog::addConstraint(same, side);
                }
            }
        }
        for (vChoice *choice1 : choices1) {
            for (vChoice *choice2 : choices2)
                vOptionCatalog::addConstraint(choice1, choice2);
        }
    }
}

// Step 6 and rule set B.
void addFinishingModes(vOptionCatalog *catalog)
{
    const bool fold = has(catalog, "FldA");
    const bool option24 = has(catalog, "Option24");
    if (fold) {
        addSwitch(catalog, "cBiFld", "Bi-fold Mode");
        addSwitch(catalog, "cTriFld", "Tri-fold Mode");
        if (option24) {
            addSwitch(catalog, "cTriFldZ", "Z-fold Mode");
            addSwitch(catalog, "cEngrFld", "Engineering-fold Mode");
        }
    }
    if (has(catalog, "Pnch"))
        addSwitch(catalog, "cHole", "Punch Mode");
    if (has(catalog, "Stpl"))
        addSwitch(catalog, "cStpl", "Staple Mode");

    if (fold) {
        copyConflicts(catalog, "FldA", "Bifold", "cBiFld");
        copyConflicts(catalog, "FldA", "Trifold", "cTriFld");
        if (option24) {
            copyConflicts(catalog, "FldA", "Zfold", "cTriFldZ");
            copyConflicts(catalog, "FldA", "EngrFold", "cEngrFld");
            static const char *const modes[] = { "cBiFld", "cTriFld", "cTriFldZ", "cEngrFld" };
            for (int i = 0; i < 4; ++i) {
                for (int j = i + 1; j < 4; ++j)
                    constrain(catalog, modes[i], "True", modes[j], "True");
            }
        } else {
            constrain(catalog, "cBiFld", "True", "cTriFld", "True");
        }
    }
    copyCommonConflicts(catalog, "Pnch", "cHole");
    copyCommonConflicts(catalog, "Stpl", "cStpl");
}

// Step 7 and rule set C.
void addCoverModes(vOptionCatalog *catalog)
{
    if (!has(catalog, "CvrM"))
        return;
    static const char *const switches[][2] = {
        { "cCovBut", "Cover mode" },
        { "cCovTRad", "Cover mode front" },
        { "cCovBRad", "Cover mode front and back" },
        { "cCovPOFO", "Cover mode front outside" },
        { "cCovPOFI", "Cover mode front inside" },
        { "cCovPOBO", "Cover mode back outside" },
        { "cCovPOBI", "Cover mode back inside" },
        { "cInsBut", "Page insert mode" },
        { "cInsPrnF", "Page insert print onto front" },
        { "cInsPrnB", "Page insert print onto back" },
        { "cIntBut", "Transparency interleaving mode" },
        { "cIntPrn", "Transparency print onto backing" },
    };
    for (const auto &entry : switches)
        addSwitch(catalog, entry[0], entry[1]);

    static const char *const rules[][4] = {
        { "cCovBut", "False", "cCovPOFI", "True" },  { "cCovBut", "False", "cCovPOFO", "True" },
        { "cCovBut", "False", "cCovPOBI", "True" },  { "cCovBut", "False", "cCovPOBO", "True" },
        { "cCovBRad", "False", "cCovPOBI", "True" }, { "cCovBRad", "False", "cCovPOBO", "True" },
        { "cInsBut", "False", "cInsPrnF", "True" },  { "cInsBut", "False", "cInsPrnB", "True" },
        { "cIntBut", "False", "cIntPrn", "True" },   { "cCovBut", "True", "cIntBut", "True" },
        { "cInsBut", "True", "cIntBut", "True" },
    };
    for (const auto &rule : rules)
        constrain(catalog, rule[0], rule[1], rule[2], rule[3]);

    if (!has(catalog, "Option28"))
        return;
    for (const char *inserter : { "Inserter1", "Inserter2" }) {
        constrain(catalog, "CvrM", inserter, "cCovPOFI", "True");
        constrain(catalog, "CvrM", inserter, "cCovPOFO", "True");
        constrain(catalog, "BackCvrM", inserter, "cCovPOBI", "True");
        constrain(catalog, "BackCvrM", inserter, "cCovPOBO", "True");
        constrain(catalog, "Pmed", inserter, "cInsPrnF", "True");
        constrain(catalog, "Pmed", inserter, "cInsPrnB", "True");
        constrain(catalog, "Tmed", inserter, "cIntPrn", "True");
    }
}

// Steps 8 to 10 and rule set D.
void addJobAndServerOptions(ppd_file_t *ppd, vOptionCatalog *catalog)
{
    if (has(catalog, "VQCollate1"))
        addSwitch(catalog, "cJobStore", "Job storage");
    if (has(catalog, "VxManagment"))
        addSwitch(catalog, "cJobAccount", "Job accounting");
    if (cupsppd::findAttr(ppd, "SupportsUserLogin", nullptr))
        addSwitch(catalog, "cUserLogin", "User login");
    if (cupsppd::findAttr(ppd, "JobFinishNotice", nullptr))
        addSwitch(catalog, "cEmail", "Email notification");
    if (cupsppd::findAttr(ppd, "SupportsCustomJobName", nullptr))
        addSwitch(catalog, "cJobName", "Custom job name");
    if (const ppd_attr_t *attr = cupsppd::findAttr(ppd, "SupportsPrivatePrint", nullptr)) {
        const QByteArray value(attr->value ? attr->value : "");
        if (value == "True")
            addSwitch(catalog, "cPrivatePrint", "Private print");
        else if (value != "False")
            addSwitch(catalog, "ePrivatePrint", "Private print");
    }
    if (cupsppd::findAttr(ppd, "SupportsCustomBox", nullptr))
        addSwitch(catalog, "cCustomBox", "Custom box");
    constrain(catalog, "cJobAccount", "True", "cUserLogin", "True");

    if (has(catalog, "VQSuperWatermark"))
        addSwitch(catalog, "cSuper", "Super Watermark");

    static const char *const printgate[][2] = {
        { "PGTToggle", "Printgate" },
        { "PGTDuplex", "Printgate Duplex" },
        { "PGTTonersave", "Printgate Tonersave" },
        { "PGTColorMode", "Printgate Color Mode" },
    };
    for (const auto &entry : printgate) {
        auto *option = new vOption(QLatin1String(entry[0]), QLatin1String(entry[1]));
        option->addChoice(QStringLiteral("Off"), QCoreApplication::translate("PGTTab", "Off"));
        option->addChoice(QStringLiteral("On"), QCoreApplication::translate("PGTTab", "On"));
        catalog->insertOption(option);
    }
}

// Rule set E.
void addProgramRules(vOptionCatalog *catalog)
{
    constrain(catalog, "cCovPOFI", "True", "Duplex", "None");
    constrain(catalog, "cCovPOBO", "True", "Duplex", "None");
    constrain(catalog, "cInsPrnB", "True", "Duplex", "None");
    if (const vOption *mediaType = catalog->lookup(QStringLiteral("MediaType"))) {
        for (const vChoice *choice : mediaType->choices()) {
            if (choice->name() != QLatin1String("Transparency"))
                catalog->addConstraint(QStringLiteral("MediaType"), choice->name(), QStringLiteral("cIntBut"), kTrue);
        }
    }
    static const char *const rules[][4] = {
        { "cCovBut", "True", "Coll", "False" },      { "cInsBut", "True", "Coll", "False" },
        { "cIntBut", "True", "Coll", "False" },      { "cJobStore", "True", "Coll", "False" },
        { "cSuper", "True", "Coll", "False" },       { "PGTToggle", "Off", "PGTDuplex", "On" },
        { "PGTToggle", "Off", "PGTTonersave", "On" }, { "PGTToggle", "Off", "PGTColorMode", "On" },
        { "PGTDuplex", "On", "Duplex", "None" },     { "PGTTonersave", "On", "Tsav", "Off" },
        { "PGTColorMode", "On", "ColorModel", "CMYK" }, { "PGTColorMode", "On", "ColorModel", "RGB" },
        { "PGTToggle", "On", "cJobAccount", "True" }, { "PGTToggle", "On", "cUserLogin", "True" },
        { "PGTToggle", "On", "cJobStore", "True" },  { "PGTToggle", "On", "cCovBut", "True" },
        { "PGTToggle", "On", "cInsBut", "True" },    { "PGTToggle", "On", "cIntBut", "True" },
        { "Wren", "False", "Wflg", "True" },         { "ColorModel", "Gray", "Wclr", "Red" },
        { "ColorModel", "Gray", "Wclr", "Green" },   { "ColorModel", "Gray", "Wclr", "Blue" },
    };
    for (const auto &rule : rules)
        constrain(catalog, rule[0], rule[1], rule[2], rule[3]);
}

void assignPriorities(vOptionCatalog *catalog)
{
    static const struct {
        int level;
        std::initializer_list<const char *> keywords;
    } levels[] = {
        { 0, { "Option17", "PGTToggle" } },
        { 1, { "PGTTonersave", "PGTColorMode", "Option8", "Option18", "Option19", "Option20", "Option21", "Option22",
               "Option23", "Option24", "Option25", "Option26", "Option27", "Option28", "Option01" } },
        { 2, { "InputSlot", "ColorModel", "Wren" } },
        { 3, { "PageSize", "MediaType", "Crep", "Wclr", "Wang" } },
        { 4, { "PGTDuplex", "VQBooklet" } },
        { 5, { "Wflg", "Wtrans", "Cadj", "Duplex", "Tsav", "Resolution", "RCM" } },
        { 6, { "WTyp", "cBiFld", "cTriFld", "cTriFldZ", "cEngrFld", "cHole", "VIR", "GBTn", "VMoirePrevention",
               "VQGlossmode", "CaHueMaster", "CaHr", "CaHy", "CaHg", "CaHc", "CaHb", "CaHm", "Cast", "Cabt", "Cact",
               "CaCR", "CaMG", "CaYB", "Fold", "FldA", "Sep", "Stpl", "cStpl", "Pnch", "cPnch", "Rotate" } },
        { 7, { "cCovBut", "cIntBut", "cInsBut", "VQCollate1", "cJobAccount", "cUserLogin", "cJobStore" } },
        { 8, { "cCovTRad", "cCovBRad", "cCovPOFO", "cCovPOFI", "cCovPOBO", "cCovPOBI", "cInsPrnF", "cInsPrnB",
               "cIntPrn", "CvrM", "BackCvrM", "Pmed", "Tmed", "cSuper" } },
        { 9, { "OutputBin", "VQSuperWatermark" } },
        { 10, { "Coll" } },
    };
    for (const auto &entry : levels) {
        for (const char *keyword : entry.keywords)
            catalog->setPriority(QLatin1String(keyword), entry.level);
    }
}

// One member of a cupsUIConstraints line ("*Keyword Choice"), split at
// single blanks as the line is written. A lone keyword names the option
// without a choice; two blanks leave an empty choice that no option has,
// and the line is dropped.
struct Member {
    QLatin1String keyword;
    QLatin1String choice;
    bool choiceless;
};

QVarLengthArray<Member, 4> members(const char *value)
{
    QVarLengthArray<Member, 4> result;
    for (const char *part = value;;) {
        const char *end = std::strchr(part, '*');
        if (!end)
            end = part + std::strlen(part);
        const char *blank = static_cast<const char *>(std::memchr(part, ' ', size_t(end - part)));
        const char *keywordEnd = blank ? blank : end;
        if (keywordEnd != part) {
            Member member { QLatin1String(part, int(keywordEnd - part)), QLatin1String(""), true };
            if (blank) {
                const char *choice = blank + 1;
                const char *choiceEnd = static_cast<const char *>(std::memchr(choice, ' ', size_t(end - choice)));
                member.choice = QLatin1String(choice, int((choiceEnd ? choiceEnd : end) - choice));
                member.choiceless = std::all_of(blank, end, [](char c) { return c == ' '; });
            }
            result.append(member);
        }
        if (!*end)
            return result;
        part = end + 1;
    }
}

// Rule set F: three-way cupsUIConstraints, with finishing choices mapped to
// the pseudo options that stand for them.
void readCupsUIConstraints(ppd_file_t *ppd, vOptionCatalog *catalog, ConstraintTargets &targets)
{
    const auto trueOf = [catalog](const char *keyword) {
        vOption *option = catalog->lookup(QLatin1String(keyword));
        vChoice *choice = option ? option->findChoice(kTrue) : nullptr;
        return choice ? ChoiceRef(option, choice) : ChoiceRef();
    };
    const ChoiceRef biFold = trueOf("cBiFld");
    const ChoiceRef triFold = trueOf("cTriFld");
    const ChoiceRef zFold = trueOf("cTriFldZ");
    const ChoiceRef engrFold = trueOf("cEngrFld");
    const ChoiceRef staple = trueOf("cStpl");
    const ChoiceRef hole = trueOf("cHole");
    for (const ppd_attr_t *attr = cupsppd::findAttr(ppd, "cupsUIConstraints", nullptr); attr;
         attr = cupsppd::findNextAttr(ppd, "cupsUIConstraints", nullptr)) {
        if (!attr->value)
            continue;
        const QVarLengthArray<Member, 4> line = members(attr->value);
        // Only three-way lines take effect.
        if (line.size() != 3)
            continue;
        // Each member with what it may stand for: one choice, or several
        // when the line names an option without a choice.
        QVarLengthArray<ChoiceRef, 8> alternatives[3];
        for (int m = 0; m < 3; ++m) {
            const ConstraintTargets::Target &target = targets(line[m].keyword);
            QVarLengthArray<ChoiceRef, 8> &own = alternatives[m];
            const auto add = [&own, &targets, &target, &biFold, &triFold, &zFold, &engrFold, &staple,
                              &hole](const auto &choice) {
                ChoiceRef ref;
                if (choice == QLatin1String("Bifold"))
                    ref = biFold;
                else if (choice == QLatin1String("Trifold"))
                    ref = triFold;
                else if (choice == QLatin1String("Zfold"))
                    ref = zFold;
                else if (choice == QLatin1String("EngrFold"))
                    ref = engrFold;
                else if (target.role == ConstraintTargets::Role::Stpl)
                    ref = staple;
                else if (target.role == ConstraintTargets::Role::Pnch)
                    ref = hole;
                else if (vChoice *own = targets.findChoice(target, choice))
                    ref = ChoiceRef(target.option, own);
                // A member that is not in the catalogue drops its groups.
                if (ref.second && !own.contains(ref))
                    own.append(ref);
            };
            if (!line[m].choiceless)
                add(line[m].choice);
            else if (target.option)
                for (const vChoice *choice : targets.choicelessChoices(target.option))
                    add(choice->name());
        }
        // A choiceless member yields one group per choice it stands for.
        for (const ChoiceRef &a : qAsConst(alternatives[0])) {
            for (const ChoiceRef &b : qAsConst(alternatives[1])) {
                for (const ChoiceRef &c : qAsConst(alternatives[2]))
                    vOptionCatalog::addGroupConstraint(RefList{ a, b, c });
            }
        }
    }
}

// Rule set G.
void addProgramGroups(vOptionCatalog *catalog)
{
    catalog->addGroupConstraint({ { "VQBooklet", "Left" }, { "Option22", "False" }, { "cStpl", "True" } });
    catalog->addGroupConstraint({ { "VQBooklet", "Right" }, { "Option22", "False" }, { "cStpl", "True" } });
    catalog->addGroupConstraint({ { "VQBooklet", "None" }, { "PageSize", "Statement" }, { "cStpl", "True" } });
    catalog->addGroupConstraint({ { "VQBooklet", "None" }, { "PageSize", "A5" }, { "cStpl", "True" } });
    if (!has(catalog, "Option24"))
        return;
    static const struct {
        const char *fold;
        std::initializer_list<const char *> sizes;
    } folds[] = {
        { "Bifold", { "B4", "P12X18", "P8K", "A3", "SRA3", "Tabloid", "Legal", "OficioII" } },
        { "Trifold", { "A3", "Tabloid" } },
        { "Zfold", { "A3", "Tabloid" } },
    };
    for (const auto &entry : folds) {
        for (const char *size : entry.sizes) {
            catalog->addGroupConstraint(
                { { "FldA", entry.fold }, { "PageSize", size }, { "OutputBin", "FLDTRAY" } });
        }
    }
    catalog->addGroupConstraint({ { "FldA", "Bifold" }, { "Option24", "False" }, { "OutputBin", "FDStackerA" } });
    catalog->addGroupConstraint({ { "FldA", "Bifold" }, { "Option24", "False" }, { "OutputBin", "FDStackerB" } });
    catalog->addGroupConstraint({ { "FldA", "Trifold" }, { "Option24", "False" }, { "OutputBin", "FDStackerB" } });
}

// Gives `target`=`targetChoice` every conflict of `keyword`=`choice` whose
// option ranks below `target`.
void copyWeakerConflicts(vOptionCatalog *catalog, const char *keyword, const char *choice, const char *target,
                         const char *targetChoice)
{
    const vOption *targetOption = catalog->lookup(QLatin1String(target));
    vChoice *own = targetOption ? targetOption->findChoice(QLatin1String(targetChoice)) : nullptr;
    if (!own)
        return;
    const RefList conflicts = conflictsOf(catalog, QLatin1String(keyword), QLatin1String(choice));
    RefList weaker;
    for (const ChoiceRef &ref : conflicts) {
        if (ref.first->priority() > targetOption->priority())
            weaker.append(ref);
    }
    addConflicts(catalog, own, weaker);
}

// Rule set H.
void addDerivedRules(vOptionCatalog *catalog)
{
    const vOption *coll = catalog->lookup(QStringLiteral("Coll"));
    if (coll && has(catalog, "Option18") && coll->hasChoice(kFalse))
        copyWeakerConflicts(catalog, "Coll", "False", "Option18", "None");
    if (has(catalog, "Duplex") && has(catalog, "PGTDuplex")) {
        copyWeakerConflicts(catalog, "Duplex", "DuplexTumble", "PGTDuplex", "On");
        copyWeakerConflicts(catalog, "Duplex", "DuplexNoTumble", "PGTDuplex", "On");
    }
    if (const vOption *collate = catalog->lookup(QStringLiteral("VQCollate1"))) {
        for (const vChoice *choice : collate->choices()) {
            if (choice->name() != QLatin1String("None"))
                catalog->addConstraint(QStringLiteral("Option18"), QStringLiteral("None"), QStringLiteral("VQCollate1"),
                                       choice->name());
        }
    }
    constrain(catalog, "Option18", "None", "cPrivatePrint", "True");
    constrain(catalog, "Option18", "None", "cCustomBox", "True");
}

// Whether libcups' localizing can change a text of `ppd`. It takes texts
// only from attributes named for the session's language: "ll_CC.Keyword",
// "ll.Keyword", and "zh_TW.", "jp.", "no." or "nb." for some languages,
// found without regard to case. Opening the PPD already dropped every
// other language's, so a PPD in a language the session does not use has
// none, and looking for one for each of thousands of choices costs as
// much as reading its constraints.
bool mayLocalize(const ppd_file_t *ppd)
{
    // The language as libcups' localizing works it out.
    char llCC[6] = "en_US";
    if (const cups_lang_t *lang = cupsLangDefault())
        qstrncpy(llCC, lang->language, sizeof llCC);
    if (std::strlen(llCC) == 2) {
        static const char *const primary[][2] = {
            { "cs", "cs_CZ" }, { "en", "en_US" }, { "ja", "ja_JP" }, { "sv", "sv_SE" }, { "zh", "zh_CN" },
        };
        for (const auto &entry : primary) {
            if (std::strcmp(llCC, entry[0]) == 0)
                qstrncpy(llCC, entry[1], sizeof llCC);
        }
    }
    QVarLengthArray<QByteArray, 4> prefixes;
    prefixes.append(QByteArray(llCC) + '.');
    if (std::strcmp(llCC, "zh_HK") == 0)
        prefixes.append("zh_TW.");
    prefixes.append(QByteArray(llCC, std::min(2, int(std::strlen(llCC)))) + '.');
    if (std::strncmp(llCC, "ja", 2) == 0)
        prefixes.append("jp.");
    else if (std::strncmp(llCC, "nb", 2) == 0)
        prefixes.append("no.");
    else if (std::strncmp(llCC, "no", 2) == 0)
        prefixes.append("nb.");
    for (int i = 0; i < ppd->num_attrs; ++i) {
        const char *name = ppd->attrs[i]->name;
        for (const QByteArray &prefix : prefixes) {
            if (qstrnicmp(name, prefix.constData(), uint(prefix.size())) == 0)
                return true;
        }
    }
    return false;
}

bool anyFilterContains(const ppd_file_t *ppd, const char *needle)
{
    for (int i = 0; i < ppd->num_filters; ++i) {
        if (ppd->filters[i] && std::strstr(ppd->filters[i], needle))
            return true;
    }
    return false;
}

} // namespace

void loadPPDOptions(ppd_file_t *ppd, vOptionCatalog *catalog)
{
    if (mayLocalize(ppd))
        cupsppd::localize(ppd);
    catalog->setRasterFilter(anyFilterContains(ppd, "ras") || anyFilterContains(ppd, "pdf"));
    catalog->setModelName(QString::fromUtf8(ppd->modelname ? ppd->modelname : ""));

    readOptions(ppd, catalog);
    ConstraintTargets targets(ppd, catalog);
    readUIConstraints(ppd, catalog, targets);
    for (vOption *option : catalog->allOptions()) {
        if (option->defaultChoice())
            option->selectChoice(option->defaultChoice());
    }
    addFinishingModes(catalog);
    addCoverModes(catalog);
    addJobAndServerOptions(ppd, catalog);
    addProgramRules(catalog);
    assignPriorities(catalog);
    targets.catalogueChanged();
    readCupsUIConstraints(ppd, catalog, targets);
    addProgramGroups(catalog);
    addDerivedRules(catalog);
    catalog->setVpslFilter(anyFilterContains(ppd, "velfilter_vpsl_H"));
}

namespace {

// The PPD of a queue of the server we talk to, in one request. libcups'
// own fetch first asks where the queue lives, which doubles the cost of
// looking at many queues; it remains the way for queues held elsewhere.
QString fetchLocalPPD(const QString &queue)
{
    char path[1024];
    const int fd = cupsTempFd(path, sizeof(path));
    if (fd < 0)
        return QString();
    const QByteArray resource = "/printers/" + QUrl::toPercentEncoding(queue) + ".ppd";
    const http_status_t status = cupsGetFd(CUPS_HTTP_DEFAULT, resource.constData(), fd);
    ::close(fd);
    if (status != HTTP_STATUS_OK) {
        ::unlink(path);
        return QString();
    }
    return QFile::decodeName(path);
}

} // namespace

FetchedPPD::FetchedPPD(const QString &queue)
{
    m_tempFile = fetchLocalPPD(queue);
    if (m_tempFile.isEmpty()) {
        const char *path = cupsppd::fetchPPD(queue.toUtf8().constData());
        if (!path)
            return;
        m_tempFile = QFile::decodeName(path);
    }
    m_ppd = cupsppd::openFile(QFile::encodeName(m_tempFile).constData());
}

FetchedPPD::~FetchedPPD()
{
    if (m_ppd)
        cupsppd::close(m_ppd);
    if (!m_tempFile.isEmpty())
        ::unlink(QFile::encodeName(m_tempFile).constData());
}

std::unique_ptr<vOptionCatalog> loadPPDFile(const QString &path)
{
    ppd_file_t *ppd = cupsppd::openFile(QFile::encodeName(path).constData());
    if (!ppd)
        return nullptr;
    auto catalog = std::make_unique<vOptionCatalog>();
    loadPPDOptions(ppd, catalog.get());
    cupsppd::close(ppd);
    return catalog;
}

std::unique_ptr<vOptionCatalog> loadTrustedPPDFile(const QString &path)
{
    // Real drivers' PPDs reach a few MiB; nothing a profile summary needs is larger.
    const off_t limit = 32 * 1024 * 1024;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (st.st_uid != 0 && st.st_uid != ::geteuid())
        || (st.st_mode & (S_IWGRP | S_IWOTH)) || st.st_size > limit) {
        ::close(fd);
        return nullptr;
    }
    // libcups closes the descriptor it is given.
    ppd_file_t *ppd = cupsppd::openFd(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    ::close(fd);
    if (!ppd)
        return nullptr;
    auto catalog = std::make_unique<vOptionCatalog>();
    loadPPDOptions(ppd, catalog.get());
    cupsppd::close(ppd);
    return catalog;
}

std::unique_ptr<vOptionCatalog> loadQueueCatalog(const QString &queue)
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
    if (!dest)
        return nullptr;
    cupsFreeDests(1, dest);
    const FetchedPPD fetched(queue);
    if (!fetched.ppd())
        return nullptr;
    auto catalog = std::make_unique<vOptionCatalog>();
    loadPPDOptions(fetched.ppd(), catalog.get());
    catalog->setQueueName(queue);
    return catalog;
}
