#include "tables/item_job_fit.h"

#include "state/byte_text.h"
#include "state/world_sizes.h"
#include "tables/jobs.h"
#include "tables/name_hash.h"

namespace {

// Ability type 15 with value 1 marks inferior goods.
constexpr int kInferiorGoodsType = 15;

// A job fits when the key's hash leaves less than this remainder.
constexpr int kFitWindow = 70;

} // namespace

std::string characterOfCode(std::int64_t p)
{
    if (p >= 0 && p <= 255)
        return oneByte(int(p));
    std::string bytes;
    for (std::uint64_t v = std::uint64_t(p); v != 0; v >>= 8)
        bytes.insert(bytes.begin(), char(static_cast<unsigned char>(v & 0xFF)));
    return bytes;
}

// The item-job fit shown in the compatibility table of the item card: a hash
// of the item's name, a prime product of its kind, rank and ability types, and
// the job's name, tested against a window that is wider for broad jobs.
bool fnaisho(std::string_view record, int job)
{
    const int kind = byteAt(record, 1);
    if (record.empty() || kind == kToolKind || kind > kScrollKind)
        return false;
    for (int slot = 1; slot <= 3; ++slot)
        if (byteAt(record, 4 + slot) == kInferiorGoodsType && byteAt(record, 9 + slot) == 1)
            return false;

    const int rank = byteAt(record, 4);
    // Every factor is below 230, so the product of six fits 64 bits exactly.
    std::int64_t p = std::int64_t(datasosu(kind - 1)) * datasosu(rank + 4);
    const int slots = kind == kScrollKind ? 4 : 3;
    for (int slot = 1; slot <= slots; ++slot)
        p *= datasosu(byteAt(record, 4 + slot) + 12);

    const std::string name = piece(record, kRecordNameByte + 1, byteAt(record, kRecordNameByte));
    const std::string key = name + characterOfCode(p) + fndatajob(job);
    const int h = knrndW(kind, key);
    const int window = 350 * (fndatajob2(job, 0) + 1);
    return h % window < kFitWindow;
}
