/*
 * Posts a prize claim and reduces whatever comes back to one of three outcomes. Send waits for the
 * reply, lets Read judge it and then calls settle once with the outcome and its text.
 */
#include "menu/spin/SpinPrizeClaim.h"

#include "core/net/GameConstant.h"
#include "core/net/replies/ServerReply.h"
#include "engine/app/Application.h"
#include "engine/net/HttpClient.h"

SpinPrizeClaim::Outcome SpinPrizeClaim::Read(const engine::HttpResponse& reply, std::string& message) {
    // Set first, so Failed carries a text, and so does a refusal with neither "message" nor
    // "response".
    message = kFailed;
    if (reply.error != engine::HttpError::None) return Outcome::Failed;
    const ServerReply read(reply.body);
    if (!read.Readable()) return Outcome::Failed;
    if (read.StatusTrue()) return Outcome::Credited;
    const auto* root = &read.Root();
    if (auto text = ServerReply::Present(root, "message")) message = *text;
    else if (auto response = ServerReply::Present(root, "response")) message = *response;
    return Outcome::Refused;
}

// form and settle are taken by value so that they live in the coroutine across the wait; app is a
// reference and must outlive it.
engine::Task SpinPrizeClaim::Send(engine::Application& app, engine::HttpFields form, Settle settle) {
    auto request = engine::HttpRequest::PostForm(GameConstant::BASE_URL + kPath, std::move(form));
    request.Header("x-access-token", app.Config().GetString("accessToken"));
    const engine::HttpResponse reply = co_await app.Http().Fetch(std::move(request));
    app.Log().Info("spin claim reply = " + std::to_string(reply.status) + " " + reply.body.substr(0, 200));
    std::string message;
    const Outcome outcome = Read(reply, message);
    settle(outcome, message);
}
