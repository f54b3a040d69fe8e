// The initial petition up to its classification: the office-hours rule
// judged by the server's clock when a petition starts, secrecy set by the
// competence, the tabs that a class opens, the warning on cases with the
// same parties, the action value, and a clerk's walk through the wizard
// with every refusal on the way.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

#include "intake/FormResumoProcessos.h"
#include "support/AmbientePeticao.h"

namespace {

class PeticaoInicialTest : public AmbientePeticao<> {
  protected:
    bool Visivel(int aba) const { return form->PagPeticaoInicial->isTabVisible(aba); }
};

// ---------------------------------------------------------------- office hours

TEST_F(PeticaoInicialTest, ExpedienteJulgadoPeloRelogioDoServidorAoIniciar) {
    // The district's anniversary of 2026 moved to a Thursday, for the test.
    ExecutarAdmin(QStringLiteral(
        "insert into tblFeriado (intFeriadoId, intMunicipioComarcaId, dtaInicio, dtaFim)"
        " values (90, 2101, '2026-12-17 00:00', '2026-12-17 00:00')"));
    struct Caso {
        const char* momento;
        bool dentro;
    };
    const Caso casos[] = {
        {"2026-12-18 17:59", true},   // Friday, the last minute
        {"2026-12-18 18:00", false},  // Friday, closed
        {"2026-12-14 07:59", false},  // Monday, not yet open
        {"2026-12-14 08:00", true},   // Monday, open
        {"2026-12-19 10:00", false},  // Saturday
        {"2026-12-20 10:00", false},  // Sunday
        {"2026-12-17 10:00", false},  // a holiday of the district (the whole day)
        {"2026-12-17 23:59", false}, {"2026-12-16 10:00", true},  // the day before the holiday
    };
    Abrir();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.momento);
        FixarRelogio(caso.momento);
        form->InserirClick();
        EXPECT_EQ(form->DentroExpediente, caso.dentro);
        EXPECT_EQ(form->DataServidor, QDateTime::fromString(QString::fromLatin1(caso.momento),
                                                            QStringLiteral("yyyy-MM-dd HH:mm")));
        EXPECT_EQ(DentroDoExpediente(sessao->Conexao, sessao->ComarcaId), caso.dentro);
        // Offered either way: outside office hours "Distribuir" tells why it refuses.
        EXPECT_TRUE(form->Salvar->isEnabled());
    }
    // Another district's holiday does not close this one.
    ExecutarAdmin(QStringLiteral(
        "insert into tblMunicipio (intMunicipioId, strMunicipio, intUFId, intTipoComarcaId)"
        " values (2199, 'Outra Comarca', 10, 1);"
        "insert into tblFeriado (intFeriadoId, intMunicipioComarcaId, dtaInicio, dtaFim)"
        " values (91, 2199, '2026-12-16 00:00', '2026-12-16 00:00')"));
    FixarRelogio("2026-12-16 10:00");
    EXPECT_TRUE(DentroDoExpediente(sessao->Conexao, sessao->ComarcaId));
    EXPECT_FALSE(DentroDoExpediente(sessao->Conexao, 2199));
}

TEST_F(PeticaoInicialTest, InicioGuardadoEDistribuicaoPodeJulgarDeNovo) {
    // Started at 17:59 the petition stays within office hours, while the
    // check by the clock of a later moment no longer is; started at 07:59 it
    // stays outside although the clerk finishes at 09:00.
    FixarRelogio("2026-12-18 17:59");
    Abrir();
    ASSERT_TRUE(form->DentroExpediente);
    FixarRelogio("2026-12-18 18:30");
    EXPECT_TRUE(form->DentroExpediente);
    EXPECT_EQ(form->DataServidor.time(), QTime(17, 59));
    EXPECT_FALSE(DentroDoExpediente(sessao->Conexao, sessao->ComarcaId));

    FixarRelogio("2026-12-14 07:59");
    form->InserirClick();
    FixarRelogio("2026-12-14 09:00");
    EXPECT_FALSE(form->DentroExpediente);
    EXPECT_TRUE(DentroDoExpediente(sessao->Conexao, sessao->ComarcaId));
}

// ---------------------------------------------------------------- secrecy

TEST_F(PeticaoInicialTest, CompetenciaSeisImpoeSegredoEPerguntaAoSair) {
    struct Caso {
        const char* nome;
        bool segredoManual;
        QStringList codigos;
        QList<Resposta> respostas;
        bool segredoFinal;
        int perguntas;
    };
    const Caso casos[] = {
        {"seis marca o segredo", false, {"6"}, {}, true, 0},
        {"trocar para outra e recusar", false, {"6", "1"}, {Resposta::Nao}, false, 1},
        {"trocar para outra e manter", false, {"6", "2"}, {Resposta::Sim}, true, 1},
        {"a pergunta vem uma vez só", false, {"6", "2", "1"}, {Resposta::Sim}, true, 1},
        {"segredo marcado pelo usuário", true, {"1", "2"}, {}, true, 0},
        {"sem segredo nada se pergunta", false, {"1", "2"}, {}, false, 0},
    };
    Abrir();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TFormCadastrarPeticaoInicial::SegredoAutomatico = false;
        form->InserirClick();
        form->Geral->bolSegredoJustica->setChecked(caso.segredoManual);
        for (Resposta resposta : caso.respostas) mensagens.Responder(resposta);
        for (const QString& codigo : caso.codigos) {
            form->Classificacao->intCompetenciaId->setText(codigo);
            form->Classificacao->intCompetenciaIdExit();
            EXPECT_EQ(form->Classificacao->strCompetencia->LookupValue(), codigo);
        }
        EXPECT_EQ(form->Geral->bolSegredoJustica->isChecked(), caso.segredoFinal);
        const QStringList textos = Mensagens();
        EXPECT_EQ(textos.count(QStringLiteral("Manter o processo em segredo de Justiça?")),
                  caso.perguntas);
        EXPECT_EQ(textos.size(), caso.perguntas);
    }
}

// ---------------------------------------------------------------- class tabs

TEST_F(PeticaoInicialTest, ClasseAbreAAbaQuePede) {
    struct Caso {
        int competencia;
        int classe;
        const char* classificacao;
        bool precatoria;
        bool inquerito;
    };
    // One petition, the class changed from one to the next: each choice
    // hides the tab of the class before.
    const Caso casos[] = {
        {2, 279, "2", false, true},   // police inquiry
        {1, 258, "3", true, false},   // order letter
        {2, 283, "1", false, false},  // ordinary criminal action
        {2, 335, "3", true, false},  {6, 1461, "2", false, true},
    };
    Abrir();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.classe);
        Classificar(caso.competencia, caso.classe);
        EXPECT_EQ(form->intClasseCNJId->text(), QString::number(caso.classe));
        EXPECT_EQ(form->intClassificacaoId->text(), QLatin1String(caso.classificacao));
        EXPECT_EQ(Visivel(TFormCadastrarPeticaoInicial::AbaCartaPrecatoria), caso.precatoria);
        EXPECT_EQ(Visivel(TFormCadastrarPeticaoInicial::AbaInquerito), caso.inquerito);
        EXPECT_FALSE(form->Classificacao->memClasseCNJ->toPlainText().isEmpty());
    }
    // A class of the secret competence also keeps the petition secret.
    EXPECT_TRUE(form->Geral->bolSegredoJustica->isChecked());
    EXPECT_TRUE(Mensagens().isEmpty());

    // The page shown again searches by text, letters taken; Enter searches.
    EXPECT_EQ(form->Classificacao->lblResultado->text(), QStringLiteral("Item 1 de 1"));
    form->TabClassificacaoShow();
    EXPECT_TRUE(form->Classificacao->rbTexto->isChecked());
    EXPECT_FALSE(form->Classificacao->cklPesquisa->isHidden());
    EXPECT_EQ(form->Classificacao->strValor->validator(), nullptr);
    form->Classificacao->rbCodigo->click();
    form->Classificacao->strValor->setText(QStringLiteral("987654"));
    Tecla(form->Classificacao->strValor, Qt::Key_Return);
    EXPECT_EQ(form->Classificacao->lblResultado->text(),
              QStringLiteral("Nenhuma ocorrência encontrada"));
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(PeticaoInicialTest, CompetenciasOferecidasSaoAsDasVarasDaComarca) {
    Abrir();
    const QString filtro = form->Classificacao->FiltroCompetenciasVaras();
    EXPECT_EQ(filtro, QStringLiteral("intCompetenciaId IN ( 1, 2, 3, 4, 5, 6, 7, 8 )"));
    QStringList oferecidas;
    for (const QStringList& linha : form->Classificacao->strCompetencia->Linhas().Linhas)
        oferecidas.append(linha.value(0));
    oferecidas.sort();
    EXPECT_EQ(oferecidas.size(), 8) << oferecidas.join(u',').toStdString();

    // A district with no court offers the whole list.
    sessao->ComarcaId = 2102;
    EXPECT_TRUE(form->Classificacao->FiltroCompetenciasVaras().isEmpty());
}

// ---------------------------------------------------------------- same parties

TEST_F(PeticaoInicialTest, MesmasPartesListaAte49ProcessosEDepoisEOutros) {
    // Cases of the district with the same author and defendant; one of the
    // 60 was distributed twice and is still one case.
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, strParteAtiva, "
        "strPartePassiva)"
        " select 90000 + n, 2101, 'AUTOR ' || g.qtd, 'REU ' || g.qtd"
        "   from (values (60, 0), (50, 100), (49, 200)) as g(qtd, base),"
        "        generate_series(g.base + 1, g.base + g.qtd) as n;"
        "insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, "
        "dtaDistribuicao,"
        "                             intVaraId, intCartorioId)"
        " select 90000 + row_number() over (), 2101, intProcessoId, timestamp '2026-01-05 10:00', "
        "1, 1"
        "   from tblProcesso where intProcessoId > 90000;"
        "insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, "
        "dtaDistribuicao,"
        "                             intVaraId, intCartorioId, bolDistribuicaoOuRedistribuicao)"
        " values (99999, 2101, 90001, timestamp '2026-02-05 10:00', 1, 1, 'R');"
        // The same names in another district are not offered.
        "insert into tblMunicipio (intMunicipioId, strMunicipio, intUFId, intTipoComarcaId)"
        " values (2199, 'Outra Comarca', 10, 1);"
        "insert into tblVara (intVaraId, intMunicipioComarcaId, strVara, intTipoVaraId, "
        "intTipoComarcaId,"
        "                     bolUsaCentralMandados) values (1, 2199, 'Vara Única', 1, 1, 'N');"
        "insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio, bolSecretaria)"
        " values (1, 2199, 'Cartório Único', 0);"
        "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, strParteAtiva, "
        "strPartePassiva)"
        " values (90001, 2199, 'AUTOR 49', 'REU 49');"
        "insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, "
        "dtaDistribuicao,"
        "                             intVaraId, intCartorioId)"
        " values (1, 2199, 90001, timestamp '2026-01-05 10:00', 1, 1)"));
    const auto lista = [](int primeiro, int quantos) {
        QStringList ids;
        for (int i = 0; i < quantos; ++i) ids.append(QString::number(primeiro + i));
        return ids.join(QStringLiteral(", "));
    };
    struct Caso {
        int quantidade;
        int primeiro;
        QString numeros;
    };
    const Caso casos[] = {
        {60, 90001, lista(90001, 49) + QStringLiteral(" e outros.")},
        {50, 90101, lista(90101, 49) + QStringLiteral(" e outros.")},
        {49, 90201, lista(90201, 49)},
    };
    Abrir();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.quantidade);
        form->Geral->Partes->strParteAtiva->setText(
            QStringLiteral("AUTOR %1").arg(caso.quantidade));
        form->Geral->Partes->strPartePassiva->setText(
            QStringLiteral("REU %1").arg(caso.quantidade));
        mensagens.Responder(Resposta::Nao);
        form->Geral->Partes->btnLocalizarMesmoReuClick();
        EXPECT_EQ(
            Mensagens(),
            QStringList{QStringLiteral("Existe(m) %1 processo(s) com os mesmos Autor, Réu. \r\n"
                                       "Nos.: %2.\r\n\r\nDeseja exibi-lo(s)?")
                            .arg(caso.quantidade)
                            .arg(caso.numeros)});
    }

    // Yes shows every case found in the summary.
    form->Geral->Partes->strParteAtiva->setText(QStringLiteral("AUTOR 60"));
    form->Geral->Partes->strPartePassiva->setText(QStringLiteral("REU 60"));
    mensagens.Responder(Resposta::Sim);
    int mostrados = -1;
    AoAbrirModal<TFormResumoProcessos>([&](TFormResumoProcessos* resumo) {
        mostrados = resumo->SqlProcesso->RecordCount();
        resumo->close();
    });
    form->Geral->Partes->btnLocalizarMesmoReuClick();
    EXPECT_EQ(mostrados, 60);
    EXPECT_EQ(Mensagens().size(), 1);

    // Nobody else with these parties: the button says so, leaving the
    // defendant's name does not.
    form->Geral->Partes->strPartePassiva->setText(QStringLiteral("NINGUÉM"));
    form->Geral->Partes->strPartePassivaExit();
    EXPECT_TRUE(Mensagens().isEmpty());
    form->Geral->Partes->btnLocalizarMesmoReuClick();
    EXPECT_EQ(
        Mensagens(),
        QStringList{QStringLiteral(
            "Não existem outro(s) processo(s) cadastrados para mesmo autor / réu informado")});
}

// ---------------------------------------------------------------- action value

// Typed key by key after a click into the field, then left with Tab: the
// click selects what the field holds, so the typing replaces it; the amount
// is read the Brazilian way and written back in the screens' money form.
TEST_F(PeticaoInicialTest, ValorDaAcaoDigitadoComoOEscreventeDigita) {
    struct Caso {
        const char* digitado;
        const char* exibido;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"1.000,00", "1.000,00", nullptr},
        {"1234,5", "1.234,50", nullptr},
        {"1000", "1.000,00", nullptr},
        {"1.000", "1.000,00", nullptr},
        {"1234.5", "1.234,50", nullptr},
        {"7", "7,00", nullptr},
        {"0,1", "0,10", nullptr},
        {"1.234.567,89", "1.234.567,89", nullptr},
        {"1,000,00", "1,000,00", "Valor inválido."},
        {"1.00,00", "1.00,00", "Valor inválido."},
        {"1.23,4", "1.23,4", "Valor inválido."},
        {"abc", "abc", "Valor inválido."},
    };
    Abrir();
    QApplication::setActiveWindow(form.get());
    EXPECT_EQ(form->Geral->monValorAcao->text(), QStringLiteral("0,00"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        // Somewhere else first, as the program moves the focus (no exit handler runs).
        form->Geral->intVolumes->setFocus();
        QApplication::processEvents();
        QTest::mouseClick(form->Geral->monValorAcao, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(form->Geral->monValorAcao->hasFocus());
        QTest::keyClicks(form->Geral->monValorAcao, QString::fromUtf8(caso.digitado));
        QTest::keyClick(form->Geral->monValorAcao, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(form->Geral->monValorAcao->text(), QString::fromUtf8(caso.exibido));
        EXPECT_EQ(Mensagens(),
                  caso.mensagem ? QStringList{QString::fromUtf8(caso.mensagem)} : QStringList{});
        // A refused amount keeps the clerk in the field.
        EXPECT_EQ(form->Geral->monValorAcao->hasFocus(), caso.mensagem != nullptr);
    }
}

// ---------------------------------------------------------------- competence by its code

// The competence's code typed and left with Tab: its name shows in
// "Descrição:" and the clerk goes on to the class search, with no list
// left open over it. Other keys than digits are not taken; Enter is
// swallowed and leaves the clerk in the code.
TEST_F(PeticaoInicialTest, CompetenciaDigitadaESaidaComTab) {
    using P = TFormCadastrarPeticaoInicial;
    const QString civel =
        Valor(
            QStringLiteral("select strCompetencia from tblCompetencia where intCompetenciaId = 1"))
            .toString();
    ASSERT_FALSE(civel.isEmpty());
    struct Caso {
        const char* digitado;
        Qt::Key saida;
        const char* codigo;
        bool escolhida;
    };
    const Caso casos[] = {
        {"1", Qt::Key_Tab, "1", true},
        {"a1-", Qt::Key_Tab, "1", true},
        {"1", Qt::Key_Return, "1", false},
    };
    Abrir();
    QApplication::setActiveWindow(form.get());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.digitado) + " " + std::to_string(caso.saida));
        form->InserirClick();
        form->MostrarAba(P::AbaClassificacao, true);
        form->AtivarAba(P::AbaClassificacao);
        QApplication::processEvents();
        QTest::mouseClick(form->Classificacao->intCompetenciaId, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(form->Classificacao->intCompetenciaId->hasFocus());
        QTest::keyClicks(form->Classificacao->intCompetenciaId, QString::fromUtf8(caso.digitado));
        QTest::keyClick(form->Classificacao->intCompetenciaId, caso.saida);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(form->Classificacao->intCompetenciaId->text(), QString::fromUtf8(caso.codigo));
        EXPECT_EQ(form->Classificacao->strCompetencia->currentText(),
                  caso.escolhida ? civel : QString());
        EXPECT_EQ(form->Classificacao->strValor->hasFocus(), caso.escolhida);
        EXPECT_EQ(form->Classificacao->intCompetenciaId->hasFocus(), !caso.escolhida);
        EXPECT_FALSE(form->Classificacao->strCompetencia->view()->isVisible());
        EXPECT_EQ(Mensagens(), QStringList{});
        form->Classificacao->strCompetencia->hidePopup();
    }
}

// ---------------------------------------------------------------- same parties, once

// The cases with the same parties are offered once for a pair of names on
// the way through the tab (leaving the defendant, the advance); again when
// a name changed, or for the next petition; the button always looks.
TEST_F(PeticaoInicialTest, MesmasPartesPerguntadasUmaVezPorParDeNomes) {
    using P = TFormCadastrarPeticaoInicial;
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, strParteAtiva, "
        "strPartePassiva)"
        " values (90001, 2101, 'AUTORA DA SILVA', 'RÉU DE SOUZA'),"
        "        (90002, 2101, 'AUTORA DA SILVA', 'OUTRO RÉU');"
        "insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId,"
        "                             dtaDistribuicao, intVaraId, intCartorioId)"
        " values (90001, 2101, 90001, timestamp '2026-01-05 10:00', 1, 1),"
        "        (90002, 2101, 90002, timestamp '2026-01-05 10:00', 1, 1)"));
    const auto pergunta = [](int processo) {
        return QStringLiteral(
                   "Existe(m) 1 processo(s) com os mesmos Autor, Réu. \r\n"
                   "Nos.: %1.\r\n\r\nDeseja exibi-lo(s)?")
            .arg(processo);
    };
    Abrir();
    const auto preencher = [&] {
        form->Geral->bolAssistenciaJudiciaria->setChecked(true);
        form->Geral->Partes->bolAdvogadoNaoCadastrado->setChecked(true);
        form->Geral->Partes->bolAdvogadoNaoCadastradoClick();
        form->Geral->Partes->strAdvogadoParteAtiva->setText(
            QStringLiteral("ADVOGADA SEM CADASTRO"));
        form->Geral->Partes->strParteAtiva->setText(QStringLiteral("AUTORA DA SILVA"));
        form->Geral->Partes->strPartePassiva->setText(QStringLiteral("RÉU DE SOUZA"));
        form->Geral->IntMunicipioTermoId->SetLookupValue(QString::number(sessao->ComarcaId));
    };
    const auto voltarEAvancar = [&] {
        form->PagPeticaoInicial->setCurrentIndex(P::AbaProcesso);
        ASSERT_EQ(Ativa(), P::AbaProcesso);
        form->SBProcessoClick();
        ASSERT_EQ(Ativa(), P::AbaClassificacao) << Mensagens().join(u'|').toStdString();
    };
    struct Passo {
        const char* descricao;
        std::function<void()> acao;
        QStringList perguntas;
    };
    const Passo passos[] = {
        {"deixar o réu", [&] { form->Geral->Partes->strPartePassivaExit(); }, {pergunta(90001)}},
        {"avançar", [&] { form->SBProcessoClick(); }, {}},
        {"voltar e avançar", voltarEAvancar, {}},
        {"deixar o réu de novo", [&] { form->Geral->Partes->strPartePassivaExit(); }, {}},
        {"o botão", [&] { form->Geral->Partes->btnLocalizarMesmoReuClick(); }, {pergunta(90001)}},
        {"outro réu",
         [&] {
             form->Geral->Partes->strPartePassiva->setText(QStringLiteral("OUTRO RÉU"));
             form->Geral->Partes->strPartePassivaExit();
         },
         {pergunta(90002)}},
        {"voltar e avançar com o outro réu", voltarEAvancar, {}},
        {"a próxima petição",
         [&] {
             form->InserirClick();
             preencher();
             form->SBProcessoClick();
         },
         {pergunta(90001)}},
    };
    preencher();
    for (const Passo& passo : passos) {
        SCOPED_TRACE(passo.descricao);
        mensagens.Responder(Resposta::Nao);
        passo.acao();
        EXPECT_EQ(Mensagens(), passo.perguntas);
    }
}

// ---------------------------------------------------------------- the walk

TEST_F(PeticaoInicialTest, EscreventePercorreOAssistenteAteAClassificacao) {
    using P = TFormCadastrarPeticaoInicial;
    // One earlier case of the same parties.
    ExecutarAdmin(
        QStringLiteral("insert into tblProcesso (intProcessoId, intMunicipioComarcaId, "
                       "strParteAtiva, strPartePassiva)"
                       " values (90001, 2101, 'JOSÉ APARECIDO DA SILVA', 'CONSTRUTORA HORIZONTE');"
                       "insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, "
                       "intProcessoId, dtaDistribuicao,"
                       "                             intVaraId, intCartorioId)"
                       " values (90001, 2101, 90001, timestamp '2026-01-05 10:00', 1, 1)"));
    Abrir();
    ASSERT_EQ(Ativa(), P::AbaProcesso);
    for (int aba = P::AbaClassificacao; aba <= P::AbaDistribuicao; ++aba)
        EXPECT_FALSE(Visivel(aba));
    EXPECT_TRUE(form->pnlAviso->isHidden());

    // Nothing filled in: the author is asked for first; the author has no
    // document, so the warning shows.
    form->SBProcessoClick();
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Defina o nome da parte ativa.")});
    EXPECT_FALSE(form->pnlAviso->isHidden());
    EXPECT_FALSE(Visivel(P::AbaClassificacao));

    // The author, by CPF.
    form->Geral->Partes->btnPesquisaAutorClick();
    form->Geral->Partes->strAutorCPFCNPJ->setText(QStringLiteral("12345678900"));
    form->Geral->Partes->btnPesquisaAutorClick();
    form->Geral->Partes->strAutorCPFCNPJ->setText(QStringLiteral("16899535009"));
    form->Geral->Partes->btnPesquisaAutorClick();
    EXPECT_EQ(Mensagens(),
              (QStringList{QStringLiteral("Informe o documento da parte ativa a ser pesquisada."),
                           QStringLiteral("CPF ou CNPJ inválido"),
                           QStringLiteral("Parte não encontrada")}));
    form->Geral->Partes->strAutorCPFCNPJ->setText(QStringLiteral("52998224725"));
    form->Geral->Partes->strAutorCPFCNPJExit();
    EXPECT_EQ(form->Geral->Partes->strParteAtiva->text(),
              QStringLiteral("JOSÉ APARECIDO DA SILVA"));
    EXPECT_EQ(form->Geral->Partes->intParteAutorId->text(), QStringLiteral("1"));
    EXPECT_TRUE(form->pnlAviso->isHidden());

    // The defendant, typed by hand: no document, no id.
    form->Geral->Partes->btnPesquisaReuClick();
    EXPECT_EQ(
        Mensagens(),
        QStringList{QStringLiteral("Informe o documento da parte passiva a ser pesquisada.")});
    form->Geral->Partes->strReuCPFCNPJ->setText(QStringLiteral("11144477735"));
    form->Geral->Partes->btnPesquisaReuClick();
    EXPECT_EQ(form->Geral->Partes->intParteReuId->text(), QStringLiteral("2"));
    int letra = Qt::Key_C;
    form->Geral->Partes->strPartePassivaKeyDown(letra);
    form->Geral->Partes->strPartePassiva->setText(QStringLiteral("CONSTRUTORA HORIZONTE"));
    EXPECT_TRUE(form->Geral->Partes->intParteReuId->text().isEmpty());
    EXPECT_TRUE(
        form->Geral->Partes->strReuCPFCNPJ->text().remove(u'.').remove(u'-').trimmed().isEmpty());

    // The lawyer: the read-only name refuses typing; the OAB and its state
    // are asked for; a number nobody holds is refused.
    int tecla = Qt::Key_X;
    form->Geral->Partes->strAdvogadoParteAtivaKeyDown(tecla);
    form->Geral->Partes->btnPesquisaAdvogadoClick();
    form->Geral->Partes->strOab->setText(QStringLiteral("99999"));
    form->Geral->Partes->btnPesquisaAdvogadoClick();
    form->Geral->Partes->intUFId->SetLookupValue(QStringLiteral("10"));
    form->Geral->Partes->btnPesquisaAdvogadoClick();
    EXPECT_EQ(
        Mensagens(),
        (QStringList{
            QStringLiteral(
                "Para preencher essas informações, marque a opção \"Advogado não cadastrado\"."),
            QStringLiteral("Informe o número da OAB."), QStringLiteral("Informe a UF da OAB."),
            QStringLiteral("Por favor, digite uma OAB válida ou indique que o Advogado não está "
                           "cadastrado, se for o caso.")}));
    form->SBProcessoClick();
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral(
                               "Por favor, digite uma OAB válida ou indique que o Advogado "
                               "não está cadastrado, se for o caso.")});
    form->Geral->Partes->strOabEnter();
    form->Geral->Partes->strOab->setText(QStringLiteral("12345"));
    form->Geral->Partes->strOabExit();
    EXPECT_EQ(form->Geral->Partes->strAdvogadoParteAtiva->text(),
              QStringLiteral("ANTÔNIO CARLOS MENDES"));
    EXPECT_EQ(form->Geral->Partes->intAdvogadoAutorId->text(), QStringLiteral("1"));

    // On duty: a date is needed, it must be one, not in the future, and
    // outside office hours (now is Wednesday 16/12/2026 10:00).
    form->Geral->bolPlantao->setChecked(true);
    EXPECT_FALSE(form->Geral->dtaPlantao->isHidden());
    form->SBProcessoClick();
    for (const char* data :
         {"31/02/2026 10:00", "17/12/2026 03:00", "16/12/2026 09:00", "12/12/2026 10:00"}) {
        form->Geral->dtaPlantao->setText(QLatin1String(data));
        form->dtaPlantaoExit();
    }
    EXPECT_EQ(Mensagens(), (QStringList{QStringLiteral("Data de Plantão Inválida"),
                                        QStringLiteral("Data inválida"),
                                        QStringLiteral("A data do plantão não é válida."),
                                        QStringLiteral("A data do plantão não é válida.")}));

    // The action value.
    form->Geral->monValorAcao->setText(QStringLiteral("abc"));
    form->Geral->monValorAcaoExit();
    form->Geral->monValorAcao->clear();
    form->SBProcessoClick();
    EXPECT_EQ(Mensagens(),
              (QStringList{QStringLiteral("Valor inválido."),
                           QStringLiteral("Informações sobre o valor da ação estão inválidas")}));
    form->Geral->monValorAcao->setText(QStringLiteral("1500"));
    form->Geral->monValorAcaoExit();

    // A required field (as a variant of the form declares some) must be
    // filled before the advance.
    form->CamposObrigatorios.Declarar(
        {form->Geral->strObservacao, QStringLiteral("Os campos em destaque devem ser preenchidos!"),
         form->TabProcesso});
    form->SBProcessoClick();
    EXPECT_EQ(Mensagens(),
              QStringList{QStringLiteral("Os campos em destaque devem ser preenchidos!")});
    EXPECT_EQ(CorDe(form->Geral->strObservacao), clCampoRecusado);
    EXPECT_EQ(Ativa(), P::AbaProcesso);
    form->Geral->strObservacao->setPlainText(QStringLiteral("DELEGACIA REGIONAL"));

    // The advance offers the earlier case of the same parties, then opens
    // the classification.
    mensagens.Responder(Resposta::Nao);
    form->SBProcessoClick();
    EXPECT_EQ(Mensagens(),
              QStringList{QStringLiteral("Existe(m) 1 processo(s) com os mesmos Autor, Réu. \r\n"
                                         "Nos.: 90001.\r\n\r\nDeseja exibi-lo(s)?")});
    EXPECT_EQ(CorDe(form->Geral->strObservacao), clCampoObrigatorio);
    ASSERT_TRUE(Visivel(P::AbaClassificacao));
    ASSERT_EQ(Ativa(), P::AbaClassificacao);

    // Classification: a competence and a class are needed; a class code
    // must be a number.
    form->Classificacao->strCompetenciaExit();
    form->SBClassificacaoClick();
    EXPECT_EQ(mensagens.registros.last().tipo, TipoMensagem::Informacao);
    Classificar(2, 0);
    form->Classificacao->strValor->setText(QStringLiteral("abc"));
    form->Classificacao->btnPesquisarClick();
    EXPECT_EQ(
        Mensagens(),
        (QStringList{QStringLiteral("Você deve selecionar uma competência."),
                     QStringLiteral("Selecione uma Competência e uma Classe para o processo."),
                     QStringLiteral("Informe o código do assunto"),
                     QStringLiteral("Informe o código do assunto")}));
    Classificar(2, 279);
    EXPECT_TRUE(Visivel(P::AbaInquerito));
    EXPECT_FALSE(Visivel(P::AbaCartaPrecatoria));

    // Back to the first tab and on again by the tabs themselves; an invalid
    // value keeps the clerk where the check failed.
    form->Geral->monValorAcao->setText(QStringLiteral("-1"));
    form->PagPeticaoInicial->setCurrentIndex(P::AbaProcesso);
    EXPECT_EQ(Mensagens(),
              QStringList{QStringLiteral("Informações sobre o valor da ação estão inválidas")});
    EXPECT_EQ(Ativa(), P::AbaClassificacao);
    form->Geral->monValorAcao->setText(QStringLiteral("1500,00"));

    // F9 advances to the inquiry, which asks for its police district and
    // number; then, with costs due, the costs tab.
    int f9 = Qt::Key_F9;
    form->FormKeyDown(f9, Qt::NoModifier);
    ASSERT_EQ(Ativa(), P::AbaInquerito);
    form->Inquerito->intDistritoPolicialIdExit();
    form->SBInqueritoClick();
    EXPECT_EQ(Mensagens(),
              (QStringList{QStringLiteral("Deve ser selecionado um distrito policial."),
                           QStringLiteral("O campo NÚMERO DO INQUÉRITO é obrigatório.")}));
    form->Inquerito->intDistritoPolicialId->SetLookupValue(QStringLiteral("1"));
    form->Inquerito->strNumeroInquerito->setText(QStringLiteral("123/2026"));
    f9 = Qt::Key_F9;
    form->FormKeyDown(f9, Qt::NoModifier);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_TRUE(Visivel(P::AbaCustas));
    EXPECT_EQ(Ativa(), P::AbaCustas);
    EXPECT_FALSE(Visivel(P::AbaDistribuicao));

    // The clerk goes back and takes an order letter instead, with legal aid.
    form->PagPeticaoInicial->setCurrentIndex(P::AbaClassificacao);
    ASSERT_EQ(Ativa(), P::AbaClassificacao);
    Classificar(1, 258);
    EXPECT_TRUE(Visivel(P::AbaCartaPrecatoria));
    EXPECT_FALSE(Visivel(P::AbaInquerito));
    form->SBClassificacaoClick();
    ASSERT_EQ(Ativa(), P::AbaCartaPrecatoria);
    form->CartaPrecatoria->intMunicipioCartaPrecatoriaIdExit();
    form->CartaPrecatoria->dtaExpedicao->setText(QStringLiteral("31/13/2026"));
    form->CartaPrecatoria->dtaExpedicaoExit();
    form->SBCartaPrecatoriaClick();
    form->CartaPrecatoria->strNumeroCartaPrecatoria->setText(QStringLiteral("CP 45/2026"));
    form->SBCartaPrecatoriaClick();
    form->CartaPrecatoria->strDeprecante->setText(
        QStringLiteral("JUIZ DA 3ª VARA DE PORTO ALEGRE"));
    form->CartaPrecatoria->strPrazoCumprimento->setValue(-1);
    form->SBCartaPrecatoriaClick();
    EXPECT_EQ(Mensagens(),
              (QStringList{QStringLiteral("Deve ser selecionado uma comarca de origem."),
                           QStringLiteral("Data Inválida!"),
                           QStringLiteral("O campo NÚMERO DA CARTA PRECATÓRIA é obrigatório."),
                           QStringLiteral("O campo DEPRECANTE é obrigatório."),
                           QStringLiteral("O campo PRAZO PARA CUMPRIMENTO  é obrigatório.")}));
    form->CartaPrecatoria->strPrazoCumprimento->setValue(30);
    form->Geral->bolAssistenciaJudiciaria->setChecked(true);
    form->SBCartaPrecatoriaClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_FALSE(Visivel(P::AbaCustas));
    EXPECT_TRUE(Visivel(P::AbaDistribuicao));
    EXPECT_EQ(Ativa(), P::AbaDistribuicao);
    // "Distribuir" is offered all along, so that F3 tells what is still missing.
    EXPECT_TRUE(form->Salvar->isEnabled());

    // F2 starts the next petition from the first tab.
    int f2 = Qt::Key_F2;
    form->FormKeyDown(f2, Qt::NoModifier);
    EXPECT_EQ(Ativa(), P::AbaProcesso);
    for (int aba = P::AbaClassificacao; aba <= P::AbaDistribuicao; ++aba)
        EXPECT_FALSE(Visivel(aba));
    EXPECT_TRUE(form->Geral->Partes->strParteAtiva->text().isEmpty());
    EXPECT_TRUE(form->intClasseCNJId->text().isEmpty());
    EXPECT_EQ(form->Geral->monValorAcao->text(), QStringLiteral("0,00"));
}

}  // namespace
