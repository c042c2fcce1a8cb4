// Builds the texture archive: every picture and the font for the five detail levels, with the
// resource description of each level, packed into one zip. Optionally writes a contact sheet of
// one level for people to look at. With --icon it paints only the desktop icon at one size.
//
//   make_textures --out textures/resources.dat --font DejaVuSans-Bold.ttf
//                 [--contact sheet.png --contact-level medium.xml] [--png-level 0..9]
//   make_textures --icon zorvex.png --icon-size 64

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "ContactSheet.h"
#include "IconArt.h"
#include "TextureCatalog.h"
#include "ZipWriter.h"

namespace {

// Settings for one run. The values here are the defaults for options left off the command line;
// the empty strings double as "not given", which is how parse() and main() tell icon mode and
// contact sheet requests apart.
struct Options {
    std::string out, font, contact, contactLevel = "medium.xml", icon;
    int pngLevel = 6;
    int iconSize = 64;
    int fontHeight = 46;
    int fontOutline = 2;
};

// Reads the arguments as key and value pairs. It returns false on an unknown key, a key without a
// value or a missing required option, and o may then be partly filled. If a key is repeated, the
// last one wins.
bool parse(int argc, char **argv, Options &o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--out") {
            o.out = value;
        } else if (key == "--font") {
            o.font = value;
        } else if (key == "--contact") {
            o.contact = value;
        } else if (key == "--contact-level") {
            o.contactLevel = value;
        } else if (key == "--png-level") {
            // atoi yields 0 for text that is not a number, so "abc" becomes level 0 here, while 12
            // is clamped to 9.
            o.pngLevel = std::clamp(std::atoi(value.c_str()), 0, 9);
        } else if (key == "--font-height") {
            o.fontHeight = std::max(8, std::atoi(value.c_str()));
        } else if (key == "--font-outline") {
            o.fontOutline = std::clamp(std::atoi(value.c_str()), 0, 8);
        } else if (key == "--icon") {
            o.icon = value;
        } else if (key == "--icon-size") {
            o.iconSize = std::atoi(value.c_str());
        } else {
            return false;
        }
    }
    // The program name plus whole pairs makes argc odd. With "--out a --font" argc is 4: the loop
    // reads the first pair and stops at i = 3, and this test rejects the leftover key.
    if (argc % 2 == 0) {
        return false;
    }
    // Icon mode needs neither --out nor --font. The size is refused rather than clamped, so a
    // non-numeric size, read as 0, fails here.
    if (!o.icon.empty()) {
        return o.iconSize >= 16 && o.iconSize <= 1024;
    }
    return !o.out.empty() && !o.font.empty();
}

int writeIcon(const Options &opt) {
    if (!paintIcon(opt.iconSize).writePng(opt.icon, 9)) {
        std::fprintf(stderr, "make_textures: cannot write %s\n", opt.icon.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: %s --out FILE --font TTF [--contact PNG --contact-level NAME.xml] "
                     "[--png-level N] [--font-height PX] [--font-outline PX]\n"
                     "       %s --icon PNG [--icon-size 16..1024]\n",
                     argv[0], argv[0]);
        return 2;
    }
    // Icon mode ends here, before the catalog is built, so no font is opened for it.
    if (!opt.icon.empty()) {
        return writeIcon(opt);
    }
    auto started = std::chrono::steady_clock::now();
    TextureCatalog catalog(opt.font, opt.fontHeight, opt.fontOutline);
    if (!catalog.ok()) {
        std::fprintf(stderr, "make_textures: %s\n", catalog.error().c_str());
        return 1;
    }

    // The level count serves as "not found": it stays in place if no description file matches the
    // requested name.
    size_t contactLevel = detailLevels().size();
    for (size_t i = 0; i < detailLevels().size(); ++i) {
        if (detailLevels()[i].descriptionFile == opt.contactLevel) {
            contactLevel = i;
        }
    }
    // Marks the pictures that the contact sheet will need, so the rest can be dropped once
    // encoded. It is filled before the threads start, and the workers only read it.
    std::vector<bool> keep(catalog.jobs().size(), false);
    if (!opt.contact.empty() && contactLevel < detailLevels().size()) {
        for (const SurfaceEntry &e : catalog.surfaces(contactLevel)) {
            for (size_t j = 0; j < catalog.jobs().size(); ++j) {
                keep[j] = keep[j] || catalog.jobs()[j].file == e.file;
            }
        }
    }

    // Painting dominates the build time; the pictures are independent, so share them out.
    const auto &jobs = catalog.jobs();
    // Both vectors get their full size up front and never grow, so workers can write to separate
    // elements without a lock.
    std::vector<std::vector<uint8_t>> encoded(jobs.size());
    std::vector<Raster> kept(jobs.size());
    std::atomic<size_t> nextJob{0};
    auto worker = [&] {
        // The atomic increment hands each index to one worker only. With 3 jobs and 2 threads,
        // whichever thread is free takes index 2, and later fetches return 3 or more and end the
        // loops.
        for (size_t j = nextJob++; j < jobs.size(); j = nextJob++) {
            Raster r = jobs[j].paint();
            // Encoding has to come before the move below, which empties r.
            encoded[j] = r.encodePng(opt.pngLevel);
            if (keep[j]) {
                kept[j] = std::move(r);
            }
        }
    };
    // hardware_concurrency() may return 0 when the count is unknown, which gives 1 thread here; 16
    // gives 4.
    unsigned threadCount = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; ++t) {
        threads.emplace_back(worker);
    }
    // The workers use locals of main() by reference, and the results are complete only after every
    // join.
    for (std::thread &t : threads) {
        t.join();
    }

    ZipWriter zip;
    for (size_t i = 0; i < detailLevels().size(); ++i) {
        zip.add(detailLevels()[i].descriptionFile, catalog.descriptionXml(i));
    }
    size_t bytes = 0;
    // Pictures are added in job order, so the order of entries does not depend on which thread
    // finished first. An empty buffer counts as a failed encode and ends the run before the
    // archive is saved.
    for (size_t j = 0; j < jobs.size(); ++j) {
        if (encoded[j].empty()) {
            std::fprintf(stderr, "make_textures: could not encode %s\n", jobs[j].file.c_str());
            return 1;
        }
        bytes += encoded[j].size();
        zip.add(jobs[j].file, encoded[j], false);
    }
    if (!zip.save(opt.out)) {
        std::fprintf(stderr, "make_textures: cannot write %s\n", opt.out.c_str());
        return 1;
    }

    if (!opt.contact.empty()) {
        if (contactLevel >= detailLevels().size()) {
            std::fprintf(stderr, "make_textures: no detail level %s\n", opt.contactLevel.c_str());
            return 1;
        }
        GlyphFace labels;
        if (!labels.open(opt.font, 12)) {
            std::fprintf(stderr, "make_textures: %s\n", labels.error().c_str());
            return 1;
        }
        // Items hold pointers into kept and to fontPart, so both must stay alive and unmoved until
        // the sheet is built.
        std::vector<SheetItem> items;
        for (const SurfaceEntry &e : catalog.surfaces(contactLevel)) {
            for (size_t j = 0; j < jobs.size(); ++j) {
                if (jobs[j].file == e.file) {
                    items.push_back({e.resourceName, &kept[j]});
                }
            }
        }
        Raster fontPicture = catalog.font().pictures.front();
        // A strip 5000 pixels wide is cut to its left 1580, which fits the sheet width of 1600
        // passed below.
        int stripWidth = std::min(fontPicture.width(), 1580);
        Raster fontPart(stripWidth, fontPicture.height());
        fontPart.composite(fontPicture, 0, 0);
        items.push_back({"Font (first part of the strip)", &fontPart});
        Raster sheet = buildContactSheet(items, labels, 1600);
        if (!sheet.writePng(opt.contact, 3)) {
            std::fprintf(stderr, "make_textures: cannot write %s\n", opt.contact.c_str());
            return 1;
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("make_textures: %zu entries, %.1f MB of pictures, %.1f s\n", zip.entryCount(),
                bytes / 1048576.0, seconds);
    return 0;
}
