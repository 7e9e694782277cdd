/*
 * Closes the phone's web view, then deactivates the component's own node.
 */
#include "wallet/cclose_terms_wb.h"

#include "engine/app/Application.h"
#include "engine/scene/Node.h"

void cclose_terms_wb::closewebview() {
    App().Phone().CloseWebView();
    GetNode().SetActive(false);
}
