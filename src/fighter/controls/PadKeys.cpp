/*
 * Queues key presses and plays them out on the pad as holds. Each frame notes new presses, then
 * picks one that its button can take and hands it to the pad, or lets go when none is left. The
 * queue keeps its order, since the newest served press wins.
 */
#include "fighter/controls/PadKeys.h"

#include "engine/Engine.h"
#include "engine/ui/UiQuery.h"
#include "fighter/controls/TouchPad.h"
#include "match/GameManager.h"

namespace {

bool AnyKey(const std::vector<Key>& keys, bool (*test)(Key)) { return std::ranges::any_of(keys, test); }

bool IsFightOn() { return GameManager::isGameStarted && !GameManager::instance()->isPaused; }

}  // namespace

REGISTER_BEHAVIOUR(PadKeys);

void PadKeys::Binding::Describe(Fields& fields) { REQUIRED_FIELDS(id, keys); }

const std::vector<Key>& PadKeys::Binding::Codes() const {
    // The sizes differ only until the names are first read.
    if (codes.size() != keys.size()) {
        codes.clear();
        for (const std::string& name : keys) codes.push_back(KeyFromName(name).value());
    }
    return codes;
}

void PadKeys::Describe(Fields& fields) { REQUIRED_FIELDS(bindings); }

void PadKeys::OnFrame() {
    NotePresses();
    // A press made on frame 10 is not reconsidered before frame 13, even if its key is already up.
    if (heldBinding >= 0 && ++framesHeld < kShortestPress) return;

    Press* press = NextPress();
    if (!press) {
        LetGo();
    } else if (!press->isServed || press->binding != heldBinding) {
        // Only the first serving counts as fresh. If A is held while B is tapped, A takes the pad
        // back with false.
        const bool isFresh = !std::exchange(press->isServed, true);
        heldBinding = press->binding;
        framesHeld = 0;
        Pad().OnKeyDown(At(bindings, heldBinding).id, isFresh);
    }
}

void PadKeys::OnDeactivate() {
    // A key that stays down through this must be pressed again to count.
    presses.clear();
    LetGo();
}

void PadKeys::NotePresses() {
    if (Input::IsTextEntryOn()) return;
    for (int index = 0; index < Count(bindings); ++index) {
        if (!AnyKey(At(bindings, index).Codes(), Input::KeyPressed)) continue;
        // Keeps one entry per binding; pressing again moves it to the end, unserved, so the pad
        // hears a new press.
        std::erase_if(presses, [index](const Press& press) { return press.binding == index; });
        presses.push_back({index, false});
    }
}

bool PadKeys::IsDown(const Press& press) const { return AnyKey(At(bindings, press.binding).Codes(), Input::KeyHeld); }

bool PadKeys::CanReach(const Press& press) const {
    return IsFightOn() && UiQuery::TapPoint(*Pad().ButtonAt(At(bindings, press.binding).id));
}

/// Quick taps are served in turn, so that none is lost; after them the latest key that is still down.
PadKeys::Press* PadKeys::NextPress() {
    // A served press ends with its key. An unserved one outlives its key while the button can be
    // reached, and a held key that cannot reach its button waits here.
    std::erase_if(presses,
                  [this](const Press& press) { return !IsDown(press) && (press.isServed || !CanReach(press)); });
    Press* latest = nullptr;
    for (Press& press : presses) {
        if (!CanReach(press)) continue;
        if (!press.isServed) return &press;
        latest = &press;
    }
    return latest;
}

void PadKeys::LetGo() {
    if (heldBinding >= 0) Pad().OnButtonUp(At(bindings, std::exchange(heldBinding, -1)).id);
}

TouchPad& PadKeys::Pad() const { return *Get<TouchPad>(); }
