#pragma once

#include "engine/core/Enum.h"

/// The names are also the save's keys of the balances. `money` stands for real money.
enum class CurrencyType { gold, diamond, rep, money, frag_destiny, glory };
ENUM_NAMES(CurrencyType, gold, diamond, rep, money, frag_destiny, glory);
