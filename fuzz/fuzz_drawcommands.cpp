// Fuzz target: any command string drawn at any place and zoom on a topic-sized picture draws or raises VbError.
#include "FuzzSupport.h"
#include "drawing/Commands.h"
#include "drawing/Context.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApplication();
    fuzz::Input in(data, size);
    const double x = in.take<double>(), y = in.take<double>();
    const double yScale = in.take<double>();
    const QString commands = in.rest();
    static picture::PictureBox* picture = [] {
        auto* p = new picture::PictureBox();
        p->setPixelGeometry(0, 0, 702, 407);
        p->setScaleWidth(701);
        p->setScaleHeight(406);
        return p;
    }();
    picture->Cls();
    drawing::resetContext();
    drawing::CurrentPicture = picture;
    drawing::YScale = yScale;
    vb::skip([&] { drawing::DrawCommands(x, y, commands); });
    return 0;
}
