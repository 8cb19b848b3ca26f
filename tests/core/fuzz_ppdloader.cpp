// libFuzzer target for the PPD loader and the conflict marks it sets up.
//
// An input that starts like a PPD ("*PPD-Adobe") is used as it is, so the
// fixture PPDs make a good seed corpus. Any other input drives a generator
// that assembles PPD text from the keywords and choices the loader reacts
// to: option blocks (also without choices, duplicated, with a default that
// names no choice), UIConstraints, cupsUIConstraints with stray blanks and
// asterisks, attributes, groups, bulk options and non-UTF-8 bytes. The rest
// of such an input becomes a list of selections played after loading.
//
// With OPTIDESK_FUZZ_WRITE_PPD=<file> set, the PPD text of each input is
// written there before it is loaded, which turns a crashing input into a
// readable regression fixture.

#include "core/cupsppd.h"
#include "core/optionmodel.h"
#include "core/ppdloader.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

const char *const kKeywords[] = {
    "PageSize", "PageRegion", "MediaType", "Duplex", "InputSlot", "OutputBin", "Coll", "ColorModel",
    "Tsav", "Wren", "Wflg", "Wclr", "FldA", "Stpl", "Pnch", "VQBooklet", "CvrM", "BackCvrM",
    "Pmed", "Tmed", "VQCollate1", "VxManagment", "VQSuperWatermark", "Option17", "Option18", "Option22",
    "Option24", "Option28", "Option01", "cStpl", "cHole", "cBiFld", "PGTToggle", "PGTDuplex", "Opt1", "Opt2",
};

const char *const kChoices[] = {
    "None", "True", "False", "On", "Off", "Bifold", "Trifold", "Zfold", "EngrFold", "Transparency",
    "Labels", "Plain", "Thick", "A3", "A4", "A5", "A6", "Letter", "Statement", "Tabloid",
    "8x10.Custom", "DuplexNoTumble", "DuplexTumble", "Left", "Right", "Front", "Rear", "Center", "2Hole", "4Hole",
    "Inserter1", "Inserter2", "FLDTRAY", "FDStackerA", "FDStackerB", "JobStorage", "Gray", "CMYK", "RGB", "Red",
};

const char *const kCupsSeparators[] = { " ", "  ", "", "*", "**", " *", "* ", "\t" };

template <typename T, size_t N>
constexpr size_t countOf(T (&)[N])
{
    return N;
}

class Reader
{
public:
    Reader(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const { return m_pos >= m_size; }
    unsigned byte() { return atEnd() ? 0 : m_data[m_pos++]; }
    unsigned below(unsigned n) { return n ? byte() % n : 0; }
    bool oneIn(unsigned n) { return below(n) == 0; }

    // Up to 12 raw bytes that stay on one line and inside one PPD token:
    // mostly printable, but high bytes pass, so texts need not be UTF-8.
    std::string rawWord()
    {
        std::string word;
        const unsigned length = 1 + below(12);
        for (unsigned i = 0; i < length && !atEnd(); ++i) {
            const unsigned char c = static_cast<unsigned char>(byte());
            if (c <= ' ' || c == '/' || c == ':' || c == '"' || c == '*' || c == 0x7f)
                word += 'x';
            else
                word += static_cast<char>(c);
        }
        return word.empty() ? std::string("x") : word;
    }

    std::string keyword() { return oneIn(10) ? rawWord() : kKeywords[below(countOf(kKeywords))]; }
    std::string choice() { return oneIn(10) ? rawWord() : kChoices[below(countOf(kChoices))]; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

using Selection = std::pair<unsigned, unsigned>;

std::string generatePPD(Reader &in, std::vector<Selection> *selections)
{
    static const char *const encodings[] = { "ISOLatin1", "UTF-8", "WindowsANSI", "None" };
    std::string out = "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                      "*LanguageVersion: English\n";
    out += std::string("*LanguageEncoding: ") + encodings[in.below(4)] + "\n";
    out += "*PCFileName: \"FUZZ.PPD\"\n*Manufacturer: \"Velmora\"\n";
    out += "*ModelName: \"" + in.rawWord() + "\"\n*NickName: \"Fuzz\"\n";

    int bulk = 0;
    while (!in.atEnd() && out.size() < 65536) {
        switch (in.below(12)) {
        case 0:
        case 1:
        case 2: { // an option block
            static const char *const ui[] = { "PickOne", "PickMany", "Boolean" };
            const std::string k = in.keyword();
            out += "*OpenUI *" + k + "/" + in.rawWord() + ": " + ui[in.below(3)] + "\n";
            std::vector<std::string> names;
            const unsigned count = in.below(7); // zero: an option without choices
            for (unsigned i = 0; i < count; ++i)
                names.push_back(in.choice());
            if (!in.oneIn(4)) {
                const std::string def = names.empty() || in.oneIn(4) ? in.choice() : names[in.below(unsigned(names.size()))];
                out += "*Default" + k + ": " + def + "\n";
            }
            for (const std::string &c : names)
                out += "*" + k + " " + c + "/" + in.rawWord() + ": \"\"\n";
            if (!in.oneIn(16))
                out += "*CloseUI: *" + k + "\n";
            break;
        }
        case 3:
        case 4: { // a pairwise constraint, choices possibly left out
            out += "*UIConstraints: *" + in.keyword();
            if (!in.oneIn(5))
                out += " " + in.choice();
            out += " *" + in.keyword();
            if (!in.oneIn(5))
                out += " " + in.choice();
            out += "\n";
            break;
        }
        case 5: { // a three-way constraint with untidy separators
            std::string value = in.oneIn(4) ? " " : "";
            const unsigned members = in.below(5);
            for (unsigned i = 0; i < members; ++i) {
                value += "*" + in.keyword();
                value += kCupsSeparators[in.below(countOf(kCupsSeparators))];
                value += in.choice();
                value += kCupsSeparators[in.below(countOf(kCupsSeparators))];
            }
            out += "*cupsUIConstraints c" + std::to_string(in.byte()) + ": \"" + value + "\"\n";
            break;
        }
        case 6: { // attributes the loader asks for
            static const char *const lines[] = {
                "*SupportsUserLogin: True\n",
                "*JobFinishNotice: True\n",
                "*SupportsCustomJobName: True\n",
                "*SupportsPrivatePrint: \"True\"\n",
                "*SupportsPrivatePrint: \"False\"\n",
                "*SupportsPrivatePrint: \"Yes\"\n",
                "*SupportsCustomBox: True\n",
                "*cupsFilter: \"application/vnd.cups-raster 0 velfilter_ras_H\"\n",
                "*cupsFilter: \"application/vnd.cups-postscript 0 velfilter_vpsl_H\"\n",
            };
            out += lines[in.below(countOf(lines))];
            break;
        }
        case 7: { // groups, not always balanced
            static const char *const lines[] = { "*OpenGroup: ", "*CloseGroup: ", "*OpenSubGroup: ", "*CloseSubGroup: " };
            out += std::string(lines[in.below(4)]) + in.rawWord() + "\n";
            break;
        }
        case 8: // a second default for a keyword
            out += "*Default" + in.keyword() + ": " + in.choice() + "\n";
            break;
        case 9: { // many small options at once, chained by constraints
            // Kept small: libcups grows its arrays one entry at a time, which
            // under ASan makes big files slow without finding more. The
            // regression test and the benchmark cover thousands of options.
            const unsigned count = 1 + in.byte();
            for (unsigned i = 0; i < count && bulk < 400; ++i, ++bulk) {
                const std::string k = "Bulk" + std::to_string(bulk);
                out += "*OpenUI *" + k + "/" + k + ": PickOne\n*Default" + k + ": A\n*" + k + " A/A: \"\"\n*" + k
                    + " B/B: \"\"\n*CloseUI: *" + k + "\n";
                if (bulk)
                    out += "*UIConstraints: *" + k + " B *Bulk" + std::to_string(bulk - 1) + " B\n";
            }
            break;
        }
        case 10: // a line of whatever comes
            out += "*" + in.rawWord() + ": \"" + in.rawWord() + "\"\n";
            break;
        default:
            selections->push_back({ in.byte(), in.byte() });
            break;
        }
    }
    return out;
}

[[noreturn]] void fail(const char *what, const vOption *option)
{
    std::fprintf(stderr, "invariant broken: %s (option %s)\n", what,
                 option ? option->keyword().toLocal8Bit().constData() : "-");
    std::abort();
}

bool isCurrent(const ChoiceRef &ref)
{
    return ref.first && ref.first->currentChoice() == ref.second;
}

bool inCatalog(const vOptionCatalog &catalog, const vOption *option)
{
    return catalog.lookup(option->keyword()) == option;
}

void checkInvariants(const vOptionCatalog &catalog, const QList<vOption *> &options, bool marksCleared)
{
    for (const char *keyword : { "PGTToggle", "PGTDuplex", "PGTTonersave", "PGTColorMode" }) {
        if (!catalog.lookup(QLatin1String(keyword)))
            fail("a Printgate option is missing", nullptr);
    }
    for (const vOption *option : options) {
        const QList<vChoice *> choices = option->choices();
        if (option->currentChoice() && !choices.contains(option->currentChoice()))
            fail("current choice is not one of the option's", option);
        if (option->defaultChoice() && !choices.contains(option->defaultChoice()))
            fail("default choice is not one of the option's", option);
        for (const vChoice *choice : choices) {
            if (choice->option() != option)
                fail("choice points at another option", option);
            for (const ChoiceRef &ref : choice->conflictList()) {
                if (!ref.first || ref.second->option() != ref.first || !ref.first->choices().contains(ref.second))
                    fail("conflict names a choice outside its option", option);
            }
            for (const RefList &group : choice->groupConflicts()) {
                if (group.size() != 3 || !group.contains(ChoiceRef(const_cast<vOption *>(option), const_cast<vChoice *>(choice))))
                    fail("group is not a three-way group holding the choice", option);
            }
            for (const ChoiceRef &mark : choice->conflictMarks()) {
                if (!isCurrent(mark))
                    fail("conflict mark from a choice that is not selected", option);
                if (marksCleared && inCatalog(catalog, mark.first))
                    fail("conflict mark survived clearAllMarks", option);
            }
        }
    }
}

// Options sorted by keyword (displaced ones are not listed), so a run does
// not depend on the hash order.
QList<vOption *> sortedOptions(const vOptionCatalog &catalog)
{
    QList<vOption *> options = catalog.allOptions();
    std::sort(options.begin(), options.end(),
              [](const vOption *a, const vOption *b) { return a->keyword() < b->keyword(); });
    return options;
}

void exercise(ppd_file_t *ppd, const std::vector<Selection> &selections)
{
    vOptionCatalog catalog;
    loadPPDOptions(ppd, &catalog);
    const QList<vOption *> options = sortedOptions(catalog);
    checkInvariants(catalog, options, false);

    for (vOption *option : options) {
        for (vChoice *choice : option->choices())
            option->selectChoice(choice);
    }
    checkInvariants(catalog, options, false);

    if (!options.isEmpty()) {
        for (const Selection &selection : selections) {
            vOption *option = options.at(int(selection.first % unsigned(options.size())));
            const QList<vChoice *> choices = option->choices();
            const unsigned pick = selection.second % unsigned(choices.size() + 2);
            // The two extra picks: no choice, and a choice of another option.
            vChoice *choice = pick < unsigned(choices.size()) ? choices.at(int(pick))
                : pick == unsigned(choices.size())             ? nullptr
                : options.first()->choices().value(0);
            option->selectChoice(choice);
        }
        checkInvariants(catalog, options, false);
    }

    catalog.clearAllMarks();
    checkInvariants(catalog, options, true);
}

std::string g_path;

void writeAll(const std::string &path, const std::string &text)
{
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qSetGlobalQHashSeed(0);
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz-ppdloader-XXXXXX";
    const int fd = ::mkstemp(&pattern[0]);
    if (fd < 0) {
        std::perror("mkstemp");
        std::abort();
    }
    ::close(fd);
    ::unlink(pattern.c_str());
    g_path = pattern;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const char kMagic[] = "*PPD-Adobe";
    std::string text;
    std::vector<Selection> selections;
    if (size >= sizeof kMagic - 1 && std::memcmp(data, kMagic, sizeof kMagic - 1) == 0) {
        text.assign(reinterpret_cast<const char *>(data), size);
    } else {
        Reader in(data, size);
        text = generatePPD(in, &selections);
    }
    if (const char *dump = std::getenv("OPTIDESK_FUZZ_WRITE_PPD"))
        writeAll(dump, text);

    // libcups has read the whole file when openFile returns; removing it at
    // once leaves nothing behind when libFuzzer ends the process.
    writeAll(g_path, text);
    ppd_file_t *ppd = cupsppd::openFile(g_path.c_str());
    ::unlink(g_path.c_str());
    if (!ppd)
        return 0;
    exercise(ppd, selections);
    cupsppd::close(ppd);
    return 0;
}
