/*
 * Shows the arena's event log as pages of up to twenty sentences. Opening it hides the old rows
 * and page controls, fetches the entries, and lands on the last page scrolled to its end. Every
 * page change goes through ShowLogPage, which limits the number, updates the controls and then
 * fills the rows from listLogs. That list is replaced only when the log is opened, so paging works
 * on the entries fetched then.
 */
#include "arena/Arena.h"
#include "arena/User.h"
#include "arena/screens/FormArena.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/FactoryObject.h"
#include "menus/cards/CardCube.h"
#include "menus/popups/PopUpLoading.h"

namespace {

constexpr int kPageSize = 20;
constexpr int kNumberedControls = 5;

Ref<Button> ControlOf(const Ref<Text>& label) { return label->Object()->GetInParents<Button>(); }

// Shifts the time by the device's present offset from UTC: at UTC+8, an entry from 10:00 reads
// 18:00.
std::string LocalStamp(DateTime time) { return (time + (Clock::LocalNow() - Clock::UtcNow())).ToString("MM/dd-HH:mm"); }

std::string NameOf(const std::string& userId) {
    const Record<ArenaMember> member = FirebaseMP::myArena->FindMember(userId);
    return "<color=white>" + (member ? member->name : User::defaultPlayerName) + "</color>";
}

// Builds the line from whichever parts the entry has. An entry without an actor reads as the item
// going off by itself. One aimed at the current position keeps its user unnamed, so the log does
// not tell who set it.
std::string Sentence(const ArenaLogEntry& entry) {
    const bool hasActor = !entry.actor.empty();
    std::string words;
    if (hasActor)
        words = entry.targetType == "currentPos" ? "Watch out! Someone used " : NameOf(entry.actor) + " used ";
    if (!entry.action.empty())
        words += "<color=#69cbff>" + FirebaseMP::arenaItemConfig[entry.action]["name"].ToString() + "</color>";
    if (!hasActor) words += " 爆炸";
    if (entry.damage > 0) words += " 为了 " + ToText(entry.damage);
    if (!entry.target.empty()) words += " 上 " + NameOf(entry.target);
    if (hasActor && entry.endTime > DateTime()) words += ", 持续到 " + LocalStamp(entry.endTime);
    return words + ".";
}

}  // namespace

void FormArena::OpenLogArena() {
    LockTopBar(true);
    popUp_LogArena->SetActive(true);
    PopUpLoading::instance()->SetActive(true);
    factoryLog->SetActive(false);
    for (const Ref<Text>& label : textPage) ControlOf(label)->SetActive(false);
    FirebaseMP::myArena->GenLog().Then(this, [this](const std::vector<ArenaLogEntry>& entries) {
        PopUpLoading::instance()->SetActive(false);
        factoryLog->SetActive(true);
        listLogs = entries;
        // The clamp in ShowLogPage turns this into the last page.
        ShowLogPage(std::numeric_limits<int>::max());
        scrollLog->SetNormalizedOn(kAxisY, 0);
    });
}

void FormArena::CloseLogArena() const {
    LockTopBar(false);
    popUp_LogArena->SetActive(false);
}

// The label's own text is the command: an arrow sign steps by one page and anything else is parsed
// as a page number. The first and last labels must therefore keep these signs.
void FormArena::RenderLog(const Ref<Text>& pageText) {
    const std::string& name = pageText->GetText();
    if (name == "<") return ShowLogPage(pageActive - 1);
    ShowLogPage(name == ">" ? pageActive + 1 : ParseInt(name));
}

void FormArena::ShowLogPage(int page) {
    // Rounds up, and an empty log still has one page: 0 and 20 entries give 1, and 21 give 2.
    const int pageCount = (Count(listLogs) - 1) / kPageSize + 1;
    pageActive = std::clamp(page, 1, pageCount);
    ShowPageControls(pageCount);
    const int first = (pageActive - 1) * kPageSize;
    const int rows = std::min(kPageSize, Count(listLogs) - first);
    factoryLog->CreateObj(rows);
    for (int row = 0; row < rows; ++row) {
        const CardCube& card = *At(factoryLog->listComponents, row)->Get<CardCube>();
        card.amount->SetText(LocalStamp(At(listLogs, first + row).time));
        card.info->SetText(Sentence(At(listLogs, first + row)));
    }
}

void FormArena::ShowPageControls(int pageCount) const {
    // Keeps the active page in the middle of the five numbers where it can. Of 10 pages, page 7
    // shows 5 to 9 and page 10 shows 6 to 10. With 3 pages the start stays at 1, and the two
    // numbers past the end are hidden.
    const int firstShown =
        std::clamp(pageActive - kNumberedControls / 2, 1, std::max(pageCount - kNumberedControls + 1, 1));
    for (int i = 0; i < kNumberedControls; ++i) {
        // The first label is the back arrow, so the numbers start at index 1.
        const Ref<Text> label = At(textPage, i + 1);
        label->SetText(ToText(firstShown + i));
        ControlOf(label)->SetActive(firstShown + i <= pageCount);
        if (firstShown + i == pageActive)
            activePage->SetParent(ControlOf(label)->Object(), SceneObject::Keep::LocalPlacement);
    }
    activePage->SetLocalPosition(Vec3(0));
    // Opening the log hid every control, and the loop above brings back only the numbered ones.
    for (const Ref<Text>& arrow : {textPage.front(), textPage.back()}) ControlOf(arrow)->SetActive(true);
    ControlOf(textPage.front())->interactable = pageActive > 1;
    ControlOf(textPage.back())->interactable = pageActive < pageCount;
}
