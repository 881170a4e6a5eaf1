// How one step of the menu tutorial is presented: its text, hand and blocker, and for a step that waits for the
// player, the checks that pass it over or hold it, the small grants that make it possible, and the focus window on
// the control to use.
#include "arena/cards/CardUser.h"
#include "arena/cards/TableArena.h"
#include "arena/screens/FormArena.h"
#include "arena/screens/FormFightArena.h"
#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "galaxy/FormLanding.h"
#include "galaxy/FormVSGalaxy.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/PlanetMap.h"
#include "galaxy/chart/FormGalaxys.h"
#include "galaxy/chart/Star.h"
#include "galaxy/team/PopUpQuestionLand.h"
#include "match/tutorial/BoxedMask.h"
#include "match/tutorial/DialogBox.h"
#include "match/tutorial/HandTarget.h"
#include "menus/FactoryObject.h"
#include "menus/TopBar.h"
#include "menus/cards/CardCube.h"
#include "menus/cards/CardHero.h"
#include "menus/home/FormFight.h"
#include "menus/home/FromMainMenu.h"
#include "menus/lists/ItemConsumable.h"
#include "menus/lists/ListBase.h"
#include "menus/lists/ListItemChild.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "progression/cubes/FormCube.h"
#include "progression/cubes/FormCubeSpin.h"
#include "progression/powerup/EmblemBase.h"
#include "progression/powerup/FormUpdate.h"
#include "progression/powerup/PopUpUpgradeIndex.h"
#include "progression/quests/ListAchievementItem.h"
#include "progression/quests/ListDailyQuestItem.h"
#include "progression/quests/PopUpAchievements.h"
#include "progression/roster/FormHero.h"

namespace {

const Json& save = ConfigManager::DATA_GAMESAVE;
const Json& table = ConfigManager::CONFIG_TutorialsGUI;

constexpr const char* kHomeButtons = "Container/Fight-Hero-Store-Cube/Fight-Store-Cube-Hero-Inventory/";
constexpr const char* kDailyReward = "Container/Quest-Daily-VideoGift-TopPlayer/DailyReward";
constexpr const char* kQuests = "Container/Quest-Daily-VideoGift-TopPlayer/Quest";
constexpr const char* kFirstSystem = "TERRA";
/// A step that points at no control frames the whole canvas, so that the window's edge runs across nothing on screen.
constexpr Vec2 kWholeScreen = Canvas::kSize;
constexpr Vec2 kSquare{200, 200};
constexpr Vec2 kWideButton{380, 140};
constexpr Vec2 kCardMargin{24, 24};
/// Round a home tile, none at its sides, where its slanted neighbours stand close; and in canvas units, how far a
/// window stands off a neighbour on a button's left: a little, or a hair where two buttons stand almost edge to edge.
constexpr Vec2 kTileMargin{0, 16};
constexpr float kButtonMargin = 16, kNarrowMargin = 3;
/// A consumable with its name below it.
constexpr Vec2 kItemWithName{200, 250};
constexpr Vec3 kItemNameShift{0, -25, 0};
/// Where the hand touches: an icon over its label near the icon's right edge, with the glove to the right; the fight
/// card's icon on its lower half; a button that its label fills at its lower right end, or just above its top where
/// it lies at the screen's foot.
constexpr Vec2 kIconRightEdge{0.85f, 0.5f}, kLowerIcon{0.5f, 0.3f};
constexpr Vec2 kButtonEnd{0.95f, 0.15f}, kButtonTop{0.5f, 1.05f};
/// A button with room beside it: the glove comes from its right, over nothing of the button's own.
constexpr Vec2 kButtonRightEdge{1.0f, 0.5f};
/// Just past the last letter of the spin's centred hint, so that the glove lies below the spinning cards.
constexpr Vec2 kSpinHintEnd{0.7f, 0.5f};
/// A hero card's portrait, above its power.
constexpr Vec2 kPortrait{0.6f, 0.65f};
/// Where the glove touches where little room is left: an icon's lower part, above its label; a home tile's icon near
/// its lower right, under the tile's badge and beside its label; a cube card's icon left of its middle, off its name;
/// a button's left part, where its symbol stands before its label; a tab's lower edge, below its label; a stat card's
/// empty middle, right of its value and between its upgrade mark and its bar; a button's right end, short of its label.
constexpr Vec2 kIconFoot{0.5f, 0.25f}, kTileIconSide{0.85f, 0.05f}, kIconLowerLeft{0.35f, 0.3f};
constexpr Vec2 kButtonLeftPart{0.3f, 0.35f}, kUnderLabel{0.5f, 0.0f}, kStatCardSpace{0.62f, 0.4f};
constexpr Vec2 kButtonRightEnd{0.9f, 0.5f};
/// A glove that fits between a small round button's label and the top bar above it.
constexpr float kSmallGlove = 0.75f;
/// A tab along the top bar: a window low enough to leave the bar's sale tag whole.
constexpr Vec2 kTab{300, 110};

/// A screen's child by its path, which may begin below a frame of the screen's own.
Ref<SceneObject> ChildOf(const Ref<Behaviour>& screen, std::string_view path) {
    const Ref<SceneObject> root = screen->Object();
    if (const Ref<SceneObject> found = root->Find(path)) return found;
    const size_t slash = path.find('/');
    const Ref<SceneObject> start = root->FindDeep(path.substr(0, slash));
    return !start || slash == std::string_view::npos ? start : start->Find(path.substr(slash + 1));
}

Ref<SceneObject> HomeChild(std::string_view path) { return ChildOf(FromMainMenu::instance(), path); }

Ref<SceneObject> HomeButton(std::string_view name) { return HomeChild(std::string(kHomeButtons) + std::string(name)); }

Ref<SceneObject> TopBarChild(std::string_view path) {
    return ChildOf(TopBar::instance(), std::string("Button_Back Home/") + std::string(path));
}

template <class T>
Ref<SceneObject> ObjectOf(const Ref<T>& behaviour) {
    return behaviour ? behaviour->Object() : nullptr;
}

void SetInteractable(const Ref<SceneObject>& object, bool interactable) {
    if (!object) return;
    if (const Ref<Control> control = object->Get<Control>()) control->interactable = interactable;
}

Ref<PlanetMap> CurrentMap() {
    const Ref<FormLanding> landing = FormLanding::instance();
    const int index = FormLanding::idListMap;
    return landing && index >= 0 && index < Count(landing->listMap) ? At(landing->listMap, index) : nullptr;
}

/// The first planet is the last one listed under the first star system.
Json FirstPlanetSave() {
    const Json systems = ConfigManager::CONFIG_GALAXY;
    if (systems.Count() == 0) return nullptr;
    const std::string systemId = systems.GetKeyByIndex(0);
    const Json planets = systems[systemId]["planets"];
    if (planets.Count() == 0) return nullptr;
    const std::string planetId =
        planets.IsArray() ? planets[planets.Count() - 1].ToString() : planets.GetKeyByIndex(planets.Count() - 1);
    return save.Get("galaxy").Get(systemId).Get("planets").Get(planetId);
}

/// From a control's pivot to a point at `share` of its rectangle, as a focus offset. Our controls are often pinned by
/// a corner.
Vec3 ShiftTo(const Ref<SceneObject>& target, Vec2 share) {
    const Ref<UiRect> rect = target ? target->Get<UiRect>() : nullptr;
    if (!rect) return Vec3(0);
    const Vec2 shift = (share - rect->Pivot()) * rect->Size() * Flat(target->WorldScale());
    return Vec3(shift, 0) / ConfigManager::sreenRate();
}

/// A window of at least `least` that holds the whole control, with `margin` round it, so that its edge runs across none
/// of the control's letters.
Vec2 HoldingWhole(const Ref<SceneObject>& target, Vec2 least, Vec2 margin) {
    const Ref<UiRect> rect = target ? target->Get<UiRect>() : nullptr;
    if (!rect) return least;
    return glm::max(least, rect->Size() * Flat(target->WorldScale()) / ConfigManager::sreenRate() + margin);
}

/// What a control's rectangle covers, in canvas units.
Box CanvasBox(const Ref<SceneObject>& part) {
    const Ref<UiRect> rect = part->Get<UiRect>();
    const Vec2 size = rect->Size() * Flat(part->WorldScale()) / ConfigManager::sreenRate();
    const Vec2 min = Flat(part->Position()) / ConfigManager::sreenRate() - rect->Pivot() * size;
    return {min, min + size};
}

/// The window belongs on the whole control.
Vec3 CentreShift(const Ref<SceneObject>& target) { return ShiftTo(target, Vec2(0.5f)); }

/// A window of `size` that begins `margin` left of the control rather than round its middle, for a control with a
/// neighbour close on its left and room on its right.
Vec3 FromLeftEdge(const Ref<SceneObject>& target, Vec2 size, float margin) {
    const Ref<UiRect> rect = target ? target->Get<UiRect>() : nullptr;
    if (!rect) return Vec3(0);
    const float width = rect->Size().x * target->WorldScale().x / ConfigManager::sreenRate();
    return Vec3(glm::max(size.x / 2 - margin - width / 2, 0.0f), 0, 0);
}

/// For this step only: the next step's hand is full size again.
void UseSmallGlove(HandTarget& hand) { hand.Object()->SetLocalScale(Vec3(kSmallGlove)); }

/// The hand touches `part` at `share` of its rectangle, with the glove on `side`.
void Touch(BoxedMask& mask, const Ref<SceneObject>& part, HandSide side, Vec2 share) {
    if (part) mask.PointHand(side, part, ShiftTo(part, share));
}

/// A small button's icon: the hand touches it there, so that the label under or beside it stays readable.
Ref<SceneObject> IconOf(const Ref<SceneObject>& control) { return control ? control->FindDeep("Icon") : nullptr; }

void GiveFreePotion(const char* potion) {
    const Json potions = GetOrAddObject(GetOrAddObject(save, "inventory"), "potions");
    if (potions.Get(potion, 0).ToInt() == 0) potions.Set(potion, 1);
}

}  // namespace

bool TutorialManagerGUI::ShowDialog(int dialogIndex) {
    if (tutHeroName.empty()) {
        const std::string heroId = ConfigManager::CONFIG_Game.Get("tutorialHero", "").ToString();
        tutHeroName = ConfigManager::CONFIG_CHARACTERS.Get(heroId).Get("name", heroId).ToString();
    }
    currentDialogIndex = dialogIndex;
    dialogData = Dialogs()[dialogIndex];
    const Json& dialog = dialogData;
    if (dialog.ContainsKey("notAvailable")) return false;

    if (const Json text = dialog.Get("text"); text.IsString() && Contains(text.ToString(), "{tutorialHero}"))
        dialog.Set("text", Replace(text.ToString(), "{tutorialHero}", tutHeroName));
    if (const Json preset = dialog.Get("transPreset"); preset.IsString())
        dialog.Set("transPreset", table["transPresets"][preset.ToString()]);

    const bool useBlocker = dialog.Get("block", false).ToBool();
    bool blockVisible = !dialog.ContainsKey("focus");
    focusBox->Hide();
    ShowHand(dialog);
    if (dialog.ContainsKey("action")) {
        listeningTutAction = ParseEnum<TutorialActionGUI>(dialog["action"].ToString());
        Log::Info("TUT GUI SHOW DIALOG: " + std::string(EnumName(listeningTutAction)));
        if (PrepareStep(listeningTutAction, dialogIndex, blockVisible) == Setup::Passed) return false;
    }
    popUpsUnderStep = OpenPopUps();
    isGivingWay = false;
    dialogBox->ShowDialog(dialog.Get("text", "").ToString(), WhileAlive([this] { OnDialogNext(); }), dialog, useBlocker,
                          blockVisible, true);
    return true;
}

void TutorialManagerGUI::ShowHand(const Json& dialog) const {
    const Json gesture = dialog.Get("hand");
    hand->SetActive(!gesture.IsNull());
    hand->Object()->SetLocalScale(Vec3(1));
    if (gesture == Json("tap")) hand->PlayAnimTap(false);
    if (gesture == Json("hold")) hand->PlayAnimHold();
    if (gesture == Json("doubletap")) hand->PlayAnimTap(true);
}

void TutorialManagerGUI::Focus(const Ref<SceneObject>& target, Vec2 size, Vec3 offset, bool tap) const {
    if (target) focusBox->FocusOn(target, size, true, offset + CentreShift(target));
    if (tap) hand->PlayAnimTap(false);
}

void TutorialManagerGUI::FocusButton(const Ref<SceneObject>& button, Vec2 size, HandSide side, Vec2 share,
                                     Vec3 offset) const {
    Focus(button, size, offset);
    Touch(*focusBox, button, side, share);
}

void TutorialManagerGUI::FocusTile(const Ref<SceneObject>& tile) const {
    // A home tile is wider than a square window, which would cut it in two, and its badge stands out over its corner.
    const Box own = tile ? CanvasBox(tile) : Box{};
    const Ref<SceneObject> badge = tile ? tile->Find("Badge") : nullptr;
    const Box held = badge && badge->IsActive() ? Enclosing(own, CanvasBox(badge)) : own;
    Focus(tile, glm::max(kSquare, held.Size() + kTileMargin), Vec3(held.Centre() - own.Centre(), 0));
    Touch(*focusBox, IconOf(tile), HandSide::Right, kTileIconSide);
}

void TutorialManagerGUI::FocusFightCard(Vec2 size) const {
    const Ref<SceneObject> card = HomeButton("Fight");
    // The card is wider than a square window, which would cut its name in two.
    Focus(card, HoldingWhole(card, size, kCardMargin));
    Touch(*focusBox, IconOf(card), HandSide::Below, kLowerIcon);
}

void TutorialManagerGUI::SkipSteps(int dialogIndex, int count) {
    currentDialogIndex = dialogIndex + count;
    OnDialogNext();
}

TutorialManagerGUI::Setup TutorialManagerGUI::GoDormant() {
    SetOn(false);
    return Setup::Passed;
}

/// Each set-up prepares one action and puts the focus on its control; none means the action has no set-up.
TutorialManagerGUI::Setup TutorialManagerGUI::PrepareStep(TutorialActionGUI action, int dialogIndex,
                                                          bool& blockVisible) {
    for (const auto prepare : {&TutorialManagerGUI::PrepareMenuStep, &TutorialManagerGUI::PrepareGalaxyStep,
                               &TutorialManagerGUI::PrepareProgressionStep, &TutorialManagerGUI::PrepareArenaStep}) {
        if (const std::optional<Setup> setup = (this->*prepare)(action, dialogIndex, blockVisible)) return *setup;
    }
    return Setup::Show;
}

/// The home screen, its top bar and fight menu, and the cube screens.
std::optional<TutorialManagerGUI::Setup> TutorialManagerGUI::PrepareMenuStep(TutorialActionGUI action, int dialogIndex,
                                                                             bool&) {
    using enum TutorialActionGUI;
    switch (action) {
        case Intro:
            if (ConfigManager::GetOwnedHeroesCount() < 1) break;
            FinishTutorial(currentTutId, true);
            return Setup::Passed;
        case OpenScreenCube: FocusTile(HomeButton("Cube")); break;
        case StartRollingCube: {
            const Ref<FormCube> cubes = FormCube::instance();
            cubes->indexCardSelected = 0;
            cubes->ShowInfoCube();
            FocusButton(ObjectOf(cubes->openButton), {300, 200}, HandSide::Below, kButtonEnd);
            break;
        }
        case StopRollingCube:
        case CloseReward:
            focusBox->FocusOn(Vec3(0), kWholeScreen, true, false);
            // The hand in the middle would hide the spinning cards or the reward: it points at the spin's hint, or
            // at the dialog's continue button that the reward waits for.
            if (action == StopRollingCube)
                Touch(*focusBox, ChildOf(FormCubeSpin::instance(), "Hint"), HandSide::Right, kSpinHintEnd);
            if (action == CloseReward)
                Touch(*focusBox, dialogBox->Object()->FindDeep("Button_Continue"), HandSide::Right, kButtonEnd);
            hand->PlayAnimTap(false);
            break;
        case DoneFirstCube: focusBox->FocusOn(Vec3(0), kWholeScreen, true, false); break;
        case GoBack: FocusButton(TopBarChild("Button_Back"), {280, 150}, HandSide::Below, kButtonEnd); break;
        case GotFirstHero:
            if (save.Get("currentPlanet", "").ToString().empty()) break;
            SkipSteps(dialogIndex, 2);
            return Setup::Passed;
        case OpenFightScreen: FocusFightCard({300, 300}); break;
        case OpenGalaxyScreen: Focus(ChildOf(FormFight::instance(), "Button_Galaxy"), {460, 732}); break;
        case GoHome: Focus(TopBarChild("Button_Home"), {300, 150}); break;
        case OpenScreenCube_second:
            if (ConfigManager::GetOwnedHeroesCount() >= 2) {
                SkipSteps(dialogIndex, 4);
                return Setup::Passed;
            }
            if (GetOrAddObject(save, "gacha").Get("gacha_tutorial", 0).ToInt() <= 0)
                save["gacha"].Set("gacha_tutorial", 1);
            FocusTile(HomeButton("Cube"));
            break;
        case SelectCubeType_tutorial: {
            // The window holds the whole card; the glove lies below its icon, clear of its name and its note.
            const Ref<SceneObject> card = GetTutorialCubeTransform();
            Focus(card, HoldingWhole(card, {440, 180}, kCardMargin));
            Touch(*focusBox, IconOf(card), HandSide::Below, kIconLowerLeft);
            break;
        }
        case OpenFightScreen_2ndSystem:
            FormBase2::HomeForm();
            FocusFightCard(kSquare);
            break;
        default: return std::nullopt;
    }
    return Setup::Show;
}

/// The galaxy screens: the map, the landing popup and the pre-fight screen.
std::optional<TutorialManagerGUI::Setup> TutorialManagerGUI::PrepareGalaxyStep(TutorialActionGUI action,
                                                                               int dialogIndex, bool&) {
    using enum TutorialActionGUI;
    switch (action) {
        case EnterFirstStarSystem:
        case EnterFirstPlanet:
        case EnterSecondStarSystem: Focus(ObjectOf(FormGalaxys::instance()->button), kWideButton); break;
        case ConfirmLanding:
            Log::Info(Format(">>> SHOW DIALOG CONFIRMLANDING {}", Time::Now()));
            Focus(ChildOf(PopUpQuestionLand::instance(), "EditTeam_Done/Tab_QuestionLanding/Button_Land"), kWideButton);
            break;
        case SelectFirstEnemy: {
            if (FromMainMenu::instance()->IsActive()) FromMainMenu::ReturnToLastPlayingMode(GameType::Galaxy);
            hand->PlayAnimTap(false);
            const Ref<PlanetMap> map = CurrentMap();
            if (map) Run(DelayFocusOn(ObjectOf(map->GetFirstEnemy()), kSquare, true, Vec3(0)));
            break;
        }
        case OpenActionPhase:
        case FightFirstEnemy:
        case WinFirstBoss:
        case LoseFirstBoss:
            // The button lies in the screen's corner, with room for the glove only above it.
            FocusButton(ObjectOf(FormVSGalaxy::instance()->fightButton), kWideButton, HandSide::Above, kButtonTop);
            break;
        case SelectPlanetBoss:
        case SelectPlanetBoss_second: {
            FromMainMenu::ReturnToLastPlayingMode(GameType::Galaxy);
            hand->PlayAnimTap(false);
            const Ref<PlanetMap> map = CurrentMap();
            const Ref<SceneObject> target = action == SelectPlanetBoss ? (map ? ObjectOf(map->GetBoss()) : nullptr)
                                                                       : FormLanding::instance()->effectSelected;
            if (target) Run(DelayFocusOn(target, kSquare, true, Vec3(0)));
            break;
        }
        case OpenReviveMenu:
            GiveFreeRevive();
            Focus(ObjectOf(At(FormVSGalaxy::instance()->itemGeneral, 1)), kSquare);
            break;
        case UseRevive: {
            // The glove lies over the next kind, locked meanwhile, and not over the name of the one to tap.
            const Ref<SceneObject> item = FindReviveItem(true);
            Focus(item, kItemWithName, kItemNameShift);
            Touch(*focusBox, item, HandSide::Right, kIconRightEdge);
            break;
        }
        case OpenHealMenu:
            GiveFreeHeal();
            Focus(ObjectOf(At(FormVSGalaxy::instance()->itemGeneral, 0)), kSquare);
            break;
        case UseHeal: Focus(FindHealItem(true), kSquare); break;
        case CongratSecondSlot: {
            const std::string second = TeamSlot(1);
            if (second == "Locked") {
                listeningTutAction = None;
                return GoDormant();
            }
            ConfigManager::LeaveCurrentPlanet();
            if (second != "Empty") {
                SkipSteps(dialogIndex, 0);
                return Setup::Passed;
            }
            const Json planet = save.Get("galaxy").Get(kFirstSystem).Get("planets").Get(kFirstSystem);
            if (planet.IsObject()) planet.Set("defeatedEnemies", Json::Array({"Boss"}));
            break;
        }
        case SelectSecondStarSystem: {
            const std::vector<Ref<Star>>& stars = FormGalaxys::instance()->starObj;
            Focus(Count(stars) > 1 ? ObjectOf(At(stars, 1)) : nullptr, kSquare);
            break;
        }
        case OpenSecondHeroSlot: {
            const std::string second = TeamSlot(1);
            if (second != "Locked" && second != "Empty" && !second.empty()) {
                SkipSteps(dialogIndex, 2);
                return Setup::Passed;
            }
            // A window as tall as the card and no taller, so that it ends above the odds bar under the team.
            const std::vector<Ref<CardHero>>& team = PopUpQuestionLand::instance()->heroMyTeam;
            const Ref<SceneObject> slot = Count(team) > 1 ? ObjectOf(At(team, 1)) : nullptr;
            Focus(slot, HoldingWhole(slot, {227, 0}, kCardMargin));
            break;
        }
        case EquipSecondHeroSlot: {
            // The glove lies over the next card, and the chosen one's power stays in sight.
            const Ref<SceneObject> card = GetFirstAvailHeroCard();
            Focus(card, {200, 280});
            Touch(*focusBox, card, HandSide::Right, kPortrait);
            break;
        }
        case CloseTeamSetup:
            FocusButton(ObjectOf(PopUpQuestionLand::instance()->buttonDone), {404, 112}, HandSide::Below, kButtonEnd,
                        {0, 5, 0});
            break;
        default: return std::nullopt;
    }
    return Setup::Show;
}

/// The roster, the power-up screen and the quests.
std::optional<TutorialManagerGUI::Setup> TutorialManagerGUI::PrepareProgressionStep(TutorialActionGUI action, int,
                                                                                    bool& blockVisible) {
    using enum TutorialActionGUI;
    switch (action) {
        case OpenScreenAchievement:
            if (!isFirstPlanetEnemyDefeated()) return GoDormant();
            SetInteractable(HomeChild(kDailyReward), false);
            FocusTile(HomeChild(kQuests));
            // Today's gift stands right beside the tile and the account's avatar right above it: a smaller glove
            // comes down onto the icon's foot, between the avatar and the tile's label.
            Touch(*focusBox, IconOf(HomeChild(kQuests)), HandSide::Above, kIconFoot);
            UseSmallGlove(*hand);
            break;
        case OpenAchievementTab:
            Focus(PopUpAchievements::instance()->textAchievementHide, {340, 120}, {0, 15, 0});
            break;
        case ClaimFirstAchReward: {
            SetInteractable(HomeChild(kDailyReward), true);
            const Ref<PopUpAchievements> quests = PopUpAchievements::instance();
            quests->srListQuest->vertical = false;
            const std::vector<Ref<ListItem>>& rows = quests->listDailyQuests->items;
            const Ref<ListDailyQuestItem> first = rows.empty() ? nullptr : rows.front()->Get<ListDailyQuestItem>();
            // The rewards stand close on the button's left: the window reaches right instead, past the row's end.
            const Ref<SceneObject> claim = first ? ObjectOf(first->btnClaim) : nullptr;
            FocusButton(claim, kWideButton, HandSide::Right, kButtonRightEdge,
                        FromLeftEdge(claim, kWideButton, kButtonMargin));
            break;
        }
        case OpenScreenHero:
            if (save.Get("lossesGalaxy", 0).ToInt() == 0) return GoDormant();
            FocusTile(HomeButton("Hero"));
            break;
        case OpenScreenHero_emblem:
            if (!isFirstPlanetBossDefeated()) return Setup::Passed;
            ConfigManager::SetWinCurrentNode();
            ConfigManager::LeaveCurrentPlanet();
            FocusTile(HomeButton("Hero"));
            break;
        case OpenScreenUpgrade: {
            const Ref<FormHero> roster = FormHero::instance();
            SetInteractable(ChildOf(roster, "Info Right/Info Right/Button_popup"), false);
            // The skills button stands close on the left: the window reaches right. The hero's profile bars stand
            // close above and the screen's edge below: a smaller glove lies on the button's own left part.
            const Ref<SceneObject> upgrade = ObjectOf(roster->buttonUpgrade);
            FocusButton(upgrade, kWideButton, HandSide::Above, kButtonLeftPart,
                        FromLeftEdge(upgrade, kWideButton, kNarrowMargin));
            UseSmallGlove(*hand);
            break;
        }
        case OpenSkills: {
            const Ref<SceneObject> skills = ObjectOf(FormUpdate::instance()->buttonSkills_L);
            Focus(skills && skills->ChildCount() > 0 ? skills->Child(0) : skills, kSquare);
            break;
        }
        case ShowSkill2Req: {
            const std::vector<Ref<CardCube>>& cards = FormUpdate::instance()->skillList;
            if (Count(cards) < 2) break;
            const float h = At(cards, 1)->Get<UiRect>()->Height();
            Focus(At(cards, 1)->Object(), {900, h}, {-450, 22 - h / 2, 0}, false);
            blockVisible = false;
            break;
        }
        case SelectUpgradeSpell: {
            // The card is wider than a square window; a smaller glove lies in its own empty middle, off its value.
            const Ref<SceneObject> card = Find2ndSkillUnlockTrans();
            Focus(card, HoldingWhole(card, kSquare, kCardMargin));
            Touch(*focusBox, card, HandSide::Right, kStatCardSpace);
            UseSmallGlove(*hand);
            break;
        }
        case StartUpgrading:
            // The window is centred on the button already; no shift to a corner is needed. The dialog lies below the
            // button and the popup has room on its right: the glove comes from there, off the button's label.
            FocusButton(ObjectOf(FormUpdate::instance()->popUpUpgradeIndex->buttonUpgrade), kWideButton,
                        HandSide::Right, kButtonRightEnd);
            break;
        case OpenScreenEmblem: {
            const Ref<SceneObject> tab = FormUpdate::instance()->emblemHide;
            Focus(tab, kTab);
            Touch(*focusBox, tab, HandSide::Below, kUnderLabel);
            UseSmallGlove(*hand);
            break;
        }
        case EquipEmblem: {
            const std::vector<Ref<EmblemBase>>& emblems = FormUpdate::instance()->emblemList;
            const Ref<EmblemBase> first = emblems.empty() ? nullptr : emblems.front();
            Focus(first ? ObjectOf(first->textEquipItem) : nullptr, {270, 140}, {-12, 5, 0});
            // The glove comes from the button's right end, so that its label stays in sight.
            if (first) Touch(*focusBox, ObjectOf(first->textEquipItem)->Parent(), HandSide::Right, kButtonRightEnd);
            break;
        }
        default: return std::nullopt;
    }
    return Setup::Show;
}

/// The arena lobby and screen.
std::optional<TutorialManagerGUI::Setup> TutorialManagerGUI::PrepareArenaStep(TutorialActionGUI action, int,
                                                                              bool& blockVisible) {
    using enum TutorialActionGUI;
    switch (action) {
        case OpenScreenArena: Focus(ChildOf(FormFight::instance(), "Button_Arena"), {460, 732}); break;
        case OpenScreenArenaSolo: Focus(ChildOf(FormFightArena::instance(), "Button_Arena1vs1"), {460, 732}); break;
        case FocusArenaRank:
        case FocusZoneReward:
        case FocusZoneLimit:
        case FocusArenaScore:
        case FocusArenaItems: {
            const Ref<FormArena> arena = FormArena::instance();
            const Ref<TableArena> zone = arena->tableListUsers.empty() ? nullptr : arena->tableListUsers.front();
            if (action == FocusArenaRank) Focus(ChildOf(arena, "Rank"), {700, 140}, Vec3(0), false);
            if (action == FocusZoneReward && zone) Focus(ObjectOf(zone->txtGold), {560, 128}, {180, 5, 0}, false);
            if (action == FocusZoneLimit && zone) Focus(ObjectOf(zone->amountUser), {160, 128}, Vec3(0), false);
            if (action == FocusArenaScore)
                Focus(ObjectOf(arena->myCardUser->rankPointUser), {150, 128}, {40, 0, 0}, false);
            // The offset would reach from a list's corner; ours is placed by its centre.
            if (action == FocusArenaItems) Focus(ObjectOf(arena->listMyItem), {760, 840}, Vec3(0), false);
            blockVisible = false;
            break;
        }
        case FightArenaSolo: Focus(ObjectOf(FormArena::instance()->buttonFight), kWideButton); break;
        case OpenArenaItem: Focus(ChildOf(FormArena::instance(), "Button_ITEMS"), kWideButton); break;
        case CloseArenaItem:
            Focus(ChildOf(FormArena::instance(), "PopUp_Item/Table_Right/Button_Done"), kWideButton);
            break;
        case ArenaSoloRevive: {
            const Ref<CardHero> card = FormArena::instance()->cardSolo;
            Focus(card->diedObj, {400, 300}, {0, 92, 0});
            // The glove comes from the button's right end, over the resting hero, so that its label stays in sight.
            Touch(*focusBox, ObjectOf(card->button), HandSide::Right, kButtonRightEnd);
            break;
        }
        default: return std::nullopt;
    }
    return Setup::Show;
}

Routine TutorialManagerGUI::DelayFocusOn(Ref<SceneObject> trans, Vec2 size, bool fromStart, Vec3 offset) {
    const std::string tutId = currentTutId;
    const int step = currentDialogIndex;
    co_await Wait::NextFixedStep();
    // A step that has been passed or skipped meanwhile keeps the window shut.
    if (!trans || tutId != currentTutId || step != currentDialogIndex) co_return;
    focusBox->FocusOn(trans, size, fromStart, offset + CentreShift(trans));
    // A map node's power and name lie under it.
    Touch(*focusBox, trans, HandSide::Right, kIconRightEdge);
}

Routine TutorialManagerGUI::WaitAchievement() {
    SetBlockInput(true);
    const Ref<PopUpAchievements> quests = PopUpAchievements::instance();
    while (quests && quests->loading->IsActiveSelf()) co_await Wait::NextFixedStep();
    SetBlockInput(false);
    const std::vector<Ref<ListItem>>& rows = quests->listAchievement->items;
    const Ref<ListAchievementItem> first = rows.empty() ? nullptr : rows.front()->Get<ListAchievementItem>();
    if (first) focusBox->FocusOn(first->btnClaim->Object(), kWideButton, true);
    hand->PlayAnimTap(false);
}

Ref<SceneObject> TutorialManagerGUI::Find2ndSkillUnlockTrans() {
    const Json requirement = ConfigManager::GetSkillUnlockRequirement(FormUpdate::idHeroActive, 1);
    if (!requirement.IsObject() || requirement.Count() == 0) return nullptr;
    return ChildOf(FormUpdate::instance(), "TableRight/Upgrade active/6IndexHero/" + requirement.GetKeyByIndex(0));
}

Ref<SceneObject> TutorialManagerGUI::FindUsableItem(int row, bool disableOthers) {
    const Ref<ListItemChild> group = At(FormVSGalaxy::instance()->itemGeneral, row);
    Ref<ItemConsumable> found;
    for (const Ref<ItemConsumable>& item : group->itemChild) {
        if (!item) continue;
        const std::string amount = item->amountText ? item->amountText->GetText() : "";
        const bool isUsable = !found && !amount.empty() && TryParseInt(amount).value_or(0) > 0;
        if (isUsable) found = item;
        if (disableOthers && !isUsable) SetInteractable(item->Object(), false);
    }
    if (disableOthers && found && group->toggle) group->toggle->interactable = false;
    return ObjectOf(found);
}

Ref<SceneObject> TutorialManagerGUI::FindReviveItem(bool disableOthers) { return FindUsableItem(1, disableOthers); }

Ref<SceneObject> TutorialManagerGUI::FindHealItem(bool disableOthers) { return FindUsableItem(0, disableOthers); }

Ref<SceneObject> TutorialManagerGUI::GetTutorialCubeTransform() {
    for (const Ref<CardCube>& card : FormCube::instance()->listTypeCube) {
        if (card && card->idCube == FormCube::kTutorialCube) return card->Object();
    }
    return nullptr;
}

Ref<SceneObject> TutorialManagerGUI::GetFirstAvailHeroCard() {
    for (const Ref<CardHero>& card : PopUpQuestionLand::instance()->listAllHero) {
        if (card && !card->idHero.empty() && !(card->lockObject && card->lockObject->IsActiveSelf()))
            return card->Object();
    }
    return nullptr;
}

void TutorialManagerGUI::GiveFreeRevive() { GiveFreePotion("revive_1"); }

void TutorialManagerGUI::GiveFreeHeal() { GiveFreePotion("heal_1"); }

bool TutorialManagerGUI::isFirstPlanetEnemyDefeated() {
    const Json planet = FirstPlanetSave();
    return planet.IsObject() && planet.Get("currentDefeatedEnemies", Json::Array()).Count() > 0;
}

bool TutorialManagerGUI::isFirstPlanetBossDefeated() {
    const Json planet = FirstPlanetSave();
    return planet.IsObject() && planet.Get("bossKills", 0).ToInt() > 0;
}
