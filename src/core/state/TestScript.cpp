/*
 * Wipes the preferences on a first run and scales a set of images on key presses.
 */
#include "core/state/TestScript.h"

#include "engine/app/Application.h"

void TestScript::Awake() {
    auto& prefs = App().Prefs();
    if (prefs.HasKey(kFirstRunKey)) return;
    // The flag is written after the wipe, which would otherwise delete it and make the next launch
    // wipe again.
    prefs.DeleteAll();
    prefs.SetInt(kFirstRunKey, 1);
}

void TestScript::Update() {
    const auto& input = App().GetInput();
    if (input.GetKeyDown("a")) ScaleImages(0);
    if (input.GetKeyDown("s")) ScaleImages(1);
}

void TestScript::ScaleImages(float to) {
    for (const auto& image : childImages)
        if (engine::Image* live = image.Get())
            App().Tweens().Scale(live->GetNode(), {to, to}, App().Rng().Range(minSpeed, maxSpeed));
}
