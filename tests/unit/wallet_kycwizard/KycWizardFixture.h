/*
 * Drives the document wizard inside a running game, from its first page to the form that reaches
 * the local server. SetUp signs a stored player in and builds a hidden panel; Open then chooses
 * the document and shows it, and Enter, ToCapture and Choose move through the pages by calling the
 * wizard's handlers directly. They run frames or wait afterwards, so a test can read the new page
 * at once. SentForms looks from the other end and decodes what the server received. A test has to
 * set its replies, permissions and camera before the step that uses them.
 */
#pragma once

#include <fstream>
#include <map>
#include <string>

#include "core/net/GameConstant.h"
#include "core/state/GlobalGameManager.h"
#include "core/ui/MessageScript.h"
#include "engine/net/ImageDecoder.h"
#include "engine/render/PngEncoder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "unit/menu/MenuFixture.h"
#include "wallet/kycwizard/KYCVerification.h"
#include "wallet/kycwizard/WebCamera.h"
#include "wallet/kycwizard/templates/KycWizardTemplate.h"

namespace kycwizardtest {

constexpr const char* kAddKyc = "/index.php/Kyc/addKyc";
// Number and name pass the wizard's checks, so tests about later pages aren't stopped on the entry
// page.
constexpr const char* kAadhaarNo = "234567890123";
constexpr const char* kPanNo = "QWERT9876Z";
constexpr const char* kHolder = "Asha Devi Kumari";

// The signed-in game with a wizard panel of the test's own under the menu's canvas, hidden until a
// test opens it. The local server plays the payment host too.
class KycWizardTest : public menutest::MenuTest {
protected:
    // The login reply and the stored player must be in place before the game starts, because it
    // logs in by itself while starting.
    void SetUp() override {
        Reply("/login", R"({"status":true,"result":{"userId":"42","mainWallet":"100","winWallet":"50"}})");
        StorePlayer("42");
        StartGame();
        // The server's address goes into the configuration after the start, so GameConstant has to
        // be configured again to take it up.
        app->Config().Set("paymentBaseUrl", server.Url(""));
        GameConstant::Configure(app->Config());
        Wait(2.2);
        // Waits for the login as well as for the overlay, since a hidden overlay alone could also
        // mean that the login had not begun.
        ASSERT_TRUE(RunUntil([&] { return !Shows(MainMenuScreens::FetchingData) && Sent("/login") > 0; }));
        Wait(0.6);
        // Inactive before the template is built, so the wizard first opens in Open, when selectId
        // has been set.
        auto panel = engine::UiBuilder::Child(*Menu().canvas.Get(), "KycWizardPanel").Active(false);
        panelNode = engine::Ref<engine::Node>(&panel.GetNode());
        KycWizardTemplate::Build(panel);
        app->RunFrame();
    }

    // selectId is 0 for Aadhaar and 1 for PAN, and is set first because the wizard picks its
    // document as it opens. Tests that open the panel a second time close or hide it in between.
    void Open(int selectId) {
        GlobalGameManager::instance->selectId = selectId;
        panelNode->SetActive(true);
        app->RunFrame();
    }
    KYCVerification& Wizard() { return *panelNode->GetComponent<KYCVerification>(); }
    WebCamera& Camera() { return *Wizard().webCamera.Get(); }
    // The page's number in the enum is its index in screens. The panel is checked too, because a
    // page stays active in itself when its parent is hidden.
    bool Showing(KYCVerification::KYCScreen page) {
        engine::Node* node = Wizard().screens[static_cast<size_t>(page)].Get();
        return panelNode->ActiveInHierarchy() && node && node->ActiveSelf();
    }
    // Gives an empty string when no message is open, so a test can compare the text without
    // checking for the box first.
    std::string PopUp() {
        return MessageScript::instance && MessageScript::instance->descText
                   ? MessageScript::instance->descText->GetText()
                   : "";
    }
    void CloseOk() {
        ASSERT_NE(MessageScript::instance, nullptr);
        MessageScript::instance->OnClickOnOk();
        Wait(0.2);
    }
    // Serves for the number and the name alike, as both pages share one input field.
    void Enter(const std::string& text) {
        Wizard().fieldInput->SetText(text);
        Wizard().OnFieldSubmit();
        app->RunFrames(2);
    }
    // Through the entry pages to the capture page with the given source.
    void ToCapture(int selectId, bool camera) {
        Open(selectId);
        Enter(selectId == 0 ? kAadhaarNo : kPanNo);
        Enter(kHolder);
        // True takes the camera, false the gallery. If the camera is refused or missing, the
        // wizard stays on the page before, so callers check the page themselves.
        Wizard().OnSelectCaptureType(camera);
        app->RunFrames(3);
    }
    bool ContinueEnabled() { return Wizard().continueButton->Interactable(); }
    std::string Heading() { return Wizard().captureHeading->GetText(); }

    // A small picture file for the gallery.
    std::string PictureFile(const std::string& name, int width = 24, int height = 16) {
        engine::Texture t;
        t.width = width;
        t.height = height;
        // Four bytes per pixel, all of the same value: 24 by 16 needs 1536 bytes. The cast comes
        // first so that the product is calculated in size_t.
        t.pixels.assign(static_cast<size_t>(width) * height * 4, 200);
        const auto png = engine::PngEncoder::Encode(t);
        const std::string path = dir.File(name);
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before its path is used. Binary mode keeps the PNG bytes unchanged on each
        // platform.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()),
                                                    static_cast<std::streamsize>(png->size()));
        return path;
    }
    // Answers a pick that OnClickOnCapture has opened; the frames afterwards let the wizard take
    // the picture in.
    void Choose(const std::string& path) {
        std::string error;
        ASSERT_TRUE(app->Gallery().Choose(path, &error)) << error;
        app->RunFrames(2);
    }

    // The addKyc forms the server received, each as its fields in order (url-decoded).
    std::vector<std::vector<std::pair<std::string, std::string>>> SentForms() {
        std::vector<std::vector<std::pair<std::string, std::string>>> forms;
        for (const auto& r : server.Requests())
            if (r.target == kAddKyc) forms.push_back(Decode(r.body));
        return forms;
    }
    // Returns a list and not a map, because tests check the order of the fields and that none is
    // sent twice.
    static std::vector<std::pair<std::string, std::string>> Decode(const std::string& body) {
        std::vector<std::pair<std::string, std::string>> fields;
        size_t start = 0;
        while (start <= body.size()) {
            // find gives npos for the last field, and min turns that into the end of the body. For
            // "a=1&b=2" the starts are 0 and 4, then 8, which is past the size of 7 and ends the
            // loop.
            const size_t end = std::min(body.find('&', start), body.size());
            const std::string pair = body.substr(start, end - start);
            const size_t eq = pair.find('=');
            // Splits at the first equals sign, so later ones stay in the value. A field without
            // one gets an empty value.
            fields.emplace_back(Unescape(pair.substr(0, eq)), eq == std::string::npos ? "" : Unescape(pair.substr(eq + 1)));
            start = end + 1;
        }
        return fields;
    }
    // A plus stands for a space in a form, while a real plus arrives as %2B. Base64 photos contain
    // pluses, so mixing the two up would spoil the comparison. A percent sign without two
    // characters after it is copied as it is.
    static std::string Unescape(const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') out += ' ';
            else if (text[i] == '%' && i + 2 < text.size()) {
                out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else out += text[i];
        }
        return out;
    }
    // A missing field gives "<absent>", which can't be confused with one that was sent empty.
    static std::string Field(const std::vector<std::pair<std::string, std::string>>& form, const std::string& name) {
        for (const auto& [n, v] : form)
            if (n == name) return v;
        return "<absent>";
    }

    engine::Ref<engine::Node> panelNode;
};

}  // namespace kycwizardtest
