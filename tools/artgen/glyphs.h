#pragma once

// Small pictograms (16 x 16) shared by the icon sheets: event command and
// element icons, ability icons and the movie editor's parts. Each is drawn
// with plain shapes onto whatever lies under it.

#include <QImage>
#include <QRgb>

namespace art {

enum class Glyph {
    Screen, Page, Star, JumpArrow, People, CpCross, Note, Speaker, Film, Flag, Feet, BagPlus, Hourglass, CoinDown,
    HeartPlus, Sparkle, Bookmark, DarkCircle, Infinity, Cart, Sun, Note2, Cross, Portal, Tile, Ship, Bubble,
    PersonSwap, SmallPortal, Call, Barrel, BagMinus, CoinFork, Shop, List, Coins, Gem, HeartDrop, ForkCp,
    BubbleChoice, BagQuestion, Counter, Dice, CoinQuestion, Pin, PageQuestion, GemQuestion, Swords, Compass,
    Fork5, HeartQuestion, FlagQuestion, HandItem, Gear, BagFork, Word, Fork3, Layers, Scale, Book, BookEdit,
    Version, Exclamation, Sword, Shield, Potion, Heart, Drop, Flame, Snow, Bolt, Skull, Crown, Wand, Scroll,
    Fist, Boot, Target, Impact, Broken, Eraser, Cover, Plus, Minus, Eye, Clock, Shake, Spot, Message, Insert,
    Delete, Map, Palette, Square, Actors, Moves, Gear2, Talk, TerrainEdit, ObjectEdit, Empty
};

// Draws glyph g with its 16 x 16 box's top-left corner at (x, y).
void glyph(QImage& img, int x, int y, Glyph g);

} // namespace art
