// Wall-clock and processor time of a piece of work and the repaint after it,
// for the widget benchmarks; on a busy machine the second says more.
#pragma once

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>

struct Times {
    double wall;
    double cpu;
};

inline double cpuseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

inline Times measure(const std::function<void()>& work)
{
    auto start = std::chrono::steady_clock::now();
    double cpustart = cpuseconds();
    work();
    QApplication::processEvents();
    return { std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
        cpuseconds() - cpustart };
}

inline void report(const char* what, Times times, const char* budget)
{
    std::printf("%-58s %.3f s wall, %.3f s cpu%s\n", what, times.wall, times.cpu, budget);
}
