#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

using HttpRequestId = uint64_t;

// Why no usable reply came back. A reply with any HTTP status (a 500 too) is HttpError::None.
enum class HttpError {
    None,
    TimedOut,    // no complete reply within the time-out
    Refused,     // nobody listens (or the host cannot be reached)
    Resolve,     // the host name is unknown
    Tls,         // handshake or certificate verification failed
    BadRequest,  // the request cannot be sent (URL, header, unreadable file)
    Image,       // the reply is not a PNG or JPEG picture
    Transport,   // anything else on the way
};

struct HttpResponse {
    HttpRequestId id = 0;
    long status = 0;          // HTTP status; 0 when no reply arrived
    std::string body;         // reply bytes as received
    std::string contentType;  // the reply's Content-Type, if any
    HttpError error = HttpError::None;
    std::string errorText;                 // for the log and the player, when error != None
    std::shared_ptr<const Texture> image;  // decoded picture of an image request

    bool Ok() const { return error == HttpError::None && status >= 200 && status < 300; }
};

}  // namespace engine
