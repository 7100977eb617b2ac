// The data-files window: fixed-length records, sequential, indexed sequential and hashed files, locating a record
// in its bucket, check digits, parity and the packet checksum.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

class QLabel;

namespace forms {
class Timer;
}

namespace topics::kit {
class UpDown;
}

namespace topics::datastructures {

class DataFiles : public kit::KitWindow {
    Q_OBJECT
public:
    DataFiles();

    void TheoryButton() override;
    void Form_Load() override;

    // Page 1: the key searched for (1 to 100) and the key in the first cell of the strip, -1 before a search.
    int16_t SearchKey = 0;
    int16_t CurrentRecord = -1;
    double IndexKey = 0;
    // Page 3: set by its page buttons; Duplicate keeps the records and sends record 1's address to overflow.
    bool AddDuplicate = false;
    double FirstBucketKey = 0;
    double FirstBucketNo = 0;
    double RecordsPerBucket = 0;
    double SearchRecord = 0;
    double CustomerNo = 0;
    // Page 5: false draws a new stored customer number at the next drawing.
    bool CustomerDrawn = false;
    int32_t StoredCustomerNo = 0;
    double DataByte = 0;
    double ErrorBit = 0;
    // Page 6: 0 even, 1 odd, 2 no parity; the error made or cleared. Neither is reset by a page set-up.
    int16_t ParityMode = 0;
    bool ErrorCleared = false;
    double Coefficient = 0;
    double DataAddress = 0;

    // Page 3's records (entries 1 to 7) and overflow table (entries 1 to 8, the newest first).
    std::array<QString, 9> KeyPart1, KeyPart2, KeyPart3, OverflowTable;
    // Page 7's packet.
    std::array<int, 8> DataBytes{};

    QPointer<forms::Timer> Timer2;
    QPointer<kit::UpDown> UpDown1;
    QPointer<QLabel> Label1;

    void Timer2_Timer();
    void UpDown1_UpClick();
    void UpDown1_DownClick();

protected:
    std::span<const kit::Page> pages() const override;
    void createOwnControls(QWidget* client) override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void Trigger_Click(int index) override;

private:
    void DrawFixedLengthRecord();
    void DrawRecordField(int x, int y, const QString& label, int n, int colour);
    void DrawSequentialFiles();
    void DrawSearchStrip(bool shadow);
    void DrawSearchKey();
    void DrawSearchFound();
    void DrawIndexSequentialFiles();
    void DrawHashTables();
    void DrawLocatingRecords();
    void DrawCheckDigits();
    void DrawParityErrorChecking();
    void DrawCyclicRedundancyCheck();

    void newHashRecords();
    void pushOverflow();
    void drawStoredCustomer();
    void newPacket();
    void stepSearchKey(int step);
};

}  // namespace topics::datastructures
