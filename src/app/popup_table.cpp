#include "app/popup_table.h"

#include "popups/condition_editor.h"
#include "popups/confirmations.h"
#include "popups/cp_lists.h"
#include "popups/encyclopedia_data.h"
#include "popups/item_lists.h"
#include "popups/name_lists.h"
#include "popups/picture_composition.h"
#include "popups/search_results.h"
#include "popups/stored_events.h"

namespace {

using K = PopupKind;

// A row without functions shows its box and tail alone and ignores presses
// inside it; a press outside closes it like every pop-up.
//  kind, body drawn, press answered, takes Return/Enter, shared rectangles
const PopupEntry kPopups[] = {
    {K::MapEventGraphicPopup},
    {K::ElementGraphicPopup},
    {K::ActorGraphicPopup},
    {K::CompanionGraphicPopup},
    {K::ElementGraphicAltPopup},
    {K::MessageGraphicPopup},
    {K::HeaderMessageGraphicPopup},
    {K::PortraitGraphicPopup},
    {K::SameMapLocationPopup},
    {K::SameMapLocationAt6Popup},
    {K::MapLocationPopup},
    {K::ShopGoodsPopup},
    {K::ObjectSheetPopup},
    {K::ObjectSheetMoviePopup},
    {K::ActorMovePopup},
    {K::ViewScrollPopup},
    {K::MoveFlagPopup},
    {K::ItemExchangePopup},
    {K::BattleSettingPopup},
    {K::EventChipTargetPopup},
    {K::ItemBranchPopup},
    {K::TerrainPaletteMoviePopup},
    {K::TerrainPalettePopup},
    {K::ItemDetailPopup},
    {K::LookAroundPopup},
    {K::TerrainVariantPopup},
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
