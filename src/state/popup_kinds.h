#pragma once

// The pop-up kinds. td(1) holds the kind of the open pop-up (0 = none); the
// kind decides what is drawn inside the window box and what a press does.
// Every kind that the editor opens is named here, with the size of its box;
// numbers that nothing opens have no name.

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
// Kinds from this one on are placed over a map view of their own, five
// pixels inside their corner (the location pickers draw it): drags, scrolls
// and clicks on the map go to that view.
inline constexpr int kFirstMapPopupKind = 21;
// The last kind placed over a map view of its own, and the last that marks
// the picked cell on it.
inline constexpr int kLastMapPopupKind = 40;
inline constexpr int kLastMarkedMapPopupKind = 38;
// Kinds below this are the chip, location and shop pop-ups; from it on, the
// list pickers and editors.
inline constexpr int kFirstListPopupKind = 135;

// A kind of the catalogue with the size of its window box.
struct PopupKindSize {
    PopupKind kind;
    int width;
    int height;
};

// Every kind that the editor opens, in number order, with its box size.
inline constexpr PopupKindSize kPopupKindSizes[] = {
    {PopupKind::MapEventGraphicPopup, 490, 160},
    {PopupKind::ElementGraphicPopup, 490, 160},
    {PopupKind::ActorGraphicPopup, 490, 160},
    {PopupKind::CompanionGraphicPopup, 490, 160},
    {PopupKind::ElementGraphicAltPopup, 490, 160},
    {PopupKind::MessageGraphicPopup, 490, 160},
    {PopupKind::HeaderMessageGraphicPopup, 490, 160},
    {PopupKind::PortraitGraphicPopup, 490, 160},
    {PopupKind::SameMapLocationPopup, 490, 540},
    {PopupKind::SameMapLocationAt6Popup, 490, 540},
    {PopupKind::MapLocationPopup, 490, 540},
    {PopupKind::ShopGoodsPopup, 250, 190},
    {PopupKind::ObjectSheetPopup, 490, 160},
    {PopupKind::ObjectSheetMoviePopup, 490, 160},
    {PopupKind::ActorMovePopup, 226, 130},
    {PopupKind::ViewScrollPopup, 106, 34},
    {PopupKind::MoveFlagPopup, 82, 34},
    {PopupKind::ItemExchangePopup, 490, 490},
    {PopupKind::BattleSettingPopup, 210, 240},
    {PopupKind::EventChipTargetPopup, 220, 85},
    {PopupKind::ItemBranchPopup, 260, 160},
    {PopupKind::TerrainPaletteMoviePopup, 650, 220},
    {PopupKind::TerrainPalettePopup, 650, 220},
    {PopupKind::ItemDetailPopup, 350, 240},
    {PopupKind::LookAroundPopup, 322, 362},
    {PopupKind::TerrainVariantPopup, 490, 202},
    {PopupKind::SoundForScriptPopup, 490, 440},
    {PopupKind::CopyAllItemsPopup, 160, 55},
    {PopupKind::CopyItemPopup, 490, 490},
    {PopupKind::EncyclopediaDataPopup, 510, 310},
    {PopupKind::MusicForScriptPopup, 490, 430},
    {PopupKind::TransitionForScriptPopup, 330, 390},
    {PopupKind::ItemForScriptPopup, 510, 540},
    {PopupKind::ItemForElementPopup, 510, 540},
    {PopupKind::MoveForScriptPopup, 510, 540},
    {PopupKind::MoveForElementPopup, 510, 540},
    {PopupKind::CpForScriptPopup, 460, 440},
    {PopupKind::CpListForScriptPopup, 610, 410},
    {PopupKind::CpOperationForElementPopup, 610, 410},
    {PopupKind::WaitForScriptPopup, 610, 410},
    {PopupKind::TransitionForElementPopup, 330, 420},
    {PopupKind::SoundForElementPopup, 490, 440},
    {PopupKind::WaitForMoviePopup, 610, 440},
    {PopupKind::TransitionForMoviePopup, 330, 420},
    {PopupKind::MusicForMoviePopup, 490, 460},
    {PopupKind::SoundForMoviePopup, 490, 440},
    {PopupKind::CpForItemPopup, 460, 440},
    {PopupKind::TechniqueForItemPopup, 410, 530},
    {PopupKind::SoundForItemPopup, 490, 440},
    {PopupKind::ChipSearchPopup, 600, 610},
    {PopupKind::LinkSearchPopup, 600, 610},
    {PopupKind::ConditionPopup, 510, 140},
    {PopupKind::CpOperationForScriptPopup, 370, 410},
    {PopupKind::PictureCompositionPopup, 400, 560},
    {PopupKind::Music2ForMoviePopup, 490, 460},
    {PopupKind::Music2ForScriptPopup, 490, 430},
    {PopupKind::SpotlightForScriptPopup, 330, 410},
    {PopupKind::SpotlightForMoviePopup, 330, 440},
    {PopupKind::DeleteRefusedPopup, 250, 120},
    {PopupKind::TextSearchPopup, 600, 610},
    {PopupKind::ItemForSearchPopup, 510, 540},
    {PopupKind::ItemSearchPopup, 600, 610},
    {PopupKind::StoredEventsPopup, 600, 610},
};

// The kind held in td(1).
PopupKind popupKind(const MAIN& m);
// Whether the pop-up of kind `kind` is open.
bool popupOpen(const MAIN& m, PopupKind kind);
// The box size of a kind of the catalogue; nothing (0 × 0) for a number
// that nothing opens.
PopupKindSize popupKindSize(PopupKind kind);

// Opens a pop-up of the catalogue: td(1) = kind, then daiawn with the kind's
// box size at (x, y) and the pointer tail code `tail`. The kind's arguments
// (td(2)..td(9), td1, gomi) are set by the caller before.
void openPopup(MAIN& m, PopupKind kind, int x, int y, int tail);
