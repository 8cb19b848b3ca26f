// Times the page list check of the Publishing tab on what a user might
// paste: a plain list (the baseline), a huge range, 10 000 characters of
// pages, thousands of ranges and hundreds of distinct pages.
//
//   bench_pagelist [repetitions]
//
// Prints, per input, the median time of one check in microseconds and its
// ratio to the plain list. The check never expands a range past the page
// limits, so no input should cost more than a few thousand plain lists.

#include "ui/tabs/publishingtab.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double medianMicroseconds(const QString &text, int repetitions)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const PageListCheck check = checkPageList(text, false);
        const auto end = std::chrono::steady_clock::now();
        if (check.normalized.size() > 100000)
            std::abort(); // keeps the call from being optimised away
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    QStringList distinct;
    for (int i = 2; i < 400; ++i)
        distinct << QString::number(i);
    const QList<QPair<const char *, QString>> inputs = {
        { "plain list \"3, 5-7,10\"", QStringLiteral("3, 5-7,10") },
        { "huge range 2-999999999", QStringLiteral("2-999999999") },
        { "20-digit number", QStringLiteral("99999999999999999999") },
        { "10 000 characters of pages", QStringLiteral("3,").repeated(5000).chopped(1) },
        { "2 500 ranges", QStringLiteral("3-9,").repeated(2500) + QStringLiteral("10") },
        { "398 distinct pages", distinct.join(QLatin1Char(',')) },
    };
    const double baseline = medianMicroseconds(inputs.first().second, repetitions);
    std::printf("%-30s %12s %10s\n", "input", "median us", "ratio");
    for (const auto &input : inputs) {
        const double time = medianMicroseconds(input.second, repetitions);
        std::printf("%-30s %12.1f %10.1f\n", input.first, time, time / baseline);
    }
    return 0;
}
