/*
 * Sends requests and fetches pictures as coroutines, so callers never wait for the network.
 * `SendRequest` and `PostForm` each fill an `APIRequests`, log its data through `LogRedactor` and
 * move it into `RunRequest`, which checks the connection, posts and runs the callback. Pictures
 * take the shorter path through `DownloadImage` and `FetchImage`. Addresses come from
 * `GameConstant`, which must be configured before the first request.
 */
#include "core/net/WebServices.h"

#include "core/net/GameConstant.h"
#include "core/util/LogRedactor.h"
#include "engine/app/Application.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Utf8.h"

void WebServices::Awake() { instance = this; }

// The test keeps a newer instance in place when an older one is destroyed after it.
void WebServices::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Works on decoded characters, not bytes, so a letter of two bytes becomes a single mark: "Zoë"
// gives "Zo?".
std::string WebServices::AsciiBody(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : engine::DecodeUtf8(text)) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

bool WebServices::IsInternetAvailable() const { return App().Network().IsInternetAvailable(); }

void WebServices::SendRequest(RequestType requestCode, const std::string& requestData,
                              bool isShowErrorMessage, bool isRetry, ServerResponseCallback callbackMethod,
                              std::optional<engine::HttpFields> formData) {
    APIRequests request;
    // A form, even an empty one, wins over `requestData`. With neither, `pdata` stays unset and an
    // empty body is posted.
    if (formData) request.form = std::move(formData);
    else if (!requestData.empty()) request.pdata = AsciiBody(requestData);
    request.url = GameConstant::Url(requestCode);
    request.callbackMethod = std::move(callbackMethod);
    request.requestCode = requestCode;
    request.label = RequestTypeName(requestCode);
    request.isShowErrorMessage = isShowErrorMessage;

    auto& log = App().Log();
    // Only this redacted copy of the data goes into the log lines below.
    const std::string shown =
        request.form ? LogRedactor::Redact(*request.form) : LogRedactor::Redact(request.pdata.value_or(""));
    log.Info("send url = " + request.url);
    log.Info("Calling API sending data requestCode = " + std::string(RequestTypeName(requestCode)) +
             "  data = " + shown + "  url = " + request.url);
    log.Info("transition requist code limit " + std::to_string(isRetry ? 0 : 1) +
             "    URL   ==" + request.url);
    // Moves the request away, so everything that reads it, the log lines included, has to come
    // before this.
    StartCoroutine(RunRequest(std::move(request)));
}

// `path` is joined directly to the base address and must start with a slash. `isShowErrorMessage`
// keeps its default of true, which is what makes the callback run when offline.
void WebServices::PostForm(const std::string& path, engine::HttpFields form, DirectReplyCallback callback) {
    APIRequests request;
    request.url = GameConstant::BASE_URL + path;
    request.label = path;
    // Adapts the two-text callback to the common signature. The request code is dropped, since a
    // direct post has none of its own.
    request.callbackMethod = [callback = std::move(callback)](RequestType, const std::string& reply, bool,
                                                              const std::string& error) {
        if (callback) callback(reply, error);
    };
    // Logged before the next line moves the form out.
    App().Log().Info("Posting form to " + path + "  data = " + LogRedactor::Redact(form));
    request.form = std::move(form);
    StartCoroutine(RunRequest(std::move(request)));
}

// Takes the request by value so that it lives in the coroutine's frame across the waits, long
// after the sender has returned.
engine::Task WebServices::RunRequest(APIRequests request) {
    if (!IsInternetAvailable()) {
        co_await engine::WaitForSeconds{kOfflineDelay};
        if (request.isShowErrorMessage && request.callbackMethod)
            request.callbackMethod(request.requestCode, "", true, kOfflineMessage);
        // Ends without sending. With `isShowErrorMessage` false the callback has not run at all,
        // so a caller that waits for it must pass true.
        co_return;
    }
    auto http = request.form ? engine::HttpRequest::PostForm(request.url, *request.form)
                             : engine::HttpRequest::PostRaw(request.url, request.pdata.value_or(""),
                                                            "application/json");
    http.Header("Access-Control-Allow-Origin", "*")
        .Header("x-access-token", App().Config().GetString("accessToken"));
    const engine::HttpResponse reply = co_await App().Http().Fetch(std::move(http));
    // Statuses are not told apart from replies; a transport failure or time-out is an empty reply.
    if (reply.error != engine::HttpError::None)
        App().Log().Error(request.label + " failed: " + reply.errorText);
    // The error text is empty here even after a transport failure; the caller sees that as two
    // empty texts, while offline brings a message.
    if (request.callbackMethod)
        request.callbackMethod(request.requestCode, reply.error == engine::HttpError::None ? reply.body : "",
                               request.isShowErrorMessage, "");
}

void WebServices::DownloadImage(const std::string& imageUrl, const std::string& imageName,
                                ImageCallback callBackMathod) {
    // When offline the callback runs at once, before this method returns and without the wait that
    // requests have.
    if (!IsInternetAvailable()) {
        if (callBackMathod) callBackMathod({}, imageName);
        return;
    }
    StartCoroutine(FetchImage(imageUrl, imageName, std::move(callBackMathod)));
}

void WebServices::DownloadImage_banner(const std::string& imageUrl, const std::string& imageName,
                                       ImageCallback callBackMathod) {
    DownloadImage(imageUrl, imageName, std::move(callBackMathod));
}

// Both strings are copies, because the caller's may be gone by the time the fetch ends.
engine::Task WebServices::FetchImage(std::string imageUrl, std::string imageName, ImageCallback callback) {
    // By name only: some addresses (document photos) must stay out of the log.
    App().Log().Info("download image " + imageName);
    const engine::HttpResponse reply = co_await App().Http().Fetch(engine::HttpRequest::Image(imageUrl));
    // The order matters: the picture is tested for null before `Empty` is called on it.
    const bool ok = reply.Ok() && reply.image && !reply.image->Empty();
    if (!ok)
        App().Log().Error("image download failed: " +
                          (reply.errorText.empty() ? std::to_string(reply.status) : reply.errorText));
    // Runs after success and failure alike; the name lets one callback serve several pictures.
    if (callback) callback(ok ? engine::SpriteRef(reply.image) : engine::SpriteRef(), imageName);
}
