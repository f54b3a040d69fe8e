// Screens worked as the profile whose menu opens them, logged on as its own
// user with its own role, where the database used to refuse what the menu
// offers: the magistrate corrects the divorce data of a judgment, unlinks an
// article after recording a denúncia and works the registration hub on an
// exceptional case; the distribution desk opens a template of the template
// tree; the court prints its active cases; the external distribution links a
// party in the hub and records its history.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <memory>
#include <vector>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormRelatorioBasico.h"
#include "framework/dmXML.h"
#include "intake/AbaPartesProcesso.h"
#include "intake/ExecutarDistribuicao.h"
#include "intake/FormCadastrarProcesso.h"
#include "intake/PaginaClassificacaoProcesso.h"
#include "movements/DocTree.h"
#include "movements/FormDocumentoArvoreModeloNovo.h"
#include "movements/FormMovimentarProcessoCNJ.h"
#include "platform/EditorTextoRico.h"
#include "platform/db/ErroBanco.h"
#include "records/FormDadosDivorcio.h"
#include "records/FormVincularHistorico.h"
#include "records/FormVincularParteProcesso.h"
#include "reports/FormSelecionarSetor.h"
#include "support/ClassificacaoTeste.h"
#include "support/EntradaDistribuicaoTeste.h"
#include "support/EscolhaLista.h"

namespace {

class PerfisNasTelasTest : public AmbienteFormularios {
  protected:
    // Every statement the server refuses on the session's connection: none
    // of them may be a refusal of rights.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        sessao->Conexao.AoFalhar = [this](const DiagnosticoServidor& d, const QString& sql) {
            if (d.sqlState == QLatin1String("42501"))
                recusas << d.texto + QStringLiteral(" | ") + sql.simplified();
        };
    }

    void TearDown() override {
        if (sessao) {
            sessao->Conexao.AoFalhar = nullptr;
            EXPECT_TRUE(recusas.isEmpty()) << recusas.join(u'\n').toStdString();
        }
        if (!cacheAnterior_.isNull()) qputenv("LUMORAPG_CACHE_DIR", cacheAnterior_);
        AmbienteFormularios::TearDown();
    }

    // The reference-table cache the registration hub reads its class tree
    // from, built for the test by the session's own connection.
    void CacheTabelas() {
        ASSERT_TRUE(pasta_.isValid());
        cacheAnterior_ = qgetenv("LUMORAPG_CACHE_DIR");
        qputenv("LUMORAPG_CACHE_DIR", pasta_.filePath(QStringLiteral("xml")).toUtf8());
        new TdmXML(janela.get(), sessao->Conexao, sessao->ComarcaId, QStringLiteral("3.0.0"));
    }

    QString Texto(const QString& sql) { return Valor(sql).toString(); }

    QStringList recusas;

  private:
    QTemporaryDir pasta_;
    QByteArray cacheAnterior_;
};

// "Alterar" on the divorce data of a judgment, as the magistrate: the stored
// data shown, the correction confirmed and written.
TEST_F(PerfisNasTelasTest, MagistradoCorrigeDadosDoDivorcio) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblDivorcioIBGE (intDivorcioIBGEId, dtaCasamento, intTipoRegimeBensId,"
        " intQtdeFilhosMenor, intQtdeFilhosMaior, intTipoGuardaId, intProcessoId,"
        " intMunicipioComarcaId) values (7, '2001-09-15', 2, 1, 2, 3, 2901, 2101)"));
    EntrarComo(kJuiz);
    TFormDadosDivorcio form(janela.get());
    form.DivorcioIBGEId = QStringLiteral("7");
    form.show();
    ASSERT_EQ(form.btnOk->text(), QStringLiteral("Alterar"));
    EXPECT_EQ(form.intTipoRegimeBensId->LookupValue(), QStringLiteral("2"));
    EXPECT_EQ(form.intTipoGuardaId->count(), 5);

    form.dtaCasamento->setText(QStringLiteral("03/04/1999"));
    form.intQtdeFilhosMenor->stepUp();
    form.intTipoGuardaId->SetLookupValue(QStringLiteral("5"));
    mensagens.Responder(Resposta::Sim);
    form.OkClick();
    EXPECT_EQ(mensagens.Textos(), (QStringList{QStringLiteral("Confirmar alteração dos dados?"),
                                               QStringLiteral("Dados atualizados")}));
    EXPECT_TRUE(form.DadosDivorcioConfirmados);
    EXPECT_EQ(Texto(QStringLiteral("select to_char(dtaCasamento, 'DD/MM/YYYY') || ' ' ||"
                                   " intQtdeFilhosMenor || ' ' || intTipoGuardaId"
                                   " from tblDivorcioIBGE where intDivorcioIBGEId = 7")),
              QStringLiteral("03/04/1999 2 5"));
}

// The magistrate records a denúncia (391) on a case of his office; the form
// goes on to the articles of the denounced parties, where he links one and
// unlinks it again.
TEST_F(PerfisNasTelasTest, MagistradoDesvinculaArtigoAposDenuncia) {
    // Case 2901 lies with the judge's office (sector 4); its parties' register
    // rows carry the district, as the party register writes them.
    ExecutarAdmin(
        QStringLiteral("update tblParte set intMunicipioComarcaId = 2101 where intParteId in"
                       " (select intParteId from tblProcessoParte where intProcessoId = 2901)"));
    EntrarComo(kJuiz);
    auto form = TFormModelo::Criar<TFormMovimentarProcessoCNJ>(janela.get());
    ASSERT_TRUE(form);
    form->AbrirProcesso(2901);
    form->show();
    form->InserirClick();
    form->inttipomovimentocnj->setText(QStringLiteral("391"));
    form->inttipomovimentocnjExit();
    Escolher(form->intjuizid, QStringLiteral("1"));
    form->strMovimento->setPlainText(QStringLiteral("Recebo a denúncia."));
    // Both parties of the case are denounced.
    ASSERT_GT(form->listParte->count(), 0);
    for (int i = 0; i < form->listParte->count(); ++i) form->listParte->item(i)->setSelected(true);
    mensagens.Limpar();
    form->SalvarClick();
    ASSERT_EQ(form->pgMovimentarProcesso->currentWidget(), form->TabVincularArtigo)
        << mensagens.Textos().join(u'|').toStdString();
    const int movimento =
        Valor(QStringLiteral("select max(intMovimentoId) from tblMovimento where intProcessoId ="
                             " 2901 and intTipoMovimentoCNJId = 391"))
            .toInt();
    ASSERT_GT(movimento, 0);
    ASSERT_GT(form->SqlPartesProcesso->RecordCount(), 0);
    const auto vinculos = [&] {
        return Contar(
            QStringLiteral("select count(*) from tblProcessoParteArtigo where intMovimentoId = %1")
                .arg(movimento));
    };

    Escolher(form->intLeiId, QStringLiteral("1"));
    form->intLeiIdExit();
    Escolher(form->intArtigoId, QStringLiteral("2"));
    mensagens.Limpar();
    form->btnVincularParteArtigoClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    ASSERT_GE(vinculos(), 1);
    ASSERT_GT(form->SqlArtigoVinculado->RecordCount(), 0);

    const int antes = vinculos();
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->Button1Click();
    EXPECT_TRUE(mensagens.Textos().value(0).startsWith(QStringLiteral("Desvincular o art.121-")))
        << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(vinculos(), antes - 1);
}

// "Cadastrar Informações de Processo Excepcional" of the magistrate menu: the
// case the magistrate registered as exceptional from his office is in his
// sector, so the hub lets him save its classification and a party's detail
// (the qualification: a secret mark would hide the link from his own office).
TEST_F(PerfisNasTelasTest, MagistradoSalvaNoCadastroDeProcessoExcepcional) {
    EntrarComo(kJuiz);
    EntradaDistribuicaoExcepcional e = ExcepcionalDeTeste(1, 7, 1, kJuiz.usuarioId);
    e.Abertura = QStringLiteral("15/01/2021");
    e.SetorID = kJuiz.setorId;
    e.ParteAtiva = QStringLiteral("AUTORA DO EXCEPCIONAL");
    e.PartePassiva = QStringLiteral("RÉU DO EXCEPCIONAL");
    auto resultado = ExecutarDistribuicaoExcepcional(sessao->Conexao, e);
    ASSERT_TRUE(resultado);
    ASSERT_EQ(resultado->FieldByName(u"intErro").AsInteger(), 0)
        << resultado->FieldByName(u"MSG").AsString().toStdString();
    const int processo = resultado->FieldByName(u"intProcessoId").AsInteger();

    CacheTabelas();
    auto form = TFormModelo::Criar<TFormCadastrarProcesso>(janela.get());
    ASSERT_TRUE(form);
    // As the magistrate's item opens it: the party menu, no change of the register.
    form->PermiteMenuParte = true;
    form->PermiteAlterarCadastro = false;
    form->AbrirProcesso(processo);
    mensagens.Limpar();
    form->show();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    ASSERT_TRUE(form->PaginaClassificacao->btnSalvarClassificacao->isEnabled());

    EscolherClasseNaArvore(form->PaginaClassificacao->tv1, *form->Arvore(), 261);
    mensagens.Limpar();
    form->btnSalvarClassificacaoClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Operação feita com sucesso")});
    EXPECT_EQ(
        Texto(QStringLiteral("select intCompetenciaId || '/' || intClasseCNJId from tblProcesso"
                             " where intMunicipioComarcaId = 2101 and intProcessoId = %1")
                  .arg(processo)),
        QStringLiteral("1/261"));

    TAbaPartesProcesso* partes = form->AbaPartes;
    ASSERT_GT(partes->SqlParte->RecordCount(), 0);
    partes->SqlParte->First();
    const int vinculo = partes->SqlParte->FieldByName("intProcessoParteId").AsInteger();
    const QString qualificacao = partes->intQualificacaoId->LookupValue() == QLatin1String("2")
                                     ? QStringLiteral("3")
                                     : QStringLiteral("2");
    partes->intQualificacaoId->SetLookupValue(qualificacao);
    mensagens.Limpar();
    partes->SalvarParteClick();
    EXPECT_TRUE(mensagens.Ultima().startsWith(QStringLiteral("Efetuadas alterações da parte ")))
        << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Texto(QStringLiteral("select intQualificacaoId from tblProcessoParte"
                                   " where intProcessoParteId = %1")
                        .arg(vinculo)),
              qualificacao);
}

// "Cadastrar Processo" of the external distribution: the desk links a party
// to a case through the hub's party menu, then records an arrest in the new
// link's history, which marks the party and the case.
TEST_F(PerfisNasTelasTest, DistribuicaoExternaVinculaParteNoCadastroDoProcesso) {
    EntrarComoPapel(QStringLiteral("rolDistribuicaoExterna"));
    CacheTabelas();
    auto form = TFormModelo::Criar<TFormCadastrarProcesso>(janela.get());
    ASSERT_TRUE(form);
    form->PermiteMenuParte = true;
    form->PermiteAlterarCadastro = true;
    form->AbrirProcesso(123);
    form->show();
    const auto vinculos = [this] {
        return Contar(
            QStringLiteral("select count(*) from tblProcessoParte where intProcessoId ="
                           " 123 and intMunicipioComarcaId = 2101 and intParteId = 11"));
    };
    ASSERT_EQ(vinculos(), 0);

    bool abriu = false;
    AoAbrirModal<TFormVincularParteProcesso>([&](TFormVincularParteProcesso* vinculo) {
        abriu = true;
        vinculo->edtNome->setText(QStringLiteral("CARLOS EDUARDO"));
        vinculo->PesquisarNome();
        vinculo->intTipoParticipacaoId->SetLookupValue(QStringLiteral("2"));
        mensagens.Responder(Resposta::Sim);
        vinculo->SalvarClick();
        vinculo->reject();
    });
    mensagens.Limpar();
    form->VincularAoProcesso(TFormCadastrarProcesso::ItemVinculo::Parte);
    ASSERT_TRUE(abriu);
    EXPECT_TRUE(mensagens.Textos().contains(QStringLiteral("Parte Vinculada!")))
        << mensagens.Textos().join(u'|').toStdString();
    ASSERT_EQ(vinculos(), 1);
    const int vinculo =
        Valor(QStringLiteral("select intProcessoParteId from tblProcessoParte where intProcessoId ="
                             " 123 and intMunicipioComarcaId = 2101 and intParteId = 11"))
            .toInt();

    // The new link marked alone on the party page.
    TAbaPartesProcesso* partes = form->AbaPartes;
    partes->ReabrirPartes();
    ASSERT_TRUE(partes->SqlParte->Locate("intProcessoParteId", vinculo));
    partes->SelecionarTodas(false);
    partes->AlternarSelecao();
    ASSERT_EQ(partes->Selecionadas(), QList<int>{vinculo});
    bool gravou = false;
    AoAbrirModal<TFormVincularHistorico>([&](TFormVincularHistorico* historico) {
        historico->intTipoEventoId->SetLookupValue(QStringLiteral("2"));
        historico->dtaDtaEvento->SetDate(QDateTime(QDate(2025, 5, 1), QTime(0, 0)));
        historico->HorEvento->setText(QStringLiteral("10:30"));
        historico->SalvarClick();
        gravou = historico->OperacaoOk;
        historico->reject();
    });
    mensagens.Limpar();
    form->VincularAoProcesso(TFormCadastrarProcesso::ItemVinculo::Historico);
    EXPECT_TRUE(gravou) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Texto(QStringLiteral("select pp.bolPreso || '/' || p.bolReuPreso || '/' || count(h.*)"
                                   "  from tblProcessoParte pp"
                                   "  join tblProcesso p on p.intProcessoId = pp.intProcessoId"
                                   "   and p.intMunicipioComarcaId = pp.intMunicipioComarcaId"
                                   "  left join tblProcessoParteHistorico h"
                                   "    on h.intProcessoParteId = pp.intProcessoParteId"
                                   " where pp.intProcessoParteId = %1"
                                   " group by pp.bolPreso, p.bolReuPreso")
                        .arg(vinculo)),
              QStringLiteral("S/S/1"));
}

// "Cadastrar Modelos" of the documents menu, as the distribution desk: the
// tree lists the district's generic templates and opens one in the editor.
TEST_F(PerfisNasTelasTest, DistribuicaoAbreModeloNaArvore) {
    EntrarComo(kDistribuidor);
    auto form = TFormModelo::Criar<TFormDocumentoArvoreModeloNovo>();
    ASSERT_TRUE(form);
    form->show();
    QApplication::setActiveWindow(form.get());
    TDocNode* modelo = form->ArvoreModelos()->NoPorCaminho(
        {QStringLiteral("Modelos Genéricos"), QStringLiteral("Gabinete"),
         QStringLiteral("DESPACHOS"), QStringLiteral("DESPACHO GENERICO")});
    ASSERT_NE(modelo, nullptr);
    form->ArvoreModelos()->Selecionar(modelo);
    form->SelecionarNo();
    EXPECT_EQ(form->strTitulo->text(), QStringLiteral("DESPACHO GENERICO"));
    EXPECT_TRUE(form->txtDocumentoModelo->Texto()->toPlainText().contains(
        QStringLiteral("Ao cartório para")));
}

// "Relatório de Processos Ativos da Vara" of the court menu: the analytic
// report lists the court's active cases of every sector, the synthetic one
// counts them per sector.
TEST_F(PerfisNasTelasTest, VaraImprimeSeusProcessosAtivos) {
    EntrarComoPapel(QStringLiteral("rolVara"));
    std::vector<int> linhas;
    QStringList processos;
    TFormSelecionarSetor dialogo(janela.get());
    dialogo.Mostrar = [&](TFormRelatorioBasico& relatorio) {
        Query& dados = relatorio.sqlPrincipal;
        linhas.push_back(dados.RecordCount());
        if (linhas.size() == 1)
            for (dados.First(); !dados.Eof(); dados.Next())
                processos << dados.FieldByName("intProcessoId").AsString();
    };
    dialogo.show();
    dialogo.chkTodosSetores->setChecked(true);
    for (int tipo : {1, 2}) {
        dialogo.TipoRelatorio = tipo;
        mensagens.Limpar();
        dialogo.btnImprimirClick();
        EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    }
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_TRUE(processos.contains(QStringLiteral("123"))) << processos.join(u',').toStdString();
    EXPECT_GT(linhas[1], 0);
}

}  // namespace
