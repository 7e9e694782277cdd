/*
 * Turns a pointer press into a tap on the token under it. The camera is looked up once in Start,
 * and while there is none, presses are ignored. A press that hits no tagged collider does nothing.
 */
#include "match/board/ClickDetector.h"

#include "engine/app/Application.h"
#include "engine/input/Collider2D.h"
#include "engine/input/RayCast2D.h"
#include "engine/scene/Node.h"
#include "match/board/BoardLinks.h"
#include "match/board/TokenScript.h"

void ClickDetector::Start() { cam = engine::Camera::Main(App().GetScene()); }

void ClickDetector::Update() {
    const engine::Input& input = App().GetInput();
    if (!input.PointerDown() || !cam || !BoardLinks::Current().InGameCanClickOnToken()) return;
    const engine::Vec2 world = cam->CanvasToWorld(input.PointerPosition());
    if (engine::Collider2D* hit = engine::RayCast2D::Cast(App().GetScene(), world, kTokenTag))
        if (auto* token = hit->GetNode().GetComponent<TokenScript>()) token->OnClickOnToken(false);
}
