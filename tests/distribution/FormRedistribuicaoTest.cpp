// Redistributing a case on screen, as the distribution desk does: the type
// list by the courts of the competence, each refusal of the save in its
// order, the classes that show the inquiry and the letter, a reference
// number that finds no case, and a case of court 1 drawn to court 10 with
// the result form and the redistribution's delivery receipt; the case's
// pages, the competence typed by its code, the codes that take digits only,
// F2 and the installation's environmental notice.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "distribution/FormRedistribuicao.h"
#include "distribution/PaginasDadosRedistribuicao.h"
#include "distribution/RedistribuicaoRegras.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ArvoreClasses.h"
#include "framework/EntradaNumeroProcesso.h"
#include "intake/FormComprovante.h"
#include "intake/FormResultadoDistribuicao.h"
#include "intake/SelecaoClasse.h"
#include "support/AmbientePeticao.h"

namespace {

// ---------------------------------------------------------------- the rules

TEST(RedistribuicaoRegras, TiposPelasVarasDaCompetencia) {
    struct Caso {
        int varas;
        QString filtro;
        bool habilitada;
    };
    // No court gives no filter and no redistribution. One court leaves only types 4 and 2, and
    // from two courts on every type but 4 is offered. The filter starts with " and" because it is
    // appended to an existing condition.
    for (const Caso& c :
         {Caso{0, QString(), false},
          Caso{1, QStringLiteral(" and intTipoDistribuicaoId in (4,2) "), true},
          Caso{2, QStringLiteral(" and intTipoDistribuicaoId not in (4) "), true},
          Caso{5, QStringLiteral(" and intTipoDistribuicaoId not in (4) "), true}}) {
        EXPECT_EQ(FiltroTiposRedistribuicao(c.varas), c.filtro) << c.varas;
        EXPECT_EQ(RedistribuicaoHabilitada(c.varas, true), c.habilitada) << c.varas;
        // A false second argument disables the redistribution whatever the number of courts.
        EXPECT_FALSE(RedistribuicaoHabilitada(c.varas, false)) << c.varas;
    }
    // The same label serves two entries: type 2 asks for a reference case, types 3 and 12 for a
    // court. Type 1 needs neither, so the label is empty.
    EXPECT_EQ(RotuloReferenciaVara(2), QStringLiteral("Processo Referência:"));
    EXPECT_EQ(RotuloReferenciaVara(3), QStringLiteral("Vara:"));
    EXPECT_EQ(RotuloReferenciaVara(12), QStringLiteral("Vara:"));
    EXPECT_EQ(RotuloReferenciaVara(1), QString());
}

TEST(RedistribuicaoRegras, RecusasDoSalvarNaOrdem) {
    // A record that passes every rule. The reason has exactly six letters once the outer spaces
    // are trimmed, the shortest length shown to be accepted. The last three fields stay empty
    // because type 1 does not need them.
    const DadosRedistribuicao valido{QStringLiteral("1"),
                                     QStringLiteral("7"),
                                     1,
                                     QStringLiteral("1"),
                                     QStringLiteral(" Motivo "),
                                     {},
                                     {},
                                     {}};
    struct Caso {
        const char* nome;
        // A plain function pointer is enough because the lambdas capture nothing; each one spoils
        // only what its case is about.
        void (*mudar)(DadosRedistribuicao&);
        QString mensagem;  // empty: accepted
        int aba;
        QString controle;
    };
    // A refusal carries the message, the tab and the name of the control concerned. Renaming a
    // control in the form therefore means changing the name in the rules and here as well.
    const Caso casos[] = {
        {"válido com seis letras", [](DadosRedistribuicao&) {}, {}, -1, {}},
        {"sem competência", [](DadosRedistribuicao& d) { d.Competencia.clear(); },
         QStringLiteral("Competência não definida."), kAbaClassificacao,
         QStringLiteral("intCompetenciaId")},
        {"sem classe", [](DadosRedistribuicao& d) { d.Classe.clear(); },
         QStringLiteral("Classe não definida."), kAbaClassificacao, QStringLiteral("tv1")},
        {"sem tipo", [](DadosRedistribuicao& d) { d.Tipo = 0; },
         QStringLiteral("Tipo de Distribuição Inválido!"), kAbaRedistribuicao,
         QStringLiteral("lkpTipoDistribuicao")},
        {"sem motivo", [](DadosRedistribuicao& d) { d.MotivoId.clear(); },
         QStringLiteral("É Obrigatorio o preenchimento do Motivo da Redistribuição!"),
         kAbaRedistribuicao, QStringLiteral("IntMotivoRedistribuicaoId")},
        {"cinco letras após aparar",
         [](DadosRedistribuicao& d) { d.Motivo = QStringLiteral("  Erros  "); },
         QStringLiteral(
             "É Obrigatorio o preenchimento do descritivo do  Motivo da Redistribuição!"),
         kAbaRedistribuicao, QStringLiteral("memMotivo")},
        {"dependência sem referência", [](DadosRedistribuicao& d) { d.Tipo = 2; },
         QStringLiteral("Distribuição por Dependência!\rPor favor digite um número do processo "
                        "referencia!"),
         kAbaRedistribuicao, QStringLiteral("edtPesquisa")},
        {"dependência com referência inexistente",
         [](DadosRedistribuicao& d) {
             // For the rules -1 is a reference that has been filled in. A number that finds no
             // case is reported by the form's save with a message of its own.
             d.Tipo = 2;
             d.Referencia = QStringLiteral("-1");
         },
         {},
         -1,
         {}},
        {"dirigida sem vara",
         [](DadosRedistribuicao& d) {
             // Directed types need both a court and an office. This case gives only the office and
             // the next one only the court, so each message is reached separately.
             d.Tipo = 12;
             d.Cartorio = QStringLiteral("1");
         },
         QStringLiteral("É Necessário Escolher uma Vara."), kAbaRedistribuicao,
         QStringLiteral("lkpVara")},
        {"dirigida sem cartório",
         [](DadosRedistribuicao& d) {
             d.Tipo = 3;
             d.Vara = QStringLiteral("10");
         },
         QStringLiteral("É Necessário Escolher um Cartório."), kAbaRedistribuicao,
         QStringLiteral("lkpCartorioId")},
    };
    for (const Caso& c : casos) {
        // A fresh copy for each case keeps the change of one from reaching the next.
        DadosRedistribuicao dados = valido;
        c.mudar(dados);
        // The default refusal stands for acceptance, so its tab must be -1 and its control empty,
        // as the accepted cases expect.
        const Recusa recusa = RecusaRedistribuicao(dados).value_or(Recusa{});
        EXPECT_EQ(recusa.Mensagem, c.mensagem) << c.nome;
        EXPECT_EQ(recusa.Aba, c.aba) << c.nome;
        EXPECT_EQ(recusa.Controle, c.controle) << c.nome;
    }
}

TEST(RedistribuicaoRegras, PerguntaEAbasDaClasse) {
    // Without appended cases the question is short and ends in a space, which belongs to the text
    // compared.
    EXPECT_EQ(PerguntaRedistribuicao(QStringLiteral("N1"), {}),
              QStringLiteral("Deseja redistribuir o processo N1? "));
    // Each appended case gets a line of its own, and the closing sentence warns that these cases
    // follow automatically by dependency.
    EXPECT_EQ(
        PerguntaRedistribuicao(QStringLiteral("N1"), {QStringLiteral("A1"), QStringLiteral("A2")}),
        QStringLiteral("O(s) processo(s) abaixo está(ão) apensado(s) ao processo N1 "
                       "(processo principal).\r- A1 (apenso)\r- A2 (apenso)\r\rContinuar a "
                       "redistribuição do processo principal e do(s) processo(s) "
                       "apensado(s), automaticamente, por dependência?"));
    // The error number and the text returned go into the message as they are, after a carriage
    // return and the spacing shown.
    EXPECT_EQ(MensagemFalhaRedistribuicao(-99, QStringLiteral("erro")),
              QStringLiteral("Não foi possível redistribuir o processo!\rErro N.:-99\r Ocorreu "
                             "um erro\r Por favor, tente novamente."));
    struct Classe {
        int id;
        bool inquerito;
        bool carta;
    };
    // Four classes bring up the inquiry, eight others the letter, and class 7 neither; no class
    // listed belongs to both groups.
    for (const Classe& c :
         {Classe{115, true, false}, Classe{279, true, false}, Classe{280, true, false},
          Classe{1461, true, false}, Classe{258, false, true}, Classe{261, false, true},
          Classe{335, false, true}, Classe{355, false, true}, Classe{1451, false, true},
          Classe{1455, false, true}, Classe{1474, false, true}, Classe{1478, false, true},
          Classe{7, false, false}}) {
        EXPECT_EQ(ClasseDeInquerito(c.id), c.inquerito) << c.id;
        EXPECT_EQ(ClasseDeCarta(c.id), c.carta) << c.id;
    }
}

TEST(RedistribuicaoRegras, CodigoSoDeDigitosEAvisoAmbiental) {
    struct Tecla {
        QString texto;
        bool entra;
    };
    // Backspace, Enter and keys that produce no text must pass, or the field could not be edited
    // or left. The control character 0x16, which Ctrl+V produces, is stopped, and so is "12",
    // because a key is expected to bring a single character.
    for (const Tecla& t :
         {Tecla{QStringLiteral("0"), true}, Tecla{QStringLiteral("9"), true},
          Tecla{QStringLiteral("\b"), true}, Tecla{QStringLiteral("\r"), true},
          Tecla{QString(), true}, Tecla{QStringLiteral("a"), false},
          Tecla{QStringLiteral(" "), false}, Tecla{QStringLiteral("-"), false},
          Tecla{QStringLiteral("\x16"), false}, Tecla{QStringLiteral("12"), false}})
        EXPECT_EQ(TeclaDoCodigo(t.texto), t.entra) << t.texto.toStdString();

    struct Aviso {
        int comarca;
        const char* comarcas;
        const char* competenciaAviso;
        const char* competencia;
        bool exigido;
    };
    // Districts are separated by hyphens and compared as whole entries, leading zeros aside: 5 is
    // found in "005", but 2101 is not found in "21011" nor 210 in "2101". Spaces around the
    // competence are ignored. An empty configured competence does not match an empty one, so an
    // unset installation gives no notice.
    for (const Aviso& a :
         {Aviso{2101, "0050-2101", "12", "12", true}, Aviso{50, "0050-050", "12", "12", true},
          Aviso{5, "005", "12", " 12 ", true}, Aviso{2101, "0050-2101", "12", "1", false},
          Aviso{2101, "0050-21011", "12", "12", false}, Aviso{210, "2101", "12", "12", false},
          Aviso{2101, "", "12", "12", false}, Aviso{2101, "2101", "", "", false}})
        EXPECT_EQ(AvisoAmbientalExigido(a.comarca, QString::fromLatin1(a.comarcas),
                                        QString::fromLatin1(a.competenciaAviso),
                                        QString::fromLatin1(a.competencia)),
                  a.exigido)
            << a.comarca << " " << a.comarcas << " " << a.competencia;
}

// ---------------------------------------------------------------- the form

// The distribution desk with the installation's class cache, as the program runs.
class FormRedistribuicaoTest : public AmbientePeticao<TFormRedistribuicao> {
  protected:
    void SetUp() override {
        AmbientePeticao<TFormRedistribuicao>::SetUp();
        if (HasFatalFailure()) return;
        // Sector 205 puts case 123 within the distribution, without which the form would refuse
        // it. Case 124 is left where it is and serves as the one outside.
        ExecutarAdmin(
            QStringLiteral("update tblProcesso set intSetorId = 205 where "
                           "intMunicipioComarcaId = 2101 and intProcessoId = 123"));
    }

    // The case is loaded before the form is shown, so messages about it are already recorded when
    // this returns. A test that checks them must clear older ones before calling.
    auto Abrir(int processo) {
        auto form = TFormModelo::Criar<TFormRedistribuicao>(janela.get());
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }

    // Imitates a choice in the drop-down list. Setting the value alone is not enough: the close-up
    // handler is what brings up the reference or the court and office for the type.
    static void Tipo(TFormRedistribuicao* form, int tipo) {
        form->PagRedistribuicao->setCurrentWidget(form->TabRedistribuicao);
        form->lkpTipoDistribuicao->SetLookupValue(QString::number(tipo));
        form->lkpTipoDistribuicaoCloseUp();
    }

    // Follows the case's reference to the distribution it currently points to and returns that
    // court. Both tables are matched by district as well as by number, and the district is always
    // 2101.
    int VaraAtual(int processo) {
        return Valor(
                   QStringLiteral("select d.intVaraId from tblProcessoReferencia r join "
                                  "tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId "
                                  "and d.intMunicipioComarcaId = r.intMunicipioComarcaId where "
                                  "r.intMunicipioComarcaId = 2101 and r.intProcessoId = %1")
                       .arg(processo))
            .toInt();
    }
};

TEST_F(FormRedistribuicaoTest, CasoDaVara1SorteadoParaAVara10) {
    // The starting court is checked first, since ending in court 10 would prove nothing if the
    // case were already there.
    ASSERT_EQ(VaraAtual(123), 1);
    auto form = Abrir(123);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Ultima().toStdString();
    EXPECT_EQ(form->Classificacao->intCompetenciaId->text(), QStringLiteral("1"));
    EXPECT_EQ(form->intClasseCNJId->text(), QStringLiteral("7"));
    Tipo(form.get(), 1);
    // Two courts take competence 1: the only-court type is not offered.
    EXPECT_EQ(form->SqlTipoDistribuicao->Sql().count(QStringLiteral("not in (4)")), 1);
    EXPECT_TRUE(form->Salvar->isEnabled());
    form->IntMotivoRedistribuicaoId->SetLookupValue(QStringLiteral("1"));
    // Five letters, one short of the minimum. The refusal comes before any question, so no answer
    // is queued for this save.
    form->memMotivo->setPlainText(QStringLiteral("Erros"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral(
                  "É Obrigatorio o preenchimento do descritivo do  Motivo da Redistribuição!"));
    form->memMotivo->setPlainText(QStringLiteral("Impedimento do juiz titular"));

    QString vara;
    QString tipo;
    // The result form opens inside SalvarClick, so its handler must be in place beforehand. It
    // copies the texts while the form exists and closes it so that the save can go on.
    AoAbrirModal<TFormResultadoDistribuicao>([&](TFormResultadoDistribuicao* resultado) {
        vara = resultado->strVara->text();
        tipo = resultado->strTipoDistribuicao->text();
        resultado->FecharClick();
    });
    // Drops the refusal of the short reason, so that the first message recorded next is the
    // confirmation.
    mensagens.Limpar();
    // Answers are given in the order of the questions: yes to the redistribution, no to printing
    // the receipt.
    mensagens.Responder(Resposta::Sim);
    mensagens.Responder(Resposta::Nao);  // "Deseja imprimir o protocolo?"
    form->SalvarClick();
    ASSERT_GE(mensagens.Textos().size(), 1);
    EXPECT_TRUE(
        mensagens.Textos().first().startsWith(QStringLiteral("Deseja redistribuir o processo ")));
    // The draw has one possible outcome here. Two courts take competence 1 and the present court 1
    // is left out, so only court 10 remains.
    EXPECT_EQ(VaraAtual(123), 10);
    EXPECT_EQ(vara, Valor(QStringLiteral("select strVara from tblVara where intVaraId = 10 and "
                                         "intMunicipioComarcaId = 2101"))
                        .toString());
    EXPECT_FALSE(tipo.isEmpty());
    // The draw's record must name court 1 as the excluded one; the change of court alone would not
    // show why it was left out.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblSorteioDistribuicao where "
                                   "intMunicipioComarcaId = 2101 and intProcessoId = 123 and "
                                   "intVaraExcluidaId = 1"))
                  .toInt(),
              1);

    // Printing was declined above, so the receipt is generated directly from the stored data. Its
    // heading shows that the case's last distribution is treated as a redistribution.
    TformComprovante recibo;
    recibo.IdProcesso = 123;
    const relatorio::Documento doc = recibo.Gerar();
    EXPECT_EQ(doc.Procurar(QStringLiteral("PROTOCOLO DE ENTREGA - REDISTRIBUIÇÃO")).size(), 1u);
}

TEST_F(FormRedistribuicaoTest, ReferenciaQueNaoExisteEForaDaDistribuicao) {
    auto form = Abrir(123);
    // Type 2 is the one by dependency, so picking it must bring up the entry for the reference
    // case under its own label.
    Tipo(form.get(), 2);
    EXPECT_TRUE(form->Referencia->isVisibleTo(form.get()));
    EXPECT_EQ(form->lblReferencia_Vara->text(), QStringLiteral("Processo Referência:"));
    form->IntMotivoRedistribuicaoId->SetLookupValue(QStringLiteral("1"));
    form->memMotivo->setPlainText(QStringLiteral("Conexão com outro processo"));
    // The parts follow the national unified numbering: sequence, check digits, year, branch of
    // justice, court and unit of origin. No case has this sequence number.
    form->Referencia->SetPartes({QStringLiteral("9999999"), QStringLiteral("00"),
                                 QStringLiteral("2026"), QStringLiteral("8"), QStringLiteral("26"),
                                 QStringLiteral("0001")});
    form->SalvarClick();
    // The search leaves -1 as its mark for a number without a case. The rules take that as filled
    // in, so the user reads this specific message and not the request to type a number.
    EXPECT_EQ(form->edtProcessoReferencia->text(), QStringLiteral("-1"));
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Não existe nenhum processo com este número ou o processo "
                             "referência possui outra competência!\rPor favor digite um número "
                             "de processo válido!"));
    EXPECT_EQ(VaraAtual(123), 1);

    // A case outside the distribution sector is told so and cannot be redistributed.
    mensagens.Limpar();
    auto fora = Abrir(124);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Processo não se encontra na distribuição")});
    // Saving is disabled from the start, so the user does not fill in a redistribution that could
    // not be made.
    EXPECT_FALSE(fora->Salvar->isEnabled());
}

// The demonstration's case with an active appended case: the longer question
// names it, and it follows to the same court by dependency.
TEST_F(FormRedistribuicaoTest, ApensoAtivoVaiJuntoComOPrincipal) {
    const QString apenso = Valor(QStringLiteral("select strNumeroUnico from tblProcesso where "
                                                "intMunicipioComarcaId = 2101 and intProcessoId = "
                                                "5603"))
                               .toString();
    // With an empty number the check of the question's text below would no longer identify the
    // appended case.
    ASSERT_FALSE(apenso.isEmpty());
    auto form = Abrir(5602);
    Tipo(form.get(), 1);
    form->IntMotivoRedistribuicaoId->SetLookupValue(QStringLiteral("2"));
    form->memMotivo->setPlainText(QStringLiteral("Suspeição do juiz da vara"));
    // Nothing of the result is examined here, but the form still has to be closed for the save to
    // return.
    AoAbrirModal<TFormResultadoDistribuicao>(
        [](TFormResultadoDistribuicao* resultado) { resultado->FecharClick(); });
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    mensagens.Responder(Resposta::Nao);
    form->SalvarClick();
    ASSERT_GE(mensagens.Textos().size(), 1);
    EXPECT_TRUE(mensagens.Textos().first().startsWith(
        QStringLiteral("O(s) processo(s) abaixo está(ão) apensado(s) ao processo ")));
    // The whole line is searched for, from the carriage return to the suffix, so the number has to
    // appear as an item of the list and not just somewhere in the text.
    EXPECT_TRUE(mensagens.Textos().first().contains(QStringLiteral("\r- ") + apenso +
                                                    QStringLiteral(" (apenso)")));
    // Only the principal case was opened in the form; the same save also moved 5603.
    EXPECT_EQ(VaraAtual(5602), 10);
    EXPECT_EQ(VaraAtual(5603), 10);
}

// The case's pages: the header as the form words it, the registration with
// the subjects read when their page is shown, the parties with the current
// one's lawyers, aliases and documents, the costs; then a second case from
// the chooser in the same form.
TEST_F(FormRedistribuicaoTest, PaginasDoProcessoEDoSegundoProcesso) {
    // Case 123's cost account as the costs office itemised it.
    ExecutarAdmin(QStringLiteral(
        "insert into tblCustasDiscriminacao (intCustasId, intMunicipioComarcaId, intTipoCustas"
        "Id, monCustasDiscriminacao) values (1, 2101, 1, 150.00), (1, 2101, 2, 100.40)"));
    auto form = Abrir(123);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Ultima().toStdString();
    QStringList legendas;
    // A hidden label keeps its text, so only captions visible within the form are collected.
    // Otherwise those this case must not show could still be found.
    for (QLabel* rotulo : form->gb_DadosProcessos->findChildren<QLabel*>())
        if (rotulo->isVisibleTo(form.get())) legendas << rotulo->text();
    // The office's caption is the district's own term.
    EXPECT_TRUE(legendas.contains(Sessao().TermoCartorio));
    EXPECT_TRUE(legendas.contains(QStringLiteral("Localização:")));
    EXPECT_FALSE(legendas.contains(QStringLiteral("Secretaria:")));
    EXPECT_FALSE(legendas.contains(QStringLiteral("Valor da Ação:")));
    EXPECT_EQ(form->lblCompetencia->text(),
              Valor(QStringLiteral("select upper(strCompetencia) from tblCompetencia where "
                                   "intCompetenciaId = 1"))
                  .toString());
    EXPECT_EQ(form->lblClasseCNJ->text(),
              Valor(QStringLiteral("select coalesce(strClasseCNJDescricao, '') from tblClasseCNJ "
                                   "where intClasseCNJId = 7"))
                  .toString());

    TPaginaProcessoRedistribuicao* processo = form->PaginaProcesso;
    EXPECT_EQ(processo->lblQuantidadeDocumentos->text(), QStringLiteral("12"));
    EXPECT_TRUE(processo->lblObservacao->text().startsWith(QStringLiteral("Pedido de indeniza")));
    // Subjects are read only when their page is first shown. The flag is still false here, and
    // making the page current is what opens the query.
    EXPECT_FALSE(processo->AssuntosCarregados());
    form->PagRedistribuicao->setCurrentWidget(form->TabProcesso);
    ASSERT_TRUE(processo->SqlAssunto->Active());
    EXPECT_EQ(processo->SqlAssunto->RecordCount(), 2);
    EXPECT_EQ(processo->SqlAssunto->FieldByName(u"strProcessoAssunto").AsString(),
              Valor(QStringLiteral("select FDescricaoAssuntoCNJ(10431)")).toString());

    TPaginaPartesRedistribuicao* partes = form->PaginaPartes;
    EXPECT_EQ(partes->SqlPartes->RecordCount(),
              Valor(QStringLiteral("select count(*) from tblProcessoParte where intProcessoId = "
                                   "123 and intMunicipioComarcaId = 2101"))
                  .toInt());
    // Lawyers, aliases and documents follow the current party, so the party is located first and
    // the detail queries are checked afterwards.
    ASSERT_TRUE(partes->SqlPartes->Locate(u"intParteId", 1));
    EXPECT_EQ(partes->SqlAdvogados->RecordCount(), 1);
    EXPECT_EQ(partes->SqlAdvogados->FieldByName(u"strAdvogado").AsString(),
              QStringLiteral("ANTÔNIO CARLOS MENDES"));
    EXPECT_EQ(partes->SqlDocumentos->RecordCount(), 2);
    // A document reads as a description, a separator and the number; only the end is compared,
    // which leaves the description open.
    EXPECT_TRUE(partes->SqlDocumentos->FieldByName(u"Documento")
                    .AsString()
                    .endsWith(QStringLiteral(" - 52998224725")));

    TPaginaCustasRedistribuicao* custas = form->PaginaCustas;
    EXPECT_EQ(custas->lblNumeroBoleto->text(), QStringLiteral("12345678901"));
    EXPECT_EQ(custas->lblDataPagamento->text(), QStringLiteral("31/01/2024"));
    // Amounts are shown in the Brazilian manner, with a comma for the decimals and a point for the
    // thousands.
    EXPECT_EQ(custas->lblTotalCustas->text(), QStringLiteral("250,40"));
    EXPECT_EQ(custas->lblValorAcao->text(), QStringLiteral("15.000,50"));

    // Case 201 from the chooser: its subject, its accused's alias, a legal
    // person's trade name, and a slip paid online with no cost account.
    form->hide();
    mensagens.Limpar();
    // The same form and the same page objects take the second case, so the pointers obtained above
    // stay in use and everything left over from case 123 must be replaced.
    form->AbrirProcesso(201);
    form->show();
    form->PagRedistribuicao->setCurrentWidget(form->TabProcesso);
    // One subject where case 123 had two shows that the list was read again for the new case.
    ASSERT_EQ(processo->SqlAssunto->RecordCount(), 1);
    EXPECT_EQ(processo->SqlAssunto->FieldByName(u"strProcessoAssunto").AsString(),
              Valor(QStringLiteral("select FDescricaoAssuntoCNJ(3419)")).toString());
    // Party 11 is a natural person, for whom the alias query is open. For party 10, a legal
    // person, it must be closed, and the column strMae carries the trade name.
    ASSERT_TRUE(partes->SqlPartes->Locate(u"intParteId", 11));
    ASSERT_TRUE(partes->SqlAlcunhas->Active());
    EXPECT_EQ(partes->SqlAlcunhas->FieldByName(u"strParteFisicaAlcunha").AsString(),
              QStringLiteral("CADU"));
    ASSERT_TRUE(partes->SqlPartes->Locate(u"intParteId", 10));
    EXPECT_EQ(partes->SqlPartes->FieldByName(u"strMae").AsString(), QStringLiteral("MPSV"));
    EXPECT_FALSE(partes->SqlAlcunhas->Active());
    // Without a cost account the total is shown as zero, while the slip number and the payment
    // date stay empty.
    EXPECT_EQ(custas->lblTotalCustas->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(custas->lblNumeroBoleto->text().isEmpty());
    EXPECT_TRUE(custas->lblDataPagamento->text().isEmpty());
}

// A competence typed by its code: one that does not exist keeps the focus and
// changes nothing; one that does takes the list and the tree. The type and
// competence codes take digits only; F2 empties the target and the reason.
TEST_F(FormRedistribuicaoTest, CodigosDigitadosEF2) {
    // As the logon leaves it for a holder of the class-changing role.
    Sessao().DireitoAlterarClasse = true;
    auto form = Abrir(123);
    // The session's right is set before the form opens; with it the classification tab can be
    // used, which the rest of the test depends on.
    ASSERT_TRUE(form->TabClassificacao->isEnabled());
    form->activateWindow();
    // A type typed by its code is chosen, but neither the court and office nor
    // the reference entry shows: only picking it in the list does.
    form->PagRedistribuicao->setCurrentWidget(form->TabRedistribuicao);
    // Typed key by key because setText would bypass the filter. Of "a3-b" only the 3 gets through.
    QTest::keyClicks(form->wwDBEdit3, QStringLiteral("a3-b"));
    EXPECT_EQ(form->wwDBEdit3->text(), QStringLiteral("3"));
    // Stands for leaving the field, which is when the typed code is carried over to the list.
    emit form->wwDBEdit3->editingFinished();
    EXPECT_EQ(form->lkpTipoDistribuicao->LookupValue(), QStringLiteral("3"));
    EXPECT_FALSE(form->lkpVara->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Referencia->isVisibleTo(form.get()));
    form->PagRedistribuicao->setCurrentWidget(form->TabClassificacao);

    TwwDBEdit* codigo = form->Classificacao->intCompetenciaId;
    codigo->setText(QStringLiteral("99999"));
    // The exit handler is called directly, as if the focus left the field. The code is unknown, so
    // the list must stay on competence 1.
    form->intCompetenciaIdExit();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Competência inexistente. Tente novamente.")});
    EXPECT_EQ(form->Classificacao->strCompetencia->LookupValue(), QStringLiteral("1"));
    // The join requires a competence that has classes, so the tree cannot come up empty, and min
    // makes the choice repeatable. Competence 1 is left out because the case already has it.
    const QString outra = Valor(QStringLiteral("select min(c.intCompetenciaId)::text from "
                                               "tblCompetencia c join tblCompetenciaClasseCNJ cc "
                                               "on cc.intCompetenciaId = c.intCompetenciaId "
                                               "where c.intCompetenciaId <> 1"))
                              .toString();
    ASSERT_FALSE(outra.isEmpty());
    mensagens.Limpar();
    codigo->setText(outra);
    form->intCompetenciaIdExit();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Ultima().toStdString();
    EXPECT_EQ(form->Classificacao->strCompetencia->LookupValue(), outra);
    EXPECT_EQ(form->CompetenciaAtual, outra);
    // Fatal because the first node is used next, and an empty tree would give a null pointer.
    ASSERT_GT(form->Classificacao->tv1->topLevelItemCount(), 0);
    // A class picked in the tree goes to the header, and the tree's class to the save.
    const QString classeDoCaso = form->lblClasseCNJ->text();
    QTreeWidgetItem* no = form->Classificacao->tv1->topLevelItem(0);
    form->Classificacao->tv1->setCurrentItem(no);
    // Called by hand to take over the node made current above. The class number comes from the
    // state kept in the node, not from its text.
    form->ClasseSelecionada();
    EXPECT_EQ(form->intClasseCNJId->text(), QString::number(TArvoreClasses::EstadoDoNo(no)));
    EXPECT_FALSE(form->lblClasseCNJ->text().isEmpty());
    EXPECT_NE(form->lblClasseCNJ->text(), classeDoCaso);

    // The field is emptied first so that only the new keys count: from "1x 2" the letter and the
    // space are dropped, leaving 12.
    codigo->clear();
    QTest::keyClicks(codigo, QStringLiteral("1x 2"));
    EXPECT_EQ(codigo->text(), QStringLiteral("12"));

    form->memMotivo->setPlainText(QStringLiteral("Texto do motivo"));
    form->edtProcessoReferencia->setText(QStringLiteral("124"));
    // The second pass starts with a new reason text and shows that F2 works again on a form it has
    // already emptied.
    for (int vez = 0; vez < 2; ++vez) {
        int tecla = Qt::Key_F2;
        form->FormKeyDown(tecla, Qt::NoModifier);
        EXPECT_TRUE(form->memMotivo->Text().isEmpty()) << vez;
        EXPECT_TRUE(form->edtProcessoReferencia->text().isEmpty()) << vez;
        // Emptying the fields must not lock the form: it can still be closed after each F2.
        EXPECT_TRUE(form->Fechar->isEnabled()) << vez;
        form->memMotivo->setPlainText(QStringLiteral("De novo"));
    }
}

// The installation's environmental notice for its districts and competence:
// No ends the save before anything is asked or written.
TEST_F(FormRedistribuicaoTest, AvisoAmbientalDaInstalacao) {
    const QString aviso = QStringLiteral(
        "Processo de meio ambiente ou urbanismo contra a Fazenda Pública. Deseja continuar?");
    // All three settings matter together. District 2101 is in the list and case 123 has competence
    // 1, so the notice applies, and its text is whatever the installation holds.
    Instalar(QStringLiteral("peticao/ComarcasAvisoAmbiental"), QStringLiteral("0050-2101"));
    Instalar(QStringLiteral("peticao/CompetenciaAvisoAmbiental"), QStringLiteral("1"));
    Instalar(QStringLiteral("peticao/TextoAvisoAmbiental"), aviso);
    auto form = Abrir(123);
    // Type, reason and text are all valid, so nothing but the answer to the notice can stop this
    // save.
    Tipo(form.get(), 1);
    form->IntMotivoRedistribuicaoId->SetLookupValue(QStringLiteral("1"));
    form->memMotivo->setPlainText(QStringLiteral("Impedimento do juiz titular"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Nao);
    form->SalvarClick();
    // The notice is the only message, so the confirmation of the redistribution was not reached.
    EXPECT_EQ(mensagens.Textos(), QStringList{aviso});
    EXPECT_EQ(VaraAtual(123), 1);
}

}  // namespace
