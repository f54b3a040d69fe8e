// Archiving a batch on screen as the registry office: each pass names its
// refused cases with their reason, a principal brings its appended cases
// once each, a case moved between the boxes keeps its answer, a location
// lands only with its case's archive, and the print has one group per box.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "framework/AmbienteFormularios.h"
#include "framework/PesquisaRapida.h"
#include "movements/FormArquivarLote.h"
#include "movements/FormRelatorioProcessosArquivadosEmLote.h"
#include "records/FormLocalizacaoProcesso.h"

namespace {

const QString kTente = QStringLiteral(
    "Tente novamente. Se o erro persistir, entre em contato com o setor de atendimento.");

class FormArquivarLoteTeste : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // No slip stays open: a test that wants pending costs opens one.
        ExecutarAdmin(QStringLiteral(
            "update tblBoleto set intBoletoStatusId = 2 where intMunicipioComarcaId = 2101"));
        EntrarComo(kEscrivao);
        form = TFormModelo::Criar<TFormArquivarLote>(janela.get());
        form->MostrarRelatorio = [this](TFormRelatorioProcessosArquivadosEmLote& r) {
            documentos.push_back(r.Gerar());
        };
        form->show();
        // The grid's cases that the pick takes without a question.
        for (form->sqlProcessos->First(); !form->sqlProcessos->Eof(); form->sqlProcessos->Next()) {
            const int id = form->sqlProcessos->FieldByName("intProcessoId").AsInteger();
            // Cases lying in another sector are the procedure's to refuse.
            if (Contar(QStringLiteral("select intSetorId from tblProcesso where intProcessoId = %1 "
                                      "and intMunicipioComarcaId = 2101")
                           .arg(id)) == 2 &&
                Contar(QStringLiteral("select count(*) from tblProcessoApenso where "
                                      "intMunicipioComarcaId = 2101 and %1 in "
                                      "(intProcessoPrincipalId, intProcessoApensadoId)")
                           .arg(id)) == 0 &&
                !Valor(QStringLiteral("select fnProcessoConclusoJuiz(2101, %1)").arg(id)).toBool())
                livres << id;
        }
        ASSERT_GE(livres.size(), 4) << "the office's demonstration cases";
    }

    void TearDown() override {
        form.reset();  // before the window that owns it
        AmbienteFormularios::TearDown();
    }

    QString Status(int processo) {
        return Valor(QStringLiteral("select intProcessoStatusId from viewProcesso where "
                                    "intProcessoId = %1 and intMunicipioComarcaId = 2101")
                         .arg(processo))
            .toString();
    }
    void Clicar(int processo) {
        ASSERT_TRUE(form->sqlProcessos->Locate("intProcessoId", processo)) << processo;
        form->gridProcessosDblClick();
    }
    static QList<int> Ids(QListWidget* caixa) {
        QList<int> ids;
        for (int i = 0; i < caixa->count(); ++i) ids << ProcessoDoItemLote(caixa->item(i)->text());
        return ids;
    }
    void Preencher() {
        form->intjuizid->SetLookupValue(QStringLiteral("1"));
        form->strMotivo->setPlainText(QStringLiteral("Sentença cumprida"));
    }
    // Makes the case concluso to the judge, as a conclusion movement does.
    void TornarConcluso(int processo) {
        ExecutarAdmin(QStringLiteral("select fnGravarMovimento(2101, %1, 51, 'Conclusos.', 3, "
                                     "null, null, 1, null, now()::timestamp)")
                          .arg(processo));
        ASSERT_TRUE(Valor(QStringLiteral("select fnProcessoConclusoJuiz(2101, %1)").arg(processo))
                        .toBool());
    }
    QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
        QStringList r;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, elemento)) r << item.texto.trimmed();
        return r;
    }

    FormCriado<TFormArquivarLote> form;
    QList<int> livres;
    std::vector<relatorio::Documento> documentos;
};

// A concluso case in each box is named in its own pass; a case moved to the
// distribution is named with that reason; the others are archived with
// their status and movement; the print has both groups; the form resets.
TEST_F(FormArquivarLoteTeste, CadaPassagemNomeiaSuasRecusas) {
    const int def1 = livres[0], def2 = livres[1], prov1 = livres[2], prov2 = livres[3];
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Selecione processo(s) para iniciar o arquivamento."));
    Clicar(def1);
    Clicar(def2);
    form->rgOpcoes->SetItemIndex(1);
    Clicar(prov1);
    Clicar(prov2);
    EXPECT_EQ(Ids(form->lbArquivarDef), (QList<int>{def1, def2}));
    EXPECT_EQ(Ids(form->lbArquivarProv), (QList<int>{prov1, prov2}));

    TornarConcluso(def1);
    TornarConcluso(prov1);
    ExecutarAdmin(QStringLiteral("update tblProcesso set intSetorId = 205 where intProcessoId = "
                                 "%1 and intMunicipioComarcaId = 2101")
                      .arg(prov2));
    Preencher();
    mensagens.Limpar();
    form->SalvarClick();  // No: nothing happens, the batch stays
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja iniciar o processo de arquivamento?")});
    EXPECT_EQ(Status(def2), QStringLiteral("1"));

    mensagens.Limpar();
    for (Resposta r : {Resposta::Sim, Resposta::Ok, Resposta::Ok, Resposta::Sim})
        mensagens.Responder(r);  // start, the two passes' results, print
    form->SalvarClick();
    const QStringList textos = mensagens.Textos();
    ASSERT_GE(textos.size(), 5);
    EXPECT_EQ(textos[1],
              QStringLiteral("Erro ao arquivar definitivamente o(s) processo(s) %1(processo está "
                             "concluso ao juiz),.\r")
                      .arg(def1) +
                  kTente + QStringLiteral("\r\r"));
    EXPECT_EQ(textos[2],
              QStringLiteral("Erro ao arquivar provisoriamente o(s) processo(s) %1(processo está "
                             "concluso ao juiz), %2(processo está na distribuição),.\r")
                      .arg(prov1)
                      .arg(prov2) +
                  kTente + QStringLiteral("\r\r"));
    EXPECT_EQ(Status(def2), QStringLiteral("8"));
    for (int recusado : {def1, prov1, prov2}) EXPECT_NE(Status(recusado), QStringLiteral("8"));
    EXPECT_EQ(Valor(QStringLiteral("select strMovimento from tblMovimento where intProcessoId = "
                                   "%1 and intTipoMovimentoCNJId = 246")
                        .arg(def2))
                  .toString(),
              QStringLiteral("Sentença cumprida\r\n\r\n   Resp: escrivao"));

    // One print, then the last-chance question answered No.
    ASSERT_EQ(documentos.size(), 1u) << textos.join(u'|').toStdString();
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("tipoArquivamento")),
              (QStringList{QStringLiteral("PROCESSOS ARQUIVADOS DEFINITIVAMENTE"),
                           QStringLiteral("PROCESSOS ARQUIVADOS PROVISORIAMENTE")}));
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("intProcessoId")).size(), 4);
    EXPECT_TRUE(textos.last().startsWith(QStringLiteral("Aviso importante !!!\rNão será")));

    EXPECT_EQ(form->lbArquivarDef->count() + form->lbArquivarProv->count(), 0);
    EXPECT_TRUE(form->ListaProcessos.Itens().isEmpty());
    EXPECT_EQ(form->rgOpcoes->ItemIndex(), 0);
    EXPECT_FALSE(form->sqlProcessos->Locate("intProcessoId", def2));  // archived: off the grid
}

// A principal whose appended cases are all outside the batch asks, and Yes
// lists it and each appended case once; a case whose link is already in the
// batch is taken without the question; Del takes out exactly the selected
// case; printing with one box empty prints only the other group.
TEST_F(FormArquivarLoteTeste, PrincipalTrazSeusApensosUmaVez) {
    const int principal = livres[0], apenso1 = livres[1], apenso2 = livres[2];
    ExecutarAdmin(QStringLiteral("insert into tblProcessoApenso (intMunicipioComarcaId, "
                                 "intProcessoPrincipalId, intProcessoApensadoId) values "
                                 "(2101, %1, %2), (2101, %1, %3)")
                      .arg(principal)
                      .arg(apenso1)
                      .arg(apenso2));
    mensagens.Responder(Resposta::Sim);
    form->pesquisaRapida->PesquisarNumeroAntigo(principal);
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Este processo está apensado a outro(s). A baixa deste processo "
                             "acarretará no seu desapensamento.\rDeseja continuar?"));
    // The links in the order of their appended cases.
    const int primeiro = std::min(apenso1, apenso2), segundo = std::max(apenso1, apenso2);
    EXPECT_EQ(Ids(form->lbArquivarDef), (QList<int>{principal, primeiro, segundo}));
    EXPECT_EQ(form->ListaProcessos.Processos(), (QList<int>{principal, primeiro, segundo}));

    // Del in the box: exactly the selected case leaves both lists.
    form->lbArquivarDef->setCurrentRow(1);
    form->lbArquivarDelete(form->lbArquivarDef);
    EXPECT_EQ(Ids(form->lbArquivarDef), (QList<int>{principal, segundo}));
    EXPECT_EQ(form->ListaProcessos.Processos(), (QList<int>{principal, segundo}));
    // Picked again: its principal is listed, so no question.
    mensagens.Limpar();
    Clicar(primeiro);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Ids(form->lbArquivarDef), (QList<int>{principal, segundo, primeiro}));

    // The number search of a listed case adds nothing.
    form->pesquisaRapida->PesquisarNumeroAntigo(segundo);
    EXPECT_EQ(form->ListaProcessos.Itens().size(), 3);

    form->ImprimirClick();
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("tipoArquivamento")),
              QStringList{QStringLiteral("PROCESSOS ARQUIVADOS DEFINITIVAMENTE")});
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("intProcessoId")).size(), 3);
}

// The pending-costs answer goes with the case between the boxes, and into
// the procedure: the case is archived, marked as written off with costs
// pending.
TEST_F(FormArquivarLoteTeste, CasoMovidoGuardaSuaResposta) {
    const int caso = livres[0];
    ExecutarAdmin(
        QStringLiteral("insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, "
                       "intBoletoStatusId, bolInternet, dtaEmissao, monValor) values "
                       "(99900000001, 2101, 1, 'N', now(), 10);"
                       "insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, "
                       "dtaCustas, strPagante, intBoletoId, intFaseCustasId, "
                       "intCustasReceitaStatusId, monTotalCustas) select 99901, 2101, %1, now(), "
                       "'AUTOR', intBoletoId, 1, 2, 10 from tblBoleto where intNumeroBoleto = "
                       "99900000001")
            .arg(caso));
    Clicar(caso);  // No to the pending-costs question: not picked
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("ATENÇÃO: O processo informado possui custas pendentes. Confirma "
                             "Arquivamento nessas condições ? "));
    EXPECT_TRUE(form->ListaProcessos.Itens().isEmpty());
    mensagens.Responder(Resposta::Sim);
    Clicar(caso);
    EXPECT_EQ(form->ListaProcessos.Custas(), QStringList{QStringLiteral("S")});
    form->rgOpcoes->SetItemIndex(1);
    mensagens.Limpar();
    Clicar(caso);  // moved to the provisional box without a question
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    EXPECT_EQ(Ids(form->lbArquivarProv), QList<int>{caso});
    EXPECT_EQ(form->lbArquivarDef->count(), 0);
    EXPECT_EQ(form->ListaProcessos.Custas(), QStringList{QStringLiteral("S")});

    Preencher();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(Status(caso), QStringLiteral("6"));
    EXPECT_EQ(Valor(QStringLiteral("select bolBaixadoComCustasPendente from tblProcesso where "
                                   "intProcessoId = %1 and intMunicipioComarcaId = 2101")
                        .arg(caso))
                  .toString(),
              QStringLiteral("S"));
}

// The location lands only on cases whose archive stands: a case the
// procedure refuses gets none, and a location that fails takes its case's
// archive back with it.
TEST_F(FormArquivarLoteTeste, LocalizacaoSoComOArquivamento) {
    const int aceito = livres[0], recusado = livres[1], falho = livres[2];
    for (int id : {aceito, recusado, falho}) Clicar(id);
    const QString statusRecusado = Status(recusado), statusFalho = Status(falho);
    // Moved to another sector after the pick: only the procedure refuses it.
    ExecutarAdmin(QStringLiteral("update tblProcesso set intSetorId = 3 where intProcessoId = %1 "
                                 "and intMunicipioComarcaId = 2101;"
                                 "create function fnFalharTeste() returns trigger language "
                                 "plpgsql as $$ begin if new.intProcessoId = %2 then raise "
                                 "exception 'estante cheia'; end if; return new; end $$;"
                                 "create trigger falhar_teste before insert on "
                                 "tblProcessoLocalizacao for each row execute function "
                                 "fnFalharTeste();")
                      .arg(recusado)
                      .arg(falho));
    Preencher();
    form->cbLocalizacao->setChecked(true);
    EXPECT_TRUE(form->strLocalizacao->isEnabled());
    mensagens.Responder(Resposta::Sim);  // start
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Por favor, informe a localização do processo!"));
    form->strLocalizacao->setText(QStringLiteral("Estante 4"));
    form->strObservacao->setPlainText(QStringLiteral("Caixa 2"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);  // start
    mensagens.Responder(Resposta::Sim);  // the same situation for all
    form->SalvarClick();
    const QStringList textos = mensagens.Textos();
    ASSERT_GE(textos.size(), 4);
    EXPECT_EQ(textos[1],
              QStringLiteral("Incluir a mesma SITUAÇÃO para todos os processos informados ?"));
    EXPECT_TRUE(textos[2].startsWith(
        QStringLiteral("Erro ao Arquivar o(s) processo(s) %1, %2,.\r").arg(recusado).arg(falho)))
        << textos[2].toStdString();
    EXPECT_TRUE(textos[2].contains(QStringLiteral("estante cheia")));
    EXPECT_EQ(textos[3], QStringLiteral("Erro ao arquivar definitivamente o(s) processo(s) %1, "
                                        "%2,.\r")
                                 .arg(recusado)
                                 .arg(falho) +
                             kTente + QStringLiteral("\r\r"));

    const auto locais = [this](int id) {
        return Contar(QStringLiteral("select count(*) from tblProcessoLocalizacao where "
                                     "intProcessoId = %1 and strLocalizacao = 'Estante 4'")
                          .arg(id));
    };
    EXPECT_EQ(Status(aceito), QStringLiteral("8"));
    EXPECT_EQ(Valor(QStringLiteral("select strObservacao from tblProcessoLocalizacao where "
                                   "intProcessoId = %1 and strLocalizacao = 'Estante 4'")
                        .arg(aceito))
                  .toString(),
              QStringLiteral("Caixa 2"));
    EXPECT_EQ(locais(recusado), 0);
    EXPECT_EQ(locais(falho), 0);
    EXPECT_EQ(Status(recusado), statusRecusado);
    EXPECT_EQ(Status(falho), statusFalho);
    for (int id : {recusado, falho}) {
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMovimento where intProcessoId = "
                                        "%1 and intTipoMovimentoCNJId = 246")
                             .arg(id)),
                  0)
            << id;
    }
}

}  // namespace
