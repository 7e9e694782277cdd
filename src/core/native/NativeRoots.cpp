/*
 * Builds one root node per phone or outside-service component and attaches the component to it.
 * Create makes no check for roots that already exist, so it is meant to run once per scene.
 */
#include "core/native/NativeRoots.h"

#include "core/native/FacebookHandller.h"
#include "core/native/FacebookIntegration.h"
#include "core/native/FireBaseAnalyticsIntegration.h"
#include "core/native/LoggerBridge.h"
#include "core/native/NativeFunctionalityIntegration.h"
#include "core/native/VoiceChatController.h"
#include "core/native/firebase_notiification_controller.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace NativeRoots {

namespace {

template <class T>
void CreateRoot(engine::Scene& scene, const char* name) {
    // The flag makes the root persistent, as these components must outlive a change of screen
    // template.
    scene.CreateRoot(name, true).AddComponent<T>();
}

}  // namespace

void Create(engine::Scene& scene) {
    CreateRoot<NativeFunctionalityIntegration>(scene, "NativeFunctionalityIntegration");
    CreateRoot<FireBaseAnalyticsIntegration>(scene, "FireBaseAnalyticsIntegration");
    CreateRoot<firebase_notiification_controller>(scene, "firebase_notiification_controller");
    CreateRoot<FacebookHandller>(scene, "FacebookHandller");
    CreateRoot<FacebookIntegration>(scene, "FacebookIntegration");
    CreateRoot<VoiceChatController>(scene, "VoiceChatController");
    // The node name matters here: the phone's own code addresses this root by name.
    CreateRoot<LoggerBridge>(scene, "LoggerBridge");
}

}  // namespace NativeRoots
