#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "engine/log/Logger.h"
#include "engine/net/ImageDecoder.h"
#include "engine/time/TaskRunner.h"

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr size_t kMaxReplyBytes = 64u << 20;  // a reply above this is dropped as a failure
constexpr long kMaxRedirects = 5;
constexpr long kMaxConnections = 32;  // open sockets of all transfers; more requests wait their turn

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// An address parsed by curl; owns the handle.
class Url {
public:
    explicit Url(const std::string& text) : url_(curl_url()) {
        valid_ = url_ && curl_url_set(url_, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    }
    ~Url() { curl_url_cleanup(url_); }
    Url(const Url&) = delete;
    Url& operator=(const Url&) = delete;

    bool Valid() const { return valid_; }
    std::string Part(CURLUPart part) const {
        char* text = nullptr;
        if (!valid_ ||
            curl_url_get(url_, part, &text, part == CURLUPART_PORT ? CURLU_DEFAULT_PORT : 0) != CURLUE_OK)
            return {};
        std::string out = text;
        curl_free(text);
        return out;
    }
    // Scheme, host and port: where headers like an access token may go.
    std::string Origin() const {
        return Part(CURLUPART_SCHEME) + "://" + Part(CURLUPART_HOST) + ":" + Part(CURLUPART_PORT);
    }
    // The address without user, password, query and fragment, fit for the log.
    std::string ForLog() const {
        if (!valid_) return "(bad address)";
        return Part(CURLUPART_SCHEME) + "://" + Part(CURLUPART_HOST) +
               (Part(CURLUPART_PORT).empty() ? "" : ":" + Part(CURLUPART_PORT)) + Part(CURLUPART_PATH);
    }

private:
    CURLU* url_;
    bool valid_ = false;
};

bool IsToken(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (c <= 32 || c >= 127 ||
            std::string_view("()<>@,;:\\\"/[]?={}").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    return true;
}

bool IsHeaderValue(const std::string& s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

HttpError Classify(CURLcode code) {
    switch (code) {
        case CURLE_OK: return HttpError::None;
        case CURLE_OPERATION_TIMEDOUT: return HttpError::TimedOut;
        case CURLE_COULDNT_CONNECT: return HttpError::Refused;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpError::Resolve;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_USE_SSL_FAILED: return HttpError::Tls;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL: return HttpError::BadRequest;
        default: return HttpError::Transport;
    }
}

}  // namespace

struct HttpClient::Impl : std::enable_shared_from_this<Impl> {
    // One request on its way: the curl handle and everything it points at.
    struct Transfer {
        HttpRequestId id = 0;
        HttpRequest request;
        Callback callback;
        SteadyClock::time_point deadline;
        int redirects = 0;
        std::string origin;  // of the first address; custom headers go nowhere else
        std::string logUrl;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        curl_mime* mime = nullptr;
        HttpResponse response;
        bool tooLarge = false;
        char errorBuffer[CURL_ERROR_SIZE] = {};

        ~Transfer() {
            curl_easy_cleanup(easy);
            curl_mime_free(mime);
            curl_slist_free_all(headers);
        }
    };
    struct Completion {
        HttpResponse response;
        Callback callback;
    };

    Impl(Logger& log) : log(log) {
        InitCurlOnce();
        multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
    }
    ~Impl() {
        CancelAll();
        curl_multi_cleanup(multi);
    }

    HttpRequestId Send(HttpRequest request, Callback callback) {
        const HttpRequestId id = nextId++;
        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->callback = std::move(callback);
        transfer->deadline = SteadyClock::now() + timeout;
        transfer->request = std::move(request);
        Url url(transfer->request.url);
        transfer->origin = url.Origin();
        transfer->logUrl = transfer->request.privateAddress ? url.Origin() + "/***" : url.ForLog();
        Start(std::move(transfer));
        return id;
    }

    // Sets up the curl handle for the transfer's current address and adds it, or queues the failure.
    void Start(std::unique_ptr<Transfer> t) {
        std::string problem = Prepare(*t);
        if (problem.empty() && curl_multi_add_handle(multi, t->easy) != CURLM_OK)
            problem = "cannot start the transfer";
        if (!problem.empty()) {
            Fail(std::move(t), HttpError::BadRequest, problem);
            return;
        }
        active[t->id] = std::move(t);
    }

    std::string Prepare(Transfer& t) {
        const HttpRequest& r = t.request;
        // curl's easy interface would guess a scheme for what its own parser refuses ("000" becomes
        // http://0.0.0.0/), so such an address never reaches it.
        const Url url(r.url);
        if (!url.Valid()) return "not a valid address";
        t.easy = curl_easy_init();
        if (!t.easy) return "cannot start the transfer";
        CURL* e = t.easy;
        const auto remaining =
            std::chrono::duration_cast<std::chrono::milliseconds>(t.deadline - SteadyClock::now()).count();
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);  // GET redirects are followed here, header by header
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<long long>(remaining, 1)));
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::OnData);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);

        // The request's headers stay on its origin; a redirect elsewhere goes without them.
        const bool sameOrigin = url.Origin() == t.origin;
        t.headers = curl_slist_append(t.headers, "Expect:");  // no 100-continue round trip
        for (const auto& [name, value] : r.headers) {
            if (!IsToken(name) || !IsHeaderValue(value)) return "header \"" + name + "\" is not valid";
            if (!sameOrigin) continue;
            // "Name;" is curl's way to send a header with an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            t.headers = curl_slist_append(t.headers, line.c_str());
        }

        // curl silently resends a request whose reused connection closed before any reply; a POST
        // may already have been acted on (a payment), so it always opens its own connection.
        if (r.kind != HttpRequest::Kind::Get) curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
        switch (r.kind) {
            case HttpRequest::Kind::Get: curl_easy_setopt(e, CURLOPT_HTTPGET, 1L); break;
            case HttpRequest::Kind::PostRaw: {
                if (!IsHeaderValue(r.contentType) || r.contentType.empty())
                    return "content type is not valid";
                t.headers = curl_slist_append(t.headers, ("Content-Type: " + r.contentType).c_str());
                curl_easy_setopt(e, CURLOPT_POST, 1L);
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
                curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.data());
                break;
            }
            case HttpRequest::Kind::PostForm: {
                const std::string body = EncodeForm(e, r.fields);
                curl_easy_setopt(e, CURLOPT_POST, 1L);
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
                curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
                break;
            }
            case HttpRequest::Kind::PostMultipart: {
                std::string problem = BuildMime(t);
                if (!problem.empty()) return problem;
                curl_easy_setopt(e, CURLOPT_MIMEPOST, t.mime);
                break;
            }
        }
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        return {};
    }

    static std::string EncodeForm(CURL* e, const HttpFields& fields) {
        std::string body;
        for (const auto& [name, value] : fields) {
            char* n = curl_easy_escape(e, name.data(), static_cast<int>(name.size()));
            char* v = curl_easy_escape(e, value.data(), static_cast<int>(value.size()));
            if (!body.empty()) body += '&';
            body += std::string(n ? n : "") + "=" + (v ? v : "");
            curl_free(n);
            curl_free(v);
        }
        return body;
    }

    static std::string BuildMime(Transfer& t) {
        const HttpRequest& r = t.request;
        t.mime = curl_mime_init(t.easy);
        for (const auto& [name, value] : r.fields) {
            curl_mimepart* part = curl_mime_addpart(t.mime);
            curl_mime_name(part, name.c_str());
            curl_mime_data(part, value.data(), value.size());
        }
        if (!r.file) return {};
        std::string bytes;
        if (r.file->data) {
            bytes = *r.file->data;
        } else {
            std::ifstream in(r.file->path, std::ios::binary);
            if (!in) return "cannot read " + r.file->path;
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (in.bad()) return "cannot read " + r.file->path;
        }
        const std::string fileName = r.file->fileName.empty()
                                         ? std::filesystem::path(r.file->path).filename().string()
                                         : r.file->fileName;
        curl_mimepart* part = curl_mime_addpart(t.mime);
        curl_mime_name(part, r.file->field.c_str());
        curl_mime_data(part, bytes.data(), bytes.size());
        curl_mime_filename(part, fileName.c_str());
        if (!r.file->contentType.empty()) curl_mime_type(part, r.file->contentType.c_str());
        return {};
    }

    static size_t OnData(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (t->response.body.size() + bytes > kMaxReplyBytes) {
            t->tooLarge = true;
            return 0;
        }
        t->response.body.append(data, bytes);
        return bytes;
    }

    void Fail(std::unique_ptr<Transfer> t, HttpError error, std::string text) {
        t->response.id = t->id;
        t->response.error = error;
        t->response.errorText = std::move(text);
        Finish(*t);
    }

    // Logs the request's one line and queues its callback for the next dispatch.
    void Finish(Transfer& t) {
        HttpResponse& r = t.response;
        r.id = t.id;
        if (r.error == HttpError::None) {
            log.Info(std::string("http ") + t.request.Method() + " " + t.logUrl + " -> " +
                     std::to_string(r.status));
        } else {
            log.Error(std::string("http ") + t.request.Method() + " " + t.logUrl + " -> " +
                      (r.status ? std::to_string(r.status) + ", " : "") + r.errorText);
        }
        done.push_back({std::move(r), std::move(t.callback)});
    }

    void Complete(std::unique_ptr<Transfer> t, CURLcode code) {
        CURL* e = t->easy;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &t->response.status);
        if (char* type = nullptr; curl_easy_getinfo(e, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
            t->response.contentType = type;
        if (code == CURLE_OK && t->request.kind == HttpRequest::Kind::Get && t->response.status >= 300 &&
            t->response.status < 400) {
            char* location = nullptr;
            curl_easy_getinfo(e, CURLINFO_REDIRECT_URL, &location);
            if (location && *location) {
                if (t->redirects >= kMaxRedirects) {
                    t->response.body.clear();
                    Fail(std::move(t), HttpError::Transport, "too many redirects");
                    return;
                }
                Redirect(std::move(t), location);
                return;
            }
        }
        if (code != CURLE_OK) {
            const HttpError error = t->tooLarge ? HttpError::Transport : Classify(code);
            std::string text = t->tooLarge                    ? "reply too large"
                               : error == HttpError::TimedOut ? "timed out"
                                                              : "";
            if (text.empty()) text = *t->errorBuffer ? t->errorBuffer : curl_easy_strerror(code);
            t->response.status = 0;
            t->response.body.clear();
            Fail(std::move(t), error, std::move(text));
            return;
        }
        if (t->request.decodeImage && t->response.Ok()) {
            t->response.image = ImageDecoder::Decode(t->response.body);
            if (!t->response.image) {
                Fail(std::move(t), HttpError::Image, "not a PNG or JPEG picture");
                return;
            }
        }
        Finish(*t);
    }

    void Redirect(std::unique_ptr<Transfer> t, const std::string& location) {
        curl_easy_cleanup(std::exchange(t->easy, nullptr));
        curl_slist_free_all(std::exchange(t->headers, nullptr));
        t->request.url = location;
        t->response = {};
        ++t->redirects;
        Start(std::move(t));
    }

    void Poll() {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* raw = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(multi, message->easy_handle);
            auto it = active.find(raw->id);
            auto transfer = std::move(it->second);
            active.erase(it);
            Complete(std::move(transfer), code);
        }
        // Callbacks run last: they may send, cancel, or destroy the client.
        auto self = shared_from_this();
        dispatching.insert(dispatching.end(), std::make_move_iterator(done.begin()),
                           std::make_move_iterator(done.end()));
        done.clear();
        while (!dispatching.empty() && !closed) {
            Completion c = std::move(dispatching.front());
            dispatching.pop_front();
            if (c.callback) c.callback(c.response);
        }
    }

    void Cancel(HttpRequestId id) {
        if (auto it = active.find(id); it != active.end()) {
            curl_multi_remove_handle(multi, it->second->easy);
            log.Info(std::string("http ") + it->second->request.Method() + " " + it->second->logUrl +
                     " cancelled");
            active.erase(it);
        }
        auto matches = [id](const Completion& c) { return c.response.id == id; };
        std::erase_if(done, matches);
        std::erase_if(dispatching, matches);
    }

    void CancelAll() {
        for (auto& [id, t] : active) curl_multi_remove_handle(multi, t->easy);
        active.clear();
        done.clear();
        dispatching.clear();
    }

    Logger& log;
    CURLM* multi = nullptr;
    std::chrono::milliseconds timeout = kDefaultTimeout;
    HttpRequestId nextId = 1;
    std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> active;
    std::deque<Completion> done;         // finished, callback not yet run
    std::deque<Completion> dispatching;  // being run by Poll
    bool closed = false;                 // the client is gone; no callback may run
};

HttpClient::HttpClient(NetworkStep& step, Logger& log)
    : impl_(std::make_shared<Impl>(log)), poll_(step.Add([this] { Poll(); })) {}

HttpClient::~HttpClient() {
    impl_->closed = true;
    impl_->CancelAll();
}

void HttpClient::SetTimeout(std::chrono::milliseconds timeout) { impl_->timeout = timeout; }

HttpRequestId HttpClient::Send(HttpRequest request, Callback callback) {
    return impl_->Send(std::move(request), std::move(callback));
}

void HttpClient::Cancel(HttpRequestId id) { impl_->Cancel(id); }

size_t HttpClient::PendingCount() const {
    return impl_->active.size() + impl_->done.size() + impl_->dispatching.size();
}

void HttpClient::Poll() {
    auto keep = impl_;  // a callback may destroy this client
    keep->Poll();
}

HttpClient::Awaiter::Awaiter(std::weak_ptr<Impl> client, HttpRequest request)
    : client_(std::move(client)), request_(std::move(request)) {}

HttpClient::Awaiter::Awaiter(Awaiter&& o) noexcept
    : client_(std::move(o.client_)),
      request_(std::move(o.request_)),
      result_(std::move(o.result_)),
      id_(std::exchange(o.id_, 0)) {}

HttpClient::Awaiter::~Awaiter() {
    if (id_ == 0 || result_->done) return;
    if (auto client = client_.lock()) client->Cancel(id_);
}

bool HttpClient::Awaiter::await_suspend(Task::Handle task) {
    auto client = client_.lock();
    if (!client || client->closed) {
        result_->response.error = HttpError::Transport;
        result_->response.errorText = "the HTTP client is gone";
        result_->done = true;
        return false;
    }
    id_ = client->Send(std::move(request_), [result = result_](const HttpResponse& r) {
        result->response = r;
        result->done = true;
    });
    auto& promise = task.promise();
    promise.wait = {TaskWait::Kind::Until, 0, promise.runner->Frame(),
                    [result = result_] { return result->done; }, nullptr};
    return true;
}

HttpResponse HttpClient::Awaiter::await_resume() { return std::move(result_->response); }

}  // namespace engine
