/*
 * Subscribes listeners to SocketController's static event, with no live client required.
 */
#include "app/links/LiveTableIdLinks.h"

#include "match/net/SocketController.h"

TableIdLinks::Connection LiveTableIdLinks::OnTableIDFound(Listener listener) {
    return SocketController::OnTableIDFOundEvent.Add(std::move(listener));
}
