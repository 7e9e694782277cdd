/*
 * Empties the whole preference store at start, with no condition.
 */
#include "core/state/DummyScript.h"

#include "engine/app/Application.h"

void DummyScript::Start() { App().Prefs().DeleteAll(); }
