// Times the PPD loader on a generated PPD far larger than any driver's:
// hundreds of options, thousands of UIConstraints, hundreds of three-way
// cupsUIConstraints, and every keyword that makes the loader derive rules.
//
//   bench_ppdloader [repetitions [scale [groups]]]
//   bench_ppdloader --write PATH     writes the PPD (scale 1) for a queue
//
// `scale` multiplies the option and constraint counts; comparing two scales
// shows whether the loader's share grows faster than the file. `groups`
// sets the number of three-way cupsUIConstraints alone (default 400 x
// scale): with 8000 of them a few choices sit in a thousand groups each,
// which shows whether setting up groups stays linear.
//
// Prints, as the median over the repetitions (the minimum in brackets):
//   (a) libcups alone: open + localize + close,
//   (b) loadPPDFile, which does (a) and builds the whole catalogue,
//   (c) selecting every choice of every option once on a loaded catalogue,
// and the ratio (b)/(a), whose goal is 1.3: the catalogue should cost less
// than a third of what libcups' own reading costs.
//
// The generated PPD has no texts in any language but its own, so the
// loader can leave out libcups' localizing, which (a) includes. For the
// PPD a translating maker ships, (a') and (b') repeat (a) and (b) with a
// translation of every option and choice into the session's language,
// which libcups must then apply.

#include "core/cupsppd.h"
#include "core/optionmodel.h"
#include "core/ppdloader.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

struct Option
{
    std::string keyword;
    std::vector<std::string> choices;
};

using Ref = std::pair<std::string, std::string>;

const std::vector<std::string> kMedia = {
    "Plain", "Transparency", "Labels", "Thick", "Thin", "Glossy", "Recycled", "Bond",
    "Cardstock", "Envelope", "Color", "Preprinted", "Letterhead", "Rough", "Coated", "Vellum",
};

std::vector<std::string> mediaSource()
{
    std::vector<std::string> choices = { "None", "Inserter1", "Inserter2" };
    choices.insert(choices.end(), kMedia.begin(), kMedia.end());
    return choices;
}

// The options the loader reacts to by name, then `generic` plain ones.
std::vector<Option> makeOptions(int generic)
{
    std::vector<Option> options = {
        { "PageSize", { "Letter", "Legal", "Statement", "Tabloid", "A3", "A4", "A5", "A6", "B4", "SRA3", "P12X18",
                        "P8K", "OficioII" } },
        { "MediaType", kMedia },
        { "InputSlot", { "Auto", "Tray1", "Tray2", "Tray3", "Tray4", "MPTray" } },
        { "OutputBin", { "Top", "FDStackerA", "FDStackerB", "FLDTRAY" } },
        { "Duplex", { "None", "DuplexNoTumble", "DuplexTumble" } },
        { "Coll", { "True", "False" } },
        { "ColorModel", { "CMYK", "RGB", "Gray" } },
        { "Tsav", { "Off", "On" } },
        { "FldA", { "None", "Bifold", "Trifold", "Zfold", "EngrFold" } },
        { "Stpl", { "None", "Front", "Rear", "Center", "Dual" } },
        { "Pnch", { "None", "2Hole", "3Hole", "4Hole" } },
        { "VQBooklet", { "None", "Left", "Right" } },
        { "CvrM", mediaSource() },
        { "BackCvrM", mediaSource() },
        { "Pmed", mediaSource() },
        { "Tmed", mediaSource() },
        { "VQCollate1", { "None", "JobStorage", "QuickCopy", "ProofHold" } },
        { "VxManagment", { "Off", "On" } },
        { "VQSuperWatermark", { "False", "True" } },
        { "Option17", { "False", "True" } },
        { "Option18", { "None", "HardDisk", "RamDisk" } },
        { "Option22", { "False", "True" } },
        { "Option24", { "False", "True" } },
        { "Option28", { "False", "True" } },
    };
    for (int i = 0; i < generic; ++i) {
        char keyword[16];
        std::snprintf(keyword, sizeof keyword, "Opt%03d", i);
        Option option{ keyword, {} };
        const int count = 4 + i % 5;
        for (int c = 0; c < count; ++c)
            option.choices.push_back("C" + std::to_string(c));
        options.push_back(option);
    }
    return options;
}

// Lines that translate every option and choice into the language whose
// attributes start with `prefix` ("de." or "C." for the C locale).
std::string translations(int generic, const std::string &prefix)
{
    std::string out;
    for (const Option &option : makeOptions(generic)) {
        out += "*" + prefix + "Translation " + option.keyword + "/" + option.keyword + " translated: \"\"\n";
        for (const std::string &c : option.choices)
            out += "*" + prefix + option.keyword + " " + c + "/" + c + " translated: \"\"\n";
    }
    return out;
}

std::string generatePPD(int generic, int uiConstraints, int cupsConstraints)
{
    std::mt19937 rng(20240611);
    const std::vector<Option> options = makeOptions(generic);
    const int firstGeneric = static_cast<int>(options.size()) - generic;
    auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); };
    auto anyRef = [&](int from) {
        const Option &option = options[pick(from, static_cast<int>(options.size()) - 1)];
        return Ref(option.keyword, option.choices[pick(0, static_cast<int>(option.choices.size()) - 1)]);
    };
    auto genericRef = [&] { return anyRef(firstGeneric); };

    std::string out =
        "*PPD-Adobe: \"4.3\"\n"
        "*FormatVersion: \"4.3\"\n"
        "*FileVersion: \"1.0\"\n"
        "*LanguageVersion: English\n"
        "*LanguageEncoding: ISOLatin1\n"
        "*PCFileName: \"BENCH.PPD\"\n"
        "*Product: \"(Bench Printer)\"\n"
        "*PSVersion: \"(3010.000) 0\"\n"
        "*Manufacturer: \"Velmora\"\n"
        "*ModelName: \"Velmora Bench\"\n"
        "*ShortNickName: \"Velmora Bench\"\n"
        "*NickName: \"Velmora Bench\"\n"
        "*cupsVersion: 2.4\n"
        "*1284DeviceID: \"MFG:Velmora;MDL:Bench;CMD:PCL;\"\n"
        "*cupsFilter: \"application/vnd.cups-raster 0 velfilter_ras_H\"\n"
        "*SupportsUserLogin: True\n"
        "*JobFinishNotice: True\n"
        "*SupportsCustomJobName: True\n"
        "*SupportsPrivatePrint: \"True\"\n"
        "*SupportsCustomBox: True\n";

    // Ten groups, so the group walk is exercised as well.
    const size_t perGroup = options.size() / 10 + 1;
    for (size_t i = 0; i < options.size(); ++i) {
        if (i % perGroup == 0) {
            if (i)
                out += "*CloseGroup: G" + std::to_string(i / perGroup - 1) + "\n";
            out += "*OpenGroup: G" + std::to_string(i / perGroup) + "/Group " + std::to_string(i / perGroup) + "\n";
        }
        const Option &option = options[i];
        const std::string &k = option.keyword;
        out += "*OpenUI *" + k + "/" + k + " text: PickOne\n";
        out += "*OrderDependency: 50 AnySetup *" + k + "\n";
        out += "*Default" + k + ": " + option.choices.front() + "\n";
        for (const std::string &c : option.choices)
            out += "*" + k + " " + c + "/" + c + " text: \"\"\n";
        out += "*CloseUI: *" + k + "\n";
    }
    out += "*CloseGroup: G" + std::to_string((options.size() - 1) / perGroup) + "\n";

    std::vector<std::pair<Ref, Ref>> pairs;
    // Each fold, staple, punch, collate and duplex choice gets a batch of
    // conflicts for the rules copied from them; staple and punch choices
    // share part of theirs, so the common-conflict step keeps something.
    auto batch = [&](const Ref &from, int count) {
        for (int i = 0; i < count; ++i)
            pairs.push_back({ from, genericRef() });
    };
    for (const char *fold : { "Bifold", "Trifold", "Zfold", "EngrFold" })
        batch({ "FldA", fold }, 60);
    for (const char *keyword : { "Stpl", "Pnch" }) {
        std::vector<Ref> shared;
        for (int i = 0; i < 40; ++i)
            shared.push_back(genericRef());
        for (const Option &option : options) {
            if (option.keyword != keyword)
                continue;
            for (const std::string &c : option.choices) {
                if (c == "None")
                    continue;
                for (const Ref &ref : shared)
                    pairs.push_back({ { keyword, c }, ref });
                batch({ keyword, c }, 20);
            }
        }
    }
    batch({ "Coll", "False" }, 80);
    batch({ "Duplex", "DuplexTumble" }, 60);
    batch({ "Duplex", "DuplexNoTumble" }, 60);
    for (const std::string &m : kMedia) {
        pairs.push_back({ { "MediaType", m }, { "Duplex", "" } });
        pairs.push_back({ { "Duplex", "DuplexNoTumble" }, { "MediaType", m } });
    }
    while (static_cast<int>(pairs.size()) < uiConstraints) {
        Ref a = anyRef(0);
        Ref b = anyRef(0);
        if (a.first == b.first)
            continue;
        pairs.push_back({ a, b });
        // Drivers usually state a constraint in both directions.
        if (pick(0, 3) == 0)
            pairs.push_back({ b, a });
    }
    pairs.resize(uiConstraints);
    for (const auto &pair : pairs) {
        out += "*UIConstraints: *" + pair.first.first + " " + pair.first.second + " *" + pair.second.first;
        if (!pair.second.second.empty())
            out += " " + pair.second.second;
        out += "\n";
    }

    for (int i = 0; i < cupsConstraints; ++i) {
        std::vector<Ref> members;
        switch (i % 8) {
        case 0: members = { { "FldA", i % 16 ? "Bifold" : "Trifold" }, { "PageSize", "A3" }, genericRef() }; break;
        case 1: members = { { "Stpl", "Front" }, { "VQBooklet", "Left" }, genericRef() }; break;
        case 2: members = { { "Pnch", "2Hole" }, genericRef(), genericRef() }; break;
        default: members = { anyRef(0), genericRef(), genericRef() }; break;
        }
        std::string value;
        for (const Ref &member : members)
            value += "*" + member.first + " " + member.second + " ";
        value.pop_back();
        out += "*cupsUIConstraints c" + std::to_string(i) + ": \"" + value + "\"\n";
    }
    return out;
}

struct Figure
{
    double median;
    double min;
};

Figure measure(int repetitions, const std::function<double()> &run)
{
    run(); // warm-up: page cache, allocator and CPU clock settle first
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i)
        times.push_back(run());
    std::sort(times.begin(), times.end());
    return { times[times.size() / 2], times.front() };
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// (a): libcups' own open, localize and close of the PPD at `path`.
Figure measureLibcups(int repetitions, const QString &path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    return measure(repetitions, [&] {
        const auto start = std::chrono::steady_clock::now();
        ppd_file_t *ppd = cupsppd::openFile(nativePath.constData());
        cupsppd::localize(ppd);
        cupsppd::close(ppd);
        return msSince(start);
    });
}

// (b): the loader on the same PPD.
Figure measureLoader(int repetitions, const QString &path)
{
    return measure(repetitions, [&] {
        const auto start = std::chrono::steady_clock::now();
        const auto catalog = loadPPDFile(path);
        return msSince(start);
    });
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--write") {
        // The same PPD as a queue's, for the benchmarks of the window.
        const std::string text = generatePPD(400, 4000, 400);
        QFile file(QFile::decodeName(argv[2]));
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const int scale = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    const int genericOptions = 400 * scale;
    const int uiConstraints = 4000 * scale;
    const int cupsConstraints = argc > 3 ? std::max(0, std::atoi(argv[3])) : 400 * scale;

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary directory\n");
        return 1;
    }
    const QString path = dir.filePath(QStringLiteral("bench.ppd"));
    QFile file(path);
    const std::string text = generatePPD(genericOptions, uiConstraints, cupsConstraints);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    file.close();
    const QByteArray nativePath = QFile::encodeName(path);

    ppd_file_t *probe = cupsppd::openFile(nativePath.constData());
    if (!probe) {
        int line = 0;
        const ppd_status_t status = cupsppd::lastError(&line);
        std::fprintf(stderr, "libcups rejects the generated PPD: %s (line %d)\n", cupsppd::errorString(status), line);
        return 1;
    }
    int ppdOptions = 0;
    for (int g = 0; g < probe->num_groups; ++g)
        ppdOptions += probe->groups[g].num_options;
    std::printf("PPD: %zu bytes, %d options, %d UIConstraints, %d cupsUIConstraints attributes\n", text.size(),
                ppdOptions, probe->num_consts, cupsConstraints);
    cupsppd::close(probe);

    // One untimed load to show the catalogue has real content.
    {
        const auto catalog = loadPPDFile(path);
        int options = 0, choices = 0, conflicts = 0, groups = 0;
        for (const vOption *option : catalog->allOptions()) {
            ++options;
            for (const vChoice *choice : option->choices()) {
                ++choices;
                conflicts += choice->conflictList().size();
                groups += choice->groupConflicts().size();
            }
        }
        std::printf("catalogue: %d options, %d choices, %d conflict entries, %d group entries\n", options, choices,
                    conflicts, groups);
    }

    const Figure libcups = measureLibcups(repetitions, path);
    const Figure load = measureLoader(repetitions, path);
    const Figure select = measure(repetitions, [&] {
        const auto catalog = loadPPDFile(path);
        const QList<vOption *> options = catalog->allOptions();
        const auto start = std::chrono::steady_clock::now();
        for (vOption *option : options) {
            for (vChoice *choice : option->choices())
                option->selectChoice(choice);
        }
        return msSince(start);
    });

    // The same PPD translated into the session's language, as libcups
    // names it: the first two letters of its language.
    const cups_lang_t *lang = cupsLangDefault();
    const std::string prefix = std::string(lang ? lang->language : "en", 0, 2) + ".";
    const QString translatedPath = dir.filePath(QStringLiteral("translated.ppd"));
    const std::string translatedText = text + translations(genericOptions, prefix);
    QFile translatedFile(translatedPath);
    if (!translatedFile.open(QIODevice::WriteOnly)
        || translatedFile.write(translatedText.data(), qint64(translatedText.size())) != qint64(translatedText.size())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(translatedPath));
        return 1;
    }
    translatedFile.close();
    {
        const auto catalog = loadPPDFile(translatedPath);
        const vOption *first = catalog ? catalog->lookup(QStringLiteral("Opt000")) : nullptr;
        if (!first || !first->text().endsWith(QLatin1String(" translated"))) {
            std::fprintf(stderr, "the translated PPD does not load translated\n");
            return 1;
        }
    }
    const Figure libcupsTranslated = measureLibcups(repetitions, translatedPath);
    const Figure loadTranslated = measureLoader(repetitions, translatedPath);

    std::printf("repetitions: %d; median (minimum) in ms\n", repetitions);
    std::printf("(a) libcups open+localize+close: %8.2f (%8.2f)\n", libcups.median, libcups.min);
    std::printf("(b) loadPPDFile:                 %8.2f (%8.2f)\n", load.median, load.min);
    std::printf("(c) select every choice once:    %8.2f (%8.2f)\n", select.median, select.min);
    std::printf("(b)/(a): %.2f (goal: 1.3)\n", load.median / libcups.median);
    std::printf("translated into the session's language (\"%s\" attributes):\n", prefix.c_str());
    std::printf("(a') libcups open+localize+close: %8.2f (%8.2f)\n", libcupsTranslated.median, libcupsTranslated.min);
    std::printf("(b') loadPPDFile:                 %8.2f (%8.2f)\n", loadTranslated.median, loadTranslated.min);
    std::printf("(b')/(a'): %.2f\n", loadTranslated.median / libcupsTranslated.median);
    return 0;
}
