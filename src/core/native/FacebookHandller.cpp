/*
 * Publishes itself as the shared instance while alive and forwards login and logout to the social
 * facade, passing no login callback.
 */
#include "core/native/FacebookHandller.h"

#include "engine/app/Application.h"

void FacebookHandller::Awake() {
    instance = this;
    App().Log().Info("Initialising facebook sdk");
}

void FacebookHandller::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void FacebookHandller::Login() { App().Outside().social.LogIn(nullptr); }

void FacebookHandller::LogOut() { App().Outside().social.LogOut(); }
