#pragma once

// libcups marks its PPD interface deprecated, but PPDs are what the maker's
// queues carry. The calls are wrapped here, the one place where that
// warning is silenced; every other deprecation still warns.

#include <cups/cups.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>

namespace cupsppd {
inline ppd_file_t *openFile(const char *path) { return ppdOpenFile(path); }
inline ppd_file_t *openFd(int fd) { return ppdOpenFd(fd); }
inline ppd_status_t lastError(int *line) { return ppdLastError(line); }
inline const char *errorString(ppd_status_t status) { return ppdErrorString(status); }
inline void close(ppd_file_t *ppd) { ppdClose(ppd); }
inline void localize(ppd_file_t *ppd) { ppdLocalize(ppd); }
inline ppd_option_t *findOption(ppd_file_t *ppd, const char *keyword) { return ppdFindOption(ppd, keyword); }
inline ppd_attr_t *findAttr(ppd_file_t *ppd, const char *name, const char *qualifier) { return ppdFindAttr(ppd, name, qualifier); }
inline ppd_attr_t *findNextAttr(ppd_file_t *ppd, const char *name, const char *qualifier) { return ppdFindNextAttr(ppd, name, qualifier); }
// A temporary copy of the queue's PPD; the caller deletes it.
inline const char *fetchPPD(const char *queue) { return cupsGetPPD(queue); }
// Fetches the PPD only when it changed after `*modified`; `path` (empty on
// input) receives the temporary file's name.
inline http_status_t fetchPPDIfNewer(const char *queue, time_t *modified, char *path, size_t size)
{
    return cupsGetPPD3(CUPS_HTTP_DEFAULT, queue, modified, path, size);
}
} // namespace cupsppd

#pragma GCC diagnostic pop
