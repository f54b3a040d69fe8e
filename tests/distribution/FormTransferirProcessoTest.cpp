// Transferring distributions on screen, as the distribution desk does: the
// refusals of each page, a judge's cases listed 200 at a time, and the
// transfer that empties the origin's list into the destination's.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTabWidget>

#include "distribution/FormTransferirProcesso.h"
#include "distribution/TransferenciaRegras.h"
#include "framework/AmbienteFormularios.h"
#include "support/EscolhaLista.h"

namespace {

TEST(TransferenciaRegras, RecusasDeCadaPagina) {
    // One row per page, with the three refusals in that page's own wording: same person on both
    // sides, no origin, no destination.
    const struct {
        PaginaTransferencia pagina;
        QString mesma, semOrigem, semDestino;
    } paginas[] = {
        {PaginaTransferencia::Juizes,
         QStringLiteral("O juiz de Origem não pode ser igual ao juiz de Destino!"),
         QStringLiteral("Para que a transferencia seja efetuada é necessário a escolha do juiz "
                        "de origem!"),
         QStringLiteral("Para que a transferencia seja efetuada é necessário a escolha do juiz "
                        "de destino!")},
        {PaginaTransferencia::Secretarios,
         QStringLiteral("O(a) secretário(a) de Origem não pode ser igual ao(à) secretário(a) de "
                        "Destino!"),
         QStringLiteral("Para que a transferencia seja efetuada é necessário a escolha do(a) "
                        "secretário(a) de origem!"),
         QStringLiteral("Para que a transferencia seja efetuada é necessário a escolha do(a) "
                        "secretário(a) de destino!")},
        {PaginaTransferencia::Oficiais,
         QStringLiteral("O oficial de justiça de Origem não pode ser igual ao oficial de justiça "
                        "de Destino!"),
         QStringLiteral("Para que a transferencia seja efetuada é necessário a escolha do "
                        "oficial de justiça de origem!"),
         QStringLiteral("Para que a transferencia seja efetuada é necessário a escolha do "
                        "oficial de justiça de destino!")},
    };
    for (const auto& p : paginas) {
        // The control names "o" and "d" are arbitrary. The rule receives them from its caller and
        // hands back the one for the empty side, so it needs no knowledge of the form's widgets.
        const auto recusa = [&](const char* origem, const char* destino) {
            return RecusaTransferencia(
                       {p.pagina, QString::fromLatin1(origem), QString::fromLatin1(destino)},
                       QStringLiteral("o"), QStringLiteral("d"))
                .value_or(Recusa{});
        };
        EXPECT_EQ(recusa("7", "7").Mensagem, p.mesma);
        EXPECT_EQ(recusa("", "7").Mensagem, p.semOrigem);
        EXPECT_EQ(recusa("", "7").Controle, QStringLiteral("o"));
        EXPECT_EQ(recusa("7", "").Mensagem, p.semDestino);
        EXPECT_EQ(recusa("7", "").Controle, QStringLiteral("d"));
        // The refusal also carries the page as a tab index, so the enumeration values must keep
        // the order of the tabs. The last test relies on the same order when it picks tab 1 for
        // secretaries and tab 2 for bailiffs.
        EXPECT_EQ(recusa("7", "").Aba, static_cast<int>(p.pagina));
        // Two different people are accepted. The absent refusal becomes an empty message through
        // value_or.
        EXPECT_TRUE(recusa("7", "8").Mensagem.isEmpty());
    }
    // The origin's name goes in first and the destination's second; swapping them would ask the
    // user to confirm the opposite transfer.
    EXPECT_EQ(PerguntaTransferencia(PaginaTransferencia::Oficiais, QStringLiteral("A"),
                                    QStringLiteral("B")),
              QStringLiteral("Deseja Tranferir todos os processos do oficial de justiça A para o "
                             "oficial de jutiça B?"));
}

class FormTransferirProcesso : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // Stops here when the base set-up failed, since the login and the queries below need the
        // environment it prepares.
        if (HasFatalFailure()) return;
        EntrarComo(kDistribuidor);
        // Two judges of the demonstration district's first court.
        juiz = Valor(QStringLiteral("select min(intJuizId) from tblVaraJuiz where "
                                    "intMunicipioComarcaId = 2101"))
                   .toString();
        // The second judge is picked by excluding the first, so the two always differ and the
        // same-judge refusal cannot get in the way of a real transfer.
        outroJuiz = Valor(QStringLiteral("select min(intJuizId) from tblVaraJuiz where "
                                         "intMunicipioComarcaId = 2101 and intJuizId <> %1")
                              .arg(juiz))
                        .toString();
        // With no second judge min() gives null and the text is empty. Failing in SetUp keeps the
        // test bodies from running without a destination.
        ASSERT_FALSE(outroJuiz.isEmpty());
    }

    // `n` cases in progress whose current distribution names the judge.
    void CasosDoJuiz(int n) {
        // Each turn of the loop builds one complete case. The distribution and the status row are
        // inserted first because the reference row needs both of their ids: it is what marks them
        // as the current ones. The court and its registry are looked up once, from the judge, so
        // the rows agree with each other. Opening times lie one minute apart, giving each new case
        // its own. The column name passed to pg_get_serial_sequence is in lower case because
        // PostgreSQL takes that argument literally, while unquoted names elsewhere are folded.
        ExecutarAdmin(
            QStringLiteral("do $$ declare v_id integer; v_dist integer; v_st integer; "
                           "v_vara integer; v_cart integer; begin "
                           "select vj.intVaraId into v_vara from tblVaraJuiz vj where "
                           "vj.intMunicipioComarcaId = 2101 and vj.intJuizId = %1 limit 1; "
                           "select vc.intCartorioId into v_cart from tblVaraCartorio vc where "
                           "vc.intMunicipioComarcaId = 2101 and vc.intVaraId = v_vara limit 1; "
                           "for i in 1..%2 loop "
                           "v_id := nextval(pg_get_serial_sequence('tblprocesso', "
                           "'intprocessoid')); "
                           "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, "
                           "bolSegredoJustica, dtaAbertura) values (v_id, 2101, 'N', "
                           "timestamp '2025-01-01' + i * interval '1 minute'); "
                           "insert into tblDistribuicao (intMunicipioComarcaId, intProcessoId, "
                           "dtaDistribuicao, intVaraId, intCartorioId, intJuizId, "
                           "bolDistribuicaoOuRedistribuicao, bolRedistribuicaoNormal, "
                           "bolRedistribuicaoEspecial, bolSegredoProcesso) values (2101, v_id, "
                           "now(), v_vara, v_cart, %1, 'D', 'N', 'N', 'N') returning "
                           "intDistribuicaoId into v_dist; "
                           "insert into tblProcessoStatusHistorico (intMunicipioComarcaId, "
                           "intProcessoId, intProcessoStatusId, dtaProcessoStatusHistorico) values "
                           "(2101, v_id, 1, now()) returning intProcessoStatusHistoricoId into "
                           "v_st; "
                           "insert into tblProcessoReferencia (intProcessoId, "
                           "intMunicipioComarcaId, intDistribuicaoId, "
                           "intProcessoStatusHistoricoId) values (v_id, 2101, v_dist, v_st); "
                           "end loop; end $$")
                .arg(juiz)
                .arg(n));
        // A court's tables carry statistics; without them the planner takes
        // the few rows of the template for the truth and the list crawls.
        ExecutarAdmin(
            QStringLiteral("analyze tblProcesso, tblDistribuicao, tblProcessoReferencia,"
                           " tblProcessoStatusHistorico"));
    }

    // Counts through the reference table, so a distribution that has since been replaced is left
    // out. There is no filter on status: the figure can be higher than the 450 cases in progress,
    // and it covers everything the transfer has to move.
    int AtuaisDoJuiz(const QString& j) {
        return Valor(QStringLiteral("select count(*) from tblProcessoReferencia r join "
                                    "tblDistribuicao d on d.intDistribuicaoId = "
                                    "r.intDistribuicaoId and d.intMunicipioComarcaId = "
                                    "r.intMunicipioComarcaId where r.intMunicipioComarcaId = 2101 "
                                    "and d.intJuizId = %1")
                         .arg(j))
            .toInt();
    }

    // Ids kept as text, filled in by SetUp, ready to go into the queries and the combos.
    QString juiz, outroJuiz;
};

TEST_F(FormTransferirProcesso, DuzentosPorVezEATransferencia) {
    // 450 cases in progress for the judge, with his demonstration ones.
    const int jaTem = Valor(QStringLiteral("select count(*) from viewProcesso where "
                                           "intMunicipioComarcaId = 2101 and intJuizId = %1 and "
                                           "intProcessoStatusId = 1")
                                .arg(juiz))
                          .toInt();
    // Keeps the number of cases to create well above zero, so that the total of 450 does not
    // depend on how many the template holds.
    ASSERT_LT(jaTem, 200);
    // Tops the judge up to exactly 450: with 12 cases already there, 438 are created. That makes
    // two full batches of 200 and a last one of 50.
    CasosDoJuiz(450 - jaTem);
    auto form = TFormModelo::Criar<TFormTransferirProcesso>(janela.get());
    form->show();
    // These are references into the form, so the form has to stay alive for as long as the two
    // sides are used.
    auto& origem = form->LadoDe(PaginaTransferencia::Juizes, TFormTransferirProcesso::kOrigem);
    auto& destino = form->LadoDe(PaginaTransferencia::Juizes, TFormTransferirProcesso::kDestino);

    // Searching with no judge chosen must ask for one instead of listing anything.
    form->Pesquisar(PaginaTransferencia::Juizes, TFormTransferirProcesso::kOrigem);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Selecione um juiz de origem para fazer a pesquisa")});
    Escolher(origem.pessoa, juiz);
    origem.pesquisar->click();
    EXPECT_EQ(origem.total->text(), QStringLiteral("Total: 200"));
    // Each click adds the next batch to those already listed: 200, then 400, then the remaining 50
    // for 450. The row count is compared with the label at the end, so the label cannot run ahead
    // of the list.
    origem.mais->click();
    EXPECT_EQ(origem.total->text(), QStringLiteral("Total: 400"));
    origem.mais->click();
    EXPECT_EQ(origem.total->text(), QStringLiteral("Total: 450"));
    EXPECT_EQ(origem.processos->RecordCount(), 450);
    // Another judge, then the first again: 200 once more.
    Escolher(origem.pessoa, outroJuiz);
    Escolher(origem.pessoa, juiz);
    // Changing the judge has to reset the paging as well; a position kept from the earlier search
    // would not give the first 200 again.
    origem.pesquisar->click();
    EXPECT_EQ(origem.total->text(), QStringLiteral("Total: 200"));
    // An emptied combo empties its list.
    origem.pessoa->Limpar();
    // The change signal is sent by hand with an empty value, so the form's reaction to an emptied
    // combo is exercised directly.
    emit origem.pessoa->LookupValueMudou(QString());
    EXPECT_EQ(origem.processos->RecordCount(), 0);
    // The origin is chosen again because the next step needs both sides filled to reach the
    // same-judge refusal.
    Escolher(origem.pessoa, juiz);

    // The same judge on both sides, then No: every choice cleared.
    Escolher(destino.pessoa, juiz);
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("O juiz de Origem não pode ser igual ao juiz de Destino!")});
    Escolher(destino.pessoa, outroJuiz);
    // Both counts are taken before any question is answered, as the base for checking that No
    // moves nothing and that Yes loses nothing.
    const int doOutro = AtuaisDoJuiz(outroJuiz);
    const int doJuiz = AtuaisDoJuiz(juiz);
    mensagens.Limpar();
    mensagens.Responder(Resposta::Nao);
    form->SalvarClick();
    // Fatal, since the next line reads that one message. Its end depends on the judges' names, so
    // the fixed start alone is compared.
    ASSERT_EQ(mensagens.Textos().size(), 1);
    EXPECT_TRUE(mensagens.Ultima().startsWith(
        QStringLiteral("Deseja Tranferir todos os processos do(a) juiz(a) ")));
    EXPECT_TRUE(origem.pessoa->LookupValue().isEmpty());
    EXPECT_TRUE(destino.pessoa->LookupValue().isEmpty());
    // The combos were cleared, but the database must be untouched.
    EXPECT_EQ(AtuaisDoJuiz(juiz), doJuiz);

    // Yes: the origin's list empty, the destination's with the moved cases.
    Escolher(origem.pessoa, juiz);
    Escolher(destino.pessoa, outroJuiz);
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    // The question is the sole message: a transfer that works reports nothing further, so an extra
    // text here points to an error, and the last one is printed to show it.
    EXPECT_EQ(mensagens.Textos().size(), 1) << mensagens.Ultima().toStdString();
    EXPECT_EQ(AtuaisDoJuiz(juiz), 0);
    // The destination must end with its own cases plus those of the origin: 10 and 455 beforehand
    // give 465. A case lost or counted twice would break the sum.
    EXPECT_EQ(AtuaisDoJuiz(outroJuiz), doOutro + doJuiz);
    // No search is clicked after the save, so the transfer itself has to refresh both lists. The
    // destination now holds at least 450 cases but shows 200, as its list starts again at the
    // first batch.
    EXPECT_EQ(origem.total->text(), QStringLiteral("Total: 0"));
    EXPECT_EQ(destino.total->text(), QStringLiteral("Total: 200"));
}

// The other pages ask for their own people; the destination bailiff's combo
// searches on Enter like the other five.
TEST_F(FormTransferirProcesso, PaginasDeSecretariosEOficiais) {
    auto form = TFormModelo::Criar<TFormTransferirProcesso>(janela.get());
    form->show();
    // The save checks the page on show, so changing the tab is enough to get the secretaries'
    // wording. Neither side is chosen, and the origin is the one asked for first.
    form->pgTransferencia->setCurrentIndex(1);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Para que a transferencia seja efetuada é necessário a "
                                         "escolha do(a) secretário(a) de origem!")});
    mensagens.Limpar();
    form->pgTransferencia->setCurrentIndex(2);
    auto& destino = form->LadoDe(PaginaTransferencia::Oficiais, TFormTransferirProcesso::kDestino);
    // The key press goes to the combo with the focus on it, as when a user types there. Nothing is
    // chosen, so the proof that Enter started a search is the message asking for a destination
    // bailiff, which names both the page and the side.
    destino.pessoa->setFocus();
    Tecla(destino.pessoa, Qt::Key_Return);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Selecione um oficial de justiça de destino para fazer "
                                         "a pesquisa")});
}

}  // namespace
