#include "game/Translate.h"

#include <libintl.h>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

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

// Line by line: fontText shows a control character as its escape, and the help's line breaks
// are meant as breaks.
std::string trShown(const char *msgid) {
    const std::string_view text = tr(msgid);
    std::string shown;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        shown += fontText(text.substr(start, end - start));
        shown += '\n';
        start = end + 1;
    }
    return shown + fontText(text.substr(start));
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
