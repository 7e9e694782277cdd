#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using HttpFields = std::vector<std::pair<std::string, std::string>>;  // name, value; sent in this order

// The file of a multipart POST: bytes held in memory, or a file read from disk when the request is sent.
struct HttpFilePart {
    std::string field;                               // form field name
    std::string path = {};                           // file to send, when there are no bytes
    std::string fileName = {};                       // name the server sees; the path's last part when empty
    std::string contentType = {};                    // e.g. "image/png"
    std::optional<std::string> data = std::nullopt;  // the file's bytes; the path is then not read
};

// What to send. Build one with the factories, then add headers. A GET follows redirects; a POST does not.
struct HttpRequest {
    enum class Kind { Get, PostRaw, PostForm, PostMultipart };

    Kind kind = Kind::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;                  // PostRaw
    std::string contentType;           // PostRaw
    HttpFields fields;                 // PostForm, PostMultipart
    std::optional<HttpFilePart> file;  // PostMultipart
    bool decodeImage = false;          // Get: decode a PNG or JPEG reply into a texture
    bool privateAddress = false;       // the log shows the address's origin only (a secret path)

    static HttpRequest Get(std::string url) { return Make(Kind::Get, std::move(url)); }
    static HttpRequest Image(std::string url) {
        HttpRequest r = Get(std::move(url));
        r.decodeImage = true;
        return r;
    }
    static HttpRequest PostRaw(std::string url, std::string body, std::string contentType) {
        HttpRequest r = Make(Kind::PostRaw, std::move(url));
        r.body = std::move(body);
        r.contentType = std::move(contentType);
        return r;
    }
    // application/x-www-form-urlencoded
    static HttpRequest PostForm(std::string url, HttpFields fields) {
        HttpRequest r = Make(Kind::PostForm, std::move(url));
        r.fields = std::move(fields);
        return r;
    }
    // multipart/form-data: the fields, then the file
    static HttpRequest PostMultipart(std::string url, HttpFields fields, HttpFilePart file) {
        HttpRequest r = Make(Kind::PostMultipart, std::move(url));
        r.fields = std::move(fields);
        r.file = std::move(file);
        return r;
    }
    HttpRequest& Header(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    const char* Method() const { return kind == Kind::Get ? "GET" : "POST"; }

private:
    static HttpRequest Make(Kind kind, std::string url) {
        HttpRequest r;
        r.kind = kind;
        r.url = std::move(url);
        return r;
    }
};

}  // namespace engine
