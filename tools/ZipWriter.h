// A minimal zip writer: enough for the SDK's zip reader. PNGs are already compressed and go in
// stored; text is deflated. Timestamps are fixed so the archive is the same on every build.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ZipWriter {
public:
    void add(const std::string &name, const std::vector<uint8_t> &data, bool deflate);
    void add(const std::string &name, const std::string &text);
    bool contains(const std::string &name) const;
    bool save(const std::string &path) const;
    size_t entryCount() const { return entries.size(); }

private:
    struct Entry {
        std::string name;
        uint32_t crc = 0;
        uint32_t rawSize = 0;
        uint16_t method = 0;  // 0 stored, 8 deflated
        std::vector<uint8_t> payload;
    };
    std::vector<Entry> entries;
};
