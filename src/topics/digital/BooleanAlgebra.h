// Boolean algebra: the postulates, the theorems and two pages of simplification, each rule drawn as small gate
// diagrams that print the level of every input beside it and the output at the gate's nose. The triggers set the
// inputs A, B and C; on the postulates page the trigger shows or clears the gates.
#pragma once

#include "topics/digital/DigitalFrame.h"
#include "topics/kit/TopicKit.h"

namespace topics::digital {

// The level a two-input gate of these pages outputs, from two level texts: only "1" counts as logic 1.
QString gateLevel(Gate gate, const QString& level1, const QString& level2);
// The level an inverter outputs.
QString notLevel(const QString& level);

class BooleanAlgebra : public kit::KitWindow {
    Q_OBJECT
public:
    BooleanAlgebra();

    void TheoryButton() override;
    // Every index redraws; the indexes with an input flip it first.
    void Trigger_Click(int index) override;

    // The inputs as level texts; anything but "1" counts as 0.
    QString InputA = QStringLiteral("1");
    QString InputB = QStringLiteral("0");
    QString InputC = QStringLiteral("0");
    // The postulates page shows its gates; kept for the whole run, only that page's trigger changes it.
    bool GatesShown = false;

    enum PageNumber {
        PostulatesPage, CommutativeAssociativePage, IdentityPage, AbsorptionNegatingPage, DistributivePage,
        DeMorganTheoremsPage, BooleanSimplifyingPage, DeMorganSimplifyingPage
    };

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;

private:
    void captionTriggers();
    void drawPostulates();
    void drawDeMorganTheorems();
    void drawBooleanSimplifying();
    void drawDeMorganSimplifying();
};

}  // namespace topics::digital
