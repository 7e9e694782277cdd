/*
 * Makes a template whose build step names the root node and puts the resume probe component on it.
 */
#include "match/resume/ResumeProbeTemplate.h"

#include "engine/scene/Node.h"
#include "match/resume/CheckPreviousGameStatus.h"

engine::Template ResumeProbeTemplate::Make() {
    return {"CheckPreviousGameStatus", [](engine::Node& root) {
                root.SetName("CheckPreviousGameStatus");
                root.AddComponent<CheckPreviousGameStatus>();
            }};
}
