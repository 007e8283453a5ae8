/*
 * Registers the asset and component types of gold, unlockables and feature unlocks, each under a
 * text name. The calls are grouped by feature, and in each group the configs and the installer
 * come first as assets, followed by the views as components. The full headers of classes that some
 * views only forward-declare, such as Engine::Image and UI::Window, are included here as well.
 */
#include "progression/ProgressionTypes.h"

#include "frame/stages/IStagesService.h"
#include "localisation/translation/ITranslationService.h"
#include "platform/container/Registration.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/featureunlock/FeatureUnlockInstaller.h"
#include "progression/featureunlock/FeatureUnlockLayoutView.h"
#include "progression/featureunlock/FeatureUnlockWidgetView.h"
#include "progression/featureunlock/FeatureUnlockWindow.h"
#include "progression/featureunlock/IFeatureUnlockService.h"
#include "progression/giftshop/UnlockableNotificationView.h"
#include "progression/gold/CurrentGoldAmountLabelView.h"
#include "progression/gold/EarnedGoldAmountLabelView.h"
#include "progression/gold/GoldInstaller.h"
#include "progression/gold/IGoldService.h"
#include "progression/gold/RewardedGoldMultiplier.h"
#include "progression/unlockables/IUnlockablesService.h"
#include "progression/unlockables/SelectedUnlockableTrailView.h"
#include "progression/unlockables/UnlockablePurchaseButtonView.h"
#include "progression/unlockables/UnlockableTabButtonView.h"
#include "progression/unlockables/UnlockableTabView.h"
#include "progression/unlockables/UnlockableTabsView.h"
#include "progression/unlockables/UnlockableWidgetView.h"
#include "progression/unlockables/UnlockableWidgetsLayoutView.h"
#include "progression/unlockables/UnlockablesInstaller.h"
#include "progression/unlockables/UnlockablesShopOpenButton.h"
#include "publisher/ads/IAdsService.h"
#include "shared/ui/Window.h"

namespace Scripts {

void RegisterProgressionTypes() {
    using namespace Engine;
    // Each string repeats the class name without its namespace, so Gold::GoldConfig becomes
    // "GoldConfig". Renaming a class therefore does not change the name data uses, unless the
    // string is edited too.
    RegisterAssetType<Gold::GoldConfig>("GoldConfig");
    // An installer is an asset with a config of its own: this one reports an error on loading if
    // its GoldConfig is missing.
    RegisterAssetType<Gold::GoldInstaller>("GoldInstaller");
    RegisterComponentType<Gold::CurrentGoldAmountLabelView>("CurrentGoldAmountLabelView");
    RegisterComponentType<Gold::EarnedGoldAmountLabelView>("EarnedGoldAmountLabelView");
    RegisterComponentType<Gold::RewardedGoldMultiplier>("RewardedGoldMultiplier");

    // Two types that differ by one letter: UnlockableConfig here and the plural UnlockablesConfig
    // below.
    RegisterAssetType<Unlockables::UnlockableConfig>("UnlockableConfig");
    RegisterAssetType<Unlockables::UnlockablesConfig>("UnlockablesConfig");
    RegisterAssetType<Unlockables::UnlockablesInstaller>("UnlockablesInstaller");
    RegisterComponentType<Unlockables::UnlockableWidgetsLayoutView>("UnlockableWidgetsLayoutView");
    RegisterComponentType<Unlockables::UnlockableWidgetView>("UnlockableWidgetView");
    RegisterComponentType<Unlockables::UnlockablePurchaseButtonView>("UnlockablePurchaseButtonView");
    RegisterComponentType<Unlockables::UnlockableTabButtonView>("UnlockableTabButtonView");
    RegisterComponentType<Unlockables::UnlockableTabView>("UnlockableTabView");
    RegisterComponentType<Unlockables::UnlockableTabsView>("UnlockableTabsView");
    RegisterComponentType<Unlockables::SelectedUnlockableTrailView>("SelectedUnlockableTrailView");
    RegisterComponentType<Unlockables::UnlockablesShopOpenButton>("UnlockablesShopOpenButton");
    // Comes from the GiftShop namespace but belongs with this group, since it watches the
    // unlockables service for the next price.
    RegisterComponentType<GiftShop::UnlockableNotificationView>("UnlockableNotificationView");

    // The singular type describes one feature; the plural one below holds the lists of them and is
    // what the installer expects as its config.
    RegisterAssetType<FeatureUnlock::FeatureUnlockConfig>("FeatureUnlockConfig");
    RegisterAssetType<FeatureUnlock::FeaturesUnlockConfig>("FeaturesUnlockConfig");
    RegisterAssetType<FeatureUnlock::FeatureUnlockInstaller>("FeatureUnlockInstaller");
    RegisterComponentType<FeatureUnlock::FeatureUnlockWindow>("FeatureUnlockWindow");
    // The layout view creates the markers registered below from the config's widgetPrefab.
    RegisterComponentType<FeatureUnlock::FeatureUnlockLayoutView>("FeatureUnlockLayoutView");
    RegisterComponentType<FeatureUnlock::FeatureUnlockWidgetView>("FeatureUnlockWidgetView");
}

}  // namespace Scripts
