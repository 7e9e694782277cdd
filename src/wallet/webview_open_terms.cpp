/*
 * Opens the payment page, with a fixed suffix, in-app.
 */
#include "wallet/webview_open_terms.h"

#include "core/net/GameConstant.h"
#include "engine/app/Application.h"

void webview_open_terms::tc() { App().Phone().OpenWebView(GameConstant::PAYTM_PAYMENT_URL + "//false"); }
