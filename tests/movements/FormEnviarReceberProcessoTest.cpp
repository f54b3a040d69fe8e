// The send and receive screens: the texts they compose, the distribution desk
// sending a case to its office's sector and printing the protocol with its
// parties, the clerk of that sector receiving it, the refusals on an empty or
// typeless confirmation, and the protocol print of principals with their
// appended cases.

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <functional>

#include "framework/AmbienteFormularios.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/PesquisaRapida.h"
#include "movements/FormEnviarProcesso.h"
#include "movements/FormProtocolosProcessosEnviados.h"
#include "movements/FormReceberProcesso.h"
#include "movements/FormRelatorioProtocoloEnviarReceber.h"
#include "movements/ProtocoloEnvioReceber.h"
#include "platform/db/Query.h"
#include "support/EscolhaLista.h"
#include "support/OutraEstacao.h"

namespace {

// Sending refuses a profile without the protocol type before an empty batch;
// receiving asks for the type alone.
TEST(EnviarReceberRegras, RecusasDaConfirmacao) {
    const QString semTipo =
        QStringLiteral("Sem tipo de movimento na tabela CNJ. Contacte Suporte.");
    const QString semCaso = QStringLiteral(
        "Não é permitido salvar sem ter enviado o processo primeiro.  Dê um duplo click no "
        "processo.");
    const struct {
        DadosConfirmacaoProtocolo dados;
        QString envio;        // empty: sending goes on
        QString recebimento;  // empty: receiving goes on
    } casos[] = {
        {{false, 0}, semTipo, semTipo},
        {{false, 3}, semTipo, semTipo},
        {{true, 0}, semCaso, {}},
        {{true, 1}, {}, {}},
    };
    for (const auto& c : casos) {
        const auto mensagem = [](const std::optional<Recusa>& r) {
            return r ? r->Mensagem : QString();
        };
        EXPECT_EQ(mensagem(RecusaEnvioProtocolo(c.dados)), c.envio)
            << c.dados.TemTipo << ' ' << c.dados.Casos;
        EXPECT_EQ(mensagem(RecusaRecebimentoProtocolo(c.dados)), c.recebimento)
            << c.dados.TemTipo << ' ' << c.dados.Casos;
    }
}

TEST(EnviarReceberTextos, MovimentoListaEFiltro) {
    const struct {
        const char* descricao;
        const char* esperado;
    } envios[] = {
        {"Remessa", "Remessa  Usuario: ESCRIVAO Id:3"},
        {"Remessa ao \"destino\"", "Remessa ao Gabinete  Usuario: ESCRIVAO Id:3"},
        {"Remessa ao \"DESTINO\" e \"Destino\"",
         "Remessa ao Gabinete e Gabinete  Usuario: ESCRIVAO Id:3"},
        {"Remessa ao destino", "Remessa ao destino  Usuario: ESCRIVAO Id:3"},
    };
    for (const auto& c : envios)
        EXPECT_EQ(TextoMovimentoEnvio(QString::fromUtf8(c.descricao), QStringLiteral("Gabinete"),
                                      QStringLiteral("ESCRIVAO"), 3),
                  QString::fromUtf8(c.esperado));
    EXPECT_EQ(TextoMovimentoRecebimento(QStringLiteral("Recebimento"), QStringLiteral("JUIZ"), 4),
              QStringLiteral("Recebimento  Usuario: JUIZ Id:4\n\n  Resp: 4"));

    EXPECT_EQ(TextoProcessosEnviados({11, 12}), QStringLiteral("(11,12)"));
    EXPECT_EQ(TextoProcessosEnviados({}), QStringLiteral("()"));
    EXPECT_EQ(ArrayProcessosEnviados({11, 12}), QStringLiteral("{11,12}"));

    EXPECT_EQ(TextoFiltroStatus(QString(), QStringLiteral("05/06/2024")),
              QStringLiteral("FILTRO ATIVO:  Ate 05/06/2024"));
    EXPECT_EQ(TextoFiltroStatus(QStringLiteral("01/06/2024"), QStringLiteral("05/06/2024")),
              QStringLiteral("FILTRO ATIVO: De 01/06/2024 Ate 05/06/2024"));
    EXPECT_EQ(TextoFiltroStatus(QStringLiteral(" "), QString()), QString());

    EXPECT_EQ(TextoPerguntaApensados(123, {126, 127}),
              QStringLiteral("Existem processos apensados ao processo 123. Todos esses processos "
                             "serão movimentados em cadeia.\nLista de processos apensados:\n"
                             "   - 126\n   - 127\nDeseja continuar?"));
}

class EnviarReceberForm : public AmbienteFormularios {
  protected:
    // The demonstration users as the logon leaves them, their logins typed
    // in capitals.
    void Distribuidor() {
        EntrarComo(kDistribuidor);
        sessao->Login = QStringLiteral("DISTRIBUIDOR");
    }
    // The clerk in the sector of his second registry office.
    void EscrivaoSetor3() {
        EntrarComo(UsuarioNoSetor(kEscrivao, 3, 2));
        sessao->Login = QStringLiteral("ESCRIVAO");
    }

    static bool Posicionar(Query& lista, int processo) {
        for (lista.First(); !lista.Eof(); lista.Next())
            if (lista.FieldByName("intprocessoid").AsInteger() == processo) return true;
        return false;
    }
    static QList<int> Ids(Query& lista) {
        QList<int> ids;
        if (!lista.Active()) return ids;
        for (lista.First(); !lista.Eof(); lista.Next())
            ids << lista.FieldByName("intprocessoid").AsInteger();
        return ids;
    }
    QString Texto(const QString& sql) { return Valor(sql).toString(); }
};

// The offscreen scenario: distribution sends 204 (a subject linked) in
// destination mode to sector 3, which serves its office; the protocol prints
// the case with its parties; the clerk in sector 3 receives it.
TEST_F(EnviarReceberForm, DistribuicaoEnviaEEscrivaoRecebe) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcessoAssunto (intProcessoId, intMunicipioComarcaId, intAssuntoId) "
        "select 204, 2101, min(intAssuntoCNJId) from tblAssuntoCNJ"));
    Distribuidor();
    sessao->EnvioPorSetorDestino = true;
    QStringList impressos;
    QStringList destinosImpressos;
    int partes = -1;
    {
        auto form = TFormModelo::Criar<TFormEnviarProcesso>(janela.get());
        form->ImprimirProtocolo = [&](const QList<int>& enviados) {
            TFormRelatorioProtocoloEnviarReceber relatorio;
            relatorio.PrepararEnviados(enviados);
            for (relatorio.sqlPrincipal.First(); !relatorio.sqlPrincipal.Eof();
                 relatorio.sqlPrincipal.Next())
                impressos << relatorio.sqlPrincipal.FieldByName("intprocessoid").AsString() +
                                 QStringLiteral(">") +
                                 relatorio.sqlPrincipal.FieldByName("StrSetorDestino").AsString();
            const relatorio::Documento doc = relatorio.Gerar();
            partes = relatorio.sqlParte.RecordCount();
            // The protocol names where the cases went.
            for (int p = 0; p < doc.NumeroPaginas(); ++p)
                for (const auto& item : doc.paginas[p].itens)
                    if (item.elemento == QStringLiteral("StrSetorDestino"))
                        destinosImpressos << item.texto;
        };
        form->show();
        // Only the send form's own buttons: no record navigator or counter.
        EXPECT_FALSE(form->ToolBar3->isVisible());
        EXPECT_FALSE(form->QtdRegistros->isVisible());
        EXPECT_FALSE(form->SqlAenviar->Active());  // loaded when the destination is chosen
        // Picked from the list, the destination loads the lists at once,
        // without leaving the field.
        Escolher(form->IntSetorDestinoId, QStringLiteral("3"));
        ASSERT_TRUE(form->SqlAenviar->Active());
        EXPECT_TRUE(Ids(*form->SqlAenviar).contains(204));
        EXPECT_FALSE(Ids(*form->SqlAenviar).contains(2401)) << "ofício de outro setor";

        // Saving with an empty batch is refused.
        form->SalvarClick();
        EXPECT_EQ(mensagens.Textos().value(0),
                  QStringLiteral("Não é permitido salvar sem ter enviado o processo primeiro.  Dê "
                                 "um duplo click no processo."));
        mensagens.Limpar();

        ASSERT_TRUE(Posicionar(*form->SqlAenviar, 204));
        form->dbgAEnviarDblClick();
        EXPECT_EQ(Ids(*form->SqlEnviados), QList<int>{204});
        EXPECT_FALSE(Ids(*form->SqlAenviar).contains(204));

        mensagens.Responder(Resposta::Sim);  // print the protocol
        form->SalvarClick();
        EXPECT_TRUE(mensagens.Textos().filter(QStringLiteral("Não foi possível")).isEmpty())
            << mensagens.Textos().join(u'|').toStdString();
        EXPECT_TRUE(Ids(*form->SqlEnviados).isEmpty());
        EXPECT_FALSE(Ids(*form->SqlAenviar).contains(204));
    }
    EXPECT_EQ(impressos, QStringList{QStringLiteral("204>Secretaria da 2ª Vara Criminal")});
    EXPECT_EQ(partes, 2);
    EXPECT_FALSE(destinosImpressos.isEmpty());
    for (const QString& destino : std::as_const(destinosImpressos))
        EXPECT_EQ(destino, QStringLiteral("Secretaria da 2ª Vara Criminal"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProtocolo")), 0);  // closed: emptied
    // The movement, its text and its type's, names where the case went.
    EXPECT_EQ(
        Texto(QStringLiteral("select strMovimento || '|' || strTipoMovimento from tblMovimento "
                             "where intProcessoId = 204 and intTipoMovimentoCNJId = 123"))
            .toStdString(),
        "Remessa para Secretaria da 2ª Vara Criminal  Usuario: DISTRIBUIDOR Id:2|"
        "Remessa para Secretaria da 2ª Vara Criminal");

    EscrivaoSetor3();
    {
        auto form = TFormModelo::Criar<TFormReceberProcesso>(janela.get());
        form->show();
        EXPECT_FALSE(form->ToolBar3->isVisible());
        ASSERT_TRUE(Posicionar(*form->SqlAReceber, 204));
        form->dbgAReceberDblClick();
        EXPECT_EQ(Ids(*form->SqlRecebidos), QList<int>{204});
        mensagens.Limpar();
        form->SalvarClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("1 processo recebido.")});
        EXPECT_TRUE(Ids(*form->SqlRecebidos).isEmpty());
        EXPECT_FALSE(Ids(*form->SqlAReceber).contains(204));
    }
    EXPECT_EQ(Texto(QStringLiteral("select p.intSetorId || '/' || (r.intMovimentoRecebimentoId > "
                                   "r.intMovimentoRemessaId) from tblProcesso p join "
                                   "tblProcessoReferencia r using (intProcessoId, "
                                   "intMunicipioComarcaId) where p.intProcessoId = 204")),
              QStringLiteral("3/true"));
}

// Sending by destination, the quick search waits for a destination and then
// looks only among its cases, on every opening: case 204's office is served
// by sector 3, so sent to sector 2 it is not there. With no destination to
// choose first, the sector's cases are listed at once.
TEST_F(EnviarReceberForm, ListasPorDestinoEAbertura) {
    Distribuidor();
    sessao->EnvioPorSetorDestino = true;
    const struct {
        const char* destino;
        bool listado;
    } aberturas[] = {{"2", false}, {"3", true}};
    for (const auto& a : aberturas) {
        SCOPED_TRACE(a.destino);
        auto form = TFormModelo::Criar<TFormEnviarProcesso>(janela.get());
        form->show();
        mensagens.Limpar();
        EXPECT_FALSE(form->pesquisaRapida->PesquisarNumeroAntigo(204));
        EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Escolha um setor de destino.")});
        EXPECT_FALSE(form->SqlAenviar->Active());
        Escolher(form->IntSetorDestinoId, QString::fromLatin1(a.destino));
        ASSERT_TRUE(form->SqlAenviar->Active());
        ASSERT_TRUE(form->SqlEnviados->Active());
        EXPECT_EQ(Ids(*form->SqlAenviar).contains(204), a.listado);
        mensagens.Limpar();
        EXPECT_EQ(form->pesquisaRapida->PesquisarNumeroAntigo(204), a.listado);
    }
    sessao->EnvioPorSetorDestino = false;
    auto form = TFormModelo::Criar<TFormEnviarProcesso>(janela.get());
    form->show();
    ASSERT_TRUE(form->SqlAenviar->Active());
    ASSERT_TRUE(form->SqlEnviados->Active());
    EXPECT_TRUE(Ids(*form->SqlAenviar).contains(204));
}

// In destination mode a case without subjects is refused by the double click
// and by Enter alike; a profile without a protocol type cannot send.
TEST_F(EnviarReceberForm, AssuntoETipoDeMovimento) {
    Distribuidor();
    sessao->EnvioPorSetorDestino = true;
    auto form = TFormModelo::Criar<TFormEnviarProcesso>(janela.get());
    form->show();
    Escolher(form->IntSetorDestinoId, QStringLiteral("3"));
    form->IntSetorDestinoIdExit();
    for (const auto& acao : {std::function<void()>([&] { form->dbgAEnviarDblClick(); }),
                             std::function<void()>([&] { form->dbgAEnviarEnter(); })}) {
        ASSERT_TRUE(Posicionar(*form->SqlAenviar, 204));
        mensagens.Limpar();
        acao();
        EXPECT_EQ(mensagens.Textos().value(0),
                  QStringLiteral("O processo 204 não possui assunto vinculado, portanto não "
                                 "poderá ser enviado no momento."));
        EXPECT_TRUE(Ids(*form->SqlEnviados).isEmpty());
    }

    ExecutarAdmin(
        QStringLiteral("delete from tblTipoMovimentoCNJPerfil where intPerfilId = 3 and "
                       "intTipoMovimentoCNJId = 123"));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("Sem tipo de movimento na tabela CNJ. Contacte Suporte.")});
}

// The protocol print of two principals sent together, one with two active
// appended cases: four rows; an appended case archived afterwards leaves the
// reprint, which keeps the distribution current when the protocol was sent.
// Each case of the protocol with its own parties, read for all the cases by
// one query; a case sent by another sector than the distribution lists none.
TEST_F(EnviarReceberForm, ProtocoloComAsPartesDeCadaProcesso) {
    ExecutarAdmin(QStringLiteral(
        "select fnGravarMovimento(2101, c.id, 123, 'Remessa', 2, c.origem, 2, null, null, "
        "localtimestamp) from (values (123, 205), (124, 3), (126, 205)) c(id, origem)"));
    Distribuidor();
    TFormRelatorioProtocoloEnviarReceber relatorio;
    int consultasDePartes = 0;
    relatorio.sqlParte.AfterOpen = [&consultasDePartes](Query&) { ++consultasDePartes; };
    relatorio.PrepararEnviados({126, 124, 123});
    const relatorio::Documento doc = relatorio.Gerar();
    QStringList impresso;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.paginas[p].itens)
            if (item.elemento == QStringLiteral("intprocessoid") ||
                item.elemento == QStringLiteral("strParte"))
                impresso.append(item.texto);
    // Party 6 is excluded from case 123 and a party of case 126.
    EXPECT_EQ(impresso,
              (QStringList{"123", "JOSÉ APARECIDO DA SILVA", "MARIA DAS GRAÇAS PEREIRA", "124",
                           "126", "SEBASTIÃO ROCHA FILHO", "BANCO SERRAVELENSE S.A."}));
    EXPECT_EQ(consultasDePartes, 1);
}

TEST_F(EnviarReceberForm, ProtocoloComApensados) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcessoApenso (intMunicipioComarcaId, intProcessoPrincipalId, "
        "intProcessoApensadoId, intVolumes) values (2101, 2403, 2401, 1)"));
    Distribuidor();
    {
        TFormRelatorioProtocoloEnviarReceber relatorio;
        relatorio.PrepararEnviados({2403, 2402});
        EXPECT_EQ(Ids(relatorio.sqlPrincipal), (QList<int>{2402, 2403, 2401, 2404}));
        relatorio.Gerar();
        EXPECT_EQ(relatorio.linhasImpressas->Quantidade(), 4);
    }
    ExecutarAdmin(QStringLiteral(
        "select fnGravarStatusProcesso(2101, 2404, 8, 1);"
        "insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, "
        "dtaDistribuicao, intTipoDistribuicaoId, intVaraId, intCartorioId, intJuizId, "
        "bolDistribuicaoOuRedistribuicao) values (92403, 2101, 2403, '2026-07-01', 1, 2, 2, 2, "
        "'R');"
        "update tblProcessoReferencia set intDistribuicaoId = 92403 where intProcessoId = 2403"));
    auto formLista = TFormModelo::Criar<TFormProtocolosProcessosEnviados>(janela.get());
    TFormProtocolosProcessosEnviados& lista = *formLista;
    QList<int> reimpressos;
    QDate distribuicao;
    lista.ReimprimirProtocolo = [&](int origem, int destino, int usuario, const QString& envio) {
        TFormRelatorioProtocoloEnviarReceber relatorio;
        relatorio.PrepararProtocolo(origem, destino, usuario, envio);
        reimpressos = Ids(relatorio.sqlPrincipal);
        relatorio.sqlPrincipal.First();
        Posicionar(relatorio.sqlPrincipal, 2403);
        distribuicao = relatorio.sqlPrincipal.FieldByName("dtaDistribuicao").AsDateTime().date();
    };
    lista.show();
    lista.PesquisarClick();  // no destination nor period: nothing, no message
    EXPECT_FALSE(lista.SqlLotes->Active());
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    Escolher(lista.IntSetorDestinoId, QStringLiteral("2"));
    lista.DtaInicio->setText(QStringLiteral("03/06/2026"));
    lista.DtaTermino->setText(QStringLiteral("03/06/2026"));
    lista.PesquisarClick();
    ASSERT_EQ(lista.SqlLotes->RecordCount(), 1);
    EXPECT_EQ(lista.lblQtdItens->text(), QStringLiteral("1 item(ns) encontrado(s)"));
    lista.ImprimirClick();
    EXPECT_EQ(reimpressos, (QList<int>{2401, 2403, 2401}));
    EXPECT_EQ(distribuicao, QDate(2026, 6, 1));
}

}  // namespace
