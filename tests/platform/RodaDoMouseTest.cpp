#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// A wheel turn over `controle`, as the mouse delivers it.
void Rodar(QWidget* controle, int passos) {
    const QPointF local(5, 5);
    QWheelEvent roda(local, controle->mapToGlobal(local), QPoint(), QPoint(0, -120 * passos),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(controle, &roda);
}

// On a page taller than its window, the wheel over a list, a number or a
// date the clerk is not editing scrolls the page and leaves the value; over
// the one being edited it changes the value, as always.
TEST(RodaDoMouse, SoMudaOValorDoControleEmEdicao) {
    QScrollArea area;
    auto* pagina = new QWidget;
    auto* layout = new QVBoxLayout(pagina);
    auto* lista = new QComboBox;
    lista->addItems(
        {QStringLiteral("SOLTEIRO"), QStringLiteral("CASADO"), QStringLiteral("VIÚVO")});
    auto* numero = new QSpinBox;
    auto* data = new QDateEdit(QDate(2026, 12, 17));
    layout->addWidget(lista);
    layout->addWidget(numero);
    layout->addWidget(data);
    layout->addSpacing(2000);
    area.setWidget(pagina);
    area.resize(300, 200);
    area.show();
    QApplication::processEvents();
    // Showing the page puts the focus on its first control: move it off, so
    // that no value is being edited.
    area.setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(lista->hasFocus());

    QScrollBar* barra = area.verticalScrollBar();
    int antes = barra->value();
    for (QWidget* controle : {static_cast<QWidget*>(lista), static_cast<QWidget*>(numero),
                              static_cast<QWidget*>(data)}) {
        SCOPED_TRACE(controle->metaObject()->className());
        Rodar(controle, 1);
        EXPECT_GT(barra->value(), antes) << "a página não rolou";
        antes = barra->value();
    }
    EXPECT_EQ(lista->currentIndex(), 0);
    EXPECT_EQ(numero->value(), 0);
    EXPECT_EQ(data->date(), QDate(2026, 12, 17));

    // The control being edited takes the wheel.
    barra->setValue(0);
    area.activateWindow();
    lista->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(lista->hasFocus());
    Rodar(lista, 1);
    EXPECT_EQ(lista->currentIndex(), 1);
}

}  // namespace
