#include "game/Translate.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <libintl.h>

#include "game/FontText.h"

namespace {
constexpr const char kDomain[] = "zorvex";
}

const char *tr(const char *msgid) {
    return msgid[0] ? dgettext(kDomain, msgid) : msgid;
}

const char *trn(const char *singular, const char *plural, unsigned long n) {
    return dngettext(kDomain, singular, plural, n);
}

// gettext keeps a context as "context\004msgid"; a text not in the catalogue comes back as
// asked, and then the English msgid is the answer.
const char *trc(const char *context, const char *msgid) {
    thread_local std::string key;
    key.assign(context).append(1, '\004').append(msgid);
    const char *found = dgettext(kDomain, key.c_str());
    return found == key.c_str() || std::strcmp(found, key.c_str()) == 0 ? msgid : found;
}

std::string trShown(const char *msgid) {
    return fontText(tr(msgid));
}

std::string trf(const char *format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int size = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    if (size > 0) {
        std::vsnprintf(out.data(), out.size() + 1, format, again);
    }
    va_end(again);
    return out;
}
