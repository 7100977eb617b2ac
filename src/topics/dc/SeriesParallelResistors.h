// Series and parallel resistors: five combinations worked out, and the triangle method nomogram with two pointers.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::dc {

class SeriesParallelResistors : public kit::KitWindow {
    Q_OBJECT
public:
    SeriesParallelResistors();

    void TheoryButton() override;

    // Values in volts, ohms and amperes.
    double BatteryVoltage = 0;
    double Resistance1 = 0, Resistance2 = 0, Resistance3 = 0, Resistance4 = 0, Resistance5 = 0;
    double CircuitCurrent = 0;
    double EquivalentResistance = 0;

    // The tips of the nomogram's two pointers, in picture units, and the values read from them.
    double R1PointerX = 0, R1PointerY = 0, R2PointerX = 0, R2PointerY = 0;
    int R1ScaleValue = 0, R2ScaleValue = 0;

    // The two pointers the user drags over the nomogram.
    QPointer<picture::PictureBox> Picture3;
    QPointer<picture::PictureBox> Picture4;

    // A pointer dropped on the picture at (x, y).
    void Picture1_DragDrop(QWidget* source, double x, double y) override;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;

private:
    void SeriesResistorsPage();
    void TwoResistorsInParallelPage();
    void ThreeOrMoreParallelPage();
    void SeriesParallelPage();
    void FurtherSeriesParallelPage();
    void TriangleMethodPage();
    // name = 1 / (1/a + 1/b); x comes back at the end of the name.
    void PrintTwoReciprocalSum(int& x, int y, int size, const QString& name, int colour, const QString& a,
                               const QString& b, bool bold);
    // Places a pointer so that its top-left corner is at (x, y) in picture units.
    void placePointer(picture::PictureBox* pointer, double x, double y);
};

}  // namespace topics::dc
