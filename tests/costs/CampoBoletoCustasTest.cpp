// The slip field both cost-account forms take a slip with: the mask follows
// the slip type (choosing one empties the number), a loaded account's slip
// picks its type by its length, and the digits kept are the number without
// its check digit.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWidget>

#include "costs/CampoBoletoCustas.h"
#include "framework/ControlesDados.h"

namespace {

QAbstractButton* Botao(TwwRadioGroup* grupo, const QString& texto) {
    for (QAbstractButton* b : grupo->findChildren<QAbstractButton*>())
        if (b->text() == texto) return b;
    return nullptr;
}

TEST(CampoBoletoCustas, MascaraSegueOTipoEDigitosSemDv) {
    QWidget tela;
    const CampoBoletoCustas campo = MontarCampoBoletoCustas(&tela);
    EXPECT_EQ(campo.tipo->ItemIndex(), 0);
    campo.numero->setText(QStringLiteral("210100007771"));
    EXPECT_EQ(DigitosBoletoCustas(campo), QStringLiteral("21010000777"));

    // 17 digits chosen: the longer mask, the number emptied.
    QAbstractButton* dezessete = Botao(campo.tipo, QStringLiteral("17 Números"));
    ASSERT_NE(dezessete, nullptr);
    dezessete->click();
    EXPECT_EQ(campo.tipo->ItemIndex(), 1);
    EXPECT_TRUE(DigitosBoletoCustas(campo).trimmed().isEmpty());
    campo.numero->setText(QStringLiteral("210100000000007773"));
    EXPECT_EQ(DigitosBoletoCustas(campo), QStringLiteral("21010000000000777"));

    // Loaded accounts: the type by the slip's length; none clears it.
    const struct {
        const char* numero;
        int tipo;
    } contas[] = {{"21010000777", 0}, {"21010000000000777", 1}, {"", 0}};
    for (const auto& conta : contas) {
        SCOPED_TRACE(conta.numero);
        MostrarBoletoCustas(campo, QString::fromLatin1(conta.numero));
        EXPECT_EQ(campo.tipo->ItemIndex(), conta.tipo);
        EXPECT_EQ(DigitosBoletoCustas(campo).trimmed(), QString::fromLatin1(conta.numero));
    }
}

}  // namespace
