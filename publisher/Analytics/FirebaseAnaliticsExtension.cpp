/*
 * Builds the event name in one pass, with inRun remembering whether the current run already has
 * its underscore. "Ad--Show_ 2" becomes "ad_show_2"; an underscore in the input counts as part of
 * a run.
 */
#include "publisher/Analytics/FirebaseAnaliticsExtension.h"

namespace publisher {

std::string FirebaseAnaliticsExtension::ToFireBaseEvent(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    bool inRun = false;
    for (const char c : name) {
        const bool keep = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (keep) {
            out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
            inRun = false;
        } else if (!inRun) {
            out.push_back('_');
            inRun = true;
        }
    }
    return out;
}

}  // namespace publisher
