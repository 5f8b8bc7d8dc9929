#pragma once

// Item kinds and their standard prices.

// With flag 1: the standard price of an item rank. Placeholder until the item
// rules are built: answers 0.
int dataitemG(int flag, int rank, int price);
