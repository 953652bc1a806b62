/*
 * Creates the Sdks in the scene's store and wires them to the frame and to hook failures.
 */
#include "game/frame/connect_sdks.h"

#include "engine/scene/hook_failures.h"
#include "engine/scene/scene.h"
#include "platform/device.h"
#include "platform/sdk/sdks.h"

namespace pellowin {

void ConnectSdks() {
    Scene& scene = Scene::Current();
    Sdks& sdks = scene.Store().Emplace<Sdks>(Shared<Device>());
    // The store owns sdks, so the captured reference outlives this call.
    scene.AddSystem(Phase::Input, &sdks, [&sdks] { sdks.notices.Deliver(); });
    Shared<HookFailures>().OnFailure.Add(&sdks,
                                         std::bind_front(&CrashReporter::LogUncaughtException, &sdks.crashReporter));
}

}  // namespace pellowin
