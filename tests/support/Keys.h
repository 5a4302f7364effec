#pragma once

#include "host/input/Key.h"

// Key events as a player's keyboard sends them, to the current world.
void Press(host::Key key);
void Release(host::Key key);
