/*
 * Checks the sheet table against a fixed list of buffer numbers and sheet names. Looking up each
 * listed buffer must give a row with that name and number, drawn opaque. The title row, reached by
 * its own index, has no buffer and is see-through. The final size check allows no other rows.
 */
#include "render/sheet_list.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// One expected pairing of a buffer number with the name of the sheet it holds.
struct NamedBuffer {
    int buffer;
    std::string_view sheet;
};

// The sheet each buffer holds, by number.
constexpr NamedBuffer kSheetBuffers[] = {
    {3, "gfEVENT"},    {4, "GFEVM"},    {5, "GFevnai"},  {6, "GFfd"},     {7, "gffd2"},   {8, "gffd3"},
    {9, "gffd4"},      {10, "gffd5"},   {11, "GFiroiro"}, {12, "GFitemA"}, {13, "GFitemP"}, {14, "GFkaisou"},
    {15, "GFmainbaa"}, {16, "GFmapS"},  {17, "GFmovd"},  {18, "GFmovE"},  {19, "GFmvc"},   {20, "GFnorimono"},
    {21, "GFNPCd"},    {22, "GFOBJ"},   {23, "GFOBJ2"},  {24, "gfWitem"}, {25, "ipg"},     {26, "TmonS"},
};

} // namespace

TEST(SheetList, EachBufferNumberNamesItsSheetAndTheTitleHasNone)
{
    for (const NamedBuffer& b : kSheetBuffers) {
        const SheetInfo& row = sheetInBuffer(SheetBufferNumber(b.buffer));
        EXPECT_EQ(std::string_view(row.name), b.sheet) << "buffer " << b.buffer;
        EXPECT_EQ(row.buffer, b.buffer) << b.sheet;
        EXPECT_FALSE(row.transparent) << b.sheet;
    }
    EXPECT_EQ(GFiroiroBuffer, 11);
    EXPECT_EQ(TmonSBuffer, 26);

    const SheetInfo& title = kSheets[kTitleSheet];
    EXPECT_EQ(std::string_view(title.name), "titleG");
    EXPECT_EQ(title.buffer, kNoSheetBuffer);
    EXPECT_TRUE(title.transparent);
    // One row per listed buffer plus the title row, so a table row added without an entry above
    // makes this fail.
    EXPECT_EQ(std::size(kSheets), std::size(kSheetBuffers) + 1);
}
