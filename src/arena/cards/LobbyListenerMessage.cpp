/*
 * Keeps all its lines in a single label: each message is added to the text already there, after a
 * coloured > and before a line break.
 */
#include "arena/cards/LobbyListenerMessage.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(LobbyListenerMessage);

void LobbyListenerMessage::Describe(Fields& fields) {
    REQUIRED_FIELDS(txtLobbyMessage);
    ACTIONS(SetLobbyStatusMessage, ClearAll, HideLobby);
}

void LobbyListenerMessage::SetLobbyStatusMessage(const std::string& message) const {
    txtLobbyMessage->SetText(txtLobbyMessage->GetText() + "<color=#00DDFF>></color> " + message + "\n");
}

void LobbyListenerMessage::ClearAll() const { txtLobbyMessage->SetText(""); }
