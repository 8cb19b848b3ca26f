// libFuzzer target for the readers of the values files: any bytes as the
// active values file (see valuesfileexercise.h for what must hold).
// tools/fuzz.sh valuesfile builds and runs it.

#include "valuesfileexercise.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    valuesfuzz::exercise(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
