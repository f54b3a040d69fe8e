// The central of writs' desk, offscreen, as the central's clerk: the
// registry offices' bundles received whole and writ by writ (103), the
// chooser following; the searches; bundles built, emptied and sent to a
// bailiff (104) and back to an office, each protocol printed with its
// bundle's writs; a bailiff's return listed; the close removing what was
// left unsent; two workstations receiving one bundle.

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormRelatorioBasico.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"
#include "writs/FormERMandadoCentral.h"
#include "writs/FormLotesRecebidosEnviadosCM.h"
#include "writs/FormReceberMandadoSecretaria.h"
#include "writs/FormRelatorioListagemMandados.h"
#include "writs/FormRelatorioProtocoloMandado.h"
#include "writs/MandadoDeTeste.h"
#include "writs/PaginasMesaCentral.h"

namespace {

// A writ of template 3 to the central, zone 1 of the demonstration (bailiff
// 11), on a case of the issuing office.
const QString kSqlExpedirCM = QStringLiteral(
    "select * from sp_CadastrarExpedirMandadoCM(2101, :processo, 60, 2, 'texto do cliente',"
    " 'Citar.', null::text, 'N', 3, 7, 'N', 'Citar.', 1, null::text, 'S', 'S', null::text, 999,"
    " 'S', 'N', null::timestamp, 1.5, 999, 999, null::text, null::text, null::integer,"
    " null::integer, null::numeric, null::integer, null::integer, null::text, null::text,"
    " null::integer, null::text, null::text, null::integer, null::timestamp, null::timestamp,"
    " null::timestamp, 'N', 1, null::text, null::text, 'N', null::text, :usuario)");

const QString kRemovidos =
    QStringLiteral("Existem lotes de mandados criados e não enviados. Eles foram removidos.");

class FormERMandadoCentral : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The demonstration's writs stand apart from what each test builds.
        ExecutarAdmin(kApagarMandadosDemonstracao);
        ExecutarAdmin(QStringLiteral("delete from tblTransferenciaLote"));
        EntrarComo(kCentral);
        escrivao = Estacao(Banco(), kEscrivao);
        escrivaoCM = Estacao(Banco(), kEscrivaoCM);
        central = Estacao(Banco(), kCentral);
    }

    // Issued for the central by the office's clerk, with a recipient: 101.
    int Expedir(Conexao& c, int usuario, int processo) {
        Query q(c, kSqlExpedirCM);
        q.ParamByName("processo") = processo;
        q.ParamByName("usuario") = usuario;
        q.Open();
        EXPECT_EQ(q.FieldByName("erro").AsInteger(), 0)
            << q.FieldByName("MSG").AsString().toStdString();
        const int mandado = q.FieldByName("intMandadoId").AsInteger();
        ExecutarAdmin(QStringLiteral("insert into tblMandadoParte (intMandadoId,"
                                     " intMunicipioComarcaId, intProcessoParteId, bolIntimado)"
                                     " select %1, 2101, min(intProcessoParteId), 'N'"
                                     " from tblProcessoParte where intProcessoId = %2"
                                     " and intMunicipioComarcaId = 2101")
                          .arg(mandado)
                          .arg(processo));
        return mandado;
    }
    int DoCartorio() { return Expedir(*escrivao, kEscrivao.usuarioId, 123); }
    int DoTerceiroOficio() { return Expedir(*escrivaoCM, kEscrivaoCM.usuarioId, 8601); }

    // One engine step on a workstation; answers the column asked for.
    int Passo(Conexao& c, const QString& chamada, const char* coluna = "erro",
              const char* erro = "erro") {
        Query q(c, QStringLiteral("select * from ") + chamada);
        q.Open();
        EXPECT_EQ(q.FieldByName(erro).AsInteger(), 0)
            << chamada.toStdString() << ": " << q.FieldByName("msg").AsString().toStdString();
        return q.FieldByName(coluna).AsInteger();
    }

    // A sent bundle of the kind with the writs, built on the workstation.
    int LoteEnviado(Conexao& c, int usuario, int tipo, const QString& destino,
                    const QList<int>& mandados) {
        const int lote = Passo(c,
                               QStringLiteral("LoteCriar(2101, %1, %2, %3, %4)")
                                   .arg(tipo)
                                   .arg(destino)
                                   .arg(mandados[0])
                                   .arg(usuario),
                               "intTransferenciaLoteId");
        for (int i = 1; i < mandados.size(); ++i)
            Passo(c, QStringLiteral("LoteIncluir(%1, %2, 2101, %3)")
                         .arg(lote)
                         .arg(mandados[i])
                         .arg(usuario));
        Passo(c, QStringLiteral("sp_EnviarLoteMandado(%1, %2, 2101, %3)")
                     .arg(lote)
                     .arg(tipo)
                     .arg(usuario));
        return lote;
    }
    int DoCartorioParaCentral(const QList<int>& m) {
        return LoteEnviado(*escrivao, kEscrivao.usuarioId, 1, QStringLiteral("null, null"), m);
    }
    int DoTerceiroParaCentral(const QList<int>& m) {
        return LoteEnviado(*escrivaoCM, kEscrivaoCM.usuarioId, 1, QStringLiteral("null, null"), m);
    }
    void RecebidoNaCentral(int lote) {
        Passo(*central,
              QStringLiteral("sp_ReceberLoteMandado(%1, 103, 2101, %2)")
                  .arg(lote)
                  .arg(kCentral.usuarioId),
              "interro", "interro");
    }

    // The writs sent to bailiff 11 and brought back by him (106): his
    // login is the bailiff role's test user.
    int DevolvidosPeloOficial(const QList<int>& mandados) {
        const UsuarioPapel u = UsuarioDoPapel(Admin(), QStringLiteral("rolOficialJustica"));
        ExecutarAdmin(QStringLiteral("update tblOficialJustica set intUsuarioId = null"
                                     " where intUsuarioId = %1;"
                                     " update tblOficialJustica set intUsuarioId = %1"
                                     " where intOficialJusticaId = 11")
                          .arg(u.usuarioId));
        auto oficial = Estacao(Banco(), u);
        const int ida =
            LoteEnviado(*central, kCentral.usuarioId, 2, QStringLiteral("11, null"), mandados);
        Passo(*oficial,
              QStringLiteral("sp_ReceberLoteMandado(%1, 105, 2101, %2)").arg(ida).arg(u.usuarioId),
              "interro", "interro");
        return LoteEnviado(*oficial, u.usuarioId, 3, QStringLiteral("null, null"), mandados);
    }

    FormCriado<TFormERMandadoCentral> Mesa() {
        auto form = TFormModelo::Criar<TFormERMandadoCentral>(janela.get());
        form->MostrarRelatorio = [this](TFormRelatorioBasico& r) {
            QList<int> ids;
            Query* q = nullptr;
            if (auto* p = dynamic_cast<TFormRelatorioProtocoloMandado*>(&r)) q = &p->sqlPrincipal;
            if (auto* l = dynamic_cast<TFormRelatorioListagemMandados*>(&r)) q = &l->sqlPrincipal;
            if (q)
                for (q->First(); !q->Eof(); q->Next())
                    ids << q->FieldByName("intMandadoId").AsInteger();
            impressos.push_back(ids);
        };
        form->show();
        return form;
    }

    static QList<int> Coluna(TADOQuery& q, const char* campo) {
        QList<int> v;
        if (!q.Active()) return v;
        const int linha = q.RecNo();
        for (q.First(); !q.Eof(); q.Next()) v << q.FieldByName(campo).AsInteger();
        q.setRecNo(linha);
        return v;
    }
    static std::set<int> Conjunto(const QList<int>& v) { return {v.begin(), v.end()}; }
    static QList<int> Escolhas(TwwDBLookupCombo& e) {
        QList<int> v;
        for (const QStringList& linha : e.Linhas().Linhas) v << linha.value(0).toInt();
        return v;
    }

    int Situacao(int mandado) {
        return Contar(QStringLiteral("select intMandadoHistoricoSituacaoId from tblMandado"
                                     " where intMandadoId = %1")
                          .arg(mandado));
    }
    int Passos(int mandado, int situacao) {
        return Contar(QStringLiteral("select count(*) from tblMandadoHistorico where intMandadoId"
                                     " = %1 and intMandadoHistoricoSituacaoId = %2")
                          .arg(mandado)
                          .arg(situacao));
    }
    int Abertos(int tipo) {
        return Contar(QStringLiteral("select count(*) from tblTransferenciaLote"
                                     " where intTipoLote = %1 and dtaEnvio is null")
                          .arg(tipo));
    }

    std::unique_ptr<Conexao> escrivao, escrivaoCM, central;
    std::vector<QList<int>> impressos;
};

}  // namespace

// Tab 1: a bundle received writ by writ leaves the list with its last writ;
// the office's last bundle received whole takes the office off the chooser,
// which shows the next one. Each writ at 103 with one step.
TEST_F(FormERMandadoCentral, RecebeDasSecretariasPorMandadoEInteiro) {
    const int a = DoCartorio(), b = DoCartorio(), c = DoCartorio();
    const int porMandado = DoCartorioParaCentral({a, b});
    const int inteiro = DoCartorioParaCentral({c});
    const int d = DoTerceiroOficio();
    DoTerceiroParaCentral({d});

    auto mesa = Mesa();
    TPaginaRecepcaoCentral& p = *mesa->paginaReceberSec;
    EXPECT_EQ(Conjunto(Escolhas(*p.escolha)), (std::set<int>{kEscrivao.setorId, 30}));
    p.AbrirEscolha(2101, kEscrivao.setorId);
    EXPECT_EQ(Coluna(*p.sqlLotes, "intTransferenciaLoteId"), (QList<int>{porMandado, inteiro}));
    EXPECT_TRUE(p.btnReceberLote->isEnabled());
    ASSERT_TRUE(p.sqlLotes->Locate("intTransferenciaLoteId", porMandado));
    EXPECT_EQ(Coluna(*p.sqlMandados, "intMandadoId"), (QList<int>{a, b}));

    for (int m : {a, b}) {
        ASSERT_TRUE(p.sqlMandados->Locate("intMandadoId", m));
        mensagens.Limpar();
        mensagens.Responder(Resposta::Sim);
        mesa->btnReceberMandadoSecClick();
        EXPECT_EQ(
            mensagens.Textos(),
            QStringList{
                QStringLiteral("Receber o mandado nº %1 do lote nº %2 ?").arg(m).arg(porMandado)});
        EXPECT_EQ(Situacao(m), 103);
    }
    EXPECT_EQ(Coluna(*p.sqlLotes, "intTransferenciaLoteId"), QList<int>{inteiro});
    EXPECT_EQ(p.Escolhido(), kEscrivao.setorId);

    // Asked and answered No: nothing.
    mensagens.Responder(Resposta::Nao);
    mesa->btnReceberLoteSecClick();
    EXPECT_EQ(Situacao(c), 102);
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    mesa->btnReceberLoteSecClick();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("Confirmar o recebimento de TODOS os mandados do lote nº %1?")
                        .arg(inteiro)});
    EXPECT_EQ(Situacao(c), 103);
    EXPECT_EQ(Escolhas(*p.escolha), QList<int>{30});
    EXPECT_EQ(p.Escolhido(), 30);
    EXPECT_EQ(Coluna(*p.sqlMandados, "intMandadoId"), QList<int>{d});
    for (int m : {a, b, c}) EXPECT_EQ(Passos(m, 103), 1) << m;
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTransferenciaLote where"
                                    " intTransferenciaLoteId in (%1, %2) and dtaRecebimento"
                                    " is not null")
                         .arg(porMandado)
                         .arg(inteiro)),
              2);
}

// The first tab's searches: by old number with zeros in front, by the
// writ's number from another office's chooser (the chooser switches and
// the desk asks to receive it), by the case; what finds nothing or cannot
// be searched says so and receives nothing.
TEST_F(FormERMandadoCentral, PesquisasDoPrimeiroLado) {
    const int a = DoCartorio(), d = DoTerceiroOficio();
    const int loteA = DoCartorioParaCentral({a});
    const int loteD = DoTerceiroParaCentral({d});
    // The number the writ had in the former system.
    ExecutarAdmin(
        QStringLiteral("insert into tblMandadoNumeroAntigo (intMandadoId,"
                       " intMunicipioComarcaId, intMandadoAntigoId) values (%1, 2101, 42)")
            .arg(d));
    const struct {
        const char* nome;
        int tipo;  // Mandado, Nº Único Processo, Nº Antigo
        QString texto;
        int lote;  // 0: nothing found
        int mandado;
        QString mensagem;
    } casos[] = {
        {"número antigo com zeros", 0, QStringLiteral("0042"), loteD, d,
         QStringLiteral("Receber o mandado nº %1 do lote nº %2 ?").arg(d).arg(loteD)},
        {"mandado de outra secretaria", 0, QStringLiteral("00") + QString::number(d), loteD, d,
         QStringLiteral("Receber o mandado nº %1 do lote nº %2 ?").arg(d).arg(loteD)},
        {"processo", 2, QStringLiteral("123"), loteA, a,
         QStringLiteral("Receber o mandado nº %1 do lote nº %2 ?").arg(a).arg(loteA)},
        {"só zeros", 0, QStringLiteral("000"), 0, 0, QStringLiteral("Erro ao realizar pesquisa.")},
        {"nenhum", 0, QStringLiteral("0987654"), 0, 0, QStringLiteral("Nada encontrado.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto mesa = Mesa();
        TPaginaRecepcaoCentral& p = *mesa->paginaReceberSec;
        // Starting from the office the writ is not of.
        p.AbrirEscolha(2101, caso.mandado == a ? 30 : kEscrivao.setorId);
        p.cmbTipoPesquisa->setCurrentIndex(caso.tipo);
        p.edtPesquisa->setText(caso.texto);
        mensagens.Limpar();
        mensagens.Responder(Resposta::Nao);
        mesa->btnPesquisarReceberSecClick();
        EXPECT_EQ(mensagens.Ultima(), caso.mensagem);
        if (caso.lote != 0) {
            EXPECT_EQ(p.Escolhido(), caso.mandado == a ? kEscrivao.setorId : 30);
            EXPECT_EQ(p.Lote(), caso.lote);
            EXPECT_EQ(p.Mandado(), caso.mandado);
        }
        EXPECT_EQ(Situacao(a), 102);
        EXPECT_EQ(Situacao(d), 102);
    }
}

// Tab 2: the first writ for the bailiff makes the bundle (104, the clerk
// its owner); the bundle's only writ taken out deletes it (103 again);
// sent, the protocol holds the bundle's writs and the bailiff leaves the
// chooser. A search finds a writ of the bailiff and puts it in the bundle.
TEST_F(FormERMandadoCentral, MontaEEnviaAoOficial) {
    const int a = DoCartorio(), b = DoCartorio();
    RecebidoNaCentral(DoCartorioParaCentral({a, b}));
    auto mesa = Mesa();
    mesa->pcMandados->setCurrentWidget(mesa->tsEnviarOJ);
    TPaginaEnvioCentral& p = *mesa->paginaEnviarOJ;
    EXPECT_EQ(Escolhas(*p.escolha), QList<int>{11});
    EXPECT_EQ(Coluna(*p.sqlCandidatos, "intMandadoId"), (QList<int>{a, b}));
    EXPECT_FALSE(p.btnEnviar->isEnabled());

    ASSERT_TRUE(p.sqlCandidatos->Locate("intMandadoId", a));
    mesa->btnPorMandadoListaOJClick();
    EXPECT_EQ(Situacao(a), 104);
    EXPECT_EQ(Coluna(*p.sqlLoteAberto, "intMandadoId"), QList<int>{a});
    EXPECT_EQ(p.sqlLoteAberto->FieldByName("strUsuarioOrigem").AsString().toLower(),
              QStringLiteral("central"));
    EXPECT_EQ(Abertos(2), 1);
    mesa->btnRetirarMandadoListaOJClick();
    EXPECT_EQ(Situacao(a), 103);
    EXPECT_EQ(Abertos(2), 0);
    EXPECT_EQ(Coluna(*p.sqlCandidatos, "intMandadoId"), (QList<int>{a, b}));

    // Found by its number, with zeros: asked, put in.
    p.edtPesquisa->setText(QStringLiteral("000") + QString::number(b));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    mesa->btnPesquisarEnviarOficialClick();
    EXPECT_EQ(mensagens.Textos().value(0),
              QStringLiteral("Mandado encontrado. Inserir na lista de mandados a serem enviados?"));
    EXPECT_EQ(Coluna(*p.sqlLoteAberto, "intMandadoId"), QList<int>{b});
    ASSERT_TRUE(p.sqlCandidatos->Locate("intMandadoId", a));
    mesa->btnPorMandadoListaOJClick();
    const int lote = p.LoteAberto();

    // The listing holds the writs waiting for every bailiff: none now.
    mesa->Listagem1Click();
    EXPECT_TRUE(impressos.empty());

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    mesa->btnEnviarOficialClick();
    EXPECT_EQ(mensagens.Textos().value(0),
              QStringLiteral("Confirmar envio do Lote Nº %1 para o oficial de justiça %2?")
                  .arg(lote)
                  .arg(Valor(QStringLiteral("select strOficialJustica from tblOficialJustica"
                                            " where intOficialJusticaId = 11"))
                           .toString()));
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(Conjunto(impressos[0]), (std::set<int>{a, b}));
    EXPECT_EQ(Situacao(a), 104);
    EXPECT_EQ(Situacao(b), 104);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTransferenciaLote where"
                                    " intTransferenciaLoteId = %1 and dtaEnvio is not null")
                         .arg(lote)),
              1);
    EXPECT_TRUE(Escolhas(*p.escolha).isEmpty());
    EXPECT_FALSE(p.btnPor->isEnabled());
}

// Tabs 3 and 4: the bailiff's return is listed on tab 3 (its "Receber
// Mandado" waits for the outcome form); with the outcome recorded, tab 4
// builds the bundle back to the office, sends it, prints its protocol,
// and the office leaves the chooser. The listing of tab 2 lists every
// bailiff's waiting writs.
TEST_F(FormERMandadoCentral, DevolucaoDoOficialEVoltaASecretaria) {
    const int a = DoCartorio(), b = DoCartorio(), espera = DoCartorio();
    RecebidoNaCentral(DoCartorioParaCentral({a, b, espera}));
    // `espera` waits on tab 2 while a and b go out and come back.
    const int devolvido = DevolvidosPeloOficial({a, b});
    auto mesa = Mesa();
    mesa->pcMandados->setCurrentWidget(mesa->tsEnviarOJ);
    mesa->Listagem1Click();
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(impressos[0], QList<int>{espera});

    mesa->pcMandados->setCurrentWidget(mesa->tsReceberOJ);
    TPaginaRecepcaoCentral& r = *mesa->paginaReceberOJ;
    EXPECT_FALSE(mesa->Listagem1->isEnabled());
    EXPECT_EQ(Coluna(*r.sqlLotes, "intTransferenciaLoteId"), QList<int>{devolvido});
    EXPECT_EQ(Coluna(*r.sqlMandados, "intMandadoId"), (QList<int>{a, b}));
    // A writ found by its number opens the outcome window on it.
    EXPECT_TRUE(r.btnReceberMandado->isEnabled());
    QStringList abertos;
    mesa->MostrarResultado = [&](TFormReceberMandadoSecretaria& resultado) {
        resultado.show();
        abertos << resultado.intMandadoId->text();
    };
    r.edtPesquisa->setText(QStringLiteral("0") + QString::number(b));
    mesa->btnPesquisarReceberOficialClick();
    EXPECT_EQ(r.Mandado(), b);
    EXPECT_EQ(abertos, QStringList{QString::number(b)});

    // The outcome form's work: the outcome recorded.
    for (int m : {a, b})
        ExecutarAdmin(QStringLiteral("insert into tblMandadoHistorico (intMandadoId,"
                                     " intMunicipioComarcaId, intMandadoHistoricoSituacaoId)"
                                     " values (%1, 2101, 109)")
                          .arg(m));
    mesa->pcMandados->setCurrentWidget(mesa->tsEnviarSEC);
    TPaginaEnvioCentral& v = *mesa->paginaEnviarSec;
    EXPECT_EQ(Escolhas(*v.escolha), QList<int>{kEscrivao.setorId});
    EXPECT_EQ(Coluna(*v.sqlCandidatos, "intMandadoId"), (QList<int>{a, b}));
    for (int m : {a, b}) {
        ASSERT_TRUE(v.sqlCandidatos->Locate("intMandadoId", m));
        mesa->btnPorMandadoSecEnvClick();
    }
    EXPECT_EQ(Coluna(*v.sqlLoteAberto, "intMandadoId"), (QList<int>{a, b}));
    EXPECT_TRUE(v.sqlCandidatos->IsEmpty());
    EXPECT_EQ(Situacao(a), 109);
    const int lote = v.PrimeiroLote();
    const QString setor = v.TextoEscolhido();
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    mesa->btnEnviaSecretariaClick();
    EXPECT_EQ(mensagens.Textos().value(0),
              QStringLiteral("Deseja enviar todos os mandados do lote Nº %1 para o setor '%2'?")
                  .arg(lote)
                  .arg(setor));
    ASSERT_EQ(impressos.size(), 2u);
    EXPECT_EQ(Conjunto(impressos[1]), (std::set<int>{a, b}));
    EXPECT_TRUE(Escolhas(*v.escolha).isEmpty());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTransferenciaLote where"
                                    " intTransferenciaLoteId = %1 and intTipoLote = 4"
                                    " and intSetorDestinoId = %2 and dtaEnvio is not null")
                         .arg(lote)
                         .arg(kEscrivao.setorId)),
              1);
}

// Closing the desk: the clerk's open bundle to a bailiff goes silently, its
// writ back at 103; an open bundle back to an office goes with the notice.
TEST_F(FormERMandadoCentral, FechamentoRemoveOsLotesAbertos) {
    const int a = DoCartorio(), b = DoCartorio();
    RecebidoNaCentral(DoCartorioParaCentral({a, b}));
    {
        auto mesa = Mesa();
        mesa->pcMandados->setCurrentWidget(mesa->tsEnviarOJ);
        ASSERT_TRUE(mesa->paginaEnviarOJ->sqlCandidatos->Locate("intMandadoId", a));
        mesa->btnPorMandadoListaOJClick();
        ASSERT_EQ(Situacao(a), 104);
        mensagens.Limpar();
        mesa->close();
        EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Ultima().toStdString();
    }
    EXPECT_EQ(Abertos(2), 0);
    EXPECT_EQ(Situacao(a), 103);
    EXPECT_EQ(Passos(a, 104), 0);

    DevolvidosPeloOficial({b});
    ExecutarAdmin(QStringLiteral("insert into tblMandadoHistorico (intMandadoId,"
                                 " intMunicipioComarcaId, intMandadoHistoricoSituacaoId)"
                                 " values (%1, 2101, 109)")
                      .arg(b));
    {
        auto mesa = Mesa();
        mesa->pcMandados->setCurrentWidget(mesa->tsEnviarOJ);
        ASSERT_TRUE(mesa->paginaEnviarOJ->sqlCandidatos->Locate("intMandadoId", a));
        mesa->btnPorMandadoListaOJClick();
        mesa->pcMandados->setCurrentWidget(mesa->tsEnviarSEC);
        ASSERT_TRUE(mesa->paginaEnviarSec->TemCandidatos());
        mesa->btnPorMandadoSecEnvClick();
        ASSERT_EQ(Abertos(4), 1);
        mensagens.Limpar();
        mesa->close();
        EXPECT_EQ(mensagens.Textos(), QStringList{kRemovidos});
    }
    EXPECT_EQ(Abertos(2), 0);
    EXPECT_EQ(Abertos(4), 0);
    EXPECT_EQ(Situacao(a), 103);
    EXPECT_EQ(Situacao(b), 109);
}

// Another central clerk receives the bundle while the desk receives it
// too: received once, the desk told so; then the desk, grabbed.
TEST_F(FormERMandadoCentral, LoteRecebidoDuasVezesUmaSo) {
    const int m = DoCartorio();
    const int lote = DoCartorioParaCentral({m});
    auto mesa = Mesa();
    ASSERT_EQ(mesa->paginaReceberSec->Lote(), lote);
    auto outra = Estacao(Banco(), kCentralCM);
    {
        auto transacao = std::make_unique<Transacao>(*outra);
        Passo(*outra,
              QStringLiteral("sp_ReceberLoteMandado(%1, 103, 2101, %2)")
                  .arg(lote)
                  .arg(kCentralCM.usuarioId),
              "interro", "interro");
        mensagens.Responder(Resposta::Sim);
        EXPECT_TRUE(SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(sessao->Conexao), [&] { transacao->Confirmar(); },
            [&] { mesa->btnReceberLoteSecClick(); }));
    }
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("O lote nº %1 já foi recebido por outro usuário").arg(lote));
    EXPECT_EQ(Passos(m, 103), 1);
    EXPECT_EQ(mesa->paginaReceberSec->Lote(), 0);
    EXPECT_FALSE(mesa->paginaReceberSec->btnReceberLote->isEnabled());

    mesa->pcMandados->setCurrentWidget(mesa->tsEnviarOJ);
    EXPECT_EQ(Coluna(*mesa->paginaEnviarOJ->sqlCandidatos, "intMandadoId"), QList<int>{m});
    const QString caminho = QDir::temp().filePath(QStringLiteral("mesa_central.png"));
    EXPECT_TRUE(mesa->grab().save(caminho));
}

// The central's menu role reads every list, search, listing and view of
// past bundles of the desk.
TEST_F(FormERMandadoCentral, PapelDaCentralLeTodasAsListas) {
    const int a = DoCartorio(), b = DoCartorio();
    RecebidoNaCentral(DoCartorioParaCentral({a}));
    DoCartorioParaCentral({b});
    EntrarComoPapel(QStringLiteral("rolCentralMandados"));
    mensagens.Limpar();
    auto mesa = Mesa();
    mesa->MostrarVisualizador = [](TFormLotesRecebidosEnviadosCM& v) {
        v.MostrarRelatorio = [](TFormRelatorioBasico& r) { r.Gerar(); };
        v.FormShow();
        v.Listagem1Click();
        if (!v.sqlLotes->IsEmpty()) v.Protocolo1Click();
    };
    EXPECT_NE(mesa->paginaReceberSec->Lote(), 0);
    for (int aba = 0; aba < 4; ++aba) {
        mesa->pcMandados->setCurrentIndex(aba);
        mesa->Listagem1Click();
        mesa->VisualizarLotes(aba + 1);
    }
    mesa->paginaReceberSec->edtPesquisa->setText(QStringLiteral("987654"));
    mesa->btnPesquisarReceberSecClick();
    mesa->paginaEnviarOJ->edtPesquisa->setText(QStringLiteral("987654"));
    mesa->btnPesquisarEnviarOficialClick();
    mesa->close();
    for (const auto& r : mensagens.registros)
        EXPECT_NE(r.tipo, TipoMensagem::Erro) << r.texto.toStdString();
    EXPECT_EQ(impressos.size(), 2u);  // tabs 1 and 2 have writs to list
}

// Another central clerk's open bundle to the bailiff: the desk lists it
// with its owner and refuses to add to it or take from it, writing nothing.
TEST_F(FormERMandadoCentral, LoteAbertoDeOutroUsuarioRecusado) {
    const int a = DoCartorio(), b = DoCartorio();
    RecebidoNaCentral(DoCartorioParaCentral({a, b}));
    auto outra = Estacao(Banco(), kCentralCM);
    const int lote = Passo(
        *outra,
        QStringLiteral("LoteCriar(2101, 2, 11, null, %1, %2)").arg(a).arg(kCentralCM.usuarioId),
        "intTransferenciaLoteId");
    auto mesa = Mesa();
    mesa->pcMandados->setCurrentWidget(mesa->tsEnviarOJ);
    TPaginaEnvioCentral& p = *mesa->paginaEnviarOJ;
    EXPECT_EQ(Coluna(*p.sqlLoteAberto, "intMandadoId"), QList<int>{a});
    EXPECT_EQ(p.sqlLoteAberto->FieldByName("strUsuarioOrigem").AsString().toLower(),
              QStringLiteral("centralcm"));
    const auto estado = [this] {
        return Valor(
                   QStringLiteral(
                       "select string_agg(d.intTransferenciaLoteId || '/' || d.intNumeroDocumentoId"
                       " || '/' || m.intMandadoHistoricoSituacaoId, ',' order by"
                       " d.intNumeroDocumentoId) from tblTransferenciaDocumento d join tblMandado"
                       " m on m.intMandadoId = d.intNumeroDocumentoId where d.intTipoLote = 2"))
            .toString();
    };
    const QString antes = estado();
    ASSERT_TRUE(p.sqlCandidatos->Locate("intMandadoId", b));
    for (auto agir : {&TFormERMandadoCentral::btnPorMandadoListaOJClick,
                      &TFormERMandadoCentral::btnRetirarMandadoListaOJClick}) {
        mensagens.Limpar();
        (mesa.get()->*agir)();
        EXPECT_TRUE(mensagens.Ultima().contains(
            QStringLiteral(" possui o lote nº %1 em aberto.").arg(lote)))
            << mensagens.Ultima().toStdString();
        EXPECT_EQ(estado(), antes);
    }
    EXPECT_EQ(Situacao(b), 103);
}
