/*
 * Copies the manufacturer, filter entries and device ID out of an open PPD, then tells from those
 * copies whether the queue is the maker's; all three must match.
 */
#include "core/makerqueue.h"

#include "core/cupsppd.h"

PpdFacts readPpdFacts(ppd_file_t *ppd)
{
    PpdFacts facts;
    facts.manufacturer = ppd->manufacturer ? QByteArray(ppd->manufacturer) : QByteArray();
    for (int i = 0; i < ppd->num_filters; ++i)
        facts.filters.append(QByteArray(ppd->filters[i]));
    if (const ppd_attr_t *attr = cupsppd::findAttr(ppd, "1284DeviceID", nullptr))
        facts.deviceId = attr->value ? QByteArray(attr->value) : QByteArray();
    return facts;
}

bool PpdFacts::isMakerQueue() const
{
    if (manufacturer != "Velmora" && manufacturer != "Ostra_Brixo")
        return false;
    bool makerFilter = false;
    for (const QByteArray &filter : filters) {
        // A PPD filter entry also holds a MIME type and a cost, so the name is searched for inside
        // it.
        for (const char *name : { "velfilter_H", "velfilter_ras_H", "velfilter_pdf_H", "velfilter_vpsl_H" }) {
            if (filter.contains(name))
                makerFilter = true;
        }
    }
    return makerFilter && deviceId.contains("MFG:Velm");
}
