// The registry office's clerk hands the writs of case 123 to the bailiff and
// receives them back: three writs chosen, the second without recipient, two
// delivered and one message; the protocol lists the two; a case number
// pasted as twenty digits and a writ number find their writs; a delivery
// taken back (its movement cancelled) and made again; the returns with
// outcome 21 serving two of three recipients and with another outcome
// serving none, both taken back at once. And the bailiff's own menu item.

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QPushButton>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/FormRelatorioBasico.h"
#include "framework/PesquisaRapida.h"
#include "platform/db/Query.h"
#include "platform/relatorio/Relatorio.h"
#include "support/EscolhaLista.h"
#include "support/ItemMenuTeste.h"
#include "writs/AberturasEntrega.h"
#include "writs/FormDevolverMandado.h"
#include "writs/FormEntregarMandado.h"
#include "writs/FormEntregarMandadoPesquisa.h"
#include "writs/FormRelatorioProtocoloMandado2.h"
#include "writs/MandadoDeTeste.h"

namespace {

const QString kSqlExpedir = QStringLiteral(
    "select intMandadoId from sp_CadastrarExpedirMandado(2101, :processo, 2, 'Citar.',"
    " 'Assistência judiciária', 'S', now()::timestamp, now()::timestamp, 60, null, 'N', null::integer,"
    " null, null, null::integer, null::integer, null::numeric, null::integer, null::integer, null, null,"
    " null::integer, null, null, null::integer, null::timestamp, null::timestamp, 'N', null::integer, null,"
    " 'N', 'N', 'N', 1, 'N', null::integer, 10, 'Citar.', 'N', 3, null::numeric, null, null,"
    " null::integer, 'N', :usuario)");

class EntregarDevolverMandado : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The demonstration's writs stand on the same cases and bailiff: the
        // tests start from cases and a bailiff with no writ yet.
        ExecutarAdmin(kApagarMandadosDemonstracao);
        EntrarComo(kEscrivao);
    }
    // A writ issued by the clerk, given to bailiff 1, with its recipients.
    int Mandado(int processo, int destinatarios) {
        Query q(sessao->Conexao, kSqlExpedir);
        q.ParamByName("processo") = processo;
        q.ParamByName("usuario") = sessao->UsuarioId;
        q.Open();
        const int mandado = q.FieldByName("intMandadoId").AsInteger();
        EXPECT_GT(mandado, 0);
        ExecutarAdmin(
            QStringLiteral(
                "insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId,"
                " intOficialJusticaId, dtaDistribuicao, intTipoDistribuicaoId)"
                " values (%1, 2101, 1, getdate(), 3)")
                .arg(mandado));
        for (int i = 1; i <= destinatarios; ++i)
            ExecutarAdmin(
                QStringLiteral(
                    "insert into tblMandadoParte (intMandadoId, intMunicipioComarcaId,"
                    " strOutraParte, intTipoOutraParteId) values (%1, 2101, 'PESSOA %2', 5)")
                    .arg(mandado)
                    .arg(i));
        return mandado;
    }
    static void Marcar(TwwDBGrid* grade, int linha) {
        grade->selectionModel()->select(grade->model()->index(linha, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static QList<int> Ids(Query& lista) {
        QList<int> ids;
        for (lista.First(); !lista.Eof(); lista.Next())
            ids << lista.FieldByName("intMandadoId").AsInteger();
        return ids;
    }
    QString Texto(const QString& sql) { return Valor(sql).toString(); }
};

}  // namespace

TEST_F(EntregarDevolverMandado, EntregaComProtocoloEDevolucao) {
    const int primeiro = Mandado(123, 3);
    const int semParte = Mandado(123, 0);
    const int terceiro = Mandado(123, 1);
    const int outroCaso = Mandado(124, 1);

    auto entrega = TFormModelo::Criar<TFormEntregarMandado>(janela.get());
    std::vector<relatorio::Documento> protocolos;
    entrega->MostrarRelatorio = [&](TFormRelatorioProtocoloMandado2& r) {
        protocolos.push_back(r.Gerar());
    };
    entrega->show();
    EXPECT_EQ(entrega->OficialEscolhido(), 1);
    ASSERT_EQ(Ids(*entrega->SqlExpedido), (QList<int>{primeiro, semParte, terceiro, outroCaso}));
    EXPECT_FALSE(entrega->Imprimir->isEnabled());  // nothing delivered today

    // The case number pasted as twenty digits finds the other case's writ;
    // the writ number finds its writ; both join the writs chosen.
    const QString digitos = Texto(
        QStringLiteral("select regexp_replace(strNumeroUnico, '[^0-9]', '', 'g') from tblProcesso"
                       " where intProcessoId = 124 and intMunicipioComarcaId = 2101"));
    ASSERT_EQ(digitos.size(), 20);
    TEntradaNumeroProcesso* entrada = entrega->pesquisaRapida->Processo()->Entrada();
    entrada->EditNumero()->setText(digitos);
    entrada->FocarNumero();
    Tecla(entrada->EditNumero(), Qt::Key_Return);
    EXPECT_EQ(entrega->SqlExpedido->FieldByName("intMandadoId").AsInteger(), outroCaso);
    entrega->dbgMandadoExpedido->clearSelection();
    entrega->pesquisaRapida->edExpediente->setText(QString::number(terceiro));
    entrega->pesquisaRapida->btLocalizarExpediente->click();
    EXPECT_EQ(entrega->SqlExpedido->FieldByName("intMandadoId").AsInteger(), terceiro);
    mensagens.Limpar();
    entrega->pesquisaRapida->edExpediente->setText(QStringLiteral("987654"));
    entrega->pesquisaRapida->btLocalizarExpediente->click();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Este documento não foi encontrado!")});
    EXPECT_TRUE(entrega->pesquisaRapida->edExpediente->text().isEmpty());

    // Three writs chosen, the second without recipient.
    entrega->dbgMandadoExpedido->clearSelection();
    for (int linha : {0, 1, 2}) Marcar(entrega->dbgMandadoExpedido, linha);
    mensagens.Limpar();
    entrega->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{
                  QStringLiteral("O mandado nº %1 não foi entregue, pois não possui pelo menos uma "
                                 "parte/testemunha vinculada.\rEntre na tela de geração do "
                                 "expediente e finalize seu cadastro")
                      .arg(semParte)});
    EXPECT_EQ(Ids(*entrega->SqlExpedido), (QList<int>{semParte, outroCaso}));
    EXPECT_EQ(Ids(*entrega->SqlRecebido), (QList<int>{primeiro, terceiro}));
    EXPECT_TRUE(entrega->Imprimir->isEnabled());

    // The protocol names the two writs, the sector and the bailiff.
    entrega->ImprimirClick();
    ASSERT_EQ(protocolos.size(), 1u);
    QStringList impressos, destinos;
    for (int p = 0; p < protocolos[0].NumeroPaginas(); ++p)
        for (const auto& item : protocolos[0].paginas[p].itens) {
            if (item.elemento == QStringLiteral("intMandadoId")) impressos << item.texto;
            if (item.elemento == QStringLiteral("strSetorDestino")) destinos << item.texto;
        }
    EXPECT_EQ(impressos, (QStringList{QString::number(primeiro), QString::number(terceiro)}));
    ASSERT_FALSE(destinos.isEmpty());
    EXPECT_EQ(destinos.first(), QStringLiteral("Rogério Pimentel Vasconcelos"));

    // The third delivery taken back: issued again, its movement cancelled.
    ASSERT_TRUE(entrega->SqlRecebido->Locate("intMandadoId", terceiro));
    mensagens.Responder(Resposta::Sim);
    entrega->ApagarClick();
    EXPECT_EQ(Ids(*entrega->SqlRecebido), QList<int>{primeiro});
    ASSERT_TRUE(Ids(*entrega->SqlExpedido).contains(terceiro));
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(bolCancelado, '' order by intMovimentoId)"
                                   " from tblMovimento where intProcessoId = 123"
                                   " and intTipoMovimentoCNJId = 985")),
              QStringLiteral("NS"));
    // Delivered again, on its own.
    ASSERT_TRUE(entrega->SqlExpedido->Locate("intMandadoId", terceiro));
    Marcar(entrega->dbgMandadoExpedido, entrega->SqlExpedido->RecNo() - 1);
    mensagens.Limpar();
    entrega->SalvarClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Ids(*entrega->SqlRecebido), (QList<int>{primeiro, terceiro}));
    entrega->close();

    // The return of the first with outcome 21, two of its three recipients.
    auto devolucao = TFormModelo::Criar<TFormDevolverMandado>(janela.get());
    devolucao->show();
    // Newest delivery first.
    ASSERT_EQ(Ids(*devolucao->SqlADevolver), (QList<int>{terceiro, primeiro}));
    // The print lists what the bailiff still holds, from the writ reports'
    // filter, which is not shown.
    std::vector<relatorio::Documento> listagens;
    devolucao->MostrarRelatorio = [&](TFormRelatorioBasico& r) { listagens.push_back(r.Gerar()); };
    mensagens.Limpar();
    devolucao->Imprimir->click();
    ASSERT_EQ(listagens.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    QStringList impressosIds;
    for (int p = 0; p < listagens[0].NumeroPaginas(); ++p)
        for (const auto& item : listagens[0].ItensDoElemento(p, QStringLiteral("intMandadoId")))
            impressosIds << item.texto;
    EXPECT_TRUE(impressosIds.contains(QString::number(primeiro)) &&
                impressosIds.contains(QString::number(terceiro)))
        << impressosIds.join(u',').toStdString();
    EXPECT_FALSE(devolucao->Apagar->isEnabled());
    ASSERT_TRUE(devolucao->SqlADevolver->Locate("intMandadoId", primeiro));
    EXPECT_FALSE(devolucao->grdMandadoParte->isEnabled());
    Escolher(devolucao->intMandadoHistoricoSituacaoId, QStringLiteral("21"));
    EXPECT_TRUE(devolucao->grdMandadoParte->isEnabled());
    mensagens.Limpar();
    devolucao->SalvarClick();  // none chosen
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "Você deve selecionar pelo menos uma parte intimada \rpara devolver "
                  "com a situação Cumprido - Intimados os Selecionados.")});
    Marcar(devolucao->grdMandadoParte, 0);
    Marcar(devolucao->grdMandadoParte, 2);
    devolucao->strMandadoHistorico->setPlainText(QStringLiteral("Intimados dois."));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    devolucao->SalvarClick();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{
            QStringLiteral("Deseja devolver o mandado nº %1 do processo nº 123 !").arg(primeiro)});
    EXPECT_EQ(Ids(*devolucao->SqlADevolver), QList<int>{terceiro});
    EXPECT_EQ(Ids(*devolucao->SqlDevolvido), QList<int>{primeiro});
    EXPECT_EQ(
        Texto(
            QStringLiteral(
                "select string_agg(strOutraParte || ':' || bolIntimado, ',' order by strOutraParte)"
                " from tblMandadoParte where intMandadoId = %1")
                .arg(primeiro)),
        QStringLiteral("PESSOA 1:S,PESSOA 2:N,PESSOA 3:S"));
    EXPECT_EQ(Texto(QStringLiteral(
                        "select m.bolFinalizado || '|' || h.strMandadoHistorico from tblMandado m"
                        " join tblMandadoHistorico h using (intMandadoId, intMunicipioComarcaId)"
                        " where m.intMandadoId = %1 and h.intMandadoHistoricoSituacaoId = 21")
                        .arg(primeiro)),
              QStringLiteral("S|Intimados dois."));
    EXPECT_TRUE(devolucao->strMandadoHistorico->toPlainText().isEmpty());
    EXPECT_TRUE(devolucao->Apagar->isEnabled());

    // The third returned with another outcome: nobody served.
    Escolher(devolucao->intMandadoHistoricoSituacaoId, QStringLiteral("12"));
    mensagens.Responder(Resposta::Sim);
    devolucao->SalvarClick();
    EXPECT_EQ(Ids(*devolucao->SqlDevolvido), (QList<int>{primeiro, terceiro}));

    // Both taken back at once: delivered again, nobody served.
    Marcar(devolucao->dbgMandadoDevolvido, 0);
    Marcar(devolucao->dbgMandadoDevolvido, 1);
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    devolucao->ApagarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja excluir a devolução dos mandados selecionados?")});
    EXPECT_EQ(Ids(*devolucao->SqlADevolver), (QList<int>{terceiro, primeiro}));
    EXPECT_TRUE(Ids(*devolucao->SqlDevolvido).isEmpty());
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(bolIntimado, '') || max(m.bolFinalizado)"
                                   " from tblMandadoParte p join tblMandado m using (intMandadoId)"
                                   " where intMandadoId = %1")
                        .arg(primeiro)),
              QStringLiteral("NNNN"));
}

// The bailiff's own menu item opens the return window on the bailiff the
// user is, not on the first of the list, with his writs; returning one of
// them works from his session, outside the case's sector.
TEST_F(EntregarDevolverMandado, MenuDoOficialAbreComOProprioOficial) {
    const int mandado = Mandado(123, 1);
    ExecutarAdmin(QStringLiteral(
        "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica) values (2, 'ALBERTO AMARAL');"
        " insert into tblCartorioOficialJustica (intOficialJusticaId, intCartorioId, intMunicipioComarcaId,"
        " dtaInicio) values (2, 1, 2101, timestamp '2020-01-01')"));
    Query entregar(sessao->Conexao,
                   QStringLiteral("select interro from sp_EntregarMandado(:m, 1, :u)"));
    entregar.ParamByName("m") = mandado;
    entregar.ParamByName("u") = sessao->UsuarioId;
    entregar.Open();
    ASSERT_EQ(entregar.FieldByName("interro").AsInteger(), 0);

    EntrarComoPapel(QStringLiteral("rolOficialJustica"));
    ExecutarAdmin(
        QStringLiteral(
            "update tblOficialJustica set intUsuarioId = %1 where intOficialJusticaId = 1")
            .arg(sessao->UsuarioId));
    AbridoresMenu abridores;
    RegistrarAberturasEntrega(abridores);
    const ItemMenuPrincipal* item = ItemDoMenu("DevolverExpedienteprasecretaria1");
    ASSERT_NE(item, nullptr);
    const AbridorItem* abrir = abridores.Procurar(*item);
    ASSERT_NE(abrir, nullptr);
    int escolhido = 0;
    QList<int> listados;
    AoAbrirModal<TFormDevolverMandado>([&](TFormDevolverMandado* form) {
        escolhido = form->OficialEscolhido();
        listados = Ids(*form->SqlADevolver);
        Escolher(form->intMandadoHistoricoSituacaoId, QStringLiteral("18"));
        mensagens.Responder(Resposta::Sim);
        form->SalvarClick();
        form->close();
    });
    JanelaDeTeste janelaOficial(janela.get());
    (*abrir)(janelaOficial, *item);
    EXPECT_EQ(escolhido, 1);
    EXPECT_EQ(listados, QList<int>{mandado});
    EXPECT_EQ(Texto(QStringLiteral("select bolFinalizado from tblMandado where intMandadoId = %1")
                        .arg(mandado)),
              QStringLiteral("S"));
}
