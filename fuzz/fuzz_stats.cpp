// Fuzz target: any table handed to the statistics charts (row count, cell texts) drawn as all seven charts.
#include "FuzzSupport.h"
#include "drawing/Context.h"
#include "editors/StatsCharts.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApplication();
    fuzz::Input in(data, size);
    editors::StatsTable table;
    table.lastRow = int(in.take<uint8_t>() % editors::kStatsRows);
    // The cells, three a row (start, end, frequency), separated by '|'.
    const QStringList cells = in.rest().split(u'|');
    for (int i = 0; i < cells.size() && i < 3 * editors::kStatsRows; ++i) {
        auto& column = i % 3 == 0 ? table.values : i % 3 == 1 ? table.values1 : table.freq;
        column[size_t(i / 3)] = cells[i];
    }
    static picture::PictureBox* picture = [] {
        auto* p = new picture::PictureBox();
        p->setPixelGeometry(0, 0, 582, 446);
        p->setScaleWidth(581);
        p->setScaleHeight(445);
        return p;
    }();
    for (int kind = 0; kind < editors::kStatsKinds; ++kind) {
        picture->Cls();
        drawing::resetContext();
        drawing::CurrentPicture = picture;
        vb::skip([&] { editors::drawStatsChart(kind, table); });
    }
    return 0;
}
