// "Cadastrar Oficial de Justiça" on the offscreen platform, logged on as the
// test user of the administration menu.

#include <gtest/gtest.h>

#include <QApplication>

#include "admin/FormOficialJustica.h"
#include "admin/SecretariasRegras.h"
#include "framework/AmbienteFormularios.h"

namespace {

// Checks the bailiff's registration twice: the rule functions alone, on a record in memory, and
// then the real form against the test database. The second test is one long story in which each
// step builds on the state the last one left: a refused save keeps the typed values, so only the
// offending fields are changed before the next try. The record saved that way is then the one the
// delete button meets, first with an office link in its way and then without it.
TEST(SecretariasRegras, Oficial) {
    // The account, the central flag and the other holder's name are left at their defaults, so
    // this record also shows that a bailiff outside the central needs no account.
    const DadosOficial valido{QStringLiteral("ANA"),      QStringLiteral("12"),
                              QStringLiteral("Rua A"),    QStringLiteral("Centro"),
                              QStringLiteral("12345678"), 2101};
    // Every call starts from a fresh copy of the valid record, so a refusal can come only from the
    // change made in that call.
    auto com = [&](auto mudar) {
        DadosOficial d = valido;
        mudar(d);
        return RecusaOficial(d);
    };
    EXPECT_FALSE(RecusaOficial(valido));
    EXPECT_EQ(com([](auto& d) { d.Nome.clear(); })->Mensagem,
              QStringLiteral("Você deve informar o nome"));
    EXPECT_EQ(com([](auto& d) { d.Matricula.clear(); })->Controle, QStringLiteral("intMatricula"));
    EXPECT_EQ(com([](auto& d) { d.Endereco.clear(); })->Mensagem,
              QStringLiteral("Você deve informar um Endereço"));
    EXPECT_EQ(com([](auto& d) { d.Bairro.clear(); })->Mensagem,
              QStringLiteral("Você deve informar um Bairro"));
    EXPECT_EQ(com([](auto& d) { d.CEP.clear(); })->Mensagem,
              QStringLiteral("Você deve informar um CEP"));
    EXPECT_EQ(com([](auto& d) { d.MunicipioId = 0; })->Mensagem,
              QStringLiteral("Você deve informar um Município"));
    EXPECT_EQ(com([](auto& d) { d.ParticipaCentral = true; })->Mensagem,
              QStringLiteral("Você deve selecionar um usuário para o oficial de justiça poder "
                             "participar da central de mandados."));
    // The rule is handed the holder's name and puts it in the message; both fields are set because
    // the clash concerns an account that was actually chosen.
    EXPECT_EQ(com([](auto& d) {
                  d.UsuarioId = 7;
                  d.OutroComUsuario = QStringLiteral("JOÃO");
              })->Mensagem,
              QStringLiteral("O oficial de justiça JOÃO já está vinculado ao usuário informado."));
    // The number tells what holds the bailiff: 0 nothing, 1 an office link, 2 lawsuits. The
    // wording follows from it.
    EXPECT_FALSE(RecusaExclusaoOficial(0));
    EXPECT_TRUE(RecusaExclusaoOficial(1)->Mensagem.contains(QStringLiteral("secretaria")));
    EXPECT_TRUE(RecusaExclusaoOficial(2)->Mensagem.contains(QStringLiteral("processo(s)")));
}

class FormOficialJusticaTest : public AmbienteFormularios {};

TEST_F(FormOficialJusticaTest, CadastroContaDeUsuarioEExclusao) {
    EntrarComoPapel(QStringLiteral("rolAdministracao"));
    auto form = TFormModelo::Criar<TFormOficialJustica>();
    form->show();
    QApplication::setActiveWindow(form.get());
    // Read before the insertion, this foretells the new key: a highest number of 40 gives 41, an
    // empty table gives 1. The checks below find the record by it.
    const int proximo = Contar(
        QStringLiteral("select coalesce(max(intOficialJusticaId), 0) + 1 from tblOficialJustica"));
    // The holder's name is taken from the database, so the expected message follows the test data.
    const QString dono = Valor(QStringLiteral("select strOficialJustica from tblOficialJustica"
                                              " where intUsuarioId = 7102"))
                             .toString();

    form->InserirClick();
    form->strOficialJustica->setText(QStringLiteral("Paulo Teste"));
    form->intMatricula->setText(QStringLiteral("96801"));
    form->strEndereco->setText(QStringLiteral("Rua B, 10"));
    form->strBairro->setText(QStringLiteral("Centro"));
    form->strCEP->setText(QStringLiteral("12345678"));
    form->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
    form->bolParticipaCentralMandados->setChecked(true);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Você deve selecionar um usuário para o oficial de justiça poder "
                             "participar da central de mandados."));
    // An account held by another bailiff is refused.
    form->intUsuarioId->SetLookupValue(QStringLiteral("7102"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("O oficial de justiça ") + dono +
                                      QStringLiteral(" já está vinculado ao usuário informado."));
    // Account and flag are cleared together; with the flag still on, the first refusal would come
    // back.
    form->intUsuarioId->SetLookupValue({});
    form->bolParticipaCentralMandados->setChecked(false);
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{});
    // Four columns are joined into one text; a null in one of them would make the whole null and
    // fail the check. The name typed in mixed case is stored in capitals.
    EXPECT_EQ(Valor(QStringLiteral("select strOficialJustica || '|' || intMatricula || '|' ||"
                                   " intMunicipioComarcaId || '|' || bolParticipaCentralMandados"
                                   " from tblOficialJustica where intOficialJusticaId = %1")
                        .arg(proximo))
                  .toString(),
              QStringLiteral("PAULO TESTE|96801|2101|N"));
    EXPECT_EQ(form->SqlPrincipal->FieldByName(u"intOficialJusticaId").AsInteger(), proximo);

    // With an office link he stays; without, he goes after the question.
    ExecutarAdmin(
        QStringLiteral("insert into tblCartorioOficialJustica (intCartorioOficialJusticaId,"
                       " intOficialJusticaId, intCartorioId, intMunicipioComarcaId,"
                       " dtaInicio) values (96801, %1, 1, 2101, '2025-01-01')")
            .arg(proximo));
    form->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Não foi possível excluir o oficial de justiça, "
                             "pois este encontra-se vinculado a uma secretaria."));
    ExecutarAdmin(QStringLiteral(
        "delete from tblCartorioOficialJustica where intCartorioOficialJusticaId = 96801"));
    mensagens.Limpar();
    // The answer is set before the click because the question is asked, and must be answered,
    // inside ApagarClick.
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Deseja apagar o registro!")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblOficialJustica"
                                    " where intOficialJusticaId = %1")
                         .arg(proximo)),
              0);
}

}  // namespace
