// "Cadastrar Escrivão" on the offscreen platform, logged on as the test user
// of the administration menu: the clerk written by its procedure.

#include <gtest/gtest.h>

#include <QApplication>

#include "admin/FormEscrivao.h"
#include "admin/SecretariasRegras.h"
#include "framework/AmbienteFormularios.h"

namespace {

// Checks the rules without a form or database. Each refused case breaks one field: a name of
// blanks counts as empty, the second value is the district and the third the municipality, and 0
// means not set. A valid clerk yields an empty result.
TEST(SecretariasRegras, Escrivao) {
    EXPECT_EQ(RecusaEscrivao({QStringLiteral(" "), 2101, 2101})->Mensagem,
              QStringLiteral("Campo escrivão deverá ser preenchido"));
    EXPECT_EQ(RecusaEscrivao({QStringLiteral("ANA"), 0, 2101})->Mensagem,
              QStringLiteral("O Id do MunicipioComarca deverá ser preenchido"));
    EXPECT_EQ(RecusaEscrivao({QStringLiteral("ANA"), 2101, 0})->Mensagem,
              QStringLiteral("O Municipio deverá ser válido"));
    EXPECT_FALSE(RecusaEscrivao({QStringLiteral("ANA"), 2101, 2101}));
}

class FormEscrivaoTest : public AmbienteFormularios {};

// Follows one clerk through a refused insert, a completed insert and an update.
TEST_F(FormEscrivaoTest, CadastraEAlteraPeloProcedimento) {
    EntrarComoPapel(QStringLiteral("rolAdministracao"));
    auto form = TFormModelo::Criar<TFormEscrivao>();
    form->show();
    QApplication::setActiveWindow(form.get());
    // Read before the insert, to know which key to expect; coalesce makes it 1 for an empty table.
    const int proximo =
        Contar(QStringLiteral("select coalesce(max(intEscrivaoId), 0) + 1 from tblEscrivao"));

    form->InserirClick();
    form->strEscrivao->setText(QStringLiteral("Rita de Cássia Moura"));
    // The municipality is still missing, so this save is refused. The form stays in the insertion,
    // and the next save completes the same record.
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("O Municipio deverá ser válido"));
    form->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
    form->strBairro->setText(QStringLiteral("Centro"));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Operação feita com sucesso")});
    // In SQL, joining with a null gives null, so a missing part would fail the comparison.
    EXPECT_EQ(Valor(QStringLiteral("select strEscrivao || '|' || strBairro || '|' || intMunicipioId"
                                   " from tblEscrivao where intEscrivaoId = %1")
                        .arg(proximo))
                  .toString(),
              QStringLiteral("Rita de Cássia Moura|Centro|2101"));
    EXPECT_EQ(form->intEscrivaoId->text(), QString::number(proximo));

    form->strBairro->setText(QStringLiteral("Jardim"));
    mensagens.Limpar();
    // The record now exists, so saving it asks first and reports success afterwards, in that
    // order.
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Deseja alterar o registro de ID = %1 ?").arg(proximo),
                           QStringLiteral("Operação feita com sucesso")}));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblEscrivao where intEscrivaoId = %1"
                                    " and strBairro = 'Jardim'")
                         .arg(proximo)),
              1);
}

}  // namespace
