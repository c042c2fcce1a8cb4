/*
 * Collects named files in memory and writes them out as one zip archive. add computes the checksum
 * and settles between stored and deflated data at once, so save only has to lay out bytes: local
 * headers with their payloads, then the central directory, then the end record. Entries keep the
 * order in which they were added.
 */
#include "ZipWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>

namespace {

// Low byte first, as zip requires. Bits above 16 are dropped, so name lengths and the entry count
// must stay within 65535.
void put16(std::vector<uint8_t> &out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Low half first: 0x04034b50 comes out as the bytes 50 4b 03 04.
void put32(std::vector<uint8_t> &out, uint32_t v) {
    put16(out, v & 0xffffu);
    put16(out, v >> 16);
}

// Raw deflate (no zlib header), as zip wants it. Empty on failure.
std::vector<uint8_t> deflateRaw(const std::vector<uint8_t> &data) {
    // Zeroed allocator fields make zlib use its default allocation functions.
    z_stream z{};
    // Negative window bits ask for raw deflate with a 32 KB window.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    // deflateBound covers the worst case, which lets a single Z_FINISH call complete the stream
    // without an output loop.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(data.size())) + 16);
    z.next_in = const_cast<Bytef *>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    // Any other code means the stream is incomplete, and the empty result makes add store the data
    // instead.
    return rc == Z_STREAM_END ? out : std::vector<uint8_t>{};
}

constexpr uint16_t dosTime = 0;                                // 00:00:00
// Years since 1980 sit above four month bits and five day bits: 44 << 9 | 1 << 5 | 1 is 22561.
// Month and day count from 1, so zero would not be a valid date.
constexpr uint16_t dosDate = (2024 - 1980) << 9 | 1 << 5 | 1;  // 2024-01-01

}  // namespace

// Names are not compared with earlier entries; a caller that needs them unique asks contains
// first.
void ZipWriter::add(const std::string &name, const std::vector<uint8_t> &data, bool deflate) {
    Entry e;
    e.name = name;
    e.rawSize = static_cast<uint32_t>(data.size());
    // Zip checks the unpacked bytes, so the checksum is taken before compression.
    e.crc = static_cast<uint32_t>(crc32(0L, data.data(), static_cast<uInt>(data.size())));
    std::vector<uint8_t> packed = deflate ? deflateRaw(data) : std::vector<uint8_t>{};
    // Deflated data is kept only when it is smaller; a failed, unrequested or useless compression
    // falls through to storing.
    if (deflate && !packed.empty() && packed.size() < data.size()) {
        e.method = 8;
        e.payload = std::move(packed);
    } else {
        e.method = 0;
        e.payload = data;
    }
    entries.push_back(std::move(e));
}

void ZipWriter::add(const std::string &name, const std::string &text) {
    add(name, std::vector<uint8_t>(text.begin(), text.end()), true);
}

bool ZipWriter::contains(const std::string &name) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry &e) { return e.name == name; });
}

bool ZipWriter::save(const std::string &path) const {
    std::vector<uint8_t> out, central;
    for (const Entry &e : entries) {
        // Taken before the header is appended, since the central directory must point at the
        // header's first byte.
        uint32_t offset = static_cast<uint32_t>(out.size());
        put32(out, 0x04034b50u);
        put16(out, 20);  // version needed
        put16(out, 0);   // flags
        put16(out, e.method);
        put16(out, dosTime);
        put16(out, dosDate);
        put32(out, e.crc);
        put32(out, static_cast<uint32_t>(e.payload.size()));
        put32(out, e.rawSize);
        put16(out, static_cast<uint32_t>(e.name.size()));
        put16(out, 0);  // extra length
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.insert(out.end(), e.payload.begin(), e.payload.end());

        // These fields repeat the local header and have to agree with it; readers usually find
        // entries through this copy.
        put32(central, 0x02014b50u);
        put16(central, 20);  // made by
        put16(central, 20);  // needed
        put16(central, 0);
        put16(central, e.method);
        put16(central, dosTime);
        put16(central, dosDate);
        put32(central, e.crc);
        put32(central, static_cast<uint32_t>(e.payload.size()));
        put32(central, e.rawSize);
        put16(central, static_cast<uint32_t>(e.name.size()));
        put16(central, 0);  // extra
        put16(central, 0);  // comment
        put16(central, 0);  // disk
        put16(central, 0);  // internal attributes
        put32(central, 0);  // external attributes
        put32(central, offset);
        central.insert(central.end(), e.name.begin(), e.name.end());
    }
    // Must be read before the directory is appended, or it would point past it.
    uint32_t centralOffset = static_cast<uint32_t>(out.size());
    out.insert(out.end(), central.begin(), central.end());
    put32(out, 0x06054b50u);
    put16(out, 0);
    put16(out, 0);
    // The count appears twice, for this disk and for the whole archive, which are the same in a
    // single-part file.
    put16(out, static_cast<uint32_t>(entries.size()));
    put16(out, static_cast<uint32_t>(entries.size()));
    put32(out, static_cast<uint32_t>(central.size()));
    put32(out, centralOffset);
    put16(out, 0);

    // Write beside the target and rename, so a failed run never leaves half an archive.
    std::string temp = path + ".part";
    FILE *f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        return false;
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose comes first in the expression so the file is closed even after a short write, and its
    // result catches errors from the final flush.
    ok = (std::fclose(f) == 0) && ok;
    return ok && std::rename(temp.c_str(), path.c_str()) == 0;
}
