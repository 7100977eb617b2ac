// Watches the X server for a top-level window whose title starts with the given text and, the moment the window is
// first viewable, reads what the screen shows of it and tells how much of that is black: a window with no
// background of its own shows black until its first frame. The screen is read, not the window: where another window
// already stands over it (a watcher run late on a loaded machine finds the splash up), the server gives no defined
// contents for the window's covered part, and in practice black. Usage: desktop_first_frame TITLE_PREFIX SECONDS.
// Prints "frame WIDTH HEIGHT black PERCENT after MS" and exits 0, or exits 1 when no such window appeared in time.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

template <typename T>
std::unique_ptr<T, decltype(&std::free)> owned(T* p) {
    return {p, &std::free};
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    auto reply = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool titled(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t utf8, const std::string& prefix) {
    auto reply = owned(xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, utf8, 0, 256), nullptr));
    if (!reply) return false;
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    return length >= int(prefix.size()) && std::strncmp(text, prefix.c_str(), prefix.size()) == 0;
}

// The managed windows, and the root's own children for a window not managed yet.
std::vector<xcb_window_t> candidates(xcb_connection_t* c, xcb_window_t root, xcb_atom_t clientList) {
    std::vector<xcb_window_t> out;
    if (auto list = owned(xcb_get_property_reply(c, xcb_get_property(c, 0, root, clientList, XCB_ATOM_WINDOW, 0, 4096),
                                                 nullptr))) {
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        out.assign(ids, ids + xcb_get_property_value_length(list.get()) / int(sizeof(xcb_window_t)));
    }
    if (auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr))) {
        const xcb_window_t* kids = xcb_query_tree_children(tree.get());
        out.insert(out.end(), kids, kids + xcb_query_tree_children_length(tree.get()));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE_PREFIX SECONDS\n", argv[0]);
        return 2;
    }
    const std::string prefix = argv[1];
    const auto deadline = Clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) return 2;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t name = atom(c, "_NET_WM_NAME"), utf8 = atom(c, "UTF8_STRING"),
                     clientList = atom(c, "_NET_CLIENT_LIST");
    xcb_window_t window = XCB_WINDOW_NONE;
    while (Clock::now() < deadline) {
        if (window == XCB_WINDOW_NONE)
            for (xcb_window_t w : candidates(c, root, clientList))
                if (titled(c, w, name, utf8, prefix)) {
                    window = w;
                    break;
                }
        if (window != XCB_WINDOW_NONE) {
            auto attributes =
                owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
                const auto seen = Clock::now();
                auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
                if (!geometry) return 1;
                auto at = owned(
                    xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
                if (!at) return 1;
                // The part of the window on the screen.
                const int left = std::max<int>(at->dst_x, 0), top = std::max<int>(at->dst_y, 0);
                const int right = std::min<int>(at->dst_x + geometry->width, screens.data->width_in_pixels);
                const int bottom = std::min<int>(at->dst_y + geometry->height, screens.data->height_in_pixels);
                if (right <= left || bottom <= top) return 1;
                const auto width = uint16_t(right - left), height = uint16_t(bottom - top);
                auto image = owned(xcb_get_image_reply(
                    c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(left), int16_t(top), width, height, ~0u),
                    nullptr));
                if (!image) return 1;
                const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
                const size_t count = size_t(width) * height;
                if (size_t(xcb_get_image_data_length(image.get())) < count * 4) return 1;
                size_t black = 0;
                for (size_t i = 0; i < count; ++i) black += (pixels[i] & 0xffffffu) == 0;
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - seen).count();
                std::printf("frame %d %d black %d after %lld\n", geometry->width, geometry->height,
                            int(100 * black / (count ? count : 1)), static_cast<long long>(ms));
                return 0;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 1;
}
