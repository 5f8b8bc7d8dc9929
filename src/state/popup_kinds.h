#pragma once

// The pop-up kinds. td(1) holds the kind of the open pop-up (0 = none); the
// kind decides what is drawn inside the window box and what a press does.
// Every kind that the editor opens is named here; its box, group, drawing
// and presses are its one row of the pop-up table that the shell installs
// (state/shell.h). Numbers that nothing opens have no name.

struct MAIN;

enum class PopupKind : int {
    None = 0,
    MapEventGraphicPopup = 1,
    ElementGraphicPopup = 2,
    ActorGraphicPopup = 3,
    CompanionGraphicPopup = 4,
    ElementGraphicAltPopup = 5,
    MessageGraphicPopup = 6,
    HeaderMessageGraphicPopup = 7,
    PortraitGraphicPopup = 8,
    SameMapLocationPopup = 21,
    SameMapLocationAt6Popup = 23,
    MapLocationPopup = 24,
    ShopGoodsPopup = 101,
    ObjectSheetPopup = 111,
    ObjectSheetMoviePopup = 112,
    ActorMovePopup = 121,
    ViewScrollPopup = 122,
    MoveFlagPopup = 123,
    ItemExchangePopup = 124,
    BattleSettingPopup = 126,
    EventChipTargetPopup = 127,
    ItemBranchPopup = 129,
    TerrainPaletteMoviePopup = 130,
    TerrainPalettePopup = 131,
    ItemDetailPopup = 132,
    LookAroundPopup = 133,
    TerrainVariantPopup = 134,
    SoundForScriptPopup = 135,
    CopyAllItemsPopup = 136,
    CopyItemPopup = 137,
    EncyclopediaDataPopup = 138,
    MusicForScriptPopup = 139,
    TransitionForScriptPopup = 140,
    ItemForScriptPopup = 141,
    ItemForElementPopup = 142,
    MoveForScriptPopup = 143,
    MoveForElementPopup = 144,
    CpForScriptPopup = 145,
    CpListForScriptPopup = 146,
    CpOperationForElementPopup = 147,
    WaitForScriptPopup = 148,
    TransitionForElementPopup = 149,
    SoundForElementPopup = 150,
    WaitForMoviePopup = 151,
    TransitionForMoviePopup = 152,
    MusicForMoviePopup = 153,
    SoundForMoviePopup = 154,
    CpForItemPopup = 155,
    TechniqueForItemPopup = 156,
    SoundForItemPopup = 157,
    ChipSearchPopup = 158,
    LinkSearchPopup = 159,
    ConditionPopup = 160,
    CpOperationForScriptPopup = 161,
    PictureCompositionPopup = 162,
    Music2ForMoviePopup = 163,
    Music2ForScriptPopup = 164,
    SpotlightForScriptPopup = 165,
    SpotlightForMoviePopup = 166,
    DeleteRefusedPopup = 170,
    TextSearchPopup = 171,
    ItemForSearchPopup = 172,
    ItemSearchPopup = 173,
    StoredEventsPopup = 174,
};

// The highest pop-up kind number.
inline constexpr int kLastPopupKind = 174;

// The groups of pop-up kinds, in the order of their numbers. A kind's group
// says how the map view and the frame treat it while it is open.
enum class PopupGroup {
    // The graphic sheet pickers: the map view stays where the screen has it.
    SheetPicker,
    // The location pickers: a map view and its bar of their own, five pixels
    // inside the box; presses on that view pick the cell that it marks.
    LocationPicker,
    // The other pickers and editors of the chip, location and shop painter.
    ChipPopup,
    // The list pickers and editors that the frame draws itself.
    ListPopup,
};

// The kind held in td(1).
PopupKind popupKind(const MAIN& m);
// Whether the pop-up of kind `kind` is open.
bool popupOpen(const MAIN& m, PopupKind kind);
// Whether the map view stands five pixels inside the open pop-up's box, where
// a location picker draws it, so that drags and scrolls go there: true while
// a kind of any group from the location pickers on is open.
bool mapViewInPopup(const MAIN& m);
// Whether the open pop-up picks a cell on its own map view: presses on the
// view note the cell, and the view marks it.
bool popupPicksMapCell(const MAIN& m);

// Opens a pop-up of the catalogue: td(1) = kind, then daiawn with the box
// size of the kind's entry in the pop-up table at (x, y) and the pointer
// tail code `tail`. The kind's arguments (td(2)..td(9), td1, gomi) are set
// by the caller before.
void openPopup(MAIN& m, PopupKind kind, int x, int y, int tail);
