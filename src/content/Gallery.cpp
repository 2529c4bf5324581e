/*
 * Draws the cast sheets, then the prop sheets, into two subfolders and joins their file lists; a
 * props error is logged and the files already written are still returned.
 */
#include "content/Gallery.h"

#include "content/cast/CastGallery.h"
#include "content/props/PropsGallery.h"
#include "engine/base/Log.h"

namespace content {

std::vector<std::string> WriteGallery(const std::string& folder) {
    std::vector<std::string> written = WriteCastGallery(folder + "/cast");
    GalleryResult props = WritePropsGallery(folder + "/props");
    if (!props.error.empty()) engine::log::Error("Props gallery: {}", props.error);
    written.insert(written.end(), props.written.begin(), props.written.end());
    return written;
}

}  // namespace content
