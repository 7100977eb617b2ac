// The computer systems window: the hardware configuration of a computer, the layers of its operating system, local
// area networks in three topologies, a wide area network and the national telephone system, each a click-over
// picture.
#pragma once

#include "topics/computing/ClickOverWindow.h"

namespace topics::computing {

class ComputerSystems : public ClickOverWindow {
    Q_OBJECT
public:
    ComputerSystems();

    // The network page's topologies, in the order Trigger(0) steps through them.
    enum Topology { Star = 0, Bus = 1, Ring = 2 };

protected:
    std::span<const kit::SpotInfo> spots(int page, int view) const override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;

private:
    void DrawHardwareConfiguration();
    void DrawOperatingSystem();
    void DrawLocalAreaNetworks();
    void DrawWideAreaNetwork();
    void DrawTelephoneSystem();
    // One cluster of the telephone page, centred on its shared exchange.
    void DrawExchangeCluster(int x, int y, const QString& label);
    // A house with its wall's top left corner at (x, y).
    void DrawHouse(int x, int y);
};

}  // namespace topics::computing
