#include "account/WebTermsPage.h"

#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

void WebTermsPage::Close() {
    App().Phone().CloseWebView();
    App().GetScene().Destroy(GetNode());
}
