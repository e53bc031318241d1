#pragma once

#include <vector>

#include "core/scenes/scene_controller.h"
#include "shell/menu/navigation_object_tree.h"

namespace qm {

class DeviceGift;
class Image;
class MapSceneController;
class MenuBottomButtonControler;
class Text;
class WebImage;

// The controller of the menu scene, which holds every screen at once: it opens them by screen code, walks
// them with the back key, shows the player's plane, pets and rank, and hands out what is due on arrival.
class MenuSceneController : public SceneController {
public:
    // Empty outside the menu.
    static inline Ref<MenuSceneController> instance;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;

    // Without `animated` the screen is simply there, as befits an arrival from another scene.
    void QuickGoToScreen(QuickViewScreen screen, bool animated = false) override;
    void HideAllNavigationObject() { navigationTree.HideAll(); }
    // Offers the next of the run's start-up popups.
    void ShowPopup();

    void DisplayPlayerPlane();
    void DisplayPet();
    void UpdatePlayerInfo();
    void UpdateAvatarDisplay();
    void CheckStarRank();
    void CheckNotifyGacha();
    void CheckVipTicket();

    void OnclickPlayEndless();
    void OnclickWorldBoss();
    void ShowPopupBattleComing();
    void NewStarRank(int rank);
    void Rate();

    Ref<MenuBottomButtonControler> menuBottomButtonControler;
    Ref<Node> starterPackButton;
    Ref<Node> starterPackDiscountButton;

protected:
    void OnDisableBeforeQuit() override;
    void OnPhysicalBackClicked() override;

private:
    void OpenFromHome(Ref<UIController> screen, bool animated);
    void OpenAlone(Ref<UIController> screen);
    void OpenTab(int tab, bool animated);
    void OpenShop(int shopTab, bool animated);
    void ReopenViewedLevel();
    void AskToQuit();
    // Keeps the two mode buttons from both opening their screens within a moment.
    bool PassTapGuard(bool& own, bool other);

    Ref<UIController> ShowRefund();
    Ref<UIController> ShowStarterPack();
    Routine IdleTimeCount();
    Routine CheckPack30DailyReward();

    Ref<UIController> planeShopCanvas;
    Ref<UIController> mapCanvas;
    Ref<MapSceneController> mapScene;
    Ref<UIController> endlessPrepareCanvas;
    Ref<UIController> petShop;
    Ref<UIController> gacharow;
    Ref<UIController> xmasEvent;
    Ref<UIController> worldBossPanel;
    Ref<UIController> premiumPopup;
    Ref<UIController> dailyGiftPopup;
    Ref<UIController> endlessMenuPopup;
    Ref<UIController> starterPackCanvas;
    Ref<UIController> starterPackDiscountCanvas;
    Signal<int> selectShopTab;
    NavigationObjectTree navigationTree;

    Ref<Node> dailyGiftNotify;
    Ref<Node> gachaNotify;
    Ref<Node> gachaRowNotify;
    Ref<Node> vipBtn;
    Ref<Node> unVipBtn;
    Ref<Node> notifyStarRankReward;
    std::vector<Ref<Node>> testButton;

    Ref<Node> playerPlane;
    Ref<Node> leftPet;
    Ref<Node> rightPet;
    Ref<Node> leftPetBackground;
    Ref<Node> rightPetBackground;
    Ref<Text> playerNameText;
    Ref<WebImage> avataMenu;
    Ref<Image> starRank;
    Ref<Text> textStarRankNext;

    std::vector<Ref<DeviceGift>> deviceGifts;

    int playerIdleMinutes = 0;
    bool endLessOn = false;
    bool worldBossOn = false;
};

}  // namespace qm
