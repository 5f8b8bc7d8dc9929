#include "tables/jobs.h"

#include "state/byte_text.h"

#include <string_view>

namespace {

struct Job {
    std::u8string_view name;
    int rating[4]; // digits 1..4
};

constexpr Job kJobTable[kJobs] = {
    {u8"修道士", {2, 2, 5, 5}}, //  0 monk
    {u8"格闘家", {2, 2, 5, 5}}, //  1 fighter
    {u8"僧侶", {3, 1, 6, 6}},   //  2 priest
    {u8"冒険者", {4, 4, 4, 4}}, //  3 adventurer
    {u8"剣士", {2, 7, 0, 1}},   //  4 swordsman
    {u8"貴族", {3, 6, 6, 6}},   //  5 noble
    {u8"騎士", {1, 5, 7, 0}},   //  6 knight
    {u8"学者", {2, 0, 1, 7}},   //  7 scholar
    {u8"傭兵", {2, 5, 5, 3}},   //  8 mercenary
    {u8"盗賊", {2, 6, 2, 2}},   //  9 thief
    {u8"楽士", {3, 3, 3, 5}},   // 10 musician
    {u8"踊子", {3, 3, 3, 5}},   // 11 dancer
};

} // namespace

// A job's name, as the compatibility table shows it and the job fit hashes it.
std::string fndatajob(int job)
{
    if (job < 0 || job >= kJobs)
        return {};
    return kntext(kJobTable[job].name);
}

// One digit of a job's rating: k = 0 the fit breadth, k = item kind 1..4 the
// rank limit digit for that kind (kinds 3 and 4 share the fourth digit).
int fndatajob2(int job, int k)
{
    if (job < 0 || job >= kJobs || k < 0)
        return 0;
    const int digit = k < 4 ? k : k - 1; // 0-based; k = 4 reads digit 4 again
    return digit < 4 ? kJobTable[job].rating[digit] : 0;
}
