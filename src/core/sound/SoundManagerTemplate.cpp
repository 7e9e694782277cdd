/*
 * Describes how to build the sound manager's object; the work happens in the stored function when
 * the template is built, not in Make. That function holds the asset library by reference and fills
 * the manager's music source and effect list.
 */
#include "core/sound/SoundManagerTemplate.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/AssetLibrary.h"
#include "engine/scene/Node.h"

engine::Template SoundManagerTemplate::Make(engine::AssetLibrary& assets) {
    return {"SoundManager", [&assets](engine::Node& root) {
                auto& manager = root.AddComponent<SoundManager>();
                auto& music = root.CreateChild("BgMusic").AddComponent<engine::AudioSource>();
                music.clip = assets.GetClip("Music");
                music.loop = true;
                manager.bgMusic = &music;
                // Null clips are pushed too, since skipping one would shift later sounds to wrong
                // indexes.
                for (int i = 0; i < kSoundCount; ++i)
                    manager.sounds.push_back(assets.GetClip(std::string(NameOf(static_cast<Sounds>(i)))));
            }};
}
