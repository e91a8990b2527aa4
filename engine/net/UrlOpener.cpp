/*
 * Records opened addresses in one process-wide list; the reference from Opened shows later Open
 * and Clear calls too.
 */
#include "engine/net/UrlOpener.h"

#include <utility>

namespace engine {

namespace {
std::vector<std::string>& History() {
    static std::vector<std::string> opened;
    return opened;
}
}  // namespace

void UrlOpener::Open(std::string url) { History().push_back(std::move(url)); }
const std::vector<std::string>& UrlOpener::Opened() { return History(); }
void UrlOpener::Clear() { History().clear(); }

}  // namespace engine
