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
//  kind, body drawn, press answered, takes Return/Enter, shared rectangles
const PopupEntry kPopups[] = {
    {K::MapEventGraphicPopup, drawGraphicPicker, pressGraphicPicker},
    {K::ElementGraphicPopup, drawGraphicPicker, pressGraphicPicker},
    {K::ActorGraphicPopup, drawGraphicPicker, pressGraphicPicker},
    {K::CompanionGraphicPopup, drawGraphicPicker, pressGraphicPicker},
    {K::ElementGraphicAltPopup, drawGraphicPicker, pressGraphicPicker},
    {K::MessageGraphicPopup, drawGraphicPicker, pressGraphicPicker},
    {K::HeaderMessageGraphicPopup, drawGraphicPicker, pressGraphicPicker},
    {K::PortraitGraphicPopup, drawGraphicPicker, pressGraphicPicker},
    {K::SameMapLocationPopup, drawLocationPicker, pressLocationPicker, true},
    {K::SameMapLocationAt6Popup, drawLocationPicker, pressLocationPicker, true},
    {K::MapLocationPopup, drawLocationPicker, pressLocationPicker, true},
    {K::ShopGoodsPopup, drawShopGoods, pressShopGoods, true},
    {K::ObjectSheetPopup, drawObjectPicker, pressObjectPicker},
    {K::ObjectSheetMoviePopup, drawObjectPicker, pressObjectPicker},
    {K::ActorMovePopup, drawMovePicker, pressMovePicker},
    {K::ViewScrollPopup, drawMovePicker, pressMovePicker},
    {K::MoveFlagPopup, drawMovePicker, pressMovePicker},
    {K::ItemExchangePopup, drawItemExchange, pressItemExchange},
    {K::BattleSettingPopup, drawBattleSetting, pressBattleSetting, true},
    {K::EventChipTargetPopup, drawEventTarget, pressEventTarget, true},
    {K::ItemBranchPopup, drawItemBranch, pressItemBranch, true},
    {K::TerrainPaletteMoviePopup, drawTerrainPalette, pressTerrainPalette},
    {K::TerrainPalettePopup, drawTerrainPalette, pressTerrainPalette},
    {K::ItemDetailPopup, drawItemDetail},
    {K::LookAroundPopup, drawLookAround, pressLookAround, true},
    {K::TerrainVariantPopup, drawTerrainVariants, pressTerrainVariants},
    {K::SoundForScriptPopup, drawNameList, pressNameList},
    {K::CopyAllItemsPopup, drawCopyAllItems, pressCopyAllItems, true},
    {K::CopyItemPopup, drawCopyItem, pressCopyItem},
    {K::EncyclopediaDataPopup, drawEncyclopediaData, pressEncyclopediaData},
    {K::MusicForScriptPopup, drawNameList, pressNameList},
    {K::TransitionForScriptPopup, drawNameList, pressNameList},
    {K::ItemForScriptPopup, drawItemList, pressItemList},
    {K::ItemForElementPopup, drawItemList, pressItemList},
    {K::MoveForScriptPopup, drawMovementList, pressMovementList},
    {K::MoveForElementPopup, drawMovementList, pressMovementList},
    {K::CpForScriptPopup, drawCpEffectList, pressCpEffectList},
    {K::CpListForScriptPopup, drawLastingCpList, pressLastingCpList},
    {K::CpOperationForElementPopup, drawCpOperationList, pressCpOperationList},
    {K::WaitForScriptPopup, drawNameList, pressNameList},
    {K::TransitionForElementPopup, drawNameList, pressNameList},
    {K::SoundForElementPopup, drawNameList, pressNameList},
    {K::WaitForMoviePopup, drawNameList, pressNameList},
    {K::TransitionForMoviePopup, drawNameList, pressNameList},
    {K::MusicForMoviePopup, drawNameList, pressNameList},
    {K::SoundForMoviePopup, drawNameList, pressNameList},
    {K::CpForItemPopup, drawCpEffectList, pressCpEffectList},
    {K::TechniqueForItemPopup, drawNameList, pressNameList},
    {K::SoundForItemPopup, drawNameList, pressNameList},
    {K::ChipSearchPopup, drawSearchResults, pressSearchResults},
    {K::LinkSearchPopup, drawSearchResults, pressSearchResults},
    {K::ConditionPopup, drawConditionEditor, pressConditionEditor, true},
    {K::CpOperationForScriptPopup, drawCpOperationList, pressCpOperationList},
    {K::PictureCompositionPopup, drawPictureComposition, pressPictureComposition, true},
    {K::Music2ForMoviePopup, drawNameList, pressNameList},
    {K::Music2ForScriptPopup, drawNameList, pressNameList},
    {K::SpotlightForScriptPopup, drawNameList, pressNameList},
    {K::SpotlightForMoviePopup, drawNameList, pressNameList},
    {K::DeleteRefusedPopup, drawDeleteRefused, pressDeleteRefused, true},
    {K::TextSearchPopup, drawSearchResults, pressSearchResults},
    {K::ItemForSearchPopup, drawItemList, pressItemList, true},
    {K::ItemSearchPopup, drawSearchResults, pressSearchResults},
    {K::StoredEventsPopup, drawStoredEvents, pressStoredEvents},
};

} // namespace

std::span<const PopupEntry> editorPopups() { return kPopups; }
