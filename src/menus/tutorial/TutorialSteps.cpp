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
#include "menus/popups/PopUpCongratulation.h"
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
constexpr float kSmallGlove = 0.75f;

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

/// What a control's rectangle covers, in canvas units.
Box CanvasBox(const Ref<SceneObject>& part) {
    const Ref<UiRect> rect = part->Get<UiRect>();
    const Vec2 size = rect->Size() * Flat(part->WorldScale()) / ConfigManager::sreenRate();
    const Vec2 min = Flat(part->Position()) / ConfigManager::sreenRate() - rect->Pivot() * size;
    return {min, min + size};
}

/// The window belongs on the whole control.
Vec3 CentreShift(const Ref<SceneObject>& target) { return ShiftTo(target, Vec2(0.5f)); }

Vec2 PairOf(const Json& pair, Vec2 fallback = Vec2(0)) {
    return pair.IsArray() ? Vec2(pair[0].ToFloat(), pair[1].ToFloat()) : fallback;
}

/// A step's `window`: the least `size`, grown by `margin` round the whole control where it is given, moved by
/// `shift`, or begun `fromLeft` left of the control for one with a neighbour close on its left; or the `screen`.
/// Its `glove`: the `side` it lies on, the point touched `at` a share of the control's rectangle, and whether it is
/// `small`, where little room is left.
struct Placement {
    bool hasWindow = false, wholeScreen = false;
    Vec2 size{0};
    std::optional<Vec2> margin;
    Vec3 shift{0};
    std::optional<float> fromLeft;
    std::optional<HandSide> side;
    Vec2 at{0.5f};
    bool smallGlove = false;

    explicit Placement(const Json& step) {
        if (const Json window = step.Get("window"); window.IsObject()) {
            hasWindow = true;
            wholeScreen = window.Get("screen", false).ToBool();
            size = PairOf(window.Get("size"));
            if (window.ContainsKey("margin")) margin = PairOf(window["margin"]);
            shift = Vec3(PairOf(window.Get("shift")), 0);
            if (window.ContainsKey("fromLeft")) fromLeft = window["fromLeft"].ToFloat();
        }
        if (const Json glove = step.Get("glove"); glove.IsObject()) {
            side = ParseEnum<HandSide>(glove["side"].ToString());
            at = PairOf(glove.Get("at"), at);
            smallGlove = glove.Get("small", false).ToBool();
        }
    }
};

/// The hand touches `part` at `share` of its rectangle, with the glove on `side`.
void Touch(BoxedMask& mask, const Ref<SceneObject>& part, HandSide side, Vec2 share) {
    if (part) mask.PointHand(side, part, share);
}

/// A small button's icon: the hand touches it there, so that the label under or beside it stays readable.
Ref<SceneObject> IconOf(const Ref<SceneObject>& control) { return control ? control->FindDeep("Icon") : nullptr; }

/// The hero unlocked last, which the roster has not shown yet; the first team slot when there is none.
std::string LastHeroWon() {
    const Json won = save.Get("newHeroUnlock", Json::Array());
    if (won.Count() > 0) return won[won.Count() - 1].ToString();
    const Json team = save.Get("teamHeroes", Json::Array());
    return team.Count() > 0 ? team[0].ToString() : "";
}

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
    // The step is filled in for this showing only, so its copy is written, never the table.
    dialogData = Dialogs()[dialogIndex].Clone();
    const Json& dialog = dialogData;
    if (dialog.ContainsKey("notAvailable")) return false;

    if (const Json text = dialog.Get("text"); text.IsString() && Contains(text.ToString(), "{tutorialHero}"))
        dialog.Set("text", Replace(text.ToString(), "{tutorialHero}", tutHeroName));
    // The cube draws its hero, so the step after it names the hero just won, not the opening fight's one.
    if (const Json text = dialog.Get("text"); text.IsString() && Contains(text.ToString(), "{cubeHero}"))
        dialog.Set("text", Replace(text.ToString(), "{cubeHero}", ConfigManager::GetHeroName(LastHeroWon())));
    if (const Json preset = dialog.Get("transPreset"); preset.IsString())
        dialog.Set("transPreset", table["transPresets"][preset.ToString()]);

    const bool useBlocker = dialog.Get("block", false).ToBool();
    bool blockVisible = true;
    focusBox->Hide();
    focusBox->StepAside(false);
    hand->SetActive(false);
    hand->Object()->SetLocalScale(Vec3(1));
    if (dialog.ContainsKey("action")) {
        listeningTutAction = ParseEnum<TutorialActionGUI>(dialog["action"].ToString());
        Log::Info("TUT GUI SHOW DIALOG: " + std::string(EnumName(listeningTutAction)));
        if (PrepareStep(listeningTutAction, dialogIndex, blockVisible) == Setup::Passed) return false;
    }
    PlayGesture();
    popUpsUnderStep = PopUpsBeneathStep();
    isGivingWay = false;
    dialogBox->ShowDialog(dialog.Get("text", "").ToString(), WhileAlive([this] { OnDialogNext(); }), dialog, useBlocker,
                          blockVisible, true);
    return true;
}

void TutorialManagerGUI::PlayGesture() const {
    const Json gesture = dialogData.Get("hand");
    if (gesture == Json("tap")) hand->PlayAnimTap(false);
    if (gesture == Json("hold")) hand->PlayAnimHold();
    if (gesture == Json("doubletap")) hand->PlayAnimTap(true);
}

void TutorialManagerGUI::Place(const Ref<SceneObject>& target, const Ref<SceneObject>& touched,
                               std::optional<Box> held) const {
    const Placement place(dialogData);
    if (place.wholeScreen) {
        focusBox->FocusOn(Vec3(0), kWholeScreen, true, false);
    } else if (place.hasWindow && target && target->Get<UiRect>()) {
        const Box own = CanvasBox(target);
        const Box whole = held.value_or(own);
        const Vec2 size = place.margin ? glm::max(place.size, whole.Size() + *place.margin) : place.size;
        Vec3 shift = place.shift + Vec3(whole.Centre() - own.Centre(), 0) + CentreShift(target);
        if (place.fromLeft) shift.x += glm::max(place.size.x / 2 - *place.fromLeft - own.Size().x / 2, 0.0f);
        focusBox->FocusOn(target, size, true, shift);
    } else if (place.hasWindow && target) {
        focusBox->FocusOn(target, place.size, true, place.shift);
    }
    if (place.side) Touch(*focusBox, touched, *place.side, place.at);
    if (place.smallGlove) hand->Object()->SetLocalScale(Vec3(kSmallGlove));
}

void TutorialManagerGUI::PlaceOnTile(const Ref<SceneObject>& tile) const {
    // A home tile is wider than a square window, which would cut it in two, and its badge stands out over its corner.
    const Ref<SceneObject> badge = tile ? tile->Find("Badge") : nullptr;
    const std::optional<Box> held =
        badge && badge->IsActive() ? std::optional(Enclosing(CanvasBox(tile), CanvasBox(badge))) : std::nullopt;
    Place(tile, IconOf(tile), held);
}

void TutorialManagerGUI::GoOnAt(int dialogIndex) {
    listeningTutAction = TutorialActionGUI::None;
    if (dialogIndex < Dialogs().Count()) {
        ShowDialog(dialogIndex);
        return;
    }
    dialogBox->HideDialog();
    FinishTutorial(currentTutId, false);
}

TutorialManagerGUI::Setup TutorialManagerGUI::PassOver() {
    const std::string to = dialogData.Get("passTo", "").ToString();
    const Json dialogs = Dialogs();
    int next = currentDialogIndex + 1;
    if (to == kLessonEnd) next = dialogs.Count();
    for (int step = 0; !to.empty() && to != kLessonEnd && step < dialogs.Count(); ++step) {
        if (dialogs[step].Get("name", "").ToString() == to) next = step;
    }
    GoOnAt(next);
    return Setup::Passed;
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
std::optional<TutorialManagerGUI::Setup> TutorialManagerGUI::PrepareMenuStep(TutorialActionGUI action, int, bool&) {
    using enum TutorialActionGUI;
    switch (action) {
        case Intro:
            if (ConfigManager::GetOwnedHeroesCount() < 1) break;
            FinishTutorial(currentTutId, true);
            return Setup::Passed;
        case OpenScreenCube: PlaceOnTile(HomeButton("Cube")); break;
        case StartRollingCube: {
            const Ref<FormCube> cubes = FormCube::instance();
            cubes->indexCardSelected = 0;
            cubes->ShowInfoCube();
            Place(ObjectOf(cubes->openButton));
            break;
        }
        // The hand in the middle would hide the spinning cards: it points at the spin's hint.
        case StopRollingCube: Place(nullptr, ChildOf(FormCubeSpin::instance(), "Hint")); break;
        // The reward's own button takes the tap that ends the step.
        case CloseReward: Place(ChildOf(PopUpCongratulation::instance(), "Stage/Button_Ok")); break;
        case DoneFirstCube: Place(nullptr); break;
        case GoBack: Place(TopBarChild("Button_Back")); break;
        case GotFirstHero:
            if (!ConfigManager::IsPlanetRunUnderWay()) break;
            return PassOver();
        // The card is wider than a square window, which would cut its name in two.
        case OpenFightScreen: Place(HomeButton("Fight"), IconOf(HomeButton("Fight"))); break;
        case OpenGalaxyScreen: Place(ChildOf(FormFight::instance(), "Button_Galaxy")); break;
        case GoHome: Place(TopBarChild("Button_Home")); break;
        case OpenScreenCube_second:
            if (ConfigManager::GetOwnedHeroesCount() >= 2) return PassOver();
            if (GetOrAddObject(save, "gacha").Get("gacha_tutorial", 0).ToInt() <= 0)
                save["gacha"].Set("gacha_tutorial", 1);
            PlaceOnTile(HomeButton("Cube"));
            break;
        case SelectCubeType_tutorial: {
            // The window holds the whole card; the glove lies below its icon, clear of its name and its note.
            const Ref<SceneObject> card = GetTutorialCubeTransform();
            Place(card, IconOf(card));
            break;
        }
        case OpenFightScreen_2ndSystem:
            FormBase2::HomeForm();
            Place(HomeButton("Fight"), IconOf(HomeButton("Fight")));
            break;
        default: return std::nullopt;
    }
    return Setup::Show;
}

/// The galaxy screens: the map, the landing popup and the pre-fight screen.
std::optional<TutorialManagerGUI::Setup> TutorialManagerGUI::PrepareGalaxyStep(TutorialActionGUI action, int, bool&) {
    using enum TutorialActionGUI;
    switch (action) {
        case EnterFirstStarSystem:
        case EnterFirstPlanet:
        case EnterSecondStarSystem: Place(ObjectOf(FormGalaxys::instance()->button)); break;
        case ConfirmLanding:
            Place(ChildOf(PopUpQuestionLand::instance(), "EditTeam_Done/Tab_QuestionLanding/Button_Land"));
            break;
        case SelectFirstEnemy: {
            if (FromMainMenu::instance()->IsActive()) FromMainMenu::ReturnToLastPlayingMode(GameType::Galaxy);
            const Ref<PlanetMap> map = CurrentMap();
            if (map) Run(PlaceSoon(ObjectOf(map->GetFirstEnemy())));
            break;
        }
        // The button lies in the screen's corner, with room for the glove only above it.
        case OpenActionPhase:
        case FightFirstEnemy:
        case WinFirstBoss:
        case LoseFirstBoss: Place(ObjectOf(FormVSGalaxy::instance()->fightButton)); break;
        case SelectPlanetBoss:
        case SelectPlanetBoss_second: {
            FromMainMenu::ReturnToLastPlayingMode(GameType::Galaxy);
            const Ref<PlanetMap> map = CurrentMap();
            const Ref<SceneObject> target = action == SelectPlanetBoss ? (map ? ObjectOf(map->GetBoss()) : nullptr)
                                                                       : FormLanding::instance()->effectSelected;
            if (target) Run(PlaceSoon(target));
            break;
        }
        case OpenReviveMenu:
            GiveFreeRevive();
            Place(ObjectOf(At(FormVSGalaxy::instance()->itemGeneral, 1)));
            break;
        // The glove lies over the next kind, locked meanwhile, and not over the name of the one to tap.
        case UseRevive: Place(FindReviveItem(true)); break;
        case OpenHealMenu:
            GiveFreeHeal();
            Place(ObjectOf(At(FormVSGalaxy::instance()->itemGeneral, 0)));
            break;
        case UseHeal: Place(FindHealItem(true)); break;
        case CongratSecondSlot: {
            const ConfigManager::SlotKind second = ConfigManager::KindOfSlot(TeamSlot(1));
            if (second == ConfigManager::SlotKind::Locked) {
                listeningTutAction = None;
                return GoDormant();
            }
            ConfigManager::LeaveCurrentPlanet();
            if (second != ConfigManager::SlotKind::Empty) return PassOver();
            const Json planet = save.Get("galaxy").Get(kFirstSystem).Get("planets").Get(kFirstSystem);
            if (planet.IsObject()) planet.Set("defeatedEnemies", Json::Array({"Boss"}));
            break;
        }
        case SelectSecondStarSystem: {
            const std::vector<Ref<Star>>& stars = FormGalaxys::instance()->starObj;
            Place(Count(stars) > 1 ? ObjectOf(At(stars, 1)) : nullptr);
            break;
        }
        case OpenSecondHeroSlot: {
            if (ConfigManager::IsHeroSlot(TeamSlot(1))) return PassOver();
            // A window as tall as the card and no taller, so that it ends above the odds bar under the team.
            const std::vector<Ref<CardHero>>& team = PopUpQuestionLand::instance()->heroMyTeam;
            Place(Count(team) > 1 ? ObjectOf(At(team, 1)) : nullptr);
            break;
        }
        // The glove lies over the next card, and the chosen one's power stays in sight.
        case EquipSecondHeroSlot: Place(GetFirstAvailHeroCard()); break;
        case CloseTeamSetup: Place(ObjectOf(PopUpQuestionLand::instance()->buttonDone)); break;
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
            // Today's gift stands right beside the tile and the account's avatar right above it: a smaller glove
            // comes down onto the icon's foot, between the avatar and the tile's label.
            PlaceOnTile(HomeChild(kQuests));
            break;
        case OpenAchievementTab: Place(PopUpAchievements::instance()->textAchievementHide); break;
        case ClaimFirstAchReward: {
            SetInteractable(HomeChild(kDailyReward), true);
            const Ref<PopUpAchievements> quests = PopUpAchievements::instance();
            quests->srListQuest->vertical = false;
            const std::vector<Ref<ListItem>>& rows = quests->listDailyQuests->items;
            const Ref<ListDailyQuestItem> first = rows.empty() ? nullptr : rows.front()->Get<ListDailyQuestItem>();
            // The rewards stand close on the button's left: the window reaches right instead, past the row's end.
            Place(first ? ObjectOf(first->btnClaim) : nullptr);
            break;
        }
        case OpenScreenHero:
            if (save.Get("lossesGalaxy", 0).ToInt() == 0) return GoDormant();
            PlaceOnTile(HomeButton("Hero"));
            break;
        case OpenScreenHero_emblem:
            if (!isFirstPlanetBossDefeated()) return Setup::Passed;
            ConfigManager::SetWinCurrentNode();
            ConfigManager::LeaveCurrentPlanet();
            PlaceOnTile(HomeButton("Hero"));
            break;
        case OpenScreenUpgrade: {
            const Ref<FormHero> roster = FormHero::instance();
            SetInteractable(ChildOf(roster, "Info Right/Info Right/Button_popup"), false);
            // The skills button stands close on the left: the window reaches right. The hero's profile bars stand
            // close above and the screen's edge below: a smaller glove lies on the button's own left part.
            Place(ObjectOf(roster->buttonUpgrade));
            break;
        }
        case OpenSkills: {
            const Ref<SceneObject> skills = ObjectOf(FormUpdate::instance()->buttonSkills_L);
            Place(skills && skills->ChildCount() > 0 ? skills->Child(0) : skills);
            break;
        }
        case ShowSkill2Req: {
            const std::vector<Ref<CardCube>>& cards = FormUpdate::instance()->skillList;
            if (Count(cards) > 1) Place(At(cards, 1)->Object());
            blockVisible = false;
            break;
        }
        // The card is wider than a square window; a smaller glove lies in its own empty middle, off its value.
        case SelectUpgradeSpell: Place(Find2ndSkillUnlockTrans()); break;
        // The dialog lies below the button and the popup has room on its right: the glove comes from there, off the
        // button's label.
        case StartUpgrading: Place(ObjectOf(FormUpdate::instance()->popUpUpgradeIndex->buttonUpgrade)); break;
        case OpenScreenEmblem: Place(FormUpdate::instance()->emblemHide); break;
        case EquipEmblem: {
            // The glove comes from the button's right end, so that its label stays in sight.
            const std::vector<Ref<EmblemBase>>& emblems = FormUpdate::instance()->emblemList;
            const Ref<SceneObject> label = emblems.empty() ? nullptr : ObjectOf(emblems.front()->textEquipItem);
            Place(label, label ? label->Parent() : nullptr);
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
        case OpenScreenArena: Place(ChildOf(FormFight::instance(), "Button_Arena")); break;
        case OpenScreenArenaSolo: Place(ChildOf(FormFightArena::instance(), "Button_Arena1vs1")); break;
        case FocusArenaRank:
        case FocusZoneReward:
        case FocusZoneLimit:
        case FocusArenaScore:
        case FocusArenaItems: {
            const Ref<FormArena> arena = FormArena::instance();
            const Ref<TableArena> zone = arena->tableListUsers.empty() ? nullptr : arena->tableListUsers.front();
            if (action == FocusArenaRank) Place(ChildOf(arena, "Rank"));
            if (action == FocusZoneReward && zone) Place(ObjectOf(zone->txtGold));
            if (action == FocusZoneLimit && zone) Place(ObjectOf(zone->amountUser));
            if (action == FocusArenaScore) Place(ObjectOf(arena->myCardUser->rankPointUser));
            if (action == FocusArenaItems) Place(ObjectOf(arena->listMyItem));
            blockVisible = false;
            break;
        }
        case FightArenaSolo: Place(ObjectOf(FormArena::instance()->buttonFight)); break;
        case OpenArenaItem: Place(ChildOf(FormArena::instance(), "Button_ITEMS")); break;
        case CloseArenaItem: Place(ChildOf(FormArena::instance(), "PopUp_Item/Table_Right/Button_Done")); break;
        case ArenaSoloRevive: {
            // The glove comes from the button's right end, over the resting hero, so that its label stays in sight.
            const Ref<CardHero> card = FormArena::instance()->cardSolo;
            Place(card->diedObj, ObjectOf(card->button));
            break;
        }
        default: return std::nullopt;
    }
    return Setup::Show;
}

Routine TutorialManagerGUI::PlaceSoon(Ref<SceneObject> target) {
    const std::string tutId = currentTutId;
    const int step = currentDialogIndex;
    co_await Wait::NextFixedStep();
    // A step that has been passed or skipped meanwhile keeps the window shut.
    if (!target || tutId != currentTutId || step != currentDialogIndex) co_return;
    Place(target);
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
