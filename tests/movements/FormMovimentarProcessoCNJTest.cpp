// The movement form as the registry office's clerk (escrivao: user 3,
// sector 2, profile 4) sees case 123 of the demonstration: the list of both
// sources, the catalogues before and after Novo, a send recorded by another
// workstation, the panels a type asks for, the batch and the open-case check.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/ArvoreAssuntos.h"
#include "framework/AlteracaoCompetenciaClasse.h"
#include "framework/AmbienteFormularios.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/dmXML.h"
#include "movements/FormMovimentarProcessoCNJ.h"
#include "records/FormVincularAssunto.h"
#include "support/EscolhaLista.h"
#include "support/GravacoesTela.h"
#include "support/OutraEstacao.h"

namespace {

class MovimentarProcesso : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    FormCriado<TFormMovimentarProcessoCNJ> Abrir(int processo) {
        auto form = TFormModelo::Criar<TFormMovimentarProcessoCNJ>(janela.get());
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }

    static QStringList Tipos(const TwwDBLookupCombo* lista) {
        QStringList ids;
        const int chave =
            static_cast<int>(lista->Linhas().Colunas.indexOf(lista->LookupField.toLower()));
        for (const QStringList& linha : lista->Linhas().Linhas) ids << linha.value(chave);
        return ids;
    }

    // The user picks the row of that key from the list.

    static void EscolherTipo(TFormMovimentarProcessoCNJ& form, const QString& tipo) {
        form.inttipomovimentocnj->setText(tipo);
        form.inttipomovimentocnjExit();
    }

    // The clerk at another workstation sends the case from sector 2 to the
    // judge's office.
    void EnviarPorOutraEstacao(int processo = 123) {
        Conexao outra;
        outra.Open(
            ParametrosUsuario(QString::fromLatin1(kEscrivao.login), QStringLiteral("lumora")));
        EntrarNaConexao(outra, UsuarioNoSetor(kEscrivao, kEscrivao.setorId, kEscrivao.cartorioId));
        const GravacaoTela r =
            MovimentarNaTela(outra, QString::number(processo), 123,
                             QStringLiteral("Remessa ao gabinete."), kEscrivao.usuarioId, 4);
        ASSERT_EQ(r.erro, 0) << r.mensagem.toStdString();
    }
};

TEST_F(MovimentarProcesso, ListaDasDuasFontesEmOrdemDeData) {
    auto form = Abrir(123);
    TADOQuery* lista = form->SqlPrincipal;
    ASSERT_EQ(lista->RecordCount(), 5);
    lista->First();
    EXPECT_EQ(lista->FieldByName("strTipoMovimento").AsString().left(7), QStringLiteral("(9002) "));
    lista->Last();  // the legacy registration, the oldest
    EXPECT_EQ(lista->FieldByName("strTipoMovimento").AsString(), QStringLiteral("(0) Autuação"));
    EXPECT_EQ(lista->FieldByName("intDiasMovAnterior").AsString(), QStringLiteral("0 dias após"));
    lista->Prior();  // 11/02 came ten days after 01/02
    EXPECT_EQ(lista->FieldByName("intDiasMovAnterior").AsString(), QStringLiteral("10 dias após"));
    EXPECT_EQ(lista->FieldByName("temPublicacao").AsString(), QStringLiteral("N"));

    ExecutarAdmin(
        QStringLiteral("update tblMovimento set strMovimento = repeat('a', 101)"
                       " where intMovimentoId = 3 and intMunicipioComarcaId = 2101"));
    form->SqlPrincipal->Close();
    form->SqlPrincipal->Open();
    ASSERT_TRUE(form->SqlPrincipal->Locate("intMovimentoId", 3));
    EXPECT_EQ(form->SqlPrincipal->FieldByName("strMovimentoTruncado").AsString(),
              QString(100, QLatin1Char('a')) + QStringLiteral("..."));
}

TEST_F(MovimentarProcesso, CatalogosAntesEDepoisDoNovo) {
    auto form = Abrir(123);
    // The profile statement: the registry office's types, the return 132 among them.
    QStringList tipos = Tipos(form->intTipoMovimentoCNJId);
    EXPECT_TRUE(tipos.contains(u"51"));
    EXPECT_TRUE(tipos.contains(u"132"));
    EXPECT_FALSE(tipos.contains(u"391"));
    ASSERT_TRUE(form->Inserir->isEnabled());

    form->InserirClick();
    EXPECT_FALSE(form->ModoConsulta);
    EXPECT_TRUE(form->Salvar->isEnabled());
    EXPECT_EQ(form->pgMovimentarProcesso->currentWidget(), form->tabCadastroMovimento);
    tipos = Tipos(form->intTipoMovimentoCNJId);
    EXPECT_TRUE(tipos.contains(u"51"));
    EXPECT_TRUE(tipos.contains(u"123"));
    EXPECT_FALSE(tipos.contains(u"132"));  // a case never sent has nothing to return
    EXPECT_FALSE(tipos.contains(u"26"));   // automatic
    EXPECT_FALSE(tipos.contains(u"391"));  // the magistrate's

    // The judge, who holds profile 1, also sees the registry office's types.
    EntrarComo(UsuarioNoSetor(kJuiz, 2, -1));
    auto juiz = Abrir(123);
    juiz->InserirClick();
    tipos = Tipos(juiz->intTipoMovimentoCNJId);
    EXPECT_TRUE(tipos.contains(u"51"));
    EXPECT_FALSE(tipos.contains(u"391"));  // his own profile is held in sector 4, not here
}

TEST_F(MovimentarProcesso, EnvioDeOutraEstacaoDeixaSoOsRetornos) {
    auto form = Abrir(123);
    ASSERT_TRUE(form->Inserir->isEnabled());
    EnviarPorOutraEstacao();
    form->InserirClick();
    ASSERT_TRUE(form->UltimoProtocoloEnvio);
    const QStringList tipos = Tipos(form->intTipoMovimentoCNJId);
    EXPECT_TRUE(tipos.contains(u"132"));
    EXPECT_FALSE(tipos.contains(u"51"));
    EXPECT_FALSE(tipos.contains(u"123"));

    // A third sector, neither origin nor destination, cannot move it.
    EntrarComo(UsuarioNoSetor(kEscrivao, 3, 2));
    auto outro = Abrir(123);
    EXPECT_FALSE(outro->Inserir->isEnabled());
}

TEST_F(MovimentarProcesso, PaineisDoTipoEListas) {
    auto form = Abrir(123);
    form->InserirClick();
    EscolherTipo(*form, QStringLiteral("51"));
    EXPECT_TRUE(form->pnlJuiz->isVisibleTo(form.get()));
    EXPECT_TRUE(form->pnlTipoConclusao->isVisibleTo(form.get()));
    EXPECT_FALSE(form->pnlSetorDestino->isVisibleTo(form.get()));
    EXPECT_EQ(Tipos(form->intjuizid), QStringList{QStringLiteral("1")});
    EXPECT_EQ(Tipos(form->intTipoConclusaoId).size(), 3);
    EXPECT_FALSE(form->chkCadastrarAudiencia->isVisibleTo(form.get()));

    // The send: sector 314 warns of the write-off, 315 offers the declination.
    EscolherTipo(*form, QStringLiteral("123"));
    EXPECT_FALSE(form->pnlJuiz->isVisibleTo(form.get()));
    ASSERT_TRUE(form->pnlSetorDestino->isVisibleTo(form.get()));
    EXPECT_TRUE(Tipos(form->intSetorDestinoId).contains(u"314"));
    Escolher(form->intSetorDestinoId, QStringLiteral("314"));
    EXPECT_EQ(
        form->lblAviso->text(),
        QStringLiteral("*** ATENÇÃO: Esta Movimentação ocasionará baixa automatica do processo."));
    EXPECT_FALSE(form->BolDeclinioCompetencia->isVisibleTo(form.get()));
    Escolher(form->intSetorDestinoId, QStringLiteral("315"));
    EXPECT_TRUE(form->lblAviso->text().isEmpty());
    EXPECT_TRUE(form->BolDeclinioCompetencia->isVisibleTo(form.get()));
    form->BolDeclinioCompetencia->click();
    EXPECT_TRUE(form->pnlJuiz->isVisibleTo(form.get()));
    EXPECT_FALSE(form->lblAviso->text().isEmpty());

    // Delivery to a class-279 case does not offer addressee 3.
    EscolherTipo(*form, QStringLiteral("493"));
    EXPECT_EQ(Tipos(form->intdestinatarioid).size(), 4);
    form->ClasseCNJProcesso = 279;
    EscolherTipo(*form, QStringLiteral("493"));
    EXPECT_FALSE(Tipos(form->intdestinatarioid).contains(u"3"));
    EXPECT_EQ(Tipos(form->intdestinatarioid).size(), 3);

    // A document lists every group of documents.
    EscolherTipo(*form, QStringLiteral("581"));
    EXPECT_TRUE(form->pnlDocumento->isVisibleTo(form.get()));
    EXPECT_EQ(Tipos(form->intdocumentogrupoid).size(),
              Valor(QStringLiteral("select count(*) from tblDocumentoGrupo")).toInt());
    EXPECT_GE(Tipos(form->intdocumentogrupoid).size(), 2);

    // The secretary's act shows the strip with "Sec.:".
    EscolherTipo(*form, QStringLiteral("11383"));
    EXPECT_TRUE(form->pnlJuiz->isVisibleTo(form.get()));
    EXPECT_EQ(form->lblJuiz->text(), QStringLiteral("Sec.:"));

    // The description counter.
    form->strMovimento->setPlainText(QString(7801, QLatin1Char('x')));
    EXPECT_EQ(form->strMovimento->toPlainText().size(), 7800);
    EXPECT_TRUE(form->lblContadorMovimento->text().endsWith(u" 0 Caracter(es) restante(s)."));
}

TEST_F(MovimentarProcesso, LoteDeProcessos) {
    auto form = Abrir(123);
    ASSERT_EQ(form->ListaProcessos->count(), 1);
    EXPECT_EQ(form->ListaProcessos->item(0)->text(),
              QStringLiteral("0000123-77.2024.8.26.4101   >>   123"));
    // Outside an edit the batch tab sends the clerk back.
    form->TabMovLoteShow();
    EXPECT_EQ(
        mensagens.Ultima(),
        QStringLiteral(
            "Você deve clicar no botão Inserir antes de acrescentar processos à movimentação."));

    form->InserirClick();
    EscolherTipo(*form, QStringLiteral("51"));
    struct Caso {
        const char* numero;  // old-number mode: the internal id
        const char* mensagem;
    };
    const Caso casos[] = {
        {"124", nullptr},
        {"124", "Processo já adicionado à lista."},
        {"201", "Processo não localizado ou não pertence à vara. Verifique o número."},
        {"999999", "Processo não localizado ou não pertence à vara. Verifique o número."},
    };
    form->entradaLote->SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.numero);
        mensagens.registros.clear();
        form->entradaLote->SetTextoNumero(QString::fromLatin1(caso.numero));
        form->BtnAdcionarProcessoClick();
        if (caso.mensagem)
            EXPECT_EQ(mensagens.Textos().join(u'|').toStdString(), caso.mensagem);
        else
            EXPECT_TRUE(mensagens.Textos().isEmpty())
                << mensagens.Textos().join(u'|').toStdString();
    }
    EXPECT_EQ(form->ProcessosDoLote(), (QList<int>{123, 124}));
    // A unique number no case of the district has.
    form->entradaLote->SetModo(TEntradaNumeroProcesso::Modo::NumeroUnico);
    form->entradaLote->SetPartes({QStringLiteral("9999"), QStringLiteral("11"),
                                  QStringLiteral("2024"), QStringLiteral("8"), QStringLiteral("26"),
                                  QStringLiteral("4101")});
    mensagens.registros.clear();
    form->BtnAdcionarProcessoClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Processo não encontrado. Tente novamente."));
    // The same case by its unique number is the same line.
    form->entradaLote->SetModo(TEntradaNumeroProcesso::Modo::NumeroUnico);
    form->entradaLote->SetPartes({QStringLiteral("124"), QStringLiteral("62"),
                                  QStringLiteral("2024"), QStringLiteral("8"), QStringLiteral("26"),
                                  QStringLiteral("4101")});
    mensagens.registros.clear();
    form->BtnAdcionarProcessoClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Processo já adicionado à lista."));

    form->ListaProcessos->setCurrentRow(0);
    form->BtnRemoverProcessoClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("O processo principal não pode ser removido!"));
    // A case last sent does not join a batch of a case that was not.
    EnviarPorOutraEstacao(125);
    form->entradaLote->SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
    form->entradaLote->SetTextoNumero(QStringLiteral("125"));
    form->BtnAdcionarProcessoClick();
    EXPECT_EQ(
        mensagens.Ultima(),
        QStringLiteral(
            "Processo informado (em remesssa) não encontra-se na mesma condição do principal."));
    // Choosing another type leaves the loaded case alone.
    EscolherTipo(*form, QStringLiteral("85"));
    EXPECT_EQ(form->ProcessosDoLote(), QList<int>{123});
}

// Moving in the list while a new movement is edited asks first; "Não" keeps
// the edit, "Sim" goes back to viewing.
TEST_F(MovimentarProcesso, RolarDuranteEdicaoPerguntaAntes) {
    auto form = Abrir(123);
    form->InserirClick();
    ASSERT_FALSE(form->ModoConsulta);
    mensagens.Responder(Resposta::Nao);
    form->SqlPrincipal->Next();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Deseja cancelar as alterações?"));
    EXPECT_FALSE(form->ModoConsulta);
    mensagens.Responder(Resposta::Sim);
    form->SqlPrincipal->Next();
    EXPECT_TRUE(form->ModoConsulta);
    EXPECT_TRUE(form->Inserir->isEnabled());
    EXPECT_EQ(form->pgMovimentarProcesso->currentWidget(), form->tabMovimentacoes);
}

// The type number takes digits; other characters are dropped and Tab leaves.
TEST_F(MovimentarProcesso, NumeroDoTipoSoAceitaDigitos) {
    auto form = Abrir(123);
    form->InserirClick();
    form->activateWindow();
    form->inttipomovimentocnj->setFocus();
    for (const auto& [tecla, texto] : {std::pair{Qt::Key_5, "5"}, std::pair{Qt::Key_A, "a"},
                                       std::pair{Qt::Key_1, "1"}, std::pair{Qt::Key_Period, "."}}) {
        QKeyEvent pressionada(QEvent::KeyPress, tecla, Qt::NoModifier, QString::fromLatin1(texto));
        QApplication::sendEvent(form->inttipomovimentocnj, &pressionada);
    }
    EXPECT_EQ(form->inttipomovimentocnj->text(), QStringLiteral("51"));
}

TEST_F(MovimentarProcesso, VerificacaoDoProcessoAberto) {
    // Case 124 has no movement: it stays open.
    auto semMovimentos = Abrir(124);
    mensagens.Limpar();  // the subject offer: case 124 has no subject
    semMovimentos->tmrVerificaProcessoAbertoTimer();
    EXPECT_TRUE(mensagens.Textos().isEmpty())
        << mensagens.Textos().join(u'|').replace(u'\n', u'/').replace(u'\r', u'/').toStdString();
    EXPECT_TRUE(semMovimentos->isVisible());

    // The list shown belongs to another case than the one searched.
    auto form = Abrir(123);
    form->AbrirProcesso(124);
    form->tmrVerificaProcessoAbertoTimer();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral(
                  "O processo carregado não corresponde ao processo pesquisado, esta tela será "
                  "fechada.\r\rTente novamente!"));
    EXPECT_FALSE(form->isVisible());
}

// At show: a case without subject gets the offer to link one (No leaves
// the subject form closed, Yes opens it on the case), and a case with a party
// lacking CPF and CNPJ shows the notice. Case 123 has subjects and every
// party documented; 124 neither subject nor undocumented party; 127 has no
// subject and one party without CPF/CNPJ.
TEST_F(MovimentarProcesso, AssuntoEPartesSemCpfCnpjAoMostrar) {
    const QString oferta = QStringLiteral(
        "Este processo deve ter pelo menos um Assunto Vinculado. Deseja vincular Assunto Agora?");
    const QString aviso = QStringLiteral(
        "ATENÇÃO: A informação do CPF/CNPJ é obrigatória conforme a Resolução GP-41-2012 do Korva "
        "e a ausência desse campo pode trazer impedimento na distribuição do processo.");
    const struct {
        int processo;
        Resposta resposta;
        QStringList mensagens;
        QString assuntoAberto;  // "case/district" of the subject form opened
        bool aviso;
    } casos[] = {
        {123, Resposta::Nao, {}, {}, false},
        {124, Resposta::Nao, {oferta}, {}, false},
        {127, Resposta::Nao, {oferta}, {}, true},
        {124, Resposta::Sim, {oferta}, QStringLiteral("124/2101"), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.processo);
        mensagens.Limpar();
        if (!c.mensagens.isEmpty()) mensagens.Responder(c.resposta);
        auto form = TFormModelo::Criar<TFormMovimentarProcessoCNJ>(janela.get());
        QString aberto;
        form->AoAbrirVincularAssunto = [&aberto](TFormVincularAssunto& vincular) {
            aberto = vincular.intProcessoId->text() + u'/' + vincular.intMunicipioComarcaId->text();
        };
        form->AbrirProcesso(c.processo);
        form->show();
        EXPECT_EQ(mensagens.Textos(), c.mensagens);
        EXPECT_EQ(aberto.toStdString(), c.assuntoAberto.toStdString());
        EXPECT_EQ(form->pnlAviso->isVisible(), c.aviso);
        EXPECT_EQ(form->pnlAviso->text(), aviso);
    }
}

// The accounting office's menu opens the movement form: its clerk links the
// subject offered for case 124 on the subject form, and the case has it.
TEST_F(MovimentarProcesso, ContadoriaVinculaOAssuntoOferecido) {
    EntrarComoPapel(QStringLiteral("rolContadoria"));
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QByteArray cacheAnterior = qgetenv("LUMORAPG_CACHE_DIR");
    qputenv("LUMORAPG_CACHE_DIR", pasta.filePath(QStringLiteral("xml")).toUtf8());
    new TdmXML(janela.get(), sessao->Conexao, sessao->ComarcaId, QStringLiteral("3.0.0"));

    auto form = TFormModelo::Criar<TFormMovimentarProcessoCNJ>(janela.get());
    form->AoAbrirVincularAssunto = [this](TFormVincularAssunto& vincular) {
        vincular.show();
        QTreeWidgetItem* no = vincular.Arvore()->NoDoAssunto(10439);
        ASSERT_NE(no, nullptr);
        vincular.tvAssuntos->setCurrentItem(no);
        mensagens.Responder(Resposta::Nao);  // no other subject
        vincular.SalvarClick();
        EXPECT_FALSE(vincular.isVisible());
    };
    form->AbrirProcesso(124);
    mensagens.Responder(Resposta::Sim);
    form->show();
    qputenv("LUMORAPG_CACHE_DIR", cacheAnterior);
    EXPECT_EQ(mensagens.Textos().join(u'|').toStdString(),
              "Este processo deve ter pelo menos um Assunto Vinculado. Deseja vincular Assunto "
              "Agora?|Assunto vinculado com sucesso. Deseja vincular mais um assunto?");
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intAssuntoId || ':' || intOrdem, ' ') from "
                                   "tblProcessoAssunto where intProcessoId = 124 and "
                                   "intMunicipioComarcaId = 2101"))
                  .toString()
                  .toStdString(),
              "10439:1");
}

}  // namespace

// A case without a national class: showing the movement form offers the
// competence and class window; after a saved change the header shows the new
// class and the form knows the case changed. No leaves everything as it was.
TEST_F(MovimentarProcesso, CasoSemClasseOfereceCompetenciaEClasse) {
    ExecutarAdmin(
        QStringLiteral("update tblProcesso set intClasseCNJId = null where intProcessoId = 124"));
    const int classe =
        Valor(
            QStringLiteral("select min(intClasseCNJId) from tblClasseCNJ where intClasseCNJId > 0"))
            .toInt();
    int aberturas = 0;
    AlteracaoCompetenciaClasse::Abrir = [&](QWidget*, int comarca, int processo) {
        ++aberturas;
        EXPECT_EQ(comarca, 2101);
        EXPECT_EQ(processo, 124);
        ExecutarAdmin(QStringLiteral("update tblProcesso set intClasseCNJId = %1"
                                     " where intProcessoId = 124")
                          .arg(classe));
        return true;
    };
    const QString pergunta = QStringLiteral(
        "Este processo não possui Classe CNJ definida. Deseja informar a Competência e a Classe "
        "CNJ agora?");
    {
        mensagens.Responder(Resposta::Nao);
        auto form = Abrir(124);
        EXPECT_TRUE(mensagens.Textos().contains(pergunta));
        EXPECT_EQ(aberturas, 0);
        EXPECT_FALSE(form->ClasseAlterada);
        EXPECT_TRUE(form->lblClasseCNJ->text().trimmed().isEmpty());
    }
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    auto form = Abrir(124);
    EXPECT_EQ(aberturas, 1);
    EXPECT_TRUE(form->ClasseAlterada);
    EXPECT_FALSE(form->lblClasseCNJ->text().trimmed().isEmpty());
    EXPECT_EQ(form->ClasseCNJProcesso, classe);
    AlteracaoCompetenciaClasse::Abrir = nullptr;
}
