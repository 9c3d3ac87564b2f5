#pragma once

#include <QString>
#include <cstdio>
#include <cstdlib>

// A broken promise of the code under test: printed and aborted, so that libFuzzer keeps the input.
[[noreturn]] inline void fuzzFailure(const QString &what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}
