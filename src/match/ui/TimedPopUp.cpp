/*
 * Animates a pop-up by its scale. Play finds or adds the component, Restart sets the text and
 * starts Animate, which grows the node, waits, shrinks it and hides it. The methods share
 * running_, which tells a fresh start from a restart and a forced hide from a finished run.
 */
#include "match/ui/TimedPopUp.h"

#include "core/net/GameConstant.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace {
constexpr double kHideDelay = 0.6;  // seconds after the shrink starts

engine::Text* FirstChildText(engine::Node& popUp) {
    engine::Node* first = popUp.GetChild(0);
    if (first)
        if (auto* text = first->GetComponent<engine::Text>()) return text;
    // Used when there is no first child or it carries no text component.
    return popUp.GetComponentInChildren<engine::Text>(true);
}
}  // namespace

void TimedPopUp::Play(engine::Node& popUp, const std::string& desc) {
    auto* self = popUp.GetComponent<TimedPopUp>();
    if (!self) self = &popUp.AddComponent<TimedPopUp>();
    self->Restart(desc);
}

void TimedPopUp::Restart(const std::string& desc) {
    engine::Node& node = GetNode();
    // Mid-run the node's scale lies somewhere between zero and rest, so restScale_ is kept as it
    // is. The old coroutine and tween must go, or they would shrink and hide the newly shown text.
    if (running_) {
        StopCoroutine(running_);
        App().Tweens().Kill(node);
    } else {
        restScale_ = node.LocalScale();
    }
    if (auto* text = FirstChildText(node)) text->SetText(desc);
    node.SetLocalScale({0, 0});
    // Has to precede StartCoroutine, which yields 0 while the node is hidden.
    node.SetActive(true);
    running_ = StartCoroutine(Animate());
    if (!running_) node.SetLocalScale(restScale_);  // under a hidden parent: nothing to animate
}

void TimedPopUp::OnDisable() {
    if (!running_) return;
    running_ = 0;
    App().Tweens().Kill(GetNode());
    GetNode().SetLocalScale(restScale_);
}

engine::Task TimedPopUp::Animate() {
    engine::Node& node = GetNode();
    App().Tweens().Scale(node, restScale_, GameConstant::IN_ANIMATION_TIME);
    co_await engine::WaitForSeconds{GameConstant::MESSAGE_POPUP_ACTIVE_DURATION};
    App().Tweens().Scale(node, {0, 0}, GameConstant::OUT_ANIMATION_TIME);
    co_await engine::WaitForSeconds{kHideDelay};
    // Cleared before the node is hidden, so that OnDisable sees a finished run and returns at
    // once.
    running_ = 0;
    node.SetLocalScale(restScale_);
    node.SetActive(false);
}
