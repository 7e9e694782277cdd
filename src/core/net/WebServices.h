#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/net/APIRequests.h"
#include "core/net/RequestType.h"
#include "core/net/ServerResponseCallback.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Task.h"

// The REST client every screen uses, on a persistent root for the whole run. A request is sent once
// to its endpoint-table address with the access token; offline, it waits 2 s and reports
// "Internet Connection not available." instead. Replies (empty on a transport failure or time-out)
// reach the caller's callback on a later frame, in completion order.
class WebServices : public engine::Behaviour {
public:
    static constexpr const char* kOfflineMessage = "Internet Connection not available.";
    static constexpr double kOfflineDelay = 2.0;  // seconds

    using ImageCallback = std::function<void(engine::SpriteRef picture, const std::string& name)>;
    // The reply text (empty on a transport failure or time-out) or, offline, the offline message.
    using DirectReplyCallback = std::function<void(const std::string& serverResponse, const std::string& errorMessage)>;

    static inline WebServices* instance = nullptr;

    void SendRequest(RequestType requestCode, const std::string& requestData, bool isShowErrorMessage,
                     bool isRetry, ServerResponseCallback callbackMethod = nullptr,
                     std::optional<engine::HttpFields> formData = std::nullopt);
    // A form posted to a route outside the endpoint table (a path on the API host, such as
    // "/withdraw"), sent like SendRequest: with the access token, the offline message after the
    // offline wait, the client's time-out. The callback always runs exactly once, so an in-flight
    // guard taken before the call can be given back from it.
    void PostForm(const std::string& path, engine::HttpFields form, DirectReplyCallback callback);
    // The same as PostForm, as multipart/form-data: the fields, then the file part.
    void PostMultipart(const std::string& path, engine::HttpFields form, engine::HttpFilePart file,
                       DirectReplyCallback callback);
    bool IsInternetAvailable() const;
    // Fetches a picture; the callback gets an empty picture when offline or on failure. A private
    // address (a document photo) stays out of the log.
    void DownloadImage(const std::string& imageUrl, const std::string& imageName,
                       ImageCallback callBackMathod, bool isPrivateAddress = false);
    void DownloadImage_banner(const std::string& imageUrl, const std::string& imageName,
                              ImageCallback callBackMathod);

    // Bodies go out as ASCII: every character outside 0..127 becomes '?'.
    static std::string AsciiBody(const std::string& text);

    void Awake() override;
    void OnDestroy() override;

private:
    void PostDirect(const std::string& path, engine::HttpFields form,
                    std::optional<engine::HttpFilePart> file, DirectReplyCallback callback);
    engine::Task RunRequest(APIRequests request);
    engine::Task FetchImage(std::string imageUrl, std::string imageName, ImageCallback callback,
                            bool isPrivateAddress);
};
