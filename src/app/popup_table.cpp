#include "popups/battle_and_target.h"
#include "popups/graphic_pickers.h"
#include "popups/item_branch.h"
#include "popups/item_exchange.h"
#include "popups/location_pickers.h"
#include "popups/look_and_card.h"
#include "popups/object_pickers.h"
#include "popups/shop_goods.h"
#include "popups/terrain_palettes.h"
#include "app/popup_table.h"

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
    {K::SoundForScriptPopup},
    {K::CopyAllItemsPopup},
    {K::CopyItemPopup},
    {K::EncyclopediaDataPopup},
    {K::MusicForScriptPopup},
    {K::TransitionForScriptPopup},
    {K::ItemForScriptPopup},
    {K::ItemForElementPopup},
    {K::MoveForScriptPopup},
    {K::MoveForElementPopup},
    {K::CpForScriptPopup},
    {K::CpListForScriptPopup},
    {K::CpOperationForElementPopup},
    {K::WaitForScriptPopup},
    {K::TransitionForElementPopup},
    {K::SoundForElementPopup},
    {K::WaitForMoviePopup},
    {K::TransitionForMoviePopup},
    {K::MusicForMoviePopup},
    {K::SoundForMoviePopup},
    {K::CpForItemPopup},
    {K::TechniqueForItemPopup},
    {K::SoundForItemPopup},
    {K::ChipSearchPopup},
    {K::LinkSearchPopup},
    {K::ConditionPopup},
    {K::CpOperationForScriptPopup},
    {K::PictureCompositionPopup},
    {K::Music2ForMoviePopup},
    {K::Music2ForScriptPopup},
    {K::SpotlightForScriptPopup},
    {K::SpotlightForMoviePopup},
    {K::DeleteRefusedPopup},
    {K::TextSearchPopup},
    {K::ItemForSearchPopup},
    {K::ItemSearchPopup},
    {K::StoredEventsPopup},
};

} // namespace

std::span<const PopupEntry> editorPopups() { return kPopups; }
