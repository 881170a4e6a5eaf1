#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Text;

/// A console of status lines. It grows until it is cleared.
class LobbyListenerMessage : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void SetLobbyStatusMessage(const std::string& message) const;
    void ClearAll() const;
    void HideLobby() { SetActive(false); }

private:
    Ref<Text> txtLobbyMessage;
};
