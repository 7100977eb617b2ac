// Data and address bus: the bits of a chosen value on the eight lines of a data bus and the sixteen of an address bus.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::micro {

class DataAddressBus : public kit::KitWindow {
    Q_OBJECT
public:
    DataAddressBus();

    void TheoryButton() override;

    // The value on the data bus (0 to 255) and on the address bus (0 to 65535), whole numbers.
    double DataValue = 32;
    double AddressValue = 63222;

    enum PageNumber { DataBus, AddressBus };

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void DataBusPage();
    void AddressBusPage();
};

}  // namespace topics::micro
