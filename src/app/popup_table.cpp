#include "app/popup_table.h"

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
