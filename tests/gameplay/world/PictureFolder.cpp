/*
 * Switches the packaged data root to a temporary folder and fills it with single-coloured PNG
 * files, then restores the former root on destruction.
 */
#include "PictureFolder.h"

#include "engine/image/Image.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "gameplay/world/Occluder.h"

namespace glimmaro::test {

PictureFolder::PictureFolder(std::initializer_list<std::string> names)
    : previous_(engine::DataRoots::packaged()) {
    std::filesystem::create_directories(dir_.path() / "assets" / "ki");
    engine::DataRoots::set_packaged(dir_.path());
    // Occluder remembers its picture lists, so they are dropped at each change of root.
    Occluder::forget_picture_lists();
    for (const std::string& n : names) {
        add(n);
    }
}

PictureFolder::~PictureFolder() {
    // Runs before dir_ is destroyed, so the root does not outlast its folder.
    engine::DataRoots::set_packaged(previous_);
    Occluder::forget_picture_lists();
}

void PictureFolder::add(const std::string& name, int width, int height) {
    engine::Image img(width, height, engine::Pixel{200, 180, 150, 255});
    engine::write_bytes_atomic(dir_.path() / "assets" / "ki" / (name + ".png"),
                               engine::ImageCodec::encode_png(img));
}

}  // namespace glimmaro::test
