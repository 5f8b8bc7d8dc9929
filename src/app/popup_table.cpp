/*
 * Holds the editor's pop-up catalogue as one constant table of PopupEntry rows, read through
 * editorPopups and handed to installShell alongside the screen table. Each row gives a kind its
 * box size, its group, the functions that draw its body and answer a press inside it, whether
 * Return and Enter count, and the path of the file holding the shared rectangles. Many rows reuse
 * one draw and press pair: for example, drawNameList and pressNameList serve every sound, music,
 * transition, wait and spotlight list. So changing one of those functions touches every kind that
 * names it. ItemDetailPopup has a draw function but no press function.
 */
#include "app/popup_table.h"

#include "popups/battle_and_target.h"
#include "popups/condition_editor.h"
#include "popups/confirmations.h"
#include "popups/cp_lists.h"
#include "popups/encyclopedia_data.h"
#include "popups/graphic_pickers.h"
#include "popups/item_branch.h"
#include "popups/item_exchange.h"
#include "popups/item_lists.h"
#include "popups/location_pickers.h"
#include "popups/look_and_card.h"
#include "popups/name_lists.h"
#include "popups/object_pickers.h"
#include "popups/picture_composition.h"
#include "popups/search_results.h"
#include "popups/shop_goods.h"
#include "popups/stored_events.h"
#include "popups/terrain_palettes.h"

namespace {

using K = PopupKind;
using G = PopupGroup;

// A row without functions shows its box and tail alone and ignores presses
// inside it; a press outside closes it like every pop-up.
//  kind, box width and height, group, body drawn, press answered,
//  takes Return/Enter, where the rectangles live
const PopupEntry kPopups[] = {
    {K::MapEventGraphicPopup, 490, 160, G::SheetPicker, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::ElementGraphicPopup, 490, 160, G::SheetPicker, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::ActorGraphicPopup, 490, 160, G::SheetPicker, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::CompanionGraphicPopup, 490, 160, G::SheetPicker, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::ElementGraphicAltPopup, 490, 160, G::SheetPicker, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::MessageGraphicPopup, 490, 160, G::SheetPicker, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::HeaderMessageGraphicPopup, 490, 160, G::SheetPicker, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::PortraitGraphicPopup, 490, 160, G::SheetPicker, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::SameMapLocationPopup, 490, 540, G::LocationPicker, drawLocationPicker, pressLocationPicker, true, "popups/location_pickers.cpp"},
    {K::SameMapLocationAt6Popup, 490, 540, G::LocationPicker, drawLocationPicker, pressLocationPicker, true, "popups/location_pickers.cpp"},
    {K::MapLocationPopup, 490, 540, G::LocationPicker, drawLocationPicker, pressLocationPicker, true, "popups/location_pickers.cpp"},
    {K::ShopGoodsPopup, 250, 190, G::ChipPopup, drawShopGoods, pressShopGoods, true, "popups/shop_goods.cpp"},
    {K::ObjectSheetPopup, 490, 160, G::ChipPopup, drawObjectPicker, pressObjectPicker, false, "popups/object_pickers.cpp"},
    {K::ObjectSheetMoviePopup, 490, 160, G::ChipPopup, drawObjectPicker, pressObjectPicker, false, "popups/object_pickers.cpp"},
    {K::ActorMovePopup, 226, 130, G::ChipPopup, drawMovePicker, pressMovePicker, false, "popups/object_pickers.cpp"},
    {K::ViewScrollPopup, 106, 34, G::ChipPopup, drawMovePicker, pressMovePicker, false, "popups/object_pickers.cpp"},
    {K::MoveFlagPopup, 82, 34, G::ChipPopup, drawMovePicker, pressMovePicker, false, "popups/object_pickers.cpp"},
    {K::ItemExchangePopup, 490, 490, G::ChipPopup, drawItemExchange, pressItemExchange, false, "popups/item_exchange.cpp"},
    {K::BattleSettingPopup, 210, 240, G::ChipPopup, drawBattleSetting, pressBattleSetting, true, "popups/battle_and_target.cpp"},
    {K::EventChipTargetPopup, 220, 85, G::ChipPopup, drawEventTarget, pressEventTarget, true, "popups/battle_and_target.cpp"},
    {K::ItemBranchPopup, 260, 160, G::ChipPopup, drawItemBranch, pressItemBranch, true, "popups/item_branch.cpp"},
    {K::TerrainPaletteMoviePopup, 650, 220, G::ChipPopup, drawTerrainPalette, pressTerrainPalette, false, "popups/terrain_palettes.cpp"},
    {K::TerrainPalettePopup, 650, 220, G::ChipPopup, drawTerrainPalette, pressTerrainPalette, false, "popups/terrain_palettes.cpp"},
    {K::ItemDetailPopup, 350, 240, G::ChipPopup, drawItemDetail, nullptr, false, "popups/look_and_card.cpp"},
    {K::LookAroundPopup, 322, 362, G::ChipPopup, drawLookAround, pressLookAround, true, "popups/look_and_card.cpp"},
    {K::TerrainVariantPopup, 490, 202, G::ChipPopup, drawTerrainVariants, pressTerrainVariants, false, "popups/terrain_palettes.cpp"},
    {K::SoundForScriptPopup, 490, 440, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::CopyAllItemsPopup, 160, 55, G::ListPopup, drawCopyAllItems, pressCopyAllItems, true, "popups/confirmations.cpp"},
    {K::CopyItemPopup, 490, 490, G::ListPopup, drawCopyItem, pressCopyItem, false, "popups/confirmations.cpp"},
    {K::EncyclopediaDataPopup, 510, 310, G::ListPopup, drawEncyclopediaData, pressEncyclopediaData, false, "popups/encyclopedia_data.cpp"},
    {K::MusicForScriptPopup, 490, 430, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::TransitionForScriptPopup, 330, 390, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::ItemForScriptPopup, 510, 540, G::ListPopup, drawItemList, pressItemList, false, "popups/item_lists.cpp"},
    {K::ItemForElementPopup, 510, 540, G::ListPopup, drawItemList, pressItemList, false, "popups/item_lists.cpp"},
    {K::MoveForScriptPopup, 510, 540, G::ListPopup, drawMovementList, pressMovementList, false, "popups/item_lists.cpp"},
    {K::MoveForElementPopup, 510, 540, G::ListPopup, drawMovementList, pressMovementList, false, "popups/item_lists.cpp"},
    {K::CpForScriptPopup, 460, 440, G::ListPopup, drawCpEffectList, pressCpEffectList, false, "popups/cp_lists.cpp"},
    {K::CpListForScriptPopup, 610, 410, G::ListPopup, drawLastingCpList, pressLastingCpList, false, "popups/cp_lists.cpp"},
    {K::CpOperationForElementPopup, 610, 410, G::ListPopup, drawCpOperationList, pressCpOperationList, false, "popups/cp_lists.cpp"},
    {K::WaitForScriptPopup, 610, 410, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::TransitionForElementPopup, 330, 420, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::SoundForElementPopup, 490, 440, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::WaitForMoviePopup, 610, 440, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::TransitionForMoviePopup, 330, 420, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::MusicForMoviePopup, 490, 460, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::SoundForMoviePopup, 490, 440, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::CpForItemPopup, 460, 440, G::ListPopup, drawCpEffectList, pressCpEffectList, false, "popups/cp_lists.cpp"},
    {K::TechniqueForItemPopup, 410, 530, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::SoundForItemPopup, 490, 440, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::ChipSearchPopup, 600, 610, G::ListPopup, drawSearchResults, pressSearchResults, false, "popups/search_results.cpp"},
    {K::LinkSearchPopup, 600, 610, G::ListPopup, drawSearchResults, pressSearchResults, false, "popups/search_results.cpp"},
    {K::ConditionPopup, 510, 140, G::ListPopup, drawConditionEditor, pressConditionEditor, true, "popups/condition_editor.cpp"},
    {K::CpOperationForScriptPopup, 370, 410, G::ListPopup, drawCpOperationList, pressCpOperationList, false, "popups/cp_lists.cpp"},
    {K::PictureCompositionPopup, 400, 560, G::ListPopup, drawPictureComposition, pressPictureComposition, true, "popups/picture_composition.cpp"},
    {K::Music2ForMoviePopup, 490, 460, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::Music2ForScriptPopup, 490, 430, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::SpotlightForScriptPopup, 330, 410, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::SpotlightForMoviePopup, 330, 440, G::ListPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::DeleteRefusedPopup, 250, 120, G::ListPopup, drawDeleteRefused, pressDeleteRefused, true, "popups/confirmations.cpp"},
    {K::TextSearchPopup, 600, 610, G::ListPopup, drawSearchResults, pressSearchResults, false, "popups/search_results.cpp"},
    {K::ItemForSearchPopup, 510, 540, G::ListPopup, drawItemList, pressItemList, true, "popups/item_lists.cpp"},
    {K::ItemSearchPopup, 600, 610, G::ListPopup, drawSearchResults, pressSearchResults, false, "popups/search_results.cpp"},
    {K::StoredEventsPopup, 600, 610, G::ListPopup, drawStoredEvents, pressStoredEvents, false, "popups/stored_events.cpp"},
};

} // namespace

// The span views kPopups itself, which lives for the whole run, so the span stored by installShell
// never outlives the rows it points at.
std::span<const PopupEntry> editorPopups() { return kPopups; }
