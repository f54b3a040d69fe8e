// The movement form's side functions: receiving a pending conclusion, the
// cancellation's refusals and what it takes along (the articles linked after
// the movement), the grid's pop-up and colours, and the registration hub
// opened from the form. The demonstration district holds three open
// conclusions: case 2303 not yet received by the judge's office, case 313
// received there and still with the judge, case 304 returned by the judge
// and not yet received back in the secretariat.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/dmXML.h"
#include "intake/FormCadastrarProcesso.h"
#include "movements/FormAutorizacao.h"
#include "movements/FormCancelarMovimento.h"
#include "movements/FormMovimentarProcessoCNJ.h"
#include "movements/FormRelatorioReciboMovimentacao.h"
#include "platform/db/ErroBanco.h"
#include "support/EscolhaLista.h"

namespace {

class MovimentarLateral : public AmbienteFormularios {
  protected:
    // The clerk of the 1st registry office (profile 4) or the judge
    // (profile 1), logged on as themselves: the procedures trust only that.
    void Entrar(bool juiz) { EntrarComo(juiz ? kJuiz : kEscrivao); }

    FormCriado<TFormMovimentarProcessoCNJ> Abrir(int processo) {
        auto form = TFormModelo::Criar<TFormMovimentarProcessoCNJ>(janela.get());
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }

    QString Texto(const QString& sql) { return Valor(sql).toString(); }

    // A movement of case 123 that any profile may cancel; answers its id.
    int MovimentoComPartes() {
        ExecutarAdmin(QStringLiteral(
            "insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId,"
            " dtaMovimento, intTipoMovimentoCNJId, strMovimento)"
            " values (950, 2101, 123, getdate(), 11010, 'Denúncia recebida.')"));
        return 950;
    }

    QString PartesDoCaso(int processo) {
        return Texto(QStringLiteral("select '{' || string_agg(intProcessoParteId::text, ',') || '}'"
                                    "  from tblProcessoParte where intProcessoId = %1"
                                    "   and intMunicipioComarcaId = 2101")
                         .arg(processo));
    }

    int Links(int movimento) {
        return Contar(
            QStringLiteral("select count(*) from tblProcessoParteArtigo where intMovimentoId = %1")
                .arg(movimento));
    }

    int Vincular(int movimento, int artigo, const QString& partes) {
        Query q(sessao->Conexao,
                QStringLiteral("select sp_VincularArtigoMovimento(:m, :a, cast(:p as integer[]), "
                               "2101) as n"));
        q.ParamByName("m") = movimento;
        q.ParamByName("a") = artigo;
        q.ParamByName("p") = partes;
        q.Open();
        return q.FieldByName("n").AsInteger();
    }
};

// "Rec. Conc." follows the profile and the state of the open conclusion.
TEST_F(MovimentarLateral, RecConcPorPerfilEEstado) {
    struct Caso {
        bool juiz;
        int processo;
        bool habilitado;
        bool semRecebimento;
        bool devolucaoSemRecebimento;
    };
    const Caso casos[] = {
        {true, 2303, true, true, false},    // waiting for the judge's office
        {true, 313, false, false, true},    // received there, still with the judge
        {true, 304, false, false, true},    // back from the judge: not the office's step
        {false, 2303, false, true, false},  // the secretariat does not receive a conclusion
        {false, 313, false, false, true},   // the judge has not returned it
        {false, 304, true, false, true},    // returned, waiting for the secretariat
        {false, 123, false, false, false},  // no conclusion at all
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.juiz ? "juiz " : "escrivao ") << c.processo);
        Entrar(c.juiz);
        auto form = Abrir(c.processo);
        EXPECT_EQ(form->btnReceberConclusos->isEnabled(), c.habilitado);
        EXPECT_EQ(form->ExisteConclusaoAberta, c.processo != 123);
        EXPECT_EQ(form->ConclusoSemRecebimento, c.semRecebimento);
        EXPECT_EQ(form->DevolucaoSemRecebimento, c.devolucaoSemRecebimento);
        EXPECT_EQ(form->btnReceberConclusos->toolTip(),
                  QStringLiteral("Receber Processo Concluso / Pendente de Conclusão"));
    }
    // A disabled "Rec. Conc." must look disabled: its caption is drawn in
    // another colour than when it can be clicked.
    Entrar(false);
    auto form = Abrir(123);
    QToolButton* botao = form->btnReceberConclusos;
    ASSERT_FALSE(botao->isEnabled());
    const QImage apagado = botao->grab().toImage();
    botao->setEnabled(true);
    const QImage aceso = botao->grab().toImage();
    EXPECT_NE(apagado, aceso);
    EXPECT_NE(botao->palette().color(QPalette::Disabled, QPalette::ButtonText),
              botao->palette().color(QPalette::Active, QPalette::ButtonText));
}

// The judge's office receives case 2303: the record is stamped, the
// movement loses "(pendente)", the button goes off. A second workstation
// that still shows the button is told nothing was left.
TEST_F(MovimentarLateral, ReceberConclusoEOutraEstacao) {
    Entrar(true);
    auto primeira = Abrir(2303);
    auto segunda = Abrir(2303);
    ASSERT_TRUE(segunda->btnReceberConclusos->isEnabled());

    mensagens.Limpar();
    mensagens.Responder(Resposta::Nao);
    primeira->btnReceberConclusosClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Receber processo concluso?")});
    EXPECT_EQ(Contar("select count(*) from tblProtocoloProcessoConcluso where intProcessoId = 2303"
                     " and dtaConclusoRecebimento is not null"),
              0);

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    primeira->btnReceberConclusosClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Processo recebido!"))
        << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Contar("select count(*) from tblProtocoloProcessoConcluso where intProcessoId = 2303"
                     " and dtaConclusoRecebimento is not null and bolFinalizado = 'N'"),
              1);
    EXPECT_EQ(Contar("select count(*) from tblMovimento where intProcessoId = 2303"
                     " and strTipoMovimento like '%(pendente)%'"),
              0);
    EXPECT_FALSE(primeira->btnReceberConclusos->isEnabled());
    EXPECT_FALSE(primeira->ConclusoSemRecebimento);

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    segunda->btnReceberConclusosClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Não há recebimento pendente para este processo."))
        << mensagens.Textos().join(u'|').toStdString();
}

// The secretariat receives case 304 back while a new movement is being
// edited: the record is finished, but neither the list nor the flags that
// Salvar reads are reloaded, and the button goes off.
TEST_F(MovimentarLateral, ReceberDuranteEdicaoNaoRecarrega) {
    Entrar(false);
    auto form = Abrir(304);
    ASSERT_TRUE(form->btnReceberConclusos->isEnabled());
    form->InserirClick();
    ASSERT_FALSE(form->ModoConsulta);
    const int linhas = form->SqlPrincipal->RecordCount();
    ExecutarAdmin(QStringLiteral(
        "insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId,"
        " dtaMovimento, intTipoMovimentoCNJId, strMovimento)"
        " values (951, 2101, 304, getdate(), 11010, 'Outra estação.')"));

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->btnReceberConclusosClick();
    EXPECT_EQ(mensagens.Textos().value(0),
              QStringLiteral("Receber processo devolvido para secretaria?"));
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Processo recebido!"));
    EXPECT_EQ(
        Texto("select bolFinalizado from tblProtocoloProcessoConcluso where intProcessoId = 304"
              " and intMunicipioComarcaId = 2101 order by intProtocoloProcessoConclusoId desc"
              " limit 1"),
        QStringLiteral("S"));
    EXPECT_FALSE(form->ModoConsulta);
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), linhas);
    EXPECT_TRUE(form->DevolucaoSemRecebimento);
    EXPECT_FALSE(form->btnReceberConclusos->isEnabled());
}

// The rows the cancellation refuses, before anything is asked.
TEST_F(MovimentarLateral, RecusasDoCancelamento) {
    Entrar(false);
    ExecutarAdmin(QStringLiteral(
        "insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId,"
        " dtaMovimento, intTipoMovimentoCNJId, strMovimento, bolCancelado)"
        " values (952, 2101, 312, getdate() - interval '1 day', 11010, 'Cancelado antes.', 'S')"));
    struct Caso {
        int perfil;
        int processo;
        const char* campo;
        QVariant valor;
        const char* mensagem;
    };
    const QString recusa = QStringLiteral("Não é possível cancelar a movimentação selecionada.");
    const Caso casos[] = {
        {4, 312, "intTipoMovimentoCNJId", 123,
         "Não é possível cancelar a movimentação selecionada."},
        {4, 312, "intMovimentoId", 952, "Não é possível cancelar a movimentação selecionada."},
        {4, 123, "intTipoMovimentoCNJId", 0, "Não é possível cancelar a movimentação selecionada."},
        {2, 304, "intTipoMovimentoCNJId", 11010,
         "Para o perfil contator, só é permitido cancelar movimentações do tipo contadoria."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.processo << " " << c.campo);
        auto form = Abrir(c.processo);
        sessao->PerfilId = c.perfil;
        ASSERT_TRUE(form->SqlPrincipal->Locate(c.campo, c.valor));
        bool aberto = false;
        form->AoAbrirCancelamento = [&aberto](TFormCancelarMovimento&) { aberto = true; };
        mensagens.Limpar();
        form->btnCancelarMovimentoClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_FALSE(aberto);
        sessao->PerfilId = 4;
    }
}

// Articles linked after a movement: twice the same article keeps one link a
// party; a party of another case refuses the whole call; backing out of the
// cancellation keeps the links; the pop-up's cancellation, confirmed, takes
// them along with the movement.
TEST_F(MovimentarLateral, ArtigosVinculadosECancelamento) {
    Entrar(true);
    const int movimento = MovimentoComPartes();
    const QString partes = PartesDoCaso(123);
    ASSERT_FALSE(partes.isEmpty());
    const int qtdPartes = Contar(
        "select count(*) from tblProcessoParte where intProcessoId = 123 and "
        "intMunicipioComarcaId = 2101");
    EXPECT_EQ(Vincular(movimento, 2, partes), qtdPartes);
    EXPECT_EQ(Vincular(movimento, 2, partes), 0);
    EXPECT_EQ(Links(movimento), qtdPartes);
    EXPECT_EQ(Contar("select count(*) from tblProcessoParteArtigo where intMovimentoId = 950"
                     " and intOrigemTipificacaoId = 5"),
              qtdPartes);
    const QString alheia = PartesDoCaso(124);
    ASSERT_FALSE(alheia.isEmpty());
    QString misturadas = partes;
    misturadas.chop(1);
    misturadas += QLatin1Char(',') + alheia.mid(1);
    EXPECT_THROW(Vincular(movimento, 3, misturadas), ErroBanco);
    EXPECT_EQ(Contar("select count(*) from tblProcessoParteArtigo where intArtigoId = 3"
                     " and intMovimentoId = 950"),
              0);

    auto form = Abrir(123);
    ASSERT_TRUE(form->SqlPrincipal->Locate("intMovimentoId", movimento));
    form->PPmOpcoesPopup();
    ASSERT_TRUE(form->PPmniCancelarMovimentacao->isEnabled());
    form->AoAbrirCancelamento = [](TFormCancelarMovimento&) {};
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->PPmniCancelarMovimentacao->trigger();
    EXPECT_EQ(Links(movimento), qtdPartes);
    EXPECT_EQ(Texto("select bolCancelado from tblMovimento where intMovimentoId = 950"),
              QStringLiteral("N"));

    form->AoAbrirCancelamento = [](TFormCancelarMovimento& c) {
        c.memJustificativa->setPlainText(QStringLiteral("Lançada no processo errado."));
        c.PedirAutorizacao = [](TFormAutorizacao& a) {
            a.Login->setText(QStringLiteral("juiz2"));
            a.Senha->setText(QStringLiteral("lumora"));
            a.EntrarClick();
            return a.Autorizado;
        };
        c.Cancelar();
    };
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->PPmniCancelarMovimentacao->trigger();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Movimento cancelado."))
        << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Links(movimento), 0);
    EXPECT_EQ(Texto("select bolCancelado from tblMovimento where intMovimentoId = 950"),
              QStringLiteral("S"));

    // The cancelled row is drawn in red; the others keep the grid's colour.
    ASSERT_TRUE(form->SqlPrincipal->Locate("intMovimentoId", movimento));
    const int linhaCancelada = form->SqlPrincipal->RecNo() - 1;
    QStyleOptionViewItem cancelada;
    cancelada.palette.setColor(QPalette::Text, Qt::black);
    form->gridMovimentacoesDrawDataCell(linhaCancelada, QStringLiteral("dtaMovimento"), cancelada);
    EXPECT_EQ(cancelada.palette.color(QPalette::Text), QColor(Qt::red));
    ASSERT_TRUE(form->SqlPrincipal->Locate("intTipoMovimentoCNJId", 0));
    QStyleOptionViewItem normal;
    normal.palette.setColor(QPalette::Text, Qt::black);
    form->gridMovimentacoesDrawDataCell(form->SqlPrincipal->RecNo() - 1,
                                        QStringLiteral("intDiasMovAnterior"), normal);
    EXPECT_EQ(normal.palette.color(QPalette::Text), QColor(Qt::black));
    EXPECT_TRUE(normal.displayAlignment & Qt::AlignRight);
}

// The pop-up: the cancellation item only for profile 1, the receipt item
// only on a carga (493) or remittance (123), printing that row's movement.
TEST_F(MovimentarLateral, PopupDaGradeEReciboDeEntrega) {
    Entrar(false);
    ExecutarAdmin(QStringLiteral(
        "insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId,"
        " dtaMovimento, intTipoMovimentoCNJId, strMovimento)"
        " values (953, 2101, 312, getdate() - interval '2 days', 11010, 'Cite-se.')"));
    auto form = Abrir(312);
    ASSERT_TRUE(form->SqlPrincipal->Locate("intTipoMovimentoCNJId", 123));
    const int remessa = form->SqlPrincipal->FieldByName("intMovimentoId").AsInteger();
    form->PPmOpcoesPopup();
    EXPECT_FALSE(form->PPmniCancelarMovimentacao->isEnabled());
    EXPECT_TRUE(form->PPmniImprimirRecibo->isEnabled());
    int impressos = 0;
    form->AoMostrarRecibo = [&](TFormRelatorioReciboMovimentacao& r) {
        ++impressos;
        EXPECT_EQ(r.sqlPrincipal.ParamByName("intMovimentoId").Value().toInt(), remessa);
    };
    form->PPmniImprimirRecibo->trigger();
    EXPECT_EQ(impressos, 1);
    // The tool bar's "Imprimir" prints the same receipt.
    mensagens.Limpar();
    form->Imprimir->click();
    EXPECT_EQ(impressos, 2);
    EXPECT_TRUE(mensagens.Textos().isEmpty());

    ASSERT_TRUE(form->SqlPrincipal->Locate("intMovimentoId", 953));
    form->PPmOpcoesPopup();
    EXPECT_FALSE(form->PPmniImprimirRecibo->isEnabled());
    form->PPmniImprimirReciboClick();
    EXPECT_EQ(impressos, 2);
    // A movement with no receipt: "Imprimir" says so instead of nothing.
    form->Imprimir->click();
    EXPECT_EQ(impressos, 2);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "Só a remessa e a carga de autos têm recibo para imprimir. Escolha na lista "
                  "uma dessas movimentações.")});

    sessao->PerfilId = 1;
    form->PPmOpcoesPopup();
    EXPECT_TRUE(form->PPmniCancelarMovimentacao->isEnabled());

    mensagens.Limpar();
    form->ImprimirReciboMovimento(0);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Número do movimento não informado.")});
}

// "Cadastrar " opens the hub on the loaded case and "Cadastrar Processo"
// on the batch line's case, both without the party menu, the party
// exclusion and the send.
TEST_F(MovimentarLateral, CadastrarProcessoAbreOHub) {
    Entrar(false);
    // The hub reads the reference lists through the workstation's cache.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QByteArray cacheAnterior = qgetenv("LUMORAPG_CACHE_DIR");
    qputenv("LUMORAPG_CACHE_DIR", pasta.filePath(QStringLiteral("xml")).toUtf8());
    new TdmXML(janela.get(), sessao->Conexao, sessao->ComarcaId, QStringLiteral("3.0.0"));
    auto form = Abrir(123);
    QList<int> abertos;
    form->AoAbrirCadastroProcesso = [&](TFormCadastrarProcesso& c) {
        abertos << c.intProcessoId->text().toInt();
        EXPECT_FALSE(c.PermiteMenuParte);
        EXPECT_FALSE(c.PermiteExcluirEnviar);
        c.show();
        EXPECT_FALSE(c.ExcluirParte->isEnabled());
        EXPECT_FALSE(c.Enviar->isEnabled());
        EXPECT_FALSE(c.DesvincularParte->isEnabled());
    };
    EXPECT_EQ(form->btnCadastrarProcesso->text(), QStringLiteral("Cadastrar "));
    EXPECT_EQ(form->btnCadastrarProcesso->toolTip(), QStringLiteral("Cadastrar Processo Corrente"));
    form->btnCadastrarProcessoClick();
    ASSERT_EQ(abertos, QList<int>{123});

    form->ListaProcessos->setCurrentRow(0);
    form->btnCadastroProcessoClick();
    EXPECT_EQ(abertos, (QList<int>{123, 123}));
    form->ListaProcessos->setCurrentRow(-1);
    form->btnCadastroProcessoClick();
    EXPECT_EQ(abertos.size(), 2);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    form.reset();
    qputenv("LUMORAPG_CACHE_DIR", cacheAnterior);
}

// The location panel: off while viewing, on for a new movement; checked it
// asks for the new location, refuses an empty one and records the one typed
// with the movement; "&Local." leaves it unchecked and off again.
TEST_F(MovimentarLateral, LocalizacaoFisicaComOMovimento) {
    Entrar(false);
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcessoLocalizacao (intProcessoId, intMunicipioComarcaId, strLocalizacao,"
        " strObservacao) values (123, 2101, 'Estante 4', 'Aguardando prazo')"));
    auto form = Abrir(123);
    EXPECT_FALSE(form->pnlLocalizacao->isEnabled());
    EXPECT_EQ(form->strLocalizacao->text(), QStringLiteral("Estante 4"));
    EXPECT_EQ(form->strObservacao->toPlainText(), QStringLiteral("Aguardando prazo"));
    EXPECT_EQ(form->cbMudarLocalizacaoFisica->text(),
              QStringLiteral("Mudar Localizacao Física do Processo Nº 123"));

    form->InserirClick();
    form->inttipomovimentocnj->setText(QStringLiteral("11383"));
    form->inttipomovimentocnjExit();
    ASSERT_TRUE(form->pnlLocalizacao->isEnabled());
    EXPECT_FALSE(form->strLocalizacao->isEnabled());
    form->cbMudarLocalizacaoFisica->click();
    EXPECT_EQ(form->lblLocalizacao->text(), QStringLiteral("Nova Localização:"));
    EXPECT_TRUE(form->strLocalizacao->text().isEmpty());
    EXPECT_TRUE(form->strLocalizacao->isEnabled());
    form->cbMudarLocalizacaoFisica->click();
    EXPECT_EQ(form->lblLocalizacao->text(), QStringLiteral("Localização Atual:"));
    EXPECT_EQ(form->strLocalizacao->text(), QStringLiteral("Estante 4"));
    form->cbMudarLocalizacaoFisica->click();

    Escolher(form->intjuizid, QStringLiteral("1"));
    form->strMovimento->setPlainText(QStringLiteral("Certifico."));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("É necessário informar a nova localização física do processo."));
    EXPECT_FALSE(form->ModoConsulta);

    form->strLocalizacao->setText(QStringLiteral("Armário 2"));
    form->strObservacao->setPlainText(QStringLiteral("Com carga ao MP"));
    mensagens.Limpar();
    form->SalvarClick();
    ASSERT_EQ(mensagens.Ultima(), QStringLiteral("Processos movimentados com sucesso."))
        << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Texto("select strLocalizacao || '|' || strObservacao from tblProcessoLocalizacao"
                    " where intProcessoId = 123 order by intProcessoLocalizacaoId desc limit 1"),
              QStringLiteral("Armário 2|Com carga ao MP"));
    EXPECT_EQ(form->strLocalizacao->text(), QStringLiteral("Armário 2"));
    EXPECT_FALSE(form->pnlLocalizacao->isEnabled());

    int abertas = 0;
    form->AoAbrirLocalizacao = [&] {
        ++abertas;
        ExecutarAdmin(QStringLiteral(
            "insert into tblProcessoLocalizacao (intProcessoId, intMunicipioComarcaId,"
            " strLocalizacao) values (123, 2101, 'Arquivo')"));
    };
    EXPECT_EQ(form->Procurar->text(), QStringLiteral("&Local."));
    form->ProcurarClick();
    EXPECT_EQ(abertas, 1);
    EXPECT_EQ(form->strLocalizacao->text(), QStringLiteral("Arquivo"));
    EXPECT_FALSE(form->cbMudarLocalizacaoFisica->isChecked());
    EXPECT_FALSE(form->pnlLocalizacao->isEnabled());
}

// After a denúncia: the tab lists only the movement's parties, all
// selected; linking with no article asks for one; linking twice keeps one
// link a party; unlinking asks first and removes that link only.
TEST_F(MovimentarLateral, VincularArtigosAposDenuncia) {
    Entrar(false);
    const int movimento = MovimentoComPartes();
    ExecutarAdmin(QStringLiteral(
        "insert into tblMovimentoProcessoParte (intMovimentoId, intMunicipioComarcaId,"
        " intProcessoParteId) select 950, 2101, intProcessoParteId from tblProcessoParte"
        " where intProcessoId = 123 and intMunicipioComarcaId = 2101"
        " order by intProcessoParteId limit 1"));
    auto form = Abrir(123);
    const int aba = form->pgMovimentarProcesso->indexOf(form->TabVincularArtigo);
    EXPECT_FALSE(form->pgMovimentarProcesso->isTabVisible(aba));
    ASSERT_TRUE(form->SqlPrincipal->Locate("intMovimentoId", movimento));

    mensagens.Limpar();
    form->IniciarVinculacaoArtigos(movimento);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "Por favor, agora proceda a vinculação dos artigos às partes denunciadas")});
    EXPECT_EQ(form->pgMovimentarProcesso->currentWidget(), form->TabVincularArtigo);
    ASSERT_EQ(form->SqlPartesProcesso->RecordCount(), 1);
    EXPECT_EQ(form->gridPartesProcesso->selectionModel()->selectedRows().size(), 1);

    mensagens.Limpar();
    form->btnVincularParteArtigoClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "Favor escolher o Artigo a ser vinculado à(s) parte(s) selecionada(s).")});

    Escolher(form->intLeiId, QStringLiteral("1"));
    form->intLeiIdExit();
    Escolher(form->intArtigoId, QStringLiteral("2"));
    mensagens.Limpar();
    form->btnVincularParteArtigoClick();
    form->btnVincularParteArtigoClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Links(movimento), 1);
    ASSERT_EQ(form->SqlArtigoVinculado->RecordCount(), 1);
    EXPECT_EQ(form->SqlArtigoVinculado->FieldByName("strNumeroArtigo").AsString(),
              QStringLiteral("121"));

    mensagens.Limpar();
    mensagens.Responder(Resposta::Nao);
    form->Button1Click();
    ASSERT_EQ(mensagens.Textos().size(), 1);
    EXPECT_TRUE(mensagens.Textos().value(0).startsWith(QStringLiteral("Desvincular o art.121-")));
    EXPECT_EQ(Links(movimento), 1);
    mensagens.Responder(Resposta::Sim);
    form->Button1Click();
    EXPECT_EQ(Links(movimento), 0);
    EXPECT_EQ(form->SqlArtigoVinculado->RecordCount(), 0);

    // Leaving the tab goes back to the list.
    form->pgMovimentarProcesso->setCurrentWidget(form->tabCadastroMovimento);
    EXPECT_EQ(form->pgMovimentarProcesso->currentWidget(), form->tabMovimentacoes);
}

}  // namespace
