// The application's style keeping its standard icons: the same request gives the icon made the first time, with the
// pixels the style itself draws; a request with a style option, and everything else, is the style's own.
#include "platform/forms/StandardIcons.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>
#include <memory>

class TestStandardIcons : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        styleName_ = QApplication::style()->name();
        forms::keepStandardIcons();
        QVERIFY(forms::keepsStandardIcons(QApplication::style()));
        // Once is enough: a second call keeps the same style.
        QStyle* kept = QApplication::style();
        forms::keepStandardIcons();
        QCOMPARE(QApplication::style(), kept);
    }

    void keptIconsAreTheStylesOwn_data() {
        QTest::addColumn<int>("which");
        // The icons a child window's frame asks for, and one a tool button shows.
        QTest::newRow("restore") << int(QStyle::SP_TitleBarNormalButton);
        QTest::newRow("minimise") << int(QStyle::SP_TitleBarMinButton);
        QTest::newRow("maximise") << int(QStyle::SP_TitleBarMaxButton);
        QTest::newRow("close") << int(QStyle::SP_TitleBarCloseButton);
        QTest::newRow("details view") << int(QStyle::SP_FileDialogDetailedView);
    }
    void keptIconsAreTheStylesOwn() {
        QFETCH(int, which);
        const auto pixmap = QStyle::StandardPixmap(which);
        QWidget widget;
        const QIcon first = QApplication::style()->standardIcon(pixmap, nullptr, &widget);
        const QIcon again = QApplication::style()->standardIcon(pixmap, nullptr, &widget);
        QCOMPARE(again.cacheKey(), first.cacheKey());
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(styleName_));
        QVERIFY(plain);
        const QIcon own = plain->standardIcon(pixmap, nullptr, &widget);
        QCOMPARE(first.availableSizes(), own.availableSizes());
        for (int size : {13, 16, 32})
            QCOMPARE(first.pixmap(size).toImage(), own.pixmap(size).toImage());
        // With a style option the style is asked each time.
        QStyleOption option;
        option.initFrom(&widget);
        QVERIFY(QApplication::style()->standardIcon(pixmap, &option, &widget).cacheKey() != first.cacheKey());
    }

    // A child window's frame is drawn as the style draws it.
    void aChildWindowLooksAsUnderTheStyleItself() {
        const auto frame = [](QStyle* style) {
            QMdiArea area;
            area.resize(300, 200);
            auto* sub = new QMdiSubWindow;
            sub->setWidget(new QWidget);
            sub->setWindowTitle(QStringLiteral("Ohm's Law"));
            area.addSubWindow(sub);
            if (style) {
                area.setStyle(style);
                sub->setStyle(style);
            }
            sub->resize(220, 120);
            area.show();
            sub->show();
            return sub->grab().toImage();
        };
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(styleName_));
        QCOMPARE(frame(nullptr), frame(plain.get()));
    }

private:
    QString styleName_;
};

QTEST_MAIN(TestStandardIcons)
#include "test_standard_icons.moc"
