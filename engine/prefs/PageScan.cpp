/*
 * Recovers preference rows from the raw bytes of a SQLite file by parsing its index pages one
 * after another, without following the tree. PageScan::Rows settles the page size, from the header
 * or by trying each size, and a Scanner then walks the pages. A cell passes through ReadCell,
 * Payload and ReadRecord, which adds a row only once its whole record has checked out. What does
 * not fit is dropped alone: a page, a cell or a row. The Scanner only views the bytes, so they
 * must outlive it.
 */
#include "engine/prefs/PageScan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/StoredValue.h"

namespace engine {
namespace {

// The file format's numbers are big-endian.
std::uint32_t Read16(std::string_view bytes, std::size_t at) {
    // The casts to unsigned char keep a byte of 0x80 or more from sign-extending where char is
    // signed. Callers check the bounds.
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 8) |
           static_cast<unsigned char>(bytes[at + 1]);
}
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
    return (Read16(bytes, at) << 16) | Read16(bytes, at + 2);
}

// A variable-length integer: up to eight bytes of seven bits, then one of eight.
std::optional<std::uint64_t> ReadVarint(std::string_view bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= bytes.size()) return std::nullopt;
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        // The ninth byte gives all eight of its bits, filling 8 * 7 + 8 = 64.
        if (i == 8) return (value << 8) | byte;
        // The high bit marks that more bytes follow: 0x81 0x00 gives (1 << 7) | 0 = 128.
        value = (value << 7) | (byte & 0x7f);
        if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
}

// The length is explicit because the last byte is a NUL, at which a view built from the bare
// literal would stop.
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr unsigned char kIndexInterior = 0x02;
constexpr unsigned char kIndexLeaf = 0x0a;

class Scanner {
public:
    // The division drops a partial page at the end, so a page below this count can be read in
    // full.
    Scanner(std::string_view file, std::size_t pageSize, std::size_t reserved)
        : file(file), pageSize(pageSize), usable(pageSize - reserved), pages(file.size() / pageSize) {}

    // The table is stored WITHOUT ROWID: an index tree, whose entries sit whole in its leaf and interior
    // cells alike.
    PrefWrites Scan() {
        PrefWrites rows;
        for (std::size_t page = 0; page < pages; ++page) {
            const std::size_t start = page * pageSize;
            // The first page starts with the 100-byte file header, yet its cell offsets still
            // count from the page's start.
            const std::size_t header = start + (page == 0 ? 100 : 0);
            const auto kind = static_cast<unsigned char>(file[header]);
            if (kind != kIndexLeaf && kind != kIndexInterior) continue;
            const std::size_t headerSize = kind == kIndexLeaf ? 8 : 12;
            const std::size_t cells = Read16(file, header + 3);
            const std::size_t pointers = header + headerSize;
            // A cell count too large for the page means a damaged header, so the whole page is
            // passed over.
            if (pointers + 2 * cells > start + usable) continue;
            for (std::size_t cell = 0; cell < cells; ++cell) {
                const std::size_t offset = Read16(file, pointers + 2 * cell);
                // A cell can't overlap the pointer array or start in the reserved tail; a bad
                // pointer loses only its own cell.
                if (offset < pointers + 2 * cells - start || offset >= usable) continue;
                // An interior cell begins with a 4-byte child page number, which is skipped.
                ReadCell(start, start + offset + (kind == kIndexInterior ? 4 : 0), rows);
            }
        }
        return rows;
    }

private:
    void ReadCell(std::size_t pageStart, std::size_t at, PrefWrites& rows) const {
        // The view starts at the file's start, so `at` stays a file offset while page.size() marks
        // the end of this page's usable bytes.
        const std::string_view page = file.substr(0, pageStart + usable);
        const auto size = ReadVarint(page, at);
        if (!size || *size > (std::uint64_t{1} << 31)) return;
        std::string payload;
        if (!Payload(page, at, static_cast<std::size_t>(*size), payload)) return;
        ReadRecord(payload, rows);
    }

    // The cell's payload, from its page and, past what fits there, its chain of overflow pages.
    bool Payload(std::string_view page, std::size_t at, std::size_t size, std::string& out) const {
        // How much stays in the cell must match SQLite's own split, or the overflow link is read
        // from the wrong place. With 4096 usable bytes the limits are 1002 and 489: a payload of
        // 5000 keeps 489 + 4511 % 4092 = 908, and the other 4092 fill one overflow page; one of
        // 3000 would keep 3000, over the limit, so it keeps 489.
        const std::size_t maxLocal = (usable - 12) * 64 / 255 - 23;
        const std::size_t minLocal = (usable - 12) * 32 / 255 - 23;
        std::size_t local = size;
        if (size > maxLocal) {
            local = minLocal + (size - minLocal) % (usable - 4);
            if (local > maxLocal) local = minLocal;
        }
        if (at + local > page.size()) return false;
        out.assign(page.substr(at, local));
        if (local == size) return true;
        if (at + local + 4 > page.size()) return false;
        std::uint32_t next = Read32(page, at + local);
        for (std::size_t hops = 0; out.size() < size; ++hops) {
            // Page numbers start at 1 and 0 ends a chain. The hop limit stops a damaged chain that
            // loops.
            if (next == 0 || next > pages || hops >= pages) return false;
            const std::size_t start = (next - 1) * pageSize;
            const std::size_t take = std::min(usable - 4, size - out.size());
            out.append(file.substr(start + 4, take));
            next = Read32(file, start);
        }
        return true;
    }

    // A row is (key text, type text, value).
    static void ReadRecord(std::string_view record, PrefWrites& rows) {
        std::size_t at = 0;
        const auto headerSize = ReadVarint(record, at);
        if (!headerSize || *headerSize > record.size()) return;
        std::vector<std::uint64_t> serials;
        while (at < *headerSize) {
            const auto serial = ReadVarint(record, at);
            if (!serial) return;
            serials.push_back(*serial);
        }
        // The header size counts its own varint, so the serials must end exactly on it.
        if (serials.size() != 3 || at != *headerSize) return;
        std::size_t body = at;
        std::vector<StoredValue> columns;
        for (std::uint64_t serial : serials) {
            auto column = Column(record, body, serial);
            if (!column) return;
            columns.push_back(std::move(*column));
        }
        // Leftover bytes mean the serials do not describe this record.
        if (body != record.size()) return;
        if (columns[0].storage != StoredValue::Storage::Text ||
            columns[1].storage != StoredValue::Storage::Text)
            return;
        auto value = columns[2].As(columns[1].text);
        // An empty value in PrefWrites means a deletion, so an undecodable row must not be added.
        if (!value) return;
        rows.keys.emplace(std::move(columns[0].text), std::move(value));
    }

    // Reads the column at `at` as its serial type says and moves `at` past it; gives nothing when
    // the record is too short.
    static std::optional<StoredValue> Column(std::string_view record, std::size_t& at, std::uint64_t serial) {
        StoredValue value;
        const auto need = [&](std::size_t bytes) { return at + bytes <= record.size(); };
        const auto integer = [&](std::size_t bytes) -> std::optional<StoredValue> {
            if (!need(bytes)) return std::nullopt;
            std::int64_t v = static_cast<signed char>(record[at]);  // sign-extended
            // The bytes 0xff 0xfe give -1, then -256 | 0xfe = -2.
            for (std::size_t i = 1; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(record[at + i]);
            at += bytes;
            value.storage = StoredValue::Storage::Integer;
            value.integer = v;
            return value;
        };
        switch (serial) {
            case 0:
                return value;
            case 1:
            case 2:
            case 3:
            case 4:
                // Serials 1 to 4 are also the integer's width in bytes.
                return integer(serial);
            case 5:
                return integer(6);
            case 6:
                return integer(8);
            case 7: {
                // This also marks `value` as an Integer, so the storage is set again below.
                auto bits = integer(8);
                if (!bits) return std::nullopt;
                value.storage = StoredValue::Storage::Real;
                value.real = std::bit_cast<double>(static_cast<std::uint64_t>(bits->integer));
                return value;
            }
            case 8:
            // The serial itself is the value, 0 or 1, and takes no bytes in the body.
            case 9:
                value.storage = StoredValue::Storage::Integer;
                value.integer = serial == 9 ? 1 : 0;
                return value;
            case 10:
            case 11:
                return std::nullopt;
            default: {
                // Even serials are blobs and odd ones text: 16 and 17 both give 2 bytes.
                const std::size_t bytes = static_cast<std::size_t>((serial - 12) / 2);
                if (!need(bytes)) return std::nullopt;
                value.storage = serial % 2 == 1 ? StoredValue::Storage::Text : StoredValue::Storage::Blob;
                value.text.assign(record.substr(at, bytes));
                at += bytes;
                return value;
            }
        }
    }

    std::string_view file;
    std::size_t pageSize;
    std::size_t usable;
    std::size_t pages;
};

bool IsPageSize(std::size_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

}  // namespace

PrefWrites PageScan::Rows(std::string_view file) {
    // The header names the page size; a damaged one leaves every size to try, keeping the one that reads
    // the most rows.
    if (file.size() >= 100 && file.substr(0, 16) == kMagic) {
        // The two-byte field can't hold 65536, so 1 stands for it.
        const std::size_t named = Read16(file, 16) == 1 ? 65536 : Read16(file, 16);
        const auto reserved = static_cast<unsigned char>(file[20]);
        // The bound on the reserved bytes keeps Payload's unsigned subtractions from wrapping: 512
        // - 255 leaves 257 usable and a lower limit of 7.
        if (IsPageSize(named) && reserved < named / 2) return Scanner(file, named, reserved).Scan();
    }
    PrefWrites best;
    for (std::size_t size = 512; size <= 65536; size *= 2) {
        if (file.size() < size) break;
        PrefWrites rows = Scanner(file, size, 0).Scan();
        // On a tie the smaller page size stays.
        if (rows.keys.size() > best.keys.size()) best = std::move(rows);
    }
    return best;
}

}  // namespace engine
