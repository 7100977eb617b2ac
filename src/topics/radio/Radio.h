// The radio and communication window: AM transmitter and receiver block diagrams with clickable blocks, antenna
// types and the dipole's distributions on a slider, a communications system, a Morse key, wavelength and
// frequency, AM and FM, a diode detector, an FM demodulator, a multiplexer and a fibre-optic link.
#pragma once

#include "platform/forms/Form.h"
#include "topics/kit/frames/SignalWindow.h"
#include "topics/radio/RadioCalculations.h"

#include <QPointer>
#include <QSlider>

namespace topics::radio {

class Radio : public kit::SignalWindow {
    Q_OBJECT
public:
    Radio();

    QPointer<forms::Timer> Timer1;
    QPointer<forms::Timer> Timer2;
    QPointer<QSlider> Slider1;

    // Set by every set-up: hertz, and the wavelength in centimetres.
    double SignalFrequency = 100000;
    double WavelengthCm = 1500;
    double CarrierFreq = 1000000;
    double AudioFreq = 5000;
    double FreqDeviation = 75000;

    // The state of the stepped pages lasts the run; each page keeps its own switch.
    MessageWalk Message;
    Multiplexer Multiplex;
    bool DetectorTransmit = false;
    int DetectorView = 0;
    bool SwitchS1Pressed = false;
    // What the key ticks of the Morse page have drawn since the page was chosen.
    enum class KeyDrawn { Nothing, Pressed, Released };
    KeyDrawn MorseKey = KeyDrawn::Nothing;

    void Picture1_MouseDown(int button, int shift, double x, double y) override;
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    std::span<const kit::Page> pages() const override;
    std::span<const kit::TheoryNotes> theoryNotes() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void DrawTransmitterBlockDiagram();
    void DrawReceiverBlockDiagram();
    void DrawAntennaTypes();
    void DrawDipoleDistribution();
    void DrawCommunicationsSystem();
    void DrawMorseCodeSystem();
    void DrawMeasuringWavelength();
    void DrawWavelengthToFrequency();
    void DrawAmplitudeModulation();
    void DrawFrequencyModulation();
    void DrawAmDiodeDetector();
    void DrawFmDemodulator();
    void DrawSignalMultiplexer();
    void DrawFibreOpticLink();

    // The Morse key's levels, lever and sound as a key tick leaves them.
    void drawKeyState(bool pressed);
    void DrawMorseKey(bool pressed);
    void DrawSoundWaves(bool keyDown);
    // Slider1 over the picture, its top-left at a point in picture units.
    void placeSlider(double left, double top);
    int sliderValue() const;
};

}  // namespace topics::radio
