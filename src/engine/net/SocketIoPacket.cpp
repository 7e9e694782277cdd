/*
 * Turns Socket.IO packets into text and back. Decoding moves one position through the text, past
 * type digit, attachment count, namespace and acknowledgement id, and hands what is left to the
 * JSON reader; a last check matches the data to the type. Encoding writes the same parts in the
 * same order. Events with one argument can skip the packet struct and go straight from name and
 * argument to text.
 */
#include "engine/net/SocketIoPacket.h"

#include "engine/net/SocketIoJsonReader.h"
#include "engine/net/SocketIoJsonWriter.h"

namespace engine {

namespace {

constexpr int kMaxAttachments = 1000;
// They also fit 64 bits, so the std::stoull in Decode cannot overflow.
constexpr std::size_t kMaxAckIdDigits = 15;  // stays an exact integer on the JavaScript side
constexpr int kMaxNesting = 128;             // deeper data would strain recursive consumers

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The main namespace stays implied. "/chat" becomes "/chat,", and Decode finds its end by that
// comma.
void AppendNamespace(std::string& text, std::string_view nsp) {
    if (nsp == "/") return;
    text += nsp;
    text += ',';
}

// One string, sized once for the usual small argument, the argument written straight into it.
template <class Json>
std::string EncodeEventOf(std::string_view nsp, const std::string& event, const Json& arg) {
    constexpr std::size_t kUsualArgument = 96;
    std::string text;
    text.reserve(nsp.size() + event.size() + kUsualArgument);
    // The digit of Event. Namespace "/chat", event "move" and argument 5 give 2/chat,["move",5].
    text += '2';
    AppendNamespace(text, nsp);
    text += '[';
    SocketIoJsonWriter::AppendString(text, event);
    text += ',';
    SocketIoJsonWriter::Append(text, arg);
    text += ']';
    return text;
}

// `present` tells absent data from a JSON null, since both leave `data` null: a Disconnect
// followed by "null" is refused. The empty test has to come before data[0].
bool DataFits(SocketIoPacketType type, const nlohmann::json& data, bool present) {
    switch (type) {
        case SocketIoPacketType::Connect: return !present || data.is_object();
        case SocketIoPacketType::Disconnect: return !present;
        case SocketIoPacketType::ConnectError: return present && (data.is_object() || data.is_string());
        case SocketIoPacketType::Event:
        case SocketIoPacketType::BinaryEvent: return data.is_array() && !data.empty() && data[0].is_string();
        case SocketIoPacketType::Ack:
        case SocketIoPacketType::BinaryAck: return data.is_array();
    }
    return false;
}

}  // namespace

std::optional<SocketIoPacket> SocketIoPacket::Decode(std::string_view text) {
    // This range keeps the cast below on one of the seven enumerators, whose order is that of the
    // wire digits.
    if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
    // Built in place, so the data is never moved on its way out.
    std::optional<SocketIoPacket> result(std::in_place);
    SocketIoPacket& packet = *result;
    packet.type = static_cast<SocketIoPacketType>(text[0] - '0');
    std::size_t pos = 1;

    if (packet.type == SocketIoPacketType::BinaryEvent || packet.type == SocketIoPacketType::BinaryAck) {
        const std::size_t start = pos;
        while (pos < text.size() && IsDigit(text[pos]) && pos - start < 5) ++pos;
        // The scan stops after five digits, so std::stoi cannot overflow; a sixth digit would
        // stand where the '-' must be and fails here.
        if (pos == start || pos >= text.size() || text[pos] != '-') return std::nullopt;
        packet.attachments = std::stoi(std::string(text.substr(start, pos - start)));
        if (packet.attachments > kMaxAttachments) return std::nullopt;
        ++pos;
    }

    if (pos < text.size() && text[pos] == '/') {
        const std::size_t comma = text.find(',', pos);
        // Without a comma the namespace runs to the end of the text: "0/chat" is a Connect to
        // /chat with no data.
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        packet.nsp = std::string(text.substr(pos, end - pos));
        pos = comma == std::string_view::npos ? text.size() : comma + 1;
    }

    // Data that passes DataFits opens with '[', '{' or a quote, so digits here can only be the id:
    // 212["a"] is an Event with id 12.
    const std::size_t idStart = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    if (pos > idStart) {
        if (pos - idStart > kMaxAckIdDigits) return std::nullopt;
        packet.ackId = std::stoull(std::string(text.substr(idStart, pos - idStart)));
    }

    const bool present = pos < text.size();
    if (present) {
        if (!SocketIoJsonReader::Read(text.substr(pos), kMaxNesting, packet.data)) return std::nullopt;
    }
    if (!DataFits(packet.type, packet.data, present)) return std::nullopt;
    if (packet.type == SocketIoPacketType::Ack && !packet.ackId) return std::nullopt;
    return result;
}

std::string SocketIoPacket::Encode() const {
    std::string text(1, static_cast<char>('0' + static_cast<int>(type)));
    if (type == SocketIoPacketType::BinaryEvent || type == SocketIoPacketType::BinaryAck) {
        text += std::to_string(attachments);
        text += '-';
    }
    AppendNamespace(text, nsp);
    if (ackId) text += std::to_string(*ackId);
    // Null stands for no data, so nothing is written for it.
    if (!data.is_null()) SocketIoJsonWriter::Append(text, data);
    return text;
}

std::string SocketIoPacket::EncodeEvent(std::string_view nsp, const std::string& event,
                                        const nlohmann::json& arg) {
    return EncodeEventOf(nsp, event, arg);
}

std::string SocketIoPacket::EncodeOrderedEvent(std::string_view nsp, const std::string& event,
                                               const nlohmann::ordered_json& arg) {
    return EncodeEventOf(nsp, event, arg);
}

}  // namespace engine
