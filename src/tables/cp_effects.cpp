#include "tables/cp_effects.h"

#include "state/byte_text.h"

#include <string>
#include <string_view>

namespace {

// One row per CP kind: the record of each level, then the levels whose bit is
// set in the first availability table, the second availability table and the
// lasting table ("1" set, level 0 first).
//
// A long record "S1S2/S3S4/NN/VV/TT" holds four signed digits, the MP weight,
// the tool value and the duration; a short record (6 bytes or fewer) holds the
// duration alone, or "duration/tool value"; the empty record means no effect.
struct CpKindRow {
    std::u8string_view level[5];
    std::string_view first;
    std::string_view second;
    std::string_view lasting;
};

constexpr CpKindRow kCpRows[kCpEffects / 5] = {
    {{u8"-0-3/+0+5/02/-3/05", u8"-0-5/+0+6/05/-4/03", u8"-0-4/+0+6/05/-5/50", u8"-0-6/+0+7/10/-5/50", u8"99"},                "11000", "11000", "11000"}, //  0
    {{u8"-4-1/+0+3/03/-2/03", u8"-6-2/+0+5/06/-3/06", u8"-6-3/+0+6/09/-4/12", u8"-8-3/+2+6/11/-4/50", u8"99"},                "10000", "11100", "10000"}, //  1
    {{u8"-0-3/+0+5/08/-2/12", u8"-0-2/+0+3/04/-1/03", u8"-0-4/+0+6/12/-3/50", u8"99",                 u8""},                  "01000", "11000", "10000"}, //  2
    {{u8"-0-0/+0+2/02/-1/12", u8"-0-0/+0+0/01/00/50", u8"99",                 u8"5",                  u8""},                  "00000", "00000", "00000"}, //  3
    {{u8"-2-1/+0+3/02/-2/02", u8"-4-2/+0+5/04/-3/06", u8"-4-3/+0+6/08/-4/12", u8"-6-3/+1+6/10/-4/50", u8"99"},                "10000", "11100", "10000"}, //  4
    {{u8"-4-0/+4+3/03/-1/05", u8"-6-0/+6+3/04/-2/04", u8"-5-0/+4+4/05/-3/50", u8"-7-0/+6+4/06/-4/50", u8"99"},                "11000", "11000", "11000"}, //  5
    {{u8"-0-2/+0+5/06/-2/10", u8"-0-4/+0+8/14/-3/10", u8"-0-2/+0+6/12/-3/50", u8"-0-4/+0+9/18/-4/50", u8"99"},                "11000", "11000", "11000"}, //  6
    {{u8"-1-0/+1+1/01/00/08", u8"-2-0/+3+1/02/00/06", u8"-1-0/+1+2/02/-1/50", u8"-2-0/+3+2/03/-2/50", u8"99"},                "11000", "11000", "11000"}, //  7
    {{u8"-0-1/+0+4/02/-1/05", u8"-0-2/+0+6/04/-2/03", u8"-0-2/+0+6/04/-2/50", u8"-0-3/+0+8/08/-3/50", u8"99"},                "11000", "11000", "11000"}, //  8
    {{u8"+0+0/+0+0/01/01/03", u8"+0+0/+0+0/01/01/10", u8"+0+0/+0+0/01/01/25", u8"+0+0/+0+0/01/01/50", u8"99"},                "11000", "11100", "00000"}, //  9
    {{u8"-6-1/+6+3/09/-3/06", u8"-8-2/+8+4/14/-4/04", u8"-6-2/+6+5/16/-4/50", u8"-8-3/+8+6/26/-5/50", u8"99"},                "11000", "11000", "11000"}, // 10
    {{u8"-1-0/+1+1/01/00/08", u8"-3-0/+3+1/02/-1/06", u8"-1-0/+1+2/01/-1/50", u8"-3-0/+3+2/02/-2/50", u8"99"},                "11000", "11000", "11000"}, // 11
    {{u8"+0+0/+0+1/01/01/05", u8"+0+0/+0+1/01/02/12", u8"+0+0/+0+1/02/03/50", u8"99",                 u8""},                  "10000", "11000", "10000"}, // 12
    {{u8"+0+0/+0+1/01/-1/05", u8"+0+0/+0+2/01/-1/16", u8"+0+0/+0+3/01/-2/50", u8"99",                 u8""},                  "10000", "11000", "10000"}, // 13
    {{u8"-0-3/+0+1/28/00/30", u8"-0-3/+0+1/30/00/50", u8"99",                 u8"",                   u8""},                  "10000", "10000", "00000"}, // 14
    {{u8"-0-6/+0+5/05/-2/02", u8"-0-6/+0+8/15/-4/08", u8"-0-7/+0+9/22/-5/20", u8"-0-7/+0+9/26/-6/50", u8"99"},                "10000", "11100", "00000"}, // 15
    {{u8"-0-2/+0+1/02/-2/04", u8"-0-3/+0+2/04/-2/09", u8"-0-3/+0+2/05/-3/25", u8"-0-3/+0+2/05/-3/50", u8"99"},                "10000", "11100", "10000"}, // 16
    {{u8"-0-6/+0+8/06/-3/03", u8"-0-6/+0+9/10/-4/10", u8"-0-6/+2+9/14/-5/50", u8"99",                 u8""},                  "10000", "11000", "10000"}, // 17
    {{u8"+0+0/+0+1/01/02/14", u8"+0+0/+0+1/01/03/50", u8"99",                 u8"",                   u8""},                  "10000", "11000", "10000"}, // 18
    {{u8"-0-2/+0+4/01/-1/05", u8"-0-3/+0+5/03/-2/15", u8"-0-3/+0+5/04/-3/50", u8"99",                 u8""},                  "10000", "11000", "10000"}, // 19
    {{u8"-0-3/+0+5/12/-3/03", u8"-0-5/+0+8/16/-4/08", u8"-0-5/+0+9/20/-5/20", u8"-0-5/+0+9/23/-5/50", u8"99"},                "10000", "11100", "10000"}, // 20
    {{u8"-0-1/+0+4/04/-1/10", u8"05",                 u8"-0-0/+0+1/01/00/50", u8"99",                 u8""},                  "10000", "10000", "00000"}, // 21
    {{u8"-4-8/+0+0/24/00/01", u8"03",                 u8"06",                 u8"09",                 u8""},                  "10000", "10000", "00000"}, // 22
    {{u8"-0-0/+0+0/01/-1/02", u8"-0-1/+0+1/01/-1/06", u8"-0-1/+0+1/01/-1/12", u8"-0-1/+0+1/01/-2/50", u8"99"},                "10000", "11100", "10000"}, // 23
    {{u8"+0+4/-0-4/02/04/15", u8"+0+7/-0-9/07/14/03", u8"+0+9/-6-9/15/18/15", u8"+0+5/-0-5/04/07/50", u8"50"},                "10000", "10000", "11000"}, // 24
    {{u8"+2+0/-1-1/03/02/08", u8"+5+0/-3-2/05/03/06", u8"50/07",              u8"50/10",              u8"99"},                "11000", "11000", "11000"}, // 25
    {{u8"+7+1/-7-3/10/06/05", u8"+9+2/-9-4/16/08/04", u8"50",                 u8"50",                 u8"99"},                "00000", "10000", "11000"}, // 26
    {{u8"-3-2/-6-4/24/04/08", u8"-5-3/-9-6/64/05/06", u8"50/07",              u8"50/12",              u8"99"},                "00000", "11000", "11000"}, // 27
    {{u8"05/08",              u8"04/10",              u8"50",                 u8"50",                 u8"99"},                "00000", "00000", "11000"}, // 28
    {{u8"+0+0/-3-1/08/07/05", u8"+0+0/-4-2/12/10/16", u8"+0+0/-5-3/20/16/50", u8"99",                 u8""},                  "10000", "11000", "10000"}, // 29
    {{u8"+0+2/-0-3/04/04/20", u8"+0+1/-0-2/02/03/08", u8"+0+2/-0-4/08/05/50", u8"99",                 u8""},                  "01000", "11000", "10000"}, // 30
    {{u8"+0+3/-0-3/02/02/09", u8"+0+5/-0-6/05/04/05", u8"+0+3/-0-4/06/03/50", u8"+0+5/-0-7/10/06/50", u8""},                  "11000", "11000", "11000"}, // 31
    {{u8"+0+7/-8-6/30/10/04", u8"07/20",              u8"12",                 u8"20",                 u8""},                  "00000", "00000", "00000"}, // 32
    {{u8"+0+5/-7-6/28/12/03", u8"+0+7/-9-7/40/15/02", u8"50",                 u8"50",                 u8"99"},                "00000", "00000", "11000"}, // 33
    {{u8"+0+0/-0-0/06/07/05", u8"+1+0/-0-2/26/09/20", u8"+1+0/-0-3/30/10/50", u8"99",                 u8""},                  "11000", "11000", "00000"}, // 34
    {{u8"+0+4/-0-5/05/07/15", u8"+0+3/-0-3/01/04/03", u8"+0+5/-0-6/10/08/50", u8"99",                 u8""},                  "01000", "11000", "10000"}, // 35
    {{u8"+0+0/-0-1/07/05/05", u8"+0+0/-0-1/10/08/15", u8"+0+0/-0-2/18/10/50", u8"99",                 u8""},                  "10000", "11000", "10000"}, // 36
    {{u8"+0+0/-0-1/02/01/06", u8"+0+0/-0-1/04/02/20", u8"+0+0/-0-1/06/03/50", u8"99",                 u8""},                  "10000", "11000", "10000"}, // 37
    {{u8"+0+0/-0-5/50/09/15", u8"+0+0/-0-3/15/06/50", u8"+0+0/-0-2/08/04/99", u8"5",                  u8""},                  "00000", "00000", "00000"}, // 38
    {{u8"+0+0/-0-1/03/01/05", u8"+0+0/-0-1/05/02/20", u8"+0+0/-0-1/10/03/50", u8"99",                 u8""},                  "10000", "11000", "10000"}, // 39
    {{u8"-7-1/-7-1/12/07/04", u8"-9-2/-9-2/30/12/15", u8"",                   u8"",                   u8""},                  "10000", "11000", "10000"}, // 40
    {{u8"+0+0/-0-2/34/05/08", u8"+0+0/-0-3/40/06/50", u8"99",                 u8"",                   u8""},                  "10000", "10000", "00000"}, // 41
    {{u8"+0+4/-0-4/12/06/05", u8"+0+6/-0-6/16/08/04", u8"50",                 u8"50",                 u8"99"},                "10000", "10000", "11000"}, // 42
    {{u8"50",                 u8"",                   u8"",                   u8"",                   u8""},                  "00000", "00000", "00000"}, // 43
    {{u8"",                   u8"",                   u8"",                   u8"",                   u8""},                  "00000", "00000", "11111"}, // 44
};

constexpr int kLongRecord = 7;

// The record of effect n; the empty record for a number without a row.
const std::string& cpRecord(int n)
{
    static const std::string empty;
    if (n < 0 || n >= kCpEffects)
        return empty;
    return kntext(kCpRows[n / 5].level[n % 5]);
}

// The number that a part of a record spells: an optional sign, then digits
// ("-0" is 0, "08" is 8); the empty text spells 0.
int partNumber(std::string_view part)
{
    int sign = 1;
    std::size_t i = 0;
    if (i < part.size() && (part[i] == '+' || part[i] == '-')) {
        sign = part[i] == '-' ? -1 : 1;
        ++i;
    }
    int value = 0;
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i)
        value = value * 10 + (part[i] - '0');
    return sign * value;
}

// The number of the two-byte part of a record that starts at byte p.
int partAt(const std::string& record, int p) { return partNumber(piece(record, p, 2)); }

// 2.5 × d rounded down: the largest integer not above 5d / 2.
int twoAndAHalfTimes(int d)
{
    const int fives = 5 * d;
    return fives >= 0 ? fives / 2 : -((-fives + 1) / 2);
}

// The bit of effect n in one of the three tables; false outside the table.
bool bitOf(std::string_view CpKindRow::*table, int n)
{
    if (n < 0 || n >= kCpEffects)
        return false;
    return (kCpRows[n / 5].*table)[std::size_t(n % 5)] == '1';
}

} // namespace

// One field of an effect's record; callers use -100 to leave an effect out
// of a list.
int fndatatama2(int n, int field)
{
    const std::string& record = cpRecord(n);
    if (byteLength(record) < kLongRecord) {
        switch (field) {
        case 6:
            return 400;
        case 7:
            return byteLength(record) < 4 ? 25 : partNumber(piece(record, 4, 2));
        case 8:
            return partNumber(piece(record, 1, 2));
        default:
            return kCpNotApplicable;
        }
    }

    const int s1 = partAt(record, 1), s2 = partAt(record, 3);
    const int s3 = partAt(record, 6), s4 = partAt(record, 8);
    const bool first = fndatatama4(n);
    const bool second = fndatatama4(n + 1000);
    switch (field) {
    case 0:
        return s3 + s4;
    case 1:
        return s1 + s2;
    case 2:
        return first ? s1 : kCpNotApplicable;
    case 3:
        return first ? s2 : kCpNotApplicable;
    case 4:
        return first ? s3 : kCpNotApplicable;
    case 5:
        return first ? s4 : kCpNotApplicable;
    case 6:
        return partAt(record, 11);
    case 7:
        return partAt(record, 14);
    case 8:
        return partAt(record, 17);
    case 9:
        return second ? s3 : kCpNotApplicable;
    case 10:
        return second ? s4 : kCpNotApplicable;
    // Two and a half times a signed digit, rounded down like every other real
    // number the item rules turn into an integer (12.5 gives 12, -7.5 gives -8).
    case 11:
        return first ? twoAndAHalfTimes(s1) : kCpNotApplicable;
    case 12:
        return first ? twoAndAHalfTimes(s2) : kCpNotApplicable;
    default:
        return 0;
    }
}

// The availability bit that decides whether the stat fields of an effect
// apply: the first table for m = n, the second for m = n + 1000.
bool fndatatama4(int m)
{
    if (m >= 1000)
        return bitOf(&CpKindRow::second, m - 1000);
    return bitOf(&CpKindRow::first, m);
}

// Whether an effect may be the parameter of the lasting CP effect command.
bool fndatatama5(int n) { return bitOf(&CpKindRow::lasting, n); }
