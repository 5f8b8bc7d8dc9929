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

// A row without functions shows its box and tail alone and ignores presses
// inside it; a press outside closes it like every pop-up.
//  kind, body drawn, press answered, takes Return/Enter, where the rectangles live
const PopupEntry kPopups[] = {
    {K::MapEventGraphicPopup, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::ElementGraphicPopup, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::ActorGraphicPopup, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::CompanionGraphicPopup, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::ElementGraphicAltPopup, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::MessageGraphicPopup, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::HeaderMessageGraphicPopup, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::PortraitGraphicPopup, drawGraphicPicker, pressGraphicPicker, false, "popups/graphic_pickers.cpp"},
    {K::SameMapLocationPopup, drawLocationPicker, pressLocationPicker, true, "popups/location_pickers.cpp"},
    {K::SameMapLocationAt6Popup, drawLocationPicker, pressLocationPicker, true, "popups/location_pickers.cpp"},
    {K::MapLocationPopup, drawLocationPicker, pressLocationPicker, true, "popups/location_pickers.cpp"},
    {K::ShopGoodsPopup, drawShopGoods, pressShopGoods, true, "popups/shop_goods.cpp"},
    {K::ObjectSheetPopup, drawObjectPicker, pressObjectPicker, false, "popups/object_pickers.cpp"},
    {K::ObjectSheetMoviePopup, drawObjectPicker, pressObjectPicker, false, "popups/object_pickers.cpp"},
    {K::ActorMovePopup, drawMovePicker, pressMovePicker, false, "popups/object_pickers.cpp"},
    {K::ViewScrollPopup, drawMovePicker, pressMovePicker, false, "popups/object_pickers.cpp"},
    {K::MoveFlagPopup, drawMovePicker, pressMovePicker, false, "popups/object_pickers.cpp"},
    {K::ItemExchangePopup, drawItemExchange, pressItemExchange, false, "popups/item_exchange.cpp"},
    {K::BattleSettingPopup, drawBattleSetting, pressBattleSetting, true, "popups/battle_and_target.cpp"},
    {K::EventChipTargetPopup, drawEventTarget, pressEventTarget, true, "popups/battle_and_target.cpp"},
    {K::ItemBranchPopup, drawItemBranch, pressItemBranch, true, "popups/item_branch.cpp"},
    {K::TerrainPaletteMoviePopup, drawTerrainPalette, pressTerrainPalette, false, "popups/terrain_palettes.cpp"},
    {K::TerrainPalettePopup, drawTerrainPalette, pressTerrainPalette, false, "popups/terrain_palettes.cpp"},
    {K::ItemDetailPopup, drawItemDetail, nullptr, false, "popups/look_and_card.cpp"},
    {K::LookAroundPopup, drawLookAround, pressLookAround, true, "popups/look_and_card.cpp"},
    {K::TerrainVariantPopup, drawTerrainVariants, pressTerrainVariants, false, "popups/terrain_palettes.cpp"},
    {K::SoundForScriptPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::CopyAllItemsPopup, drawCopyAllItems, pressCopyAllItems, true, "popups/confirmations.cpp"},
    {K::CopyItemPopup, drawCopyItem, pressCopyItem, false, "popups/confirmations.cpp"},
    {K::EncyclopediaDataPopup, drawEncyclopediaData, pressEncyclopediaData, false, "popups/encyclopedia_data.cpp"},
    {K::MusicForScriptPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::TransitionForScriptPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::ItemForScriptPopup, drawItemList, pressItemList, false, "popups/item_lists.cpp"},
    {K::ItemForElementPopup, drawItemList, pressItemList, false, "popups/item_lists.cpp"},
    {K::MoveForScriptPopup, drawMovementList, pressMovementList, false, "popups/item_lists.cpp"},
    {K::MoveForElementPopup, drawMovementList, pressMovementList, false, "popups/item_lists.cpp"},
    {K::CpForScriptPopup, drawCpEffectList, pressCpEffectList, false, "popups/cp_lists.cpp"},
    {K::CpListForScriptPopup, drawLastingCpList, pressLastingCpList, false, "popups/cp_lists.cpp"},
    {K::CpOperationForElementPopup, drawCpOperationList, pressCpOperationList, false, "popups/cp_lists.cpp"},
    {K::WaitForScriptPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::TransitionForElementPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::SoundForElementPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::WaitForMoviePopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::TransitionForMoviePopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::MusicForMoviePopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::SoundForMoviePopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::CpForItemPopup, drawCpEffectList, pressCpEffectList, false, "popups/cp_lists.cpp"},
    {K::TechniqueForItemPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::SoundForItemPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::ChipSearchPopup, drawSearchResults, pressSearchResults, false, "popups/search_results.cpp"},
    {K::LinkSearchPopup, drawSearchResults, pressSearchResults, false, "popups/search_results.cpp"},
    {K::ConditionPopup, drawConditionEditor, pressConditionEditor, true, "popups/condition_editor.cpp"},
    {K::CpOperationForScriptPopup, drawCpOperationList, pressCpOperationList, false, "popups/cp_lists.cpp"},
    {K::PictureCompositionPopup, drawPictureComposition, pressPictureComposition, true, "popups/picture_composition.cpp"},
    {K::Music2ForMoviePopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::Music2ForScriptPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::SpotlightForScriptPopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::SpotlightForMoviePopup, drawNameList, pressNameList, false, "popups/name_lists.cpp"},
    {K::DeleteRefusedPopup, drawDeleteRefused, pressDeleteRefused, true, "popups/confirmations.cpp"},
    {K::TextSearchPopup, drawSearchResults, pressSearchResults, false, "popups/search_results.cpp"},
    {K::ItemForSearchPopup, drawItemList, pressItemList, true, "popups/item_lists.cpp"},
    {K::ItemSearchPopup, drawSearchResults, pressSearchResults, false, "popups/search_results.cpp"},
    {K::StoredEventsPopup, drawStoredEvents, pressStoredEvents, false, "popups/stored_events.cpp"},
};

} // namespace

std::span<const PopupEntry> editorPopups() { return kPopups; }
